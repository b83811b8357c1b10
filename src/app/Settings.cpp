#include "Settings.h"

#include "core/IniFile.h"

#include <QStringList>

namespace ardulen {

namespace {
const QString Iface = QStringLiteral("Interface");
} // namespace

SerialConfig readSerialKeys(const IniFile& ini) {
    SerialConfig c;
    c.Port = ini.readInteger(Iface, QStringLiteral("Port"), c.Port);
    c.Baudrate = ini.readInteger(Iface, QStringLiteral("Baudrate"), c.Baudrate);
    c.Echo = ini.readBool(Iface, QStringLiteral("Echo"), c.Echo);
    c.DTR = ini.readBool(Iface, QStringLiteral("DTR"), c.DTR);
    c.RTS = ini.readBool(Iface, QStringLiteral("RTS"), c.RTS);
    const QString parity = ini.readString(Iface, QStringLiteral("Parity"), QStringLiteral("N"));
    c.Parity = parity.isEmpty() ? QLatin1Char('N') : parity.at(0);
    c.USB = ini.readBool(Iface, QStringLiteral("USB"), c.USB);
    c.Bluetooth = ini.readBool(Iface, QStringLiteral("Bluetooth"), c.Bluetooth);
    c.Device = ini.readString(Iface, QStringLiteral("Device"), QString()).trimmed();
    return c;
}

void writeSerialKeys(IniFile& ini, const SerialConfig& c) {
    ini.writeInteger(Iface, QStringLiteral("Port"), c.Port);
    ini.writeInteger(Iface, QStringLiteral("Baudrate"), c.Baudrate);
    ini.writeBool(Iface, QStringLiteral("Echo"), c.Echo);
    ini.writeBool(Iface, QStringLiteral("DTR"), c.DTR);
    ini.writeBool(Iface, QStringLiteral("RTS"), c.RTS);
    ini.writeString(Iface, QStringLiteral("Parity"), QString(c.Parity));
    ini.writeBool(Iface, QStringLiteral("USB"), c.USB);
    ini.writeBool(Iface, QStringLiteral("Bluetooth"), c.Bluetooth);
    if (!c.Device.isEmpty() || ini.valueExists(Iface, QStringLiteral("Device")))
        ini.writeString(Iface, QStringLiteral("Device"), c.Device);
}

EBusConfig readEBusKeys(const IniFile& ini) {
    EBusConfig c;
    c.PC_Adr = ini.readInteger(Iface, QStringLiteral("PC_Adr"), c.PC_Adr);
    c.Port = ini.readInteger(Iface, QStringLiteral("Port"), c.Port);
    c.ConnectionType = ini.readInteger(Iface, QStringLiteral("ConnectionType"), c.ConnectionType);
    c.StopCntr = ini.readInteger(Iface, QStringLiteral("StopCntr"), c.StopCntr);
    return c;
}

void writeEBusKeys(IniFile& ini, const EBusConfig& c) {
    ini.writeInteger(Iface, QStringLiteral("Port"), c.Port);
    ini.writeInteger(Iface, QStringLiteral("PC_Adr"), c.PC_Adr);
    ini.writeInteger(Iface, QStringLiteral("ConnectionType"), c.ConnectionType);
    ini.writeInteger(Iface, QStringLiteral("StopCntr"), c.StopCntr);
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
    s.Lang = normalisedLanguage(ini.readInteger(lang, QStringLiteral("Lang"), s.Lang));
    s.Protocol = ini.readString(Iface, QStringLiteral("Protocol"), s.Protocol);
    s.Inst = ini.readBool(Iface, QStringLiteral("Inst"), s.Inst);
    s.serial = readSerialKeys(ini);
    s.ebus = readEBusKeys(ini);
    s.WebHome = ini.value(QStringLiteral("Web"), QStringLiteral("Home"));
    s.WebMail = ini.value(QStringLiteral("Web"), QStringLiteral("Mail"));
    s.PWPara = ini.readBool(QStringLiteral("Dlgs"), QStringLiteral("PWPara"), s.PWPara);
    s.HWPara = ini.readBool(QStringLiteral("Dlgs"), QStringLiteral("HWPara"), s.HWPara);
    s.DL = ini.readBool(QStringLiteral("Extras"), QStringLiteral("DL"), s.DL);
    return s;
}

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
