#pragma once

#include "comm/ebus/EBusTypes.h"
#include "comm/serial/SerialSettings.h"

#include <QString>
#include <optional>

namespace ardulen {

class IniFile;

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
    SComSettings serial;
    // The Port key named a port the record can hold; a hand-edited 0 or 300 is no port that is
    // present, even though the record falls back to 1.
    bool serialPortInRange = true;
    eBusSettings ebus;
    std::optional<QString> WebHome;
    std::optional<QString> WebMail;
    bool PWPara = false;
    bool HWPara = false;
    bool DL = false;
};

inline constexpr const char* ProgramVersion = "3.8.1";

VyrSettings readVyrSettings(const IniFile& ini);

// The serial keys of section Interface, shared by VIra2 and VozuZor. A missing Port is 2, a
// port outside 1..255 is 1 and a rate of 0 or less is 2400; Device is written only when set
// or already there.
SComSettings readSerialKeys(const IniFile& ini);
void writeSerialKeys(IniFile& ini, const SComSettings& record);
// The eBus keys of section Interface (PC_Adr, Port, ConnectionType, StopCntr); addresses and
// ports keep their low byte.
eBusSettings readEBusKeys(const IniFile& ini);
void writeEBusKeys(IniFile& ini, const eBusSettings& record);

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
