/*
 * Tests three form widget groups: Editgroup's labelled text rows, Chkgroup's check boxes read and
 * written as one bit mask, and Rgroup's single choice. Each group also exposes a binding object
 * whose writes land in the same state the widget shows. Settings made before rows exist still
 * reach every row, and out-of-range indices read empty and change nothing.
 */
#include "widgets/forms/Chkgroup.h"
#include "widgets/forms/Editgroup.h"
#include "widgets/forms/Rgroup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace ardulen;

TEST(Editgroup, RowsAreAddressedByIndexAndSettingsReachEveryRow) {
    Editgroup g;
    // Set before any row exists, yet both rows added afterwards must carry them.
    g.setMaxLength(5);
    g.setReadOnly(true);
    EXPECT_EQ(g.addRow("Druck", "mbar", "12"), 0);
    EXPECT_EQ(g.addRow("Zeit", "s"), 1);
    g.setText(1, "3,5");
    EXPECT_EQ(g.label(0), "Druck");
    EXPECT_EQ(g.unit(0), "mbar");
    EXPECT_EQ(g.text(1), "3,5");
    for (int row : {0, 1}) {
        EXPECT_TRUE(g.edit(row)->isReadOnly());
        EXPECT_EQ(g.edit(row)->maxLength(), 5);
    }
    g.setReadOnly(false);
    EXPECT_FALSE(g.edit(0)->isReadOnly());

    // The binding view items use writes the same field.
    g.binding(0)->setText("99");
    EXPECT_EQ(g.text(0), "99");

    // Rows out of range read empty and change nothing.
    g.setText(2, "x");
    g.setLabel(-1, "x");
    EXPECT_EQ(g.text(2), QString());
    EXPECT_EQ(g.binding(2), nullptr);
    EXPECT_FALSE(g.rowEnabled(7));

    g.setRowVisible(1, false);
    EXPECT_FALSE(g.rowVisible(1));
    // Shrinking drops rows from the end; row 0 keeps its text.
    g.setRowCount(1);
    EXPECT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.text(0), "99");
}

TEST(Chkgroup, BoxesReadAndSetAsOneMask) {
    Chkgroup g;
    EXPECT_EQ(g.count(), 8);
    // 0xA5 sets bits 0, 2, 5 and 7, so box 0 and box 7 are checked and box 1 is not.
    g.setMask(0xA5);
    EXPECT_EQ(g.mask(), 0xA5u);
    EXPECT_TRUE(g.isChecked(0));
    EXPECT_FALSE(g.isChecked(1));
    EXPECT_TRUE(g.isChecked(7));
    g.setChecked(1, true);
    // Checking box 1 adds bit 0x02: 0xA5 | 0x02 = 0xA7.
    EXPECT_EQ(g.mask(), 0xA7u);
    // Bits beyond the boxes are dropped.
    g.setMask(0x1FF);
    EXPECT_EQ(g.mask(), 0xFFu);

    // Nine items keep the bits that still have a box.
    g.setMask(0x81);
    // Growing to nine items keeps the existing bits. The ninth box then adds bit 8: 0x81 | 0x100 =
    // 0x181.
    g.setItems({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    EXPECT_EQ(g.count(), 9);
    EXPECT_EQ(g.mask(), 0x81u);
    g.binding(8)->setChecked(true);
    EXPECT_EQ(g.mask(), 0x181u);
    EXPECT_EQ(g.itemText(8), "i");

    // Read-only ignores the mouse but leaves the box enabled, so it does not look greyed.
    g.setReadOnly(true);
    EXPECT_TRUE(g.box(0)->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(g.box(0)->isEnabled());
}

TEST(Rgroup, SelectionCanBeCleared) {
    Rgroup g;
    g.setItems({"Aus", "Ein"});
    // -1 means no item is selected, which is the state straight after setItems.
    EXPECT_EQ(g.index(), -1);
    g.setIndex(1);
    EXPECT_EQ(g.index(), 1);
    g.binding()->setIndex(-1);
    EXPECT_EQ(g.index(), -1);
    // An index past the items leaves no selection.
    g.setIndex(5);
    EXPECT_EQ(g.index(), -1);
    EXPECT_EQ(g.binding()->itemText(0), "Aus");
}
