/*
 * Tests buildRows, which turns an area from findArea and the symbol tables into the page's
 * editable rows, its flag-byte groups, its layout columns and its type warnings. Where the area
 * has a mirror, rows are named from mirror symbols. Otherwise they fall back to the area
 * constants, or to "Adr n" for unnamed addresses. Whether the following byte is named decides
 * whether a row is one byte or sixteen bits. Each case checks labels, addresses and types, then
 * the layout rules in expectSound.
 */
#include "params/ParamRows.h"
#include "params/SymbolFixture.h"

#include <gtest/gtest.h>

using namespace ardulen;
using test::Lines;
using test::operator+;
using test::symbolsOf;

namespace {

// "ADDRESS TYPE LABEL" per row.
QStringList describe(const PageRows& r) {
    QStringList out;
    for (const ParamRowSpec& row : r.rows)
        out << QStringLiteral("%1 %2 %3").arg(row.address).arg(dataTypeName(row.type), row.label);
    return out;
}

// What holds for every page: named rows inside the area, none over another, the checksum a
// byte, 16-bit rows with their range.
void expectSound(const PageRows& r, const ParamArea& area) {
    int nextFree = area.primary.first;
    for (const ParamRowSpec& row : r.rows) {
        SCOPED_TRACE(row.label.toStdString());
        EXPECT_FALSE(row.label.isEmpty());
        // Rows must ascend without overlapping: each starts at or after the end of the previous
        // one.
        EXPECT_GE(row.address, nextFree);
        // The last cell, not just the first, must lie within the area, checksum included.
        EXPECT_LE(row.address + row.cells() - 1, area.primary.crc);
        // A one-cell row has maximum 255 and a two-cell row 65535.
        EXPECT_EQ(row.maximum, row.cells() == 1 ? 255 : 65535);
        nextFree = row.address + row.cells();
    }
}

struct RowsCase {
    const char* what;
    Lines symbols;
    ParamPage page;
    bool mapFile;
    QStringList rows;
    QStringList warnings = {};
};

// Bit symbols 8..15 label the first flag byte and 16..23 the second, as FlagGroups checks.
const Lines FsBits = {"B fsGasArt 8", "B fsLuftDruck 10", "B fsPumpe 16", "B fsReserve7 23"};
// Offset 17 (0x21 - 16) maps these names. epFsZuend at 0x23 maps to 18, and the epFsVorspuel/_H
// pair at 0x25/0x26 becomes a U2Byte at 20. epFsIonMin at 0x27, with nothing at 0x28, becomes a
// UInt at 22. EE_CONST_CRC at 0x2B maps to 26, and sFsState at 0x2C maps to 27, which is outside
// the area. MB_0003 and MB_0004 cover 16 and 17 as flag bytes, so neither gets a row.
const Lines Fs = {"C EEA_CONST_ANF 16",  "C EEA_CONST_CRC 26",    "I MB_0003 0x21",
                  "I MB_0004 0x22",      "I epFsZuend 0x23",      "I epFsSZA 0x24",
                  "I epFsVorspuel 0x25", "I epFsVorspuel_H 0x26", "I epFsIonMin 0x27",
                  "I epFsWdh 0x29",      "I epFsNachsp 0x2A",     "I EE_CONST_CRC 0x2B",
                  "I sFsState 0x2C"};

// In "a name before an unnamed byte", EE_CONST_ANF at 0x40 gives offset 48. So a at 0x41 is
// address 17, and the nameless 0x42 makes it a two-byte UInt, while the lone z_H at 19 gets no
// row. In "XRAM names need the whole address", decoy at 0x113 shares only its low byte with 0x13
// and does not name address 103. In the map cases, mb_0003 and fsWert, whose names state no type,
// become UChar and appear as warnings.
const std::vector<RowsCase> RowsCases = {
    {"failsafe: pairs by name, flag bytes skipped",
     Fs + FsBits,
     ParamPage::FS,
     false,
     {"18 UChar epFsZuend", "19 UChar epFsSZA", "20 U2Byte 2B epFsVorspuel",
      "22 UInt UI epFsIonMin", "24 UChar epFsWdh", "25 UChar epFsNachsp", "26 UChar EE_CONST_CRC"}},
    {"failsafe: a value at the last data byte stays a byte",
     {"C EEA_CONST_ANF 16", "C EEA_CONST_CRC 20", "I EE_CONST_ANF 0x40", "I b 0x41", "I c 0x42",
      "I d 0x43", "I e 0x45"},
     ParamPage::FS,
     false,
     {"16 UChar EE_CONST_ANF", "17 UChar b", "18 UChar c", "19 UChar d"}},
    {"failsafe: the checksum is a byte though nothing follows it",
     {"C EEA_CONST_ANF 16", "C EEA_CONST_CRC 18", "I EE_CONST_ANF 0x40", "I b 0x41", "I crc 0x42"},
     ParamPage::FS,
     false,
     {"16 UChar EE_CONST_ANF", "17 UChar b", "18 UChar crc"}},
    {"failsafe: a pair ending on the checksum is two bytes",
     {"C EEA_CONST_ANF 16", "C EEA_CONST_CRC 18", "I EE_CONST_ANF 0x40", "I x 0x41", "I x_H 0x42",
      "I y 0x43"},
     ParamPage::FS,
     false,
     {"16 UChar EE_CONST_ANF", "17 UChar x"}},
    {"failsafe: a name before an unnamed byte is 16 bits, a lone _H no row",
     {"C EEA_CONST_ANF 16", "C EEA_CONST_CRC 22", "I EE_CONST_ANF 0x40", "I a 0x41", "I z_H 0x43",
      "I b 0x44", "I c 0x45", "I crc 0x46", "I after 0x47"},
     ParamPage::FS,
     false,
     {"16 UChar EE_CONST_ANF", "17 UInt UI a", "20 UChar b", "21 UChar c", "22 UChar crc"}},
    {"failsafe block 1A: XRAM names need the whole address",
     {"C EEA_FS1A_HW_ANF 100", "C EEA_FS1A_HW_CRC 103", "X RAM_FS1_HW_ANF 0x10", "X hwA 0x11",
      "X hwB 0x12", "X decoy 0x113", "X after 0x14"},
     ParamPage::FS,
     false,
     {"100 UChar RAM_FS1_HW_ANF", "101 UChar hwA", "102 UChar hwB"}},
    {"kind K: every byte, the constant or the address where RAM has no name",
     {"C EEAEPKANF 48", "C EEAEPKCRC 52", "I iraEpkAnf 0x30", "I epkB 0x31", "I epkD 0x33",
      "I Kes_Dat_Crc 0x34", "I MB_0004 0x22"},
     ParamPage::NFS,
     false,
     {"48 UChar EEAEPKANF", "49 UChar epkB", "50 UChar Adr 50", "51 UChar epkD",
      "52 UChar Kes_Dat_Crc"}},
    {"kind V with MB_0004: flag byte, then every byte",
     {"C EEAEPVANF 80", "C EEAEPVCRC 84", "I MB_0004 0x22", "I iraEpvAnf2 0x60", "I v2 0x61",
      "I v4 0x63"},
     ParamPage::NFS,
     false,
     {"81 UChar iraEpvAnf2", "82 UChar v2", "83 UChar Adr 83", "84 UChar v4"}},
    {"kind V without MB_0004: unnamed successor makes 16 bits, high byte first",
     {"C EEAEPVANF 80", "C EEAEPVCRC 84", "I iraEpvAnf 0x60", "I vB 0x61", "I vD 0x63",
      "I vCrc 0x64"},
     ParamPage::NFS,
     false,
     {"80 UChar iraEpvAnf", "81 UInt 2B vB", "83 UChar vD", "84 UChar vCrc"}},
    {"master reset: up to the checksum, not including it",
     {"C EEAEPDEFANF 80", "C EEAEPDEFCRC 83", "I iraEpkDefEEAnf 0x40", "I d1 0x41", "I d2 0x42",
      "I dCrc 0x43"},
     ParamPage::MR,
     false,
     {"80 UChar iraEpkDefEEAnf", "81 UChar d1", "82 UChar d2"}},
    {"hardware: including the checksum",
     {"C EEAEPHW_ANF 112", "C EEAEPHW_CRC 114", "I iraEpHWAnf 0x50", "I h1 0x51", "I hCrc 0x52"},
     ParamPage::MR,
     false,
     {"112 UChar iraEpHWAnf", "113 UChar h1", "114 UChar hCrc"}},
    {"analogue: named XRAM bytes, unnamed successor makes 16 bits",
     {"C EEA_ANAPAR 128", "C EEA_ANACRC 133", "X ANAPAR_Anf 0x40", "X decoy 0x141",
      "X anaGain 0x42", "X anaOffs 0x44", "X anaCrc 0x45"},
     ParamPage::MR,
     false,
     {"128 UInt 2B ANAPAR_Anf", "130 UInt 2B anaGain", "132 UChar anaOffs", "133 UChar anaCrc"}},
    {"no mirror: every byte by constant or address",
     {"C EEA_CONST_ANF 16", "C EEA_CONST_CRC 18", "I sFsState 0x2C"},
     ParamPage::FS,
     false,
     {"16 UChar EEA_CONST_ANF", "17 UChar Adr 17", "18 UChar EEA_CONST_CRC"}},
    {"identification number: byte per address",
     {"C INT_EEA_ID_NR_BCC 208", "C INT_EEA_ID_CRC_BCC 210"},
     ParamPage::BCC,
     false,
     {"208 UChar INT_EEA_ID_NR_BCC", "209 UChar Adr 209", "210 UChar INT_EEA_ID_CRC_BCC"}},
    {"map, failsafe from mb_0003: types stated by the names",
     {"C EEA_CONST_ANF 16", "C EEA_CONST_CRC 23", "I mb_0003 0x21", "I fsZuend_uc 0x22",
      "I fsWert 0x23", "I fsDruck16 0x24", "I fsTemp_u8 0x26", "I fsMin_a 0x27", "I fsCrc 0x28"},
     ParamPage::FS,
     true,
     {"16 UChar mb_0003", "17 UChar fsZuend_uc", "18 UChar fsWert", "19 U2Byte 2B fsDruck16",
      "21 UChar fsTemp_u8", "22 UChar fsMin_a", "23 UChar fsCrc"},
     {"mb_0003: Datentyp fehlerhaft", "fsWert: Datentyp fehlerhaft"}},
    {"map, failsafe from the constants: EEA names only, no flag bytes",
     {"C EEA_CONST_ANF 16", "C EEA_X 17", "C other 18", "C EEA_Y 18", "C EEA_CONST_CRC 21"},
     ParamPage::FS,
     true,
     {"16 UChar EEA_CONST_ANF", "17 UChar EEA_X", "18 U2Byte 2B EEA_Y", "21 UChar EEA_CONST_CRC"}},
    {"map, block 2A named from the constants",
     {"C EEA_FS2A_ANF 200", "C EEA_FS2A_W 201", "C EEA_FS2A_CRC 203", "C EEA_FS2A_V 202",
      "X RAM_FS2_ANF 0xFD00"},
     ParamPage::NFS,
     true,
     {"200 UChar EEA_FS2A_ANF", "201 UChar EEA_FS2A_W", "202 UChar EEA_FS2A_V",
      "203 UChar EEA_FS2A_CRC"}},
    {"map: the master reset page has no rows",
     {"C EEAEPDEFANF 80", "C EEAEPDEFCRC 83", "I iraEpkDefEEAnf 0x40"},
     ParamPage::MR,
     true,
     {}},
    {"unusable area: no rows", {"C EEA_CONST_ANF 16", "I MB_0003 0x21"}, ParamPage::FS, false, {}},
};

} // namespace

TEST(ParamRows, BuiltBySymbols) {
    for (const RowsCase& c : RowsCases) {
        SCOPED_TRACE(c.what);
        const SymbolTables t = symbolsOf(c.symbols);
        const ParamArea area = findArea(t, c.page, c.mapFile);
        // Rows are built from the same tables and the same area that findArea chose.
        const PageRows r = buildRows(t, area, c.mapFile);
        EXPECT_EQ(describe(r), c.rows);
        EXPECT_EQ(r.warnings, c.warnings);
        expectSound(r, area);
    }
}

TEST(ParamRows, FlagGroups) {
    // Adjacent MB_0003/MB_0004: two groups on the first two bytes, captions from the bit list.
    SymbolTables t = symbolsOf(Fs + FsBits);
    PageRows r = buildRows(t, findArea(t, ParamPage::FS, false), false);
    ASSERT_EQ(r.flags.size(), 2u);
    EXPECT_EQ(r.flags[0].address, 16);
    EXPECT_EQ(r.flags[1].address, 17);
    EXPECT_EQ(r.flags[0].byteLabel, QStringLiteral("FS-Byte"));
    // Captions read "0.<bit> <name>", with an empty name for an unnamed bit: fsLuftDruck at bit 10
    // is caption 2 of the first group.
    EXPECT_EQ(r.flags[0].captions[0], QStringLiteral("0.0 fsGasArt"));
    EXPECT_EQ(r.flags[0].captions[1], QStringLiteral("0.1 "));
    EXPECT_EQ(r.flags[0].captions[2], QStringLiteral("0.2 fsLuftDruck"));
    EXPECT_EQ(r.flags[1].captions[0], QStringLiteral("0.0 fsPumpe"));
    EXPECT_EQ(r.flags[1].captions[7], QStringLiteral("0.7 fsReserve7"));

    // MB_0004 elsewhere: one group, rows from the second byte.
    t = symbolsOf({"C EEA_CONST_ANF 16", "C EEA_CONST_CRC 19", "I MB_0003 0x21", "I MB_0004 0x30",
                   "I a 0x22", "I b 0x23", "I crc 0x24"});
    // MB_0004 at 0x30 does not follow MB_0003 at 0x21, so only the first byte becomes a group, and
    // a at 0x22 maps to 17.
    r = buildRows(t, findArea(t, ParamPage::FS, false), false);
    ASSERT_EQ(r.flags.size(), 1u);
    EXPECT_EQ(describe(r), (QStringList{"17 UChar a", "18 UChar b", "19 UChar crc"}));

    // Kind V: the MB_0004 group on the area's first byte.
    t = symbolsOf({"C EEAEPVANF 80", "C EEAEPVCRC 84", "I MB_0004 0x22", "I iraEpvAnf2 0x60",
                   "B nfsBit0 16"});
    r = buildRows(t, findArea(t, ParamPage::NFS, false), false);
    ASSERT_EQ(r.flags.size(), 1u);
    // The group sits on the area's first byte, 80, and the bit symbol 16 labels its bit 0.
    EXPECT_EQ(r.flags[0].address, 80);
    EXPECT_EQ(r.flags[0].byteLabel, QStringLiteral("NFS-Byte"));
    EXPECT_EQ(r.flags[0].captions[0], QStringLiteral("0.0 nfsBit0"));
}

TEST(ParamRows, Columns) {
    struct Case {
        ParamPage page;
        const char* first;
        const char* crc;
        int rows;
        int columns;
        bool scroll;
    };
    // Every byte a row: the failsafe page breaks after 12 rows, the others after 15 and
    // scroll beyond three columns.
    const Case cases[] = {
        {ParamPage::FS, "C EEA_CONST_ANF 16", "C EEA_CONST_CRC 27", 12, 1, false},
        {ParamPage::FS, "C EEA_CONST_ANF 16", "C EEA_CONST_CRC 28", 13, 2, false},
        {ParamPage::FS, "C EEA_CONST_ANF 16", "C EEA_CONST_CRC 75", 60, 6, false},
        {ParamPage::NFS, "C EEAEPKANF 48", "C EEAEPKCRC 62", 15, 1, false},
        {ParamPage::NFS, "C EEAEPKANF 48", "C EEAEPKCRC 63", 16, 2, false},
        {ParamPage::NFS, "C EEAEPKANF 48", "C EEAEPKCRC 91", 44, 3, false},
        {ParamPage::NFS, "C EEAEPKANF 48", "C EEAEPKCRC 92", 45, 4, true},
    };
    // No mirror fits the failsafe page, and on the other page iraEpkAnf names only the start 48.
    // So every address from the first one to the checksum becomes a row: 16..27 gives 12 rows. The
    // failsafe page reaches 6 columns without scrolling. On the other page 44 rows still fit in 3
    // columns, while 45 need a fourth and turn on scrolling.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crc);
        const SymbolTables t = symbolsOf({c.first, c.crc, "I iraEpkAnf 0x30"});
        const PageRows r = buildRows(t, findArea(t, c.page, false), false);
        EXPECT_EQ(static_cast<int>(r.rows.size()), c.rows);
        EXPECT_EQ(r.columns, c.columns);
        EXPECT_EQ(r.horizontalScroll, c.scroll);
    }
}

TEST(ParamRows, RangeText) {
    // The text gives the range from 0 to the maximum, with a single space on each side.
    EXPECT_EQ((ParamRowSpec{QStringLiteral("a"), 16, DataType::UChar, 255}).rangeText(),
              QStringLiteral(" 0...255 "));
    EXPECT_EQ((ParamRowSpec{QStringLiteral("a"), 16, DataType::UInt, 65535}).rangeText(),
              QStringLiteral(" 0...65535 "));
}
