#pragma once

#include "logger/LoggerSignal.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ardulen {

class DeviceTableView;
class IniFile;

// The logger settings file DL.INI in the program directory: section [DataLogger] and one
// section per device type.
namespace dlini {
inline constexpr const char* FileName = "DL.INI";
inline constexpr const char* Section = "DataLogger";
// More signals than this in one section are not read: the count is a hand-edited number,
// and no device offers nearly as many.
inline constexpr int MaxSignals = 256;
} // namespace dlini

// [DataLogger]; values out of range read as the description of each field says, and a
// Min/Max pair that leaves no room reads as the chart's -24..100 (with a message).
DataLoggerSettings readDataLoggerSettings(const IniFile& ini, QStringList* messages = nullptr);
// What the selection dialog writes: LineWidth (2 for thick lines, else 1) and tmpFile.
void writeSelectionKeys(IniFile& ini, bool thickLines, bool tmpFile);
// What the logger window writes when it closes: Abtastrate, Bereich, LineWidth, Min, Max.
void writeCloseKeys(IniFile& ini, const DataLoggerSettings& settings);

// Loads the file afresh (keys others wrote meanwhile survive), lets `change` edit it and
// writes it through a temporary file. A file that exists but cannot be read is not
// overwritten. False with the reason in `error`.
bool updateDlIni(const QString& path, const std::function<void(IniFile&)>& change,
                 QString* error = nullptr);

// The signals of one device section.
struct DeviceSignals {
    int entryIndex = 0;    // device-table entry
    QString section;       // the entry's TypeName
    QString legendSection; // where Legend<n> keys live: the CatalogName section for three types
    SignalSource kind = SignalSource::EBus;
    std::vector<LoggerSignal> records;
};

// Whether the legends of section `section` live in the entry's second section.
bool legendsInCatalogSection(const QString& section);
// The section holding the legends: the catalogue section for "TRV", "TRV45" and "VE124",
// the section itself for all others and when no catalogue name is set.
QString legendSectionOf(const QString& section, const QString& catalogName);

// Reads one device section. `hasDevice`: the entry has loaded symbols. `language` is the
// code of Legend<n><lang> ("DEU", "ENG", ...). Counts that are no number, negative or above
// dlini::MaxSignals, and values that are no number, add a line naming the file and section
// to `messages`; nothing here fails.
DeviceSignals readDeviceSignals(const IniFile& ini, const QString& section,
                                const QString& catalogName, bool hasDevice, const QString& language,
                                QStringList* messages = nullptr);
// Every entry whose DisplayName and TypeName are set, in table order; the entries without
// signals too (the selection dialog lists them).
std::vector<DeviceSignals> readDeviceSignals(const IniFile& ini, const DeviceTableView& table,
                                             const QString& language,
                                             QStringList* messages = nullptr);

} // namespace ardulen
