/*
 * Checks how EpxAnnotator names EEPROM addresses from a symbol table, and which default address
 * range text defaultRangeText offers. Each NameCase turns a symbol listing into SymbolTables
 * through symbolsOf and lists addresses with the names expected there. An empty expected name
 * means the address must stay unnamed. NamesByRule runs every case against a fresh annotator.
 * DefaultRangeText feeds single EEA_PRUEF_CRC values through defaultRangeText and compares the
 * offered range.
 */
#include "params/EpxAnnotation.h"
#include "params/SymbolFixture.h"

#include <gtest/gtest.h>

using namespace ardulen;
using test::Lines;
using test::operator+;
using test::symbolsOf;

namespace {

// One naming scenario; `what` is put into the trace, so a failed address shows which case it came
// from.
struct NameCase {
    const char* what;
    Lines symbols;
    std::vector<std::pair<int, const char*>> names; // address, expected name
};

// Areas of the special-access shifts: constants 16..26 on MB_0003, kind K 48..56, the menu
// 60..62, kind V 80..90 with its copy from 100, the constants' copy 32..42.
const Lines Shifts = {"C EEA_WRONG_ADR 176",
                      "C EEA_CONST_ANF 16",
                      "C EEA_CONST_CRC 26",
                      "I MB_0003 0x21",
                      "I fsZ 0x23",
                      "I x17 0x11",
                      "I zero 0",
                      "C EEAEPKANF 48",
                      "C EEAEPKCRC 56",
                      "I iraEpkAnf 0x70",
                      "I k1 0x71",
                      "C EEAEPMANF 60",
                      "C EEAEPMCRC 62",
                      "I iraEpMAnf 0x80",
                      "I m1 0x81",
                      "C EEAEPVANF 80",
                      "C EEAEPVCRC 90",
                      "I iraEpVAnf 0x90",
                      "I iraEpVAnf2 0xA0",
                      "I v1 0xA1",
                      "I plain50 0x50",
                      "C EEAEPVANF2 100",
                      "C EEA_CONST_ANF2 32",
                      "C EEA_CONST_CRC2 42",
                      "C EEA_LOW 456",
                      "C EEA_CONST_X 18"};

// Worked example for the shift rule with Shifts: the constants area starts at 16 and maps onto
// MB_0003 at 0x21, so address 18 gives 0x21 + 2 = 0x23, which is fsZ. Kind K starts at 48 and maps
// onto iraEpkAnf at 0x70, so 49 gives 0x71, which is k1. The constants' copy starts at 32, so 34
// gives 0x23 again.
const std::vector<NameCase> NameCases = {
    {"rule 1: only EEA constants",
     {"C var__HW_Para_st 5", "C EEA_A 20", "C other 21", "I ram20 20", "C EEA_WRONG_ADR 176"},
     {{20, "EEA_A"}, {21, ""}, {19, ""}}},
    {"rule 2: RAM by area shift, constants from EEA_WRONG_ADR on",
     Shifts,
     {{0, "zero"},        // no shift at address 0
      {18, "fsZ"},        // constants: MB_0003 - EEA_CONST_ANF
      {49, "k1"},         // kind K
      {61, "m1"},         // menu
      {80, "plain50"},    // kind V starts after its first byte
      {81, "iraEpVAnf2"}, // iraEpVAnf2 - EEAEPVANF - 1
      {82, "v1"},
      {34, "fsZ"},   // constants' copy: MB_0003 - EEA_CONST_ANF2
      {102, "v1"},   // kind V's copy
      {120, "zero"}, // past the copy: shifted onto RAM 0
      {176, "EEA_WRONG_ADR"},
      {200, ""}, // whole address: EEA_LOW at 456 does not name 200
      {456, "EEA_LOW"}}},
    {"rule 2: a later area overrides an earlier one",
     {"C EEA_WRONG_ADR 176", "C EEA_CONST_ANF 16", "C EEA_CONST_CRC 60", "I MB_0003 0x21",
      "C EEAEPKANF 48", "C EEAEPKCRC 56", "I iraEpkAnf 0x70", "I k1 0x71", "I viaConst 0x42",
      "I c57 0x4A"},
     {{49, "k1"}, {57, "c57"}}},
    {"rule 3: calibration pointers by constant",
     Shifts +
         Lines{"C EEA_Kalib_Pointer 150", "C EEA_Kalib_Hist_start 151", "C EEA_Kalib_Hist_end 152"},
     {{150, "EEA_Kalib_Pointer"},
      {151, "EEA_Kalib_Hist_start"},
      {152, "EEA_Kalib_Hist_end"},
      {153, "zero"}}},
    {"rule 4: the new layout marker names by EEA constant and XRAM mirrors",
     Shifts + Lines{"C EEA_FS1A_HW_ANF 110", "C EEA_FS1A_HW_CRC 115", "X ram_FS1_HW_Anf 0xFC00",
                    "X fs1 0xFC01", "C EEA_FS1A_B 112", "C EEA_FS1B_HW_ANF 120",
                    "C EEA_FS1B_HW_CRC 125", "C EEA_FS2A_ANF 130", "C EEA_FS2A_CRC 135",
                    "X ram_FS2_Anf 0xFD00", "X fs2 0xFD02", "C EEA_FS2B_ANF 140",
                    "C EEA_FS2B_CRC 145"},
     {{18, "EEA_CONST_X"}, // overrides the RAM name
      {49, ""},
      {111, "fs1"},
      {112, "EEA_FS1A_B"}, // no XRAM name there: the constant stays
      {121, "fs1"},
      {132, "fs2"},
      {142, "fs2"},
      {146, ""}}},
};

} // namespace

// Builds new tables and a new annotator for each case, so no case sees another case's symbols; the
// trace names the case and the stream names the address.
TEST(EpxAnnotation, NamesByRule) {
    for (const NameCase& c : NameCases) {
        SCOPED_TRACE(c.what);
        // Declared before the annotator, which is given its address, so the table lives at least
        // as long as the annotator.
        const SymbolTables t = symbolsOf(c.symbols);
        const EpxAnnotator annotate(&t);
        for (const auto& [address, name] : c.names)
            EXPECT_EQ(annotate.nameAt(address), QLatin1String(name)) << "address " << address;
    }
}

// Without a symbol table nothing is named. This test also fixes the marker constant that rule 4
// depends on.
TEST(EpxAnnotation, NoSymbolsNoNames) {
    const EpxAnnotator annotate(nullptr);
    EXPECT_EQ(annotate.nameAt(16), QString());
    EXPECT_STREQ(EpxAnnotator::NewLayoutMarker, "EEA_FS1A_HW_ANF");
}

// The checksum address of the test data picks the end of the offered range. For example, 47 gives
// 48 and 48 gives 49, while every value from 502 to 514 gives 511. Both 2047 and 3000 give the
// whole image, 2047.
TEST(EpxAnnotation, DefaultRangeText) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "0;2047"}, // no checksum of the test data: the whole image
        {"47", "0;48"},      {"48", "0;49"},     {"254", "0;255"},   {"255", "0;255"},
        {"502", "0;511"},    {"503", "0;511"},   {"504", "0;511"},   {"514", "0;511"},
        {"510", "0;511"},    {"2047", "0;2047"}, {"3000", "0;2047"},
    };
    for (const auto& [crc, text] : cases) {
        SCOPED_TRACE(crc ? crc : "missing");
        // A missing value is still written as the constant, with 0, and must give the whole image.
        const QByteArray line = QByteArray("C EEA_PRUEF_CRC ") + (crc ? crc : "0");
        const SymbolTables t = symbolsOf({line.constData()});
        EXPECT_EQ(defaultRangeText(&t), QLatin1String(text));
    }
    // A null table also offers the whole 2048-byte image.
    EXPECT_EQ(defaultRangeText(nullptr), QStringLiteral("0;2047"));
}
