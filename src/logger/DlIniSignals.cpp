/*
 * Reads the signal definitions of the device sections of DL.INI. The table overload walks the
 * device-table entries that have a DisplayName and a TypeName and hands each entry's TypeName
 * section to the single-section overload. That overload creates one SectionReader over the
 * section, lets signalCount decide how many signals there are and of which kind, then builds each
 * signal with readSignal. readSignal takes the legend from the legend section and every other key
 * from the device section. The SectionReader appends its notes to the caller's list, keeping at
 * most ten value notes per section and adding a count of the rest when it is destroyed.
 */
#include "DlIni.h"

#include "core/IniFile.h"
#include "identify/DeviceTableView.h"
#include "logger/LoggerCatalogue.h"
#include "logger/LoggerTexts.h"

#include <QFileInfo>
#include <cmath>

namespace ardulen {

namespace {

// Value errors listed per section; a garbage file would otherwise give thousands of lines.
constexpr int MaxValueMessages = 10;

// Reads the keys of one section and notes what it cannot use.
class SectionReader {
public:
    SectionReader(const IniFile& ini, QString section, QStringList* messages)
        : m_ini(ini), m_section(std::move(section)), m_messages(messages) {
        m_file = QFileInfo(ini.path()).fileName();
        // An IniFile without a path still names DL.INI in the messages.
        if (m_file.isEmpty())
            m_file = QLatin1String(dlini::FileName);
    }
    ~SectionReader() {
        // Runs when the reader goes out of scope, so the summary follows that section's own lines.
        // Example: 14 unusable values give ten lines and then "4 weitere Werte sind unbrauchbar".
        if (m_suppressed > 0)
            add(LoggerTexts::tr("%1 [%2]: %3 weitere Werte sind unbrauchbar")
                    .arg(m_file, m_section)
                    .arg(m_suppressed));
    }
    SectionReader(const SectionReader&) = delete;
    SectionReader& operator=(const SectionReader&) = delete;

    const QString& section() const { return m_section; }

    // The text of a key; none when absent or empty.
    std::optional<QString> text(const QString& key) const {
        auto v = m_ini.value(m_section, key);
        // A blank or whitespace-only value counts as absent, so the numeric readers fall back to
        // their default without a message. The returned text is not trimmed.
        if (!v || v->trimmed().isEmpty())
            return std::nullopt;
        return v;
    }

    int integer(const QString& key, int def) {
        const auto v = text(key);
        if (!v)
            return def;
        // Text that parseLenientInt rejects is reported and replaced by the default. Example:
        // Min2=abc gives "Min2=abc ist keine Zahl, gelesen als 0" and the value 0.
        if (const auto n = IniFile::parseLenientInt(*v))
            return *n;
        noValue(key, *v, QString::number(def));
        return def;
    }

    // With a point as decimal separator, whatever the locale.
    double real(const QString& key, double def) {
        const auto v = text(key);
        if (!v)
            return def;
        bool ok = false;
        const double d = v->trimmed().toDouble(&ok);
        if (ok && std::isfinite(d))
            return d;
        noValue(key, *v, QString::number(def));
        return def;
    }

    std::optional<DataType> dataType(const QString& key) {
        const auto v = text(key);
        if (!v)
            return std::nullopt;
        const QString name = v->trimmed();
        // Tries each enum value from 0 up to U3Byte against the trimmed name, ignoring case. An
        // absent key returns none, which lets each signal kind pick its own default. An unknown
        // name becomes SChar, with a note.
        for (int i = 0; i <= static_cast<int>(DataType::U3Byte); ++i) {
            const auto t = static_cast<DataType>(i);
            if (name.compare(dataTypeName(t), Qt::CaseInsensitive) == 0)
                return t;
        }
        valueMessage(LoggerTexts::tr("%1 [%2]: %3=%4 ist kein Datentyp, gelesen als SChar")
                         .arg(m_file, m_section, key, *v));
        return DataType::SChar;
    }

    // Count problems skip the ten-message cap, so they are always listed.
    void countMessage(const QString& text) { add(text); }
    const QString& file() const { return m_file; }

private:
    void noValue(const QString& key, const QString& value, const QString& used) {
        valueMessage(LoggerTexts::tr("%1 [%2]: %3=%4 ist keine Zahl, gelesen als %5")
                         .arg(m_file, m_section, key, value, used));
    }
    void valueMessage(const QString& text) {
        if (m_valueMessages < MaxValueMessages) {
            ++m_valueMessages;
            add(text);
        } else {
            ++m_suppressed;
        }
    }
    void add(const QString& text) {
        if (m_messages)
            m_messages->append(text);
    }

    const IniFile& m_ini;
    QString m_section;
    QStringList* m_messages;
    QString m_file;
    int m_valueMessages = 0;
    int m_suppressed = 0;
};

// Example: ("Min", 3) gives "Min3".
QString numbered(const char* key, int n) {
    return QLatin1String(key) + QString::number(n);
}

// The count of signals and the kind of device the section describes.
int signalCount(SectionReader& r, bool hasDevice, SignalSource* kind) {
    const QString countKey = QStringLiteral("DatenAuswahlCount");
    // An absent or unreadable DatenAuswahlCount reads as 0, so the section offers no signals. A
    // non-negative count means Symbols when the entry has loaded symbols, and EBus otherwise.
    const int count = r.integer(countKey, 0);
    *kind = hasDevice ? SignalSource::Symbols : SignalSource::EBus;
    int n = count;
    QString key = countKey;
    // A negative DatenAuswahlCount marks a VozuZor section whose count sits in DatenK1. Example:
    // DatenAuswahlCount=-1 and DatenK1=300 read 256 signals, and the message names DatenK1.
    if (count < 0) {
        *kind = SignalSource::VozuZor;
        key = QStringLiteral("DatenK1");
        n = r.integer(key, 0);
        if (n < 0) {
            r.countMessage(LoggerTexts::tr("%1 [%2]: %3=%4 ist negativ, keine Messgrößen gelesen")
                               .arg(r.file(), r.section(), key)
                               .arg(n));
            return 0;
        }
    }
    if (n > dlini::MaxSignals) {
        r.countMessage(LoggerTexts::tr("%1 [%2]: %3=%4 ist mehr als %5, nur %5 Messgrößen gelesen")
                           .arg(r.file(), r.section(), key)
                           .arg(n)
                           .arg(dlini::MaxSignals));
        n = dlini::MaxSignals;
    }
    return n;
}

// Legend<n><lang> ("#" counts as absent), else Legend<n>.
QString legendOf(const IniFile& ini, const QString& section, int n, const QString& language) {
    // Example: with language "ENG", Legend3ENG is used unless it is absent or exactly "#", in
    // which case Legend3 is read.
    const auto own = ini.value(section, numbered("Legend", n) + language);
    if (own && *own != QLatin1String("#"))
        return *own;
    return ini.readString(section, numbered("Legend", n), QString());
}

// The legend comes from `legendSection`; Min, Max, Offset, Gain, DataTyp, TelAdr, Mask and Varname
// always come from the reader's own section.
LoggerSignal readSignal(const IniFile& ini, SectionReader& r, const QString& legendSection,
                        SignalSource kind, int n, const QString& language) {
    LoggerSignal s;
    s.index = n;
    s.source = kind;
    // One rule for every kind, so the dialog's ticks are what a recording takes.
    QString legend = legendOf(ini, legendSection, n, language);
    // A trailing "+" is the stored tick, and it is stripped before translation. Example: "Temp+"
    // gives selected, legend "Temp". A title starting with "." marks a digital signal.
    s.selected = legend.endsWith(QLatin1Char('+'));
    if (s.selected)
        legend.chop(1);
    s.legend = legend;
    s.title = translateLegend(legend);
    s.digital = s.title.startsWith(QLatin1Char('.'));

    s.min = r.integer(numbered("Min", n), 0);
    s.max = r.integer(numbered("Max", n), 100);
    s.offset = r.real(numbered("Offset", n), 0);
    s.gain = r.real(numbered("Gain", n), 1);
    s.dataType = r.dataType(numbered("DataTyp", n));
    // Per-kind defaults. VozuZor: TelAdr 0, Mask 255, type SChar. Symbols: Varname "ERROR", Mask
    // 255, type left empty. EBus: Varname is read as a number, default 0, its decimal text becomes
    // varName, and the type is UInt.
    switch (kind) {
    case SignalSource::VozuZor:
        s.telAdr = r.integer(numbered("TelAdr", n), 0);
        s.mask = r.integer(numbered("Mask", n), 255);
        // No valid type name as the reader's default: the lookup's fallback.
        if (!s.dataType)
            s.dataType = DataType::SChar;
        break;
    case SignalSource::Symbols:
        s.varName = r.text(numbered("Varname", n)).value_or(QStringLiteral("ERROR")).trimmed();
        s.mask = r.integer(numbered("Mask", n), 255);
        // Absent: the variable's own type, decided where the variable is known.
        break;
    case SignalSource::EBus:
        s.valueNumber = r.integer(numbered("Varname", n), 0);
        s.varName = QString::number(s.valueNumber);
        if (!s.dataType)
            s.dataType = DataType::UInt;
        break;
    }
    return s;
}

} // namespace

// The comparison ignores case, so "trv45" matches too.
bool legendsInCatalogSection(const QString& section) {
    for (const char* name : {"TRV", "TRV45", "VE124"})
        if (section.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString legendSectionOf(const QString& section, const QString& catalogName) {
    // Without a catalogue name the legends would be read from, and written to, a section
    // without a name; the device's own section keeps them where service staff look.
    if (legendsInCatalogSection(section) && !catalogName.trimmed().isEmpty())
        return catalogName;
    return section;
}

DeviceSignals readDeviceSignals(const IniFile& ini, const QString& section,
                                const QString& catalogName, bool hasDevice, const QString& language,
                                QStringList* messages) {
    DeviceSignals d;
    d.section = section;
    d.legendSection = legendSectionOf(section, catalogName);
    // The reader lives until the return, so its summary line comes after every note of this
    // section.
    SectionReader r(ini, section, messages);
    const int count = signalCount(r, hasDevice, &d.kind);
    // The count is at most dlini::MaxSignals, so the reservation is bounded.
    d.records.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n)
        d.records.push_back(readSignal(ini, r, d.legendSection, d.kind, n, language));
    return d;
}

// entryIndex is the table index, not the position in the result, because skipped entries leave
// gaps. Every section appends to the same message list in table order.
std::vector<DeviceSignals> readDeviceSignals(const IniFile& ini, const DeviceTableView& table,
                                             const QString& language, QStringList* messages) {
    std::vector<DeviceSignals> out;
    for (int i = 0; i < table.entryCount(); ++i) {
        const DeviceEntry& e = table.entry(i);
        if (e.DisplayName.isEmpty() || e.TypeName.isEmpty())
            continue;
        DeviceSignals d = readDeviceSignals(ini, e.TypeName, e.CatalogName,
                                            table.entryDevice(i) != nullptr, language, messages);
        d.entryIndex = i;
        out.push_back(std::move(d));
    }
    return out;
}

} // namespace ardulen
