/*
 * Checks how serial and eBus settings are read from and written to the [Interface] section of an
 * IniFile, and how QtProtocolFactory hands a record to a protocol and back. The round-trip helpers
 * parse the bytes, read a record, write it into the same IniFile and return the bytes, so any
 * lost, changed or reordered key shows up as a difference. Other tests check the defaults for
 * missing keys and how values the line cannot use are read.
 */
#include "app/QtProtocolFactory.h"
#include "app/Settings.h"
#include "comm/BusProtocol.h"
#include "core/IniFile.h"
#include "support/HostRig.h"

#include <gtest/gtest.h>

using namespace ardulen;

namespace {

IniFile iniOf(const QByteArray& bytes) {
    IniFile ini;
    ini.setBytes(bytes);
    return ini;
}

// The record is written into the same IniFile it came from, so other sections such as [Language]
// stay in place.
QByteArray serialRoundTrip(const QByteArray& bytes) {
    IniFile ini = iniOf(bytes);
    writeSerialKeys(ini, readSerialKeys(ini));
    return ini.toBytes();
}

QByteArray eBusRoundTrip(const QByteArray& bytes) {
    IniFile ini = iniOf(bytes);
    writeEBusKeys(ini, readEBusKeys(ini));
    return ini.toBytes();
}

} // namespace

TEST(SettingsKeys, AFileTheProgramWroteIsWrittenBackByteForByte) {
    const QByteArray serial = "[Interface]\r\nProtocol=CCom\r\nPort=7\r\nBaudrate=115200\r\n"
                              "Echo=0\r\nDTR=0\r\nRTS=1\r\nParity=E\r\nUSB=1\r\nBluetooth=1\r\n"
                              "Device=/dev/ttyUSB0\r\n[Language]\r\nLang=1\r\n";
    // The bytes must match exactly, including CRLF endings and key order.
    EXPECT_EQ(serialRoundTrip(serial), serial);
    const QByteArray ebus = "[Interface]\r\nPort=4\r\nPC_Adr=16\r\nConnectionType=0\r\n"
                            "StopCntr=7\r\n";
    EXPECT_EQ(eBusRoundTrip(ebus), ebus);
}

TEST(SettingsKeys, MissingKeysAreWrittenWithTheReadersDefaults) {
    // Only Protocol is present, so every other key is written with the reader's default.
    IniFile serial = iniOf("[Interface]\r\nProtocol=SCom\r\n");
    writeSerialKeys(serial, readSerialKeys(serial));
    EXPECT_EQ(serial.readInteger("Interface", "Port", 0), 2) << "not the record's own port 1";
    EXPECT_EQ(serial.readInteger("Interface", "Baudrate", 0), 2400);
    EXPECT_TRUE(serial.readBool("Interface", "Echo", false));
    EXPECT_TRUE(serial.readBool("Interface", "DTR", false));
    EXPECT_FALSE(serial.readBool("Interface", "RTS", true));
    EXPECT_EQ(serial.readString("Interface", "Parity", ""), "N");
    EXPECT_FALSE(serial.valueExists("Interface", "Device")) << "written only when set";

    IniFile ebus = iniOf("[Interface]\r\n");
    writeEBusKeys(ebus, readEBusKeys(ebus));
    EXPECT_EQ(ebus.readInteger("Interface", "Port", 0), 2);
    EXPECT_EQ(ebus.readInteger("Interface", "PC_Adr", 0), 255);
    EXPECT_EQ(ebus.readInteger("Interface", "ConnectionType", 0), 1);
    EXPECT_EQ(ebus.readInteger("Interface", "StopCntr", 0), 25);
}

TEST(SettingsKeys, ValuesTheLineCannotUseAreReadLeniently) {
    struct Case {
        const char* keys;
        int port;
        std::uint32_t baud;
        QChar parity;
    };
    // Port outside 1..255 becomes 1, 255 is kept, and unparsable text gets the default 2. A
    // Baudrate of 0 or below falls back to 2400, while 187500 is kept. An empty Parity becomes
    // 'N', and a longer text keeps only its first character, here 'o'.
    const Case cases[] = {
        {"Port=0", 1, 2400, 'N'},         {"Port=256", 1, 2400, 'N'},
        {"Port=-3", 1, 2400, 'N'},        {"Port=255", 255, 2400, 'N'},
        {"Port=x", 2, 2400, 'N'},         {"Baudrate=0", 2, 2400, 'N'},
        {"Baudrate=-9600", 2, 2400, 'N'}, {"Baudrate=187500", 2, 187500, 'N'},
        {"Parity=", 2, 2400, 'N'},        {"Parity=odd", 2, 2400, 'o'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const SComSettings r = readSerialKeys(iniOf(QByteArray("[Interface]\r\n") + c.keys));
        EXPECT_EQ(r.PortNumber, c.port);
        EXPECT_EQ(r.BaudRate, c.baud);
        EXPECT_EQ(r.Parity, c.parity);
    }
    // eBus values are cut to a byte: 304 is 256 + 48, so PC_Adr becomes 0x30, and -1 becomes 0xFF.
    const eBusSettings e = readEBusKeys(iniOf("[Interface]\r\nPC_Adr=304\r\nPort=-1\r\n"));
    EXPECT_EQ(e.PcAddress, 0x30);
    EXPECT_EQ(e.Port, 0xFF);
}

TEST(SettingsKeys, TheFactoryHandsTheRecordToTheProtocolUnchanged) {
    test::HostRig rig;
    QtProtocolFactory factory;

    SComSettings serial;
    serial.PortNumber = 7;
    serial.BaudRate = 9600;
    serial.Parity = QLatin1Char('E');
    serial.DTR = false;
    serial.RTS = true;
    serial.Echo = false;
    serial.USB = true;
    serial.Device = QStringLiteral("/dev/ttyUSB1");
    // Both serial kinds take the same record. serial() returns what setSerial stored, and eBus()
    // is empty for them.
    for (const ProtocolKind kind : {ProtocolKind::SCom, ProtocolKind::CCom}) {
        auto p = factory.create(kind, rig.host);
        ASSERT_TRUE(p);
        factory.setSerial(*p, serial);
        EXPECT_EQ(factory.serial(*p), serial);
        EXPECT_FALSE(factory.eBus(*p).has_value());
    }

    eBusSettings ebus;
    ebus.PcAddress = 0x31;
    ebus.Port = 4;
    ebus.ConnectionType = 0;
    ebus.StopCounter = 7;
    auto e = factory.create(ProtocolKind::EBus, rig.host);
    ASSERT_TRUE(e);
    factory.setEBus(*e, ebus);
    EXPECT_EQ(factory.eBus(*e), ebus);
    // An eBus protocol answers the other way round: serial() is empty.
    EXPECT_FALSE(factory.serial(*e).has_value());
}
