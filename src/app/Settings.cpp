/*
 * Reads and writes the program's ini settings. readVyrSettings starts from the struct's defaults
 * and overwrites each field from its key, so a missing key keeps the default. The serial and eBus
 * records both come from the Interface section through their own readers and share its Port key.
 * The small helpers map language identifiers, dialog rows and protocol names to stored values,
 * with English or "SCom" for anything unknown.
 */
#include "Settings.h"

#include "core/IniFile.h"

#include <QStringList>

namespace ardulen {

namespace {
const QString Iface = QStringLiteral("Interface");
} // namespace

SComSettings readSerialKeys(const IniFile& ini) {
    SComSettings r;
    const int port = ini.readInteger(Iface, QStringLiteral("Port"), 2);
    // A hand-edited 0 or 300 becomes 1, so the record always holds a port that fits its uint8.
    r.PortNumber = static_cast<std::uint8_t>(port >= 1 && port <= 255 ? port : 1);
    const int baud = ini.readInteger(Iface, QStringLiteral("Baudrate"), 2400);
    r.BaudRate = baud > 0 ? static_cast<std::uint32_t>(baud) : 2400;
    r.Echo = ini.readBool(Iface, QStringLiteral("Echo"), true);
    r.DTR = ini.readBool(Iface, QStringLiteral("DTR"), true);
    r.RTS = ini.readBool(Iface, QStringLiteral("RTS"), false);
    const QString parity = ini.readString(Iface, QStringLiteral("Parity"), QStringLiteral("N"));
    // Only the first character counts: "Even" gives 'E', and an empty value gives 'N'.
    r.Parity = parity.isEmpty() ? QLatin1Char('N') : parity.at(0);
    r.USB = ini.readBool(Iface, QStringLiteral("USB"), false);
    r.Bluetooth = ini.readBool(Iface, QStringLiteral("Bluetooth"), false);
    r.Device = ini.readString(Iface, QStringLiteral("Device"), QString()).trimmed();
    return r;
}

void writeSerialKeys(IniFile& ini, const SComSettings& r) {
    ini.writeInteger(Iface, QStringLiteral("Port"), r.PortNumber);
    ini.writeInteger(Iface, QStringLiteral("Baudrate"), static_cast<int>(r.BaudRate));
    ini.writeBool(Iface, QStringLiteral("Echo"), r.Echo);
    ini.writeBool(Iface, QStringLiteral("DTR"), r.DTR);
    ini.writeBool(Iface, QStringLiteral("RTS"), r.RTS);
    ini.writeString(Iface, QStringLiteral("Parity"), QString(r.Parity));
    ini.writeBool(Iface, QStringLiteral("USB"), r.USB);
    ini.writeBool(Iface, QStringLiteral("Bluetooth"), r.Bluetooth);
    // An existing key is overwritten even by an empty Device, so clearing the device is saved; an
    // empty Device with no key adds none.
    if (!r.Device.isEmpty() || ini.valueExists(Iface, QStringLiteral("Device")))
        ini.writeString(Iface, QStringLiteral("Device"), r.Device);
}

eBusSettings readEBusKeys(const IniFile& ini) {
    eBusSettings r;
    r.PcAddress =
        static_cast<std::uint8_t>(ini.readInteger(Iface, QStringLiteral("PC_Adr"), 255) & 0xFF);
    r.Port = static_cast<std::uint8_t>(ini.readInteger(Iface, QStringLiteral("Port"), 2) & 0xFF);
    // ConnectionType and StopCntr are taken as read, with no range checks.
    r.ConnectionType = ini.readInteger(Iface, QStringLiteral("ConnectionType"), 1);
    r.StopCounter = ini.readInteger(Iface, QStringLiteral("StopCntr"), 25);
    return r;
}

void writeEBusKeys(IniFile& ini, const eBusSettings& r) {
    // Port is the same key the serial writer uses, so whichever writer runs last decides its
    // value.
    ini.writeInteger(Iface, QStringLiteral("Port"), r.Port);
    ini.writeInteger(Iface, QStringLiteral("PC_Adr"), r.PcAddress);
    ini.writeInteger(Iface, QStringLiteral("ConnectionType"), r.ConnectionType);
    ini.writeInteger(Iface, QStringLiteral("StopCntr"), r.StopCounter);
}

VyrSettings readVyrSettings(const IniFile& ini) {
    VyrSettings s;
    const QString bar = QStringLiteral("Statusbar");
    const QString lang = QStringLiteral("Language");
    s.Logo = ini.readString(bar, QStringLiteral("Logo"), s.Logo);
    s.Name = ini.readString(bar, QStringLiteral("Name"), s.Name);
    s.SelectLang = ini.readBool(lang, QStringLiteral("SelectLang"), s.SelectLang);
    s.SetupLang = ini.readInteger(lang, QStringLiteral("SetupLang"), s.SetupLang);
    s.InstLang = ini.readBool(lang, QStringLiteral("InstLang"), s.InstLang);
    // A Lang outside 1..7 falls back to 2 here; for example, 9 gives 2.
    s.Lang = normalisedLanguage(ini.readInteger(lang, QStringLiteral("Lang"), s.Lang));
    s.Protocol = ini.readString(Iface, QStringLiteral("Protocol"), s.Protocol);
    s.Inst = ini.readBool(Iface, QStringLiteral("Inst"), s.Inst);
    s.serial = readSerialKeys(ini);
    // Read again because readSerialKeys has already replaced an out-of-range port with 1.
    const int port = ini.readInteger(Iface, QStringLiteral("Port"), 2);
    s.serialPortInRange = port >= 1 && port <= 255;
    s.ebus = readEBusKeys(ini);
    s.WebHome = ini.value(QStringLiteral("Web"), QStringLiteral("Home"));
    s.WebMail = ini.value(QStringLiteral("Web"), QStringLiteral("Mail"));
    s.PWPara = ini.readBool(QStringLiteral("Dlgs"), QStringLiteral("PWPara"), s.PWPara);
    s.HWPara = ini.readBool(QStringLiteral("Dlgs"), QStringLiteral("HWPara"), s.HWPara);
    s.DL = ini.readBool(QStringLiteral("Extras"), QStringLiteral("DL"), s.DL);
    return s;
}

// Only these six identifiers change the language, e.g. 1031 gives 1 and 1033 gives 2; any other
// gives nullopt.
std::optional<int> languageOfSetupLang(int windowsLangId) {
    switch (windowsLangId) {
    case 1029:
        return 7;
    case 1031:
        return 1;
    case 1033:
        return 2;
    case 1034:
        return 5;
    case 1036:
        return 4;
    case 1040:
        return 6;
    default:
        return std::nullopt;
    }
}

int normalisedLanguage(int lang) {
    return lang >= 1 && lang <= 7 ? lang : 2;
}

int languageOfDialogRow(int row) {
    // Row order matches the dialog; languages 3 and 7 have no row, and row 2 gives 4.
    static constexpr int Rows[] = {1, 2, 4, 5, 6};
    return row >= 0 && row < 5 ? Rows[row] : 2;
}

QString normalisedProtocolText(const QString& text) {
    for (const char* name : {"SCOM", "EBUS", "COCO", "CCOM"})
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return text;
    return QStringLiteral("SCom");
}

} // namespace ardulen
