/*
 * Tests the text formats of parameter listings: single "address value label" lines, EPX files
 * headed by a file name, and KPX files with start, end and checksum-flag headers plus a trailing
 * checksum line. Parsers report the failing line, counted from 1, through FileError. The answer
 * parsers check ranges typed by the user against addresses 0..2047.
 */
#include "params/ListingFile.h"

#include <gtest/gtest.h>

using namespace ardulen;

TEST(ListingLine, FormatsAndParsesBackIncludingFourDigitAddresses) {
    const struct {
        ListingLine line;
        const char* text;
    } cases[] = {
        {{5, 7, "EEA_X"}, "  5     7  EEA_X"},
        {{123, 255, ""}, "123   255  "},
        {{1000, 42, "EEA_K"}, "1000    42  EEA_K"},
        {{2047, 0, "N M"}, "2047     0  N M"},
    };
    // The address is right-aligned to at least three characters and the value to six, followed by
    // two spaces and the label. 1000 widens the address column to four, and an empty label keeps
    // its trailing spaces.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatListingLine(c.line), c.text);
        EXPECT_EQ(parseListingLine(c.text), c.line);
    }
}

TEST(ListingLine, RefusesBadAddressesAndValues) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"2048     1", "Adresse"},     {" 12", "Adresse"},          {"abc   1", "Adresse"},
        {"  5   256  X", "außerhalb"}, {"  5   1234", "außerhalb"}, {"  5    1x  X", "Format"},
        {"  5     ", "Format"},
    };
    // Each refusal must give a reason text that contains the expected word.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString why;
        EXPECT_FALSE(parseListingLine(c.text, &why));
        EXPECT_TRUE(why.contains(c.why)) << why.toStdString();
    }
}

TEST(EpxFile, RoundTripIgnoresCompletionLineAndNamesTheBadLine) {
    const EpxListing listing{"0003300.syc", {{0, 1, "A"}, {1, 2, ""}, {1000, 3, "B"}}};
    QStringList lines = formatEpx(listing);
    EXPECT_EQ(lines.front(), "0003300.syc");
    // A transfer completion line and a trailing empty line after the data must not make parsing
    // fail.
    lines << "Daten wurden übertragen! 00:00:03"
          << "";
    FileError error;
    const auto back = parseEpx(lines, error);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->lines, listing.lines);

    EXPECT_EQ(formatEpx({}).front(), "??.syc");
    lines.insert(2, "  7   300  C");
    EXPECT_FALSE(parseEpx(lines, error));
    EXPECT_EQ(error.line, 3);
    EXPECT_EQ(error.text("a.EPX").left(8), "a.EPX:3:");
}

TEST(KpxFile, HeaderFlagAndFileChecksumOverTheValuesInFileOrder) {
    KpxFile kpx{"x.syc", 10, 20, 1, {}, 0};
    // The values '1'..'9' give the checksum's check value.
    for (int i = 0; i < 9; ++i)
        kpx.data.push_back({100 - i, '1' + i, ""});
    const QStringList lines = formatKpx(kpx);
    EXPECT_EQ(lines.mid(1, 3), QStringList({"StartAdr= 10", "EndAdr= 20", "CRC=1"}));
    EXPECT_EQ(lines.back(), " xx   110");

    FileError error;
    auto back = parseKpx(lines + QStringList{kpxNoteLine()}, error);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data, kpx.data);
    EXPECT_EQ(back->fileCrc, 0x6E);
    EXPECT_EQ(kpxComputedCrc(*back), 0x6E);
    EXPECT_EQ(back->crcFlag, 1);

    QStringList noCrc = lines;
    noCrc[3] = "CRC=0";
    // With the flag cleared, a changed value on the first data line still parses.
    noCrc[5] = " 99    51  ";
    back = parseKpx(noCrc, error);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->crcFlag, 0);
    // The stored checksum is kept for the caller to compare.
    EXPECT_EQ(back->fileCrc, 0x6E);
    EXPECT_NE(kpxComputedCrc(*back), 0x6E);
}

TEST(KpxFile, RefusesBadHeadersAndNamesTheLine) {
    const QStringList good = formatKpx({"x.syc", 10, 20, 0, {{10, 1, ""}}, 0});
    const struct {
        int line;
        QString text;
        int errorLine;
    } cases[] = {
        {1, "StartAdr=x", 2}, {2, "EndAdr=  5", 3},  {2, "EndAdr= 10", 3}, {2, "EndAdr=2048", 3},
        {3, "CRC=ja", 4},     {4, " 10   256  ", 5}, {5, " yy   12", 6},   {5, " xx   256", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QStringList lines = good;
        // Each case corrupts the line at index c.line, so the expected error line is that index
        // plus one.
        lines[c.line] = c.text;
        FileError error;
        EXPECT_FALSE(parseKpx(lines, error));
        EXPECT_EQ(error.line, c.errorLine);
    }
    FileError error;
    EXPECT_FALSE(parseKpx(good.mid(0, 4), error));
    EXPECT_EQ(error.line, 5);
}

TEST(ListingSave, DropsOnlyTheCompletionLineOrTheNote) {
    const QStringList data{"a.syc", "  0     1  A"};
    EXPECT_EQ(listingLinesToSave(data), data);
    EXPECT_EQ(listingLinesToSave(data + QStringList{"Daten wurden übertragen! 00:00:01"}), data);
    EXPECT_EQ(listingLinesToSave(data + QStringList{kpxNoteLine()}), data);
}

TEST(ListingAnswers, RangesAreCheckedWhole) {
    EXPECT_EQ(parseRangeAnswer("0;511"), std::pair(0, 511));
    EXPECT_EQ(parseRangeAnswer(" 7 ; 7 "), std::pair(7, 7));
    // An answer must be exactly two integers separated by ";", the first not above the second and
    // both within 0..2047. Spaces around the numbers are allowed.
    for (const char* bad : {"5;3", "0;2048", "0", "a;5", "-1;5", "0;5;"}) {
        QString why;
        EXPECT_FALSE(parseRangeAnswer(bad, &why)) << bad;
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_TRUE(kpxRangeError(10, 20).isEmpty());
    EXPECT_FALSE(kpxRangeError(20, 20).isEmpty());
    EXPECT_FALSE(kpxRangeError(10, 2048).isEmpty());

    const EpxListing listing{"a.syc", {{0, 1, ""}, {1, 2, ""}, {1, 9, ""}, {3, 4, ""}}};
    // Range 0..1 ends with the first line for address 1 (value 2), not the later duplicate. Range
    // 0..3 fails, and the reason names the absent address 2.
    const auto lines = epxWriteLines(listing, 0, 1);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->back().value, 2);
    QString why;
    EXPECT_FALSE(epxWriteLines(listing, 0, 3, &why));
    EXPECT_TRUE(why.endsWith("2"));
}
