/*
 * Tests the one-line text form of form rows. FormatEditLine writes an Editgroup row as the label
 * padded past a given width, " = ", the value padded to the group's max length, and the unit.
 * ParseEditLine reads such a line back into a row, converting the value to the given locale's
 * decimal separator. FormatChoiceLine and ParseChoiceLine do the same for an Rgroup's title and
 * selected item.
 */
#include "widgets/forms/LineFormat.h"
#include "widgets/forms/Editgroup.h"
#include "widgets/forms/Rgroup.h"

#include <gtest/gtest.h>

using namespace ardulen;

namespace {

struct EditLine : ::testing::Test {
    Editgroup group;
    // Max length 6 pads the value "12,5" with two blanks in formatted lines.
    void SetUp() override {
        group.setMaxLength(6);
        group.addRow("Vorspülzeit", "s", "12,5");
    }
};

} // namespace

TEST_F(EditLine, FormatPadsLabelPastTheWidthAndValueToMaxLength) {
    // The 11-character label is padded to 15 for width 14, then " = " follows. The value "12,5" is
    // padded to 6 characters before " s".
    EXPECT_EQ(FormatEditLine(group, 0, 14), "Vorspülzeit     = 12,5   s");
    // A label longer than the width gets no blanks.
    EXPECT_EQ(FormatEditLine(group, 0, 5), "Vorspülzeit = 12,5   s");
    EXPECT_EQ(FormatEditLine(group, 0, 10), "Vorspülzeit = 12,5   s");
}

TEST_F(EditLine, ParseTakesValueToFirstBlankWithTheLocalesSeparator) {
    ParseEditLine(group, 0, "Vorspülzeit neu    = 7,5    s", QLocale::c());
    // The value is read up to the first blank after "= ", and the C locale turns "7,5" into "7.5".
    // Of the label's padding, one trailing blank is kept.
    EXPECT_EQ(group.text(0), "7.5");
    EXPECT_EQ(group.label(0), "Vorspülzeit neu ");

    ParseEditLine(group, 0, "Zeit = 3.25 s", QLocale(QLocale::German));
    // The German locale turns "3.25" into "3,25".
    EXPECT_EQ(group.text(0), "3,25");
    // An unpadded label keeps all its characters.
    EXPECT_EQ(group.label(0), "Zeit");
}

TEST_F(EditLine, RoundTripRestoresLabelPaddingAndValue) {
    // At width 20 the label is padded to 21 characters, and with " = " that makes the first 24
    // characters compared below. The value part differs because the other group has a different
    // max length.
    const QString line = FormatEditLine(group, 0, 20);
    Editgroup other;
    other.addRow("x", "s");
    ParseEditLine(other, 0, line, QLocale(QLocale::German));
    EXPECT_EQ(other.text(0), "12,5");
    EXPECT_EQ(other.label(0).trimmed(), "Vorspülzeit");
    EXPECT_EQ(FormatEditLine(other, 0, 20).left(24), line.left(24));
}

TEST_F(EditLine, LineWithoutSeparatorChangesNothing) {
    // Without " = " the line is ignored and the row keeps both label and value.
    ParseEditLine(group, 0, "Vorspülzeit=7", QLocale::c());
    EXPECT_EQ(group.text(0), "12,5");
    EXPECT_EQ(group.label(0), "Vorspülzeit");
    // Row 3 does not exist; parsing neither writes anything nor adds a row.
    ParseEditLine(group, 3, "a = 1", QLocale::c()); // no such row
    EXPECT_EQ(group.rowCount(), 1);
}

TEST(ChoiceLine, FormatDropsOneLeadingBlankAndSelectsFirstWhenNone) {
    Rgroup g;
    g.setTitle("  Gebläse");
    g.setItems({"Aus", "Ein"});
    // One of the two leading blanks is dropped. " Gebläse" (8 characters) is padded to 11 before "
    // = ". With no selection, formatting selects the first item.
    EXPECT_EQ(FormatChoiceLine(g, 10), " Gebläse    = Aus");
    EXPECT_EQ(g.index(), 0);
    g.setIndex(1);
    // A width shorter than the title adds no padding.
    EXPECT_EQ(FormatChoiceLine(g, 3), " Gebläse = Ein");
}

TEST(ChoiceLine, ParseSelectsTheNamedItemOrTheFirst) {
    Rgroup g;
    g.setItems({"Aus", "Ein", "Ein mit Nachlauf"});
    // The text after "= " must match an item in full: "Ein mit Nachlauf" gives 2 and "Ein" gives
    // 1.
    ParseChoiceLine(g, "Gebläse     = Ein mit Nachlauf");
    EXPECT_EQ(g.index(), 2);
    ParseChoiceLine(g, "Gebläse     = Ein");
    EXPECT_EQ(g.index(), 1);
    // An unknown item, or a line with no separator, selects the first item rather than keeping the
    // old choice.
    ParseChoiceLine(g, "Gebläse     = Halb");
    EXPECT_EQ(g.index(), 0);
    g.setIndex(2);
    ParseChoiceLine(g, "Gebläse");
    EXPECT_EQ(g.index(), 0);
}
