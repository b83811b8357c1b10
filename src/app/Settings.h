#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace ardulen {

class IniFile;

// The serial keys of section Interface, shared by VIra2 and VozuZor.
struct SerialConfig {
    int Port = 2;
    int Baudrate = 2400;
    bool Echo = true;
    bool DTR = true;
    bool RTS = false;
    QChar Parity = QLatin1Char('N');
    bool USB = false;
    bool Bluetooth = false;
    // A device path (a USB adapter, the simulator's terminal) used instead of "COM" + Port;
    // key Device, written only when set.
    QString Device;
};

// The eBus keys of section Interface.
struct EBusConfig {
    int PC_Adr = 255;
    int Port = 2;
    int ConnectionType = 1;
    int StopCntr = 25;
};

// Everything the main window reads from Vyr.ini, with the defaults of a missing key.
struct VyrSettings {
    QString Logo = QStringLiteral("VL");
    QString Name = QStringLiteral("VyrLab");
    bool SelectLang = false;
    int SetupLang = 0;
    bool InstLang = false;
    int Lang = 2;
    QString Protocol = QStringLiteral("SCom");
    bool Inst = false;
    SerialConfig serial;
    EBusConfig ebus;
    std::optional<QString> WebHome;
    std::optional<QString> WebMail;
    bool PWPara = false;
    bool HWPara = false;
    bool DL = false;
};

inline constexpr const char* ProgramVersion = "3.8.1";

VyrSettings readVyrSettings(const IniFile& ini);
SerialConfig readSerialKeys(const IniFile& ini);
void writeSerialKeys(IniFile& ini, const SerialConfig& c);
EBusConfig readEBusKeys(const IniFile& ini);
void writeEBusKeys(IniFile& ini, const EBusConfig& c);

// A Windows language identifier of SetupLang as a language number; nullopt when it changes
// nothing.
std::optional<int> languageOfSetupLang(int windowsLangId);
// 1..7 stay, anything else is 2 (English).
int normalisedLanguage(int lang);
// The language dialog's rows: Deutsch, English, French, Spain, Italian.
int languageOfDialogRow(int row);
// "SCOM", "CCOM", "EBUS", "COCO" in any case stay as written; anything else becomes "SCom".
QString normalisedProtocolText(const QString& text);

} // namespace ardulen
