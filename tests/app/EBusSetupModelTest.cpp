/*
 * Tests the functions behind the eBus setup dialog. They map eBusSettings to dialog controls and
 * back, parse numbers within a range, build the version and AutoSyn captions, decide which
 * controls are enabled, and derive the master/slave address table. None of this needs a widget or
 * a bus.
 */
#include "app/EBusSetupModel.h"

#include <gtest/gtest.h>

using namespace ardulen;
using namespace ardulen::EBusSetup;

// Only 0 and 255 have their own choices; any other stored address shows as Other.
TEST(EBusSetupModel, AddressChoiceFollowsTheStoredAddress) {
    const struct {
        std::uint8_t stored;
        AddressChoice shown;
    } cases[] = {{0, AddressChoice::Zero}, {255, AddressChoice::FF}, {16, AddressChoice::Other}};
    for (const auto& c : cases) {
        eBusSettings s;
        s.PcAddress = c.stored;
        EXPECT_EQ(controlsFrom(s).address, c.shown) << int(c.stored);
    }
}

// Port 3 shows as portIndex 2. Read back, {4, 0, FF} gives Port 5, ConnectionType 0 and address
// 255.
TEST(EBusSetupModel, ControlsReadBackIntoTheSettings) {
    eBusSettings s;
    s.PcAddress = 16;
    s.Port = 3;
    s.ConnectionType = 3;
    const Controls shown = controlsFrom(s);
    EXPECT_EQ(shown.portIndex, 2);
    EXPECT_EQ(shown.adapterIndex, 3);

    eBusSettings back = s;
    readControls({4, 0, AddressChoice::FF}, back, std::nullopt);
    EXPECT_EQ(back.PcAddress, 255);
    EXPECT_EQ(back.Port, 5);
    EXPECT_EQ(back.ConnectionType, 0);

    // With Other, the answer 0x31 is stored. No answer, 300 or -1 keeps the previous 16.
    const struct {
        std::optional<int> asked;
        int stored;
    } other[] = {{std::nullopt, 16}, {0x31, 0x31}, {300, 16}, {-1, 16}};
    for (const auto& c : other) {
        eBusSettings o = s;
        readControls({0, 1, AddressChoice::Other}, o, c.asked);
        EXPECT_EQ(o.PcAddress, c.stored);
    }
}

// Surrounding blanks are ignored and both bounds are inclusive; text that is not a number, or is
// empty, gives no value.
TEST(EBusSetupModel, EntriesOutsideTheirRangeAreIgnored) {
    EXPECT_EQ(numberIn(" 25 ", 1, 25), 25);
    EXPECT_EQ(numberIn("26", 1, 25), std::nullopt);
    EXPECT_EQ(numberIn("0", 1, 25), std::nullopt);
    EXPECT_EQ(numberIn("abc", 30, 500), std::nullopt);
    EXPECT_EQ(numberIn("", 1, 98), std::nullopt);
    EXPECT_EQ(numberIn("98", 1, 98), 98);
}

// 123 gives 1.23 and 210 gives 2.10: the hundreds go before the point and two digits after.
// AutoSyn with 0 shows no time. stopCounterEnabled is true here only with both flags and 10 or 30,
// and autoSynEnabled is true with 20 but not with 10.
TEST(EBusSetupModel, VersionAndCaptions) {
    EXPECT_EQ(versionText(123, 0, "USB Adapter"),
              "eBus DLL Version 1.23\nVxD-Treiber Version \nVerbindungstyp: USB Adapter\n");
    EXPECT_EQ(versionNumber(210), "2.10");
    EXPECT_EQ(autoSynCaption(0), "AutoS&yn");
    EXPECT_EQ(autoSynCaption(100), "AutoS&yn = 100mSec");
    EXPECT_TRUE(stopCounterEnabled(true, true, 10));
    EXPECT_TRUE(stopCounterEnabled(true, true, 30));
    EXPECT_FALSE(stopCounterEnabled(true, false, 10));
    EXPECT_FALSE(stopCounterEnabled(false, true, 10));
    EXPECT_FALSE(stopCounterEnabled(true, true, 20));
    EXPECT_TRUE(autoSynEnabled(true, true, 20));
    EXPECT_FALSE(autoSynEnabled(true, true, 10));
}

// Rows are 1-based, and each slave is its master plus 5 taken modulo 256, so row 25's $FF gives
// 255 + 5 = 260 - 256 = 4, that is $04.
TEST(EBusSetupModel, MasterAddressTable) {
    const struct {
        int row;
        const char* master;
        const char* slave;
        const char* function;
    } rows[] = {
        {1, "$00 = 0", "$05 = 5", "PC / Modem"},
        {2, "$10 = 16", "$15 = 21", "Heizungsregler #0"},
        {5, "$F0 = 240", "$F5 = 245", "Heizungsregler #3"},
        {6, "$01 = 1", "$06 = 6", "Handprogrammiergerät"},
        {9, "$71 = 113", "$76 = 118", ""},
        {11, "$03 = 3", "$08 = 8", "Brennersteuerung #1"},
        {15, "$F3 = 243", "$F8 = 248", "Brennersteuerung #5"},
        {17, "$17 = 23", "$1C = 28", "Heizungsregler #4*"},
        {20, "$F7 = 247", "$FC = 252", "Heizungsregler #7*"},
        {21, "$0F = 15", "$14 = 20", "Funkuhrmodul"},
        {25, "$FF = 255", "$04 = 4", "PC / Modem"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const std::uint8_t master = masterAddress(r.row);
        EXPECT_EQ(addressCell(master), r.master);
        EXPECT_EQ(addressCell(slaveOf(master)), r.slave);
        EXPECT_EQ(masterFunction(r.row), QString::fromUtf8(r.function));
    }
}
