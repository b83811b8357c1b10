#pragma once

#include "logger/LoggerSignal.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ardulen {

class DeviceTableView;

// One signal as the selection dialog shows it.
struct SelectSignal {
    int index = 0; // n of Legend<n>
    QString title; // shown, without "+"
    bool selected = false;
    bool saved = false; // what the file holds
};

// One device-table entry with a logger section; entries whose section offers no signals are
// listed with none.
struct SelectDevice {
    int entryIndex = 0;
    QString displayName;
    QString section;
    QString legendSection;
    std::vector<SelectSignal> items;
};

enum class AcceptResult { Written, TooMany, WriteFailed };

// The selection dialog without widgets: the signals of every entry of the device table as
// DL.INI offers them, the user's ticks, and writing them back. Entries are kept apart by
// table index, so two devices of the same name never share their ticks by mistake.
class DataSelectModel {
public:
    // More ticked signals than this are refused: the recording has 26 slots and the chart's
    // colours and dashes are made for this many.
    static constexpr int MaxSelected = 24;

    // `language` is the code of Legend<n><lang> ("DEU", "ENG", ...).
    DataSelectModel(QString iniPath, QString language);

    // Dialog start: reads DL.INI for the entries of `table`.
    void load(const DeviceTableView& table);
    // What the file held that could not be used, one line each, naming file and section.
    const QStringList& messages() const { return m_messages; }

    int deviceCount() const { return static_cast<int>(m_devices.size()); }
    const SelectDevice& device(int i) const { return m_devices[static_cast<std::size_t>(i)]; }

    bool thickLines() const { return m_thickLines; }
    void setThickLines(bool on) { m_thickLines = on; }
    bool tmpFile() const { return m_tmpFile; }
    void setTmpFile(bool on) { m_tmpFile = on; }

    // Some entry offers signals.
    bool canAccept() const;
    // Ticks or clears a signal; other entries of the same legend section follow, since they
    // show the same keys of the file.
    void setSelected(int device, int signal, bool on);
    void setAll(int device, bool on);
    int selectedCount() const;

    // Writes what changed: LineWidth, tmpFile and the "+" of every signal whose tick differs
    // from the file. More than MaxSelected ticked signals: nothing is written and `message`
    // holds the limit text. A failed write keeps the ticks unsaved and names the reason.
    AcceptResult accept(QString* message);

private:
    QString m_path;
    QString m_language;
    std::vector<SelectDevice> m_devices;
    QStringList m_messages;
    bool m_thickLines = false;
    bool m_tmpFile = true;
};

// The dialog's own texts, in the context of the window.
QString dataSelectText(const char* source);
extern const char* const DataSelectPcNode;  // IDS_0 "PC"
extern const char* const DataSelectTooMany; // IDS_28 "Zu viele Messgrößen ausgewählt!"

} // namespace ardulen
