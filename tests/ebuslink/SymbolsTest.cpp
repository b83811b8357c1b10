/*
 * Checks the link layer's byte helpers and its settings parser against fixed data. Each CRC case
 * goes through three paths: the CRC over the logical bytes, the CRC over the escaped wire bytes,
 * and the simulator's own CRC, so the link layer and the simulator cannot drift apart. The escape
 * tests cover both directions and the rejection of broken sequences. The settings test feeds
 * hand-edited and hostile text to show which values are kept and which fall back to defaults.
 */
#include "ebuslink/EBusSymbols.h"
#include "ebuslink/LinkSettings.h"
#include "sim/ebus/EBusDevice.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ebuslink;
using Bytes = std::vector<std::uint8_t>;

namespace {

// One CRC case: a label printed on failure, the unescaped frame bytes, and the CRC expected over
// them.
struct CrcCase {
    const char* what;
    Bytes logical;
    std::uint8_t crc;
};

// Published vectors; two of them only come out right when the CRC runs over the escaped bytes.
const CrcCase CrcCases[] = {
    {"identification request", {0x31, 0x04, 0x07, 0x04, 0x00}, 0x6F},
    {"master-slave request", {0x10, 0x08, 0xB5, 0x09, 0x03, 0x0D, 0x06, 0x00}, 0xE1},
    {"slave answer", {0x0A, 0x99, 0x42, 0x42, 0x42, 0x42, 0x42, 0x30, 0x31, 0x30, 0x31}, 0x71},
    {"broadcast with ESC and SYN", {0x10, 0xFE, 0xB5, 0x05, 0x04, 0x27, 0xA9, 0x15, 0xAA}, 0x77},
    {"slave answer with SYN", {0x03, 0xB0, 0xFB, 0xAA}, 0xD0},
    {"boiler reply with ESC", {0x08, 0xA9, 0x03, 0x0D, 0x94, 0x18, 0x37, 0x00, 0x00}, 0x1B},
};

} // namespace

TEST(EBusCrc, PublishedVectors) {
    for (const CrcCase& c : CrcCases) {
        EXPECT_EQ(crcOfLogical(c.logical), c.crc) << c.what;
        EXPECT_EQ(crcOfWire(escape(c.logical)), c.crc) << c.what;
        // The simulator's table-driven form must agree with the bitwise one.
        EXPECT_EQ(ardulen::sim::simEBusCrc(escape(c.logical)), c.crc) << c.what;
    }
    // The nine-character check string is passed in as raw wire bytes and must give 0x1C.
    const std::string check = "123456789";
    EXPECT_EQ(crcOfWire(Bytes(check.begin(), check.end())), 0x1C);
}

TEST(EBusEscape, BothWays) {
    // Each 0xA9 in the logical form becomes A9 00 on the wire and each 0xAA becomes A9 01. Every
    // other byte passes unchanged, so six logical bytes become eight.
    const Bytes logical{0x10, 0xA9, 0xAA, 0x00, 0x01, 0xFF};
    const Bytes wire{0x10, 0xA9, 0x00, 0xA9, 0x01, 0x00, 0x01, 0xFF};
    EXPECT_EQ(escape(logical), wire);
    EXPECT_EQ(unescape(wire), logical);
    EXPECT_EQ(ardulen::sim::simEBusEscape(logical), wire);
    // NN counts logical bytes: the wire of the broadcast vector carries 4 data bytes in 6.
    EXPECT_EQ(unescape(Bytes{0x27, 0xA9, 0x00, 0x15, 0xA9, 0x01})->size(), 4u);
}

// unescape returns an empty optional in three cases: an unknown code after the escape byte, an
// escape byte at the very end, and a bare 0xAA inside the data.
TEST(EBusEscape, BrokenSequencesAreRejected) {
    EXPECT_FALSE(unescape(Bytes{0x10, 0xA9, 0x02}));
    EXPECT_FALSE(unescape(Bytes{0x10, 0xA9})); // escape cut off
    EXPECT_FALSE(unescape(Bytes{0x10, 0xAA, 0x11}));
}

// Exactly 25 of the 256 byte values must count as masters. A master's slave lies five above it
// modulo 256, so 0x03 gives 0x08 and 0xFF wraps to 0x04. The expected priority classes match the
// low four bits of the address.
TEST(EBusAddresses, MastersSlavesAndClasses) {
    int masters = 0;
    for (int a = 0; a < 256; ++a)
        masters += isMasterAddress(static_cast<std::uint8_t>(a));
    EXPECT_EQ(masters, 25);
    EXPECT_EQ(slaveOf(0xFF), 0x04);
    EXPECT_EQ(slaveOf(0x03), 0x08);
    EXPECT_EQ(priorityClass(0x10), 0x0);
    EXPECT_EQ(priorityClass(0xFF), 0xF);
}

// Keys match regardless of case and of spaces around '=', and 0x14 is read as hex, giving 20. A
// line without '=' is skipped. The Port1 line in the later section does not replace the Device
// value for port 1.
TEST(LinkSettings, HandEditedFileIsReadLeniently) {
    const ebuslink::LinkSettings s = ebuslink::parseLinkSettings(
        "[eBUS DLL]\r\nCONNECTTYPE = 0x14\r\nConnectingPort=2\r\nconnectingport=7\r\n"
        "Port2=/dev/ttyUSB3\r\nDevice=ebus-gw:9999\r\nnonsense line\r\n[eBUS DLL-old]\r\n"
        "Port1=/dev/null\r\n");
    EXPECT_EQ(s.connectType, 20);
    EXPECT_EQ(s.connectingPort, 2); // the first of duplicates wins
    EXPECT_EQ(s.deviceOfPort(2), "/dev/ttyUSB3");
    EXPECT_EQ(s.deviceOfPort(1), "ebus-gw:9999");

    // Ten thousand '[' characters give no usable key, so every value takes its default. A connect
    // type too large to parse also falls back to 10 instead of wrapping.
    const ebuslink::LinkSettings empty = ebuslink::parseLinkSettings(std::string(10000, '['));
    EXPECT_EQ(empty.connectType, 10);
    EXPECT_EQ(empty.deviceOfPort(3), "/dev/ttyUSB2");
    EXPECT_EQ(ebuslink::parseLinkSettings("[eBUS DLL]\nConnectType=99999999999999\n").connectType,
              10);
}
