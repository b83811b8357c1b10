/*
 * Tests findArea, which chooses a parameter page's area from symbol tables. The area records its
 * kind, its first and checksum addresses and an optional copy of equal size. It also records the
 * RAM or XRAM mirror with the offset from area addresses to mirror addresses, and on some pages a
 * request address and value and a status address. A missing or inconsistent symbol yields an area
 * whose problem names that symbol and which is not usable. Each case is reduced to one line by
 * describe and compared as text.
 */
#include "params/ParamAreas.h"
#include "params/SymbolFixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace ardulen;
using ardulen::test::symbolsOf;

namespace {

using test::Lines;
using test::operator+;

// Everything a page decides about its area, in one line.
std::string describe(const ParamArea& a) {
    QString s = areaKindKey(a.kind);
    // A problem area prints only its kind and the offending symbol.
    if (!a.problem.isEmpty())
        return (s + QStringLiteral(" problem ") + a.problem).toStdString();
    s += QStringLiteral(" %1..%2").arg(a.primary.first).arg(a.primary.crc);
    if (a.copy)
        s += QStringLiteral(" copy %1..%2").arg(a.copy->first).arg(a.copy->crc);
    if (a.mirrorMissing)
        s += QStringLiteral(" mirror missing");
    else if (a.mirrorSpace != MirrorSpace::None || a.offset != 0)
        s += QStringLiteral(" %1 off %2 names %3")
                 .arg(QLatin1String(a.mirrorSpace == MirrorSpace::Xram  ? "xram"
                                    : a.mirrorSpace == MirrorSpace::Ram ? "ram"
                                                                        : "none"))
                 .arg(a.offset)
                 .arg(a.nameOffset);
    // em_ee_redund at 0x10 prints as address 16. The value printed after it differs by area kind:
    // 16, 64 and 32 in the cases.
    if (a.redundAddress)
        s += QStringLiteral(" redund %1=%2").arg(*a.redundAddress).arg(a.redundValue);
    if (a.redundMissing)
        s += QStringLiteral(" redund missing");
    if (a.statusAddress)
        s += QStringLiteral(" status %1").arg(*a.statusAddress);
    return s.toStdString();
}

// MB_0003 at 0x21 = 33 mirrors the area start 16, giving offset 17.
const Lines Const = {"C EEA_CONST_ANF 16", "C EEA_CONST_CRC 26", "I MB_0003 0x21"};
const Lines ConstCopy = {"C EEA_CONST_ANF2 32", "C EEA_CONST_CRC2 42"};
// 0xFC10 = 64528, minus start 100, gives the XRAM offset 64428.
const Lines FS1A = {"C EEA_FS1A_HW_ANF 100", "C EEA_FS1A_HW_CRC 120", "X RAM_FS1_HW_ANF 0xFC10"};
// 0x70 = 112, minus start 48, gives offset 64.
const Lines K = {"C EEAEPKANF 48", "C EEAEPKCRC 56", "I iraEpkAnf 0x70"};
const Lines KCopy = {"C EEAEPKANF2 64", "C EEAEPKCRC2 72"};
// No mirror symbol for kind V is listed here; the cases add iraEpvAnf, iraEpvAnf2 or MB_0004 as
// needed.
const Lines V = {"C EEAEPVANF 80", "C EEAEPVCRC 90"};
// 0xFD00 = 64768, minus start 200, gives 64568.
const Lines FS2A = {"C EEA_FS2A_ANF 200", "C EEA_FS2A_CRC 230", "X RAM_FS2_ANF 0xFD00"};
// 0x40 = 64, minus start 80, wraps to 65536 - 16 = 65520.
const Lines MR = {"C EEAEPDEFANF 80", "C EEAEPDEFCRC 88", "C EEAEPDEFANF2 96", "C EEAEPDEFCRC2 104",
                  "I iraEpkDefEEAnf 0x40"};
// 0x50 = 80, minus start 112, wraps to 65504.
const Lines HW = {"C EEAEPHW_ANF 112", "C EEAEPHW_CRC 118", "C EEAEPHW_ANF2 120",
                  "C EEAEPHW_CRC2 126", "I iraEpHWAnf 0x50"};
// 0x40 = 64, minus start 128, wraps to 65472.
const Lines Analog = {"C EEA_ANAPAR 128", "C EEA_ANACRC 136", "X ANAPAR_Anf 0x40"};
const Lines Redund = {"X em_ee_redund 0x10"};
const Lines Bcc = {"C INT_EEA_ID_NR_BCC 208", "C INT_EEA_ID_CRC_BCC 210", "C EEA_STATUS_BCC 214"};

struct AreaCase {
    const char* what;
    Lines symbols;
    ParamPage page;
    bool mapFile;
    const char* expected;
};

// In the kind V cases MB_0004 makes iraEpvAnf2 mirror address 81, so 0x60 = 96 - 81 gives 15 and
// 0x50 = 80 - 81 wraps to 65535. Without MB_0004, iraEpvAnf at 0x60 mirrors 80, giving 16.
// Kes_Dat_Crc supplies the checksum address through the mirror: 0x78 = 120 - 64 gives 56. Against
// that, 0x60 = 96 - 64 = 32 is not above start 48 and is refused. A checksum of 2048 lies past the
// last address, 2047.
const std::vector<AreaCase> AreaCases = {
    // Failsafe page
    {"constants with copy, offset from MB_0003", Const + ConstCopy, ParamPage::FS, false,
     "const 16..26 copy 32..42 ram off 17 names 17"},
    {"names from EE_CONST_ANF, bytes from MB_0003", Const + Lines{"I EE_CONST_ANF 0x40"},
     ParamPage::FS, false, "const 16..26 ram off 17 names 48"},
    {"EE_CONST_ANF alone",
     {"C EEA_CONST_ANF 16", "C EEA_CONST_CRC 26", "I EE_CONST_ANF 0x40"},
     ParamPage::FS,
     false,
     "const 16..26 ram off 48 names 48"},
    {"no mirror at all",
     {"C EEA_CONST_ANF 16", "C EEA_CONST_CRC 26"},
     ParamPage::FS,
     false,
     "const 16..26 mirror missing"},
    {"block 1A replaces the constants and their copy; XRAM offset wraps", Const + ConstCopy + FS1A,
     ParamPage::FS, false, "fs1a 100..120 xram off 64428 names 64428"},
    {"copy of another size is no copy", Const + Lines{"C EEA_CONST_ANF2 32", "C EEA_CONST_CRC2 43"},
     ParamPage::FS, false, "const 16..26 ram off 17 names 17"},
    {"map: constants override block 1A, named from mb_0003", Const + ConstCopy + FS1A,
     ParamPage::FS, true, "const 16..26 ram off 17 names 17"},
    {"map: block 1A named from the constants", FS1A, ParamPage::FS, true, "fs1a 100..120"},
    {"map: constants without mb_0003",
     {"C EEA_CONST_ANF 16", "C EEA_CONST_CRC 26"},
     ParamPage::FS,
     true,
     "const 16..26"},
    // Non-failsafe page
    {"kind K with copy", K + KCopy + V, ParamPage::NFS, false,
     "k 48..56 copy 64..72 ram off 64 names 64"},
    {"kind K checksum through Kes_Dat_Crc",
     {"C EEAEPKANF 48", "I iraEpkAnf 0x70", "I Kes_Dat_Crc 0x78"},
     ParamPage::NFS,
     false,
     "k 48..56 ram off 64 names 64"},
    {"kind K without any checksum symbol",
     {"C EEAEPKANF 48", "I iraEpkAnf 0x70"},
     ParamPage::NFS,
     false,
     "k problem EEAEPKCRC"},
    {"kind K fallback checksum not above the start",
     {"C EEAEPKANF 48", "I iraEpkAnf 0x70", "I Kes_Dat_Crc 0x60"},
     ParamPage::NFS,
     false,
     "k problem Kes_Dat_Crc"},
    {"kind V with MB_0004 mirrors one byte later",
     V + Lines{"I MB_0004 0x22", "I iraEpvAnf2 0x60", "I iraEpvAnf 0x10"}, ParamPage::NFS, false,
     "v 80..90 ram off 15 names 15"},
    {"kind V with MB_0004 below the area wraps", V + Lines{"I MB_0004 0x22", "I iraEpvAnf2 0x50"},
     ParamPage::NFS, false, "v 80..90 ram off 65535 names 65535"},
    {"kind V without MB_0004", V + Lines{"I iraEpvAnf 0x60", "I iraEpvAnf2 0x10"}, ParamPage::NFS,
     false, "v 80..90 ram off 16 names 16"},
    {"kind V without its mirror", V, ParamPage::NFS, false, "v 80..90 mirror missing"},
    {"nothing for the page", {}, ParamPage::NFS, false, "v problem EEAEPVANF"},
    {"block 2A replaces kind K", K + KCopy + FS2A, ParamPage::NFS, false,
     "fs2a 200..230 xram off 64568 names 64568"},
    {"map: block 2A, named from the constants", K + FS2A, ParamPage::NFS, true, "fs2a 200..230"},
    {"map: kind K is no map area", K, ParamPage::NFS, true, "fs2a problem EEA_FS2A_ANF"},
    // Master reset page: the first of MR, HW, analogue
    {"master reset first", MR + HW + Analog + Redund, ParamPage::MR, false,
     "mr 80..88 copy 96..104 ram off 65520 names 65520 redund 16=16"},
    {"hardware next", HW + Analog + Redund, ParamPage::MR, false,
     "hw 112..118 copy 120..126 ram off 65504 names 65504 redund 16=64"},
    {"analogue last, no request", Analog + Redund, ParamPage::MR, false,
     "analog 128..136 xram off 65472 names 65472"},
    {"request symbol missing", HW, ParamPage::MR, false,
     "hw 112..118 copy 120..126 ram off 65504 names 65504 redund missing"},
    {"map: no copies", MR + Redund, ParamPage::MR, true, "mr 80..88 redund 16=16"},
    {"none of the three", {}, ParamPage::MR, false, "mr problem EEAEPDEFANF"},
    // Identification number
    {"copy spelled with _2",
     Bcc + Redund + Lines{"C INT_EEA_ID_NR_BCC_2 211", "C INT_EEA_ID_CRC_BCC_2 213"},
     ParamPage::BCC, false, "id 208..210 copy 211..213 redund 16=32 status 214"},
    {"copy spelled without _", Bcc + Lines{"C INT_EEA_ID_NR_BCC2 211", "C INT_EEA_ID_CRC_BCC2 213"},
     ParamPage::BCC, false, "id 208..210 copy 211..213 redund missing status 214"},
    {"copy spelled both ways: _2 wins",
     Bcc + Lines{"C INT_EEA_ID_NR_BCC2 220", "C INT_EEA_ID_CRC_BCC2 222",
                 "C INT_EEA_ID_NR_BCC_2 211", "C INT_EEA_ID_CRC_BCC_2 213"},
     ParamPage::BCC, false, "id 208..210 copy 211..213 redund missing status 214"},
    // Symbols that cannot make an area: never an exchange from address 0 or past the image
    {"first missing", {"C EEA_CONST_CRC 26"}, ParamPage::FS, false, "const problem EEA_CONST_ANF"},
    {"checksum missing",
     {"C EEA_CONST_ANF 16"},
     ParamPage::FS,
     false,
     "const problem EEA_CONST_CRC"},
    {"checksum equal to the first",
     {"C EEA_CONST_ANF 16", "C EEA_CONST_CRC 16"},
     ParamPage::FS,
     false,
     "const problem EEA_CONST_CRC"},
    {"checksum below the first",
     {"C EEAEPHW_ANF 112", "C EEAEPHW_CRC 100"},
     ParamPage::MR,
     false,
     "hw problem EEAEPHW_CRC"},
    {"checksum past the image",
     {"C EEA_ANAPAR 2000", "C EEA_ANACRC 2048"},
     ParamPage::MR,
     false,
     "analog problem EEA_ANACRC"},
    {"first past the image",
     {"C INT_EEA_ID_NR_BCC 3000", "C INT_EEA_ID_CRC_BCC 3002"},
     ParamPage::BCC,
     false,
     "id problem INT_EEA_ID_NR_BCC"},
    {"copy past the image is no copy",
     {"C EEA_CONST_ANF 16", "C EEA_CONST_CRC 26", "C EEA_CONST_ANF2 2040", "C EEA_CONST_CRC2 2050",
      "I MB_0003 0x21"},
     ParamPage::FS,
     false,
     "const 16..26 ram off 17 names 17"},
    {"copy missing its checksum is no copy", Const + Lines{"C EEA_CONST_ANF2 32"}, ParamPage::FS,
     false, "const 16..26 ram off 17 names 17"},
};

} // namespace

TEST(ParamAreas, FoundBySymbols) {
    for (const AreaCase& c : AreaCases) {
        SCOPED_TRACE(c.what);
        // The third argument selects map-file lookup, and the requested page is carried into the
        // result.
        const ParamArea area = findArea(symbolsOf(c.symbols), c.page, c.mapFile);
        EXPECT_EQ(describe(area), c.expected);
        EXPECT_EQ(area.page, c.page);
        // usable() must agree with an empty problem text in every case.
        EXPECT_EQ(area.usable(), area.problem.isEmpty());
    }
}

TEST(ParamAreas, RangeHelpers) {
    ParamArea a;
    a.primary = {16, 26};
    a.copy = AreaRange{32, 42};
    EXPECT_EQ(a.range(false), (AreaRange{16, 26}));
    EXPECT_EQ(a.range(true), (AreaRange{32, 42}));
    // translate moves an address by the distance between the two ranges' starts: 20 - 16 + 32 =
    // 36.
    EXPECT_EQ(a.translate(20, *a.copy), 36);
    a.copy.reset();
    // Without a copy, asking for the copy range falls back to the primary range.
    EXPECT_EQ(a.range(true), (AreaRange{16, 26}));
}

TEST(ParamAreas, Keys) {
    for (ParamPage p : {ParamPage::FS, ParamPage::NFS, ParamPage::MR, ParamPage::BCC})
        EXPECT_EQ(pageFromKey(pageKey(p).toUpper()), p);
    EXPECT_FALSE(pageFromKey(QStringLiteral("xx")));
    EXPECT_EQ(areaKindKey(AreaKind::Analog), QStringLiteral("analog"));
}
