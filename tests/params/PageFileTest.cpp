/*
 * Tests the text file that saves one parameter page: a heading with date and time, a blank line,
 * optional flag-byte lines "label=value" and "label2=value", then one "label=value" line per row.
 * Parsing looks up rows by label in a given page model and reports bad lines by their number,
 * counted from 1.
 */
#include "params/PageFile.h"

#include <gtest/gtest.h>

using namespace ardulen;

namespace {

PageFileModel fsPage() {
    PageFileModel page;
    page.byteLabel = "FS-Byte";
    page.byteValue = 5;
    page.secondByte = 129;
    page.rows = {{"epSZA", "50", 5}, {"2B epLV", "1000", 5}, {"EE_CONST_CRC", "17", 5}};
    return page;
}

const QDateTime When(QDate(2026, 3, 15), QTime(14, 5, 9));

} // namespace

TEST(PageFile, WritesByteLinesAndPaddedRows) {
    const QStringList lines = formatPageFile(fsPage(), "Entwicklung", When, QLocale::c());
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith("Entwicklung "));
    EXPECT_TRUE(lines[0].endsWith("14:05:09"));
    // Row values are left-aligned and padded to the row's width field, so "50" in width 5 becomes
    // "50   ".
    EXPECT_EQ(lines.mid(1), QStringList({"", "FS-Byte=5", "FS-Byte2=129", "epSZA=50   ",
                                         "2B epLV=1000 ", "EE_CONST_CRC=17   "}));

    PageFileModel emr;
    emr.rows = {{"mrA", "3", 3}};
    EXPECT_EQ(formatPageFile(emr, "c", When).mid(1), QStringList({"", "mrA=3  "}));
}

TEST(PageFile, RowsAreMatchedByLabelAndForeignLinesLeaveRowsAlone) {
    const QStringList lines{"other window", "",          "FS-Byte=7", "EE_CONST_CRC=99",
                            "fremd=12",     "epSZA=30 ", "epSZA=77",  ""};
    FileError error;
    // The first two lines go unchecked and unknown labels are skipped. Values are trimmed and the
    // first line for a label wins, so epSZA reads "30"; a row with no line stays empty.
    const auto values = parsePageFile(lines, fsPage(), error);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->byteValue, 7);
    // Without the FS-Byte2 line the second group keeps its boxes.
    EXPECT_FALSE(values->secondByte);
    ASSERT_EQ(values->rows.size(), 3u);
    EXPECT_EQ(values->rows[0], "30");
    EXPECT_FALSE(values->rows[1]);
    EXPECT_EQ(values->rows[2], "99");
}

TEST(PageFile, RoundTripCarriesTheSecondFlagByte) {
    PageFileModel page = fsPage();
    FileError error;
    const auto values = parsePageFile(formatPageFile(page, "c", When), page, error);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->secondByte, 129);
    EXPECT_EQ(values->rows[1], "1000");
}

TEST(PageFile, RefusesUnsoundFilesNamingTheLine) {
    const QStringList good = formatPageFile(fsPage(), "c", When);
    const struct {
        int line;
        QString text;
        int errorLine;
    } cases[] = {
        {2, "NFS-Byte=5", 3},
        {2, "FS-Byte=256", 3},
        {2, "FS-Byte=x", 3},
        {3, "FS-Byte2=-1", 4},
        {4, "epSZA=123456", 5},
        {5, "2B epLV=1,2,3", 6},
        {6, "kein Gleichheitszeichen", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QStringList lines = good;
        lines[c.line] = c.text;
        FileError error;
        EXPECT_FALSE(parsePageFile(lines, fsPage(), error));
        EXPECT_EQ(error.line, c.errorLine);
        // Every refusal uses the same message; only the line number differs.
        EXPECT_EQ(error.why, "Wrong format of file");
    }
    FileError error;
    EXPECT_FALSE(parsePageFile(good.mid(0, 2), fsPage(), error));
    EXPECT_EQ(error.line, 3);
}
