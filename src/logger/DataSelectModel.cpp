/*
 * Loads the signals of every device listed in DL.INI into a list the selection dialog works on,
 * lets the dialog tick them, and writes back only the ticks that changed. Each signal keeps two
 * flags: `selected` for the dialog's current state and `saved` for the file's state; `load` sets
 * both the same, and `accept` writes where they differ and then makes them equal again. A tick is
 * stored by a trailing "+" on the legend value it was read from, so the stored text itself is not
 * rewritten. Ticking is shared by every device that reads the same legend section. `load` must
 * come before the other calls, since they work on its lists.
 */
#include "DataSelectModel.h"

#include "core/IniFile.h"
#include "identify/DeviceTableView.h"
#include "logger/DlIni.h"

#include <QCoreApplication>
#include <algorithm>

namespace ardulen {

// Only marked for translation in the "TfrmDataSelect" context; `dataSelectText` translates such a
// text when it is shown.
const char* const DataSelectPcNode = QT_TRANSLATE_NOOP("TfrmDataSelect", "PC");
const char* const DataSelectTooMany =
    QT_TRANSLATE_NOOP("TfrmDataSelect", "Zu viele Messgrößen ausgewählt!");

QString dataSelectText(const char* source) {
    return QCoreApplication::translate("TfrmDataSelect", source);
}

namespace {

// Drops at most one trailing "+" and then adds it back only when `on` is true, so a repeated call
// gives the same value: "Temp+" with off gives "Temp", and "Temp" with on gives "Temp+".
QString withPlus(QString value, bool on) {
    if (value.endsWith(QLatin1Char('+')))
        value.chop(1);
    if (on)
        value += QLatin1Char('+');
    return value;
}

// Moves the "+" of the key the legend was read from. The stored value is kept as it is, so
// a catalogue key stays a key and every language keeps its own text.
void writeTick(IniFile& ini, const SelectDevice& d, const SelectSignal& s,
               const QString& language) {
    // For index 3 and language "ENG" the keys are "Legend3" and "Legend3ENG". The language's key
    // wins unless it is missing or holds "#". If neither key exists, nothing is written.
    const QString plain = QStringLiteral("Legend") + QString::number(s.index);
    const QString own = plain + language;
    if (const auto v = ini.value(d.legendSection, own); v && *v != QLatin1String("#")) {
        ini.writeString(d.legendSection, own, withPlus(*v, s.selected));
        return;
    }
    if (const auto v = ini.value(d.legendSection, plain))
        ini.writeString(d.legendSection, plain, withPlus(*v, s.selected));
}

} // namespace

DataSelectModel::DataSelectModel(QString iniPath, QString language)
    : m_path(std::move(iniPath)), m_language(std::move(language)) {}

// Drops the lists and messages of any earlier load, so it can be called again. Every item starts
// with `selected` equal to `saved`: an accept before any change writes no ticks.
void DataSelectModel::load(const DeviceTableView& table) {
    m_devices.clear();
    m_messages.clear();
    IniFile ini;
    ini.load(m_path);
    const DataLoggerSettings settings = readDataLoggerSettings(ini, &m_messages);
    m_thickLines = settings.lineWidth > 1;
    // The stored choice, not always "on": otherwise the next accept would quietly undo it.
    m_tmpFile = settings.tmpFile;
    for (const DeviceSignals& ds : readDeviceSignals(ini, table, m_language, &m_messages)) {
        SelectDevice d;
        d.entryIndex = ds.entryIndex;
        d.displayName = table.entry(ds.entryIndex).DisplayName;
        d.section = ds.section;
        d.legendSection = ds.legendSection;
        for (const LoggerSignal& s : ds.records)
            d.items.push_back({s.index, s.title, s.selected, s.selected});
        m_devices.push_back(std::move(d));
    }
    // Entries of the same type read the same section and would repeat its messages.
    m_messages.removeDuplicates();
}

// True when any device has at least one signal, ticked or not.
bool DataSelectModel::canAccept() const {
    return std::any_of(m_devices.begin(), m_devices.end(),
                       [](const SelectDevice& d) { return !d.items.empty(); });
}

// Indexes out of range are ignored. The tick is set on every signal with the same index in every
// device whose legend section matches, ignoring case, because those devices share the same legend
// keys: ticking one alone would be lost at the next load.
void DataSelectModel::setSelected(int device, int signal, bool on) {
    if (device < 0 || device >= deviceCount())
        return;
    const SelectDevice& chosen = m_devices[static_cast<std::size_t>(device)];
    if (signal < 0 || signal >= static_cast<int>(chosen.items.size()))
        return;
    const QString section = chosen.legendSection;
    const int index = chosen.items[static_cast<std::size_t>(signal)].index;
    for (SelectDevice& d : m_devices) {
        if (d.legendSection.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (SelectSignal& s : d.items)
            if (s.index == index)
                s.selected = on;
    }
}

// Goes through `setSelected` for each item, so devices sharing the legend section follow as well.
void DataSelectModel::setAll(int device, bool on) {
    if (device < 0 || device >= deviceCount())
        return;
    const auto n = static_cast<int>(m_devices[static_cast<std::size_t>(device)].items.size());
    for (int i = 0; i < n; ++i)
        setSelected(device, i, on);
}

int DataSelectModel::selectedCount() const {
    int n = 0;
    for (const SelectDevice& d : m_devices)
        n += static_cast<int>(std::count_if(d.items.begin(), d.items.end(),
                                            [](const SelectSignal& s) { return s.selected; }));
    return n;
}

// On `TooMany` or `WriteFailed` the `saved` flags stay unchanged, so the next accept tries to
// write the same ticks again. On success `message` is emptied.
AcceptResult DataSelectModel::accept(QString* message) {
    // Counted before anything is written: a file left with more ticks than a recording can
    // take would be refused again at every start.
    if (selectedCount() > MaxSelected) {
        if (message)
            *message = dataSelectText(DataSelectTooMany);
        return AcceptResult::TooMany;
    }
    QString error;
    const bool ok = updateDlIni(
        m_path,
        [this](IniFile& ini) {
            // The line-width and DL.tmp choices are written on every accept. Items titled "--" are
            // never written, even when their tick changed.
            writeSelectionKeys(ini, m_thickLines, m_tmpFile);
            for (const SelectDevice& d : m_devices)
                for (const SelectSignal& s : d.items)
                    if (s.selected != s.saved && s.title != QLatin1String("--"))
                        writeTick(ini, d, s, m_language);
        },
        &error);
    if (!ok) {
        if (message)
            *message = error;
        return AcceptResult::WriteFailed;
    }
    for (SelectDevice& d : m_devices)
        for (SelectSignal& s : d.items)
            s.saved = s.selected;
    if (message)
        message->clear();
    return AcceptResult::Written;
}

} // namespace ardulen
