// The selection dialog's widgets over its model: what a click, a tick and each button do.
#include "logger/ui/TfrmDataSelect.h"
#include "DlIniFixture.h"
#include "identify/DeviceTableView.h"
#include "support/RecordingUserInterface.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

using namespace ardulen;
using namespace ardulen::test;

namespace {

// The fixture holds the ini file, a device table with its view, a user interface that records
// messages, and the dialog under test.
struct DialogFixture : ::testing::Test {
    DlIniFile file;
    DeviceTable table;
    DeviceTableRef view{table};
    RecordingUserInterface ui;
    std::unique_ptr<TfrmDataSelect> dialog;

    // The type names set here are the ini section names the tests write, so table entries 1 and 2
    // list those sections' signals. The dialog is shown so that its visibility and key handling
    // can be checked.
    void open() {
        table[1].DisplayName = "KLD 400 -Fw03";
        table[1].TypeName = "KLD40";
        table[2].DisplayName = "RGT 760 Fw 01";
        table[2].TypeName = "RGM";
        dialog = std::make_unique<TfrmDataSelect>(file.path, "DEU", view, ui);
        dialog->show();
    }
    // Each signal's text gets a trailing "+" when checked, the same marker the ini uses for a
    // ticked legend, so expectations read like the file.
    QStringList shown() const {
        QStringList out;
        const QListWidget& list = dialog->signalList();
        for (int i = 0; i < list.count(); ++i)
            out << list.item(i)->text() + (list.item(i)->checkState() == Qt::Checked ? "+" : "");
        return out;
    }
};

} // namespace

TEST_F(DialogFixture, TicksWrittenOnClose) {
    file.write("[KLD40]\nDatenAuswahlCount=2\nLegend0=cFlammenstrom+\nLegend1=cFlamme\n"
               "[RGM]\nDatenAuswahlCount=-1\nDatenK1=1\nLegend0=Druck\n");
    open();
    QTreeWidget& devices = dialog->deviceList();
    // There are three top-level items: a "PC" entry first, then one per table entry set in open().
    ASSERT_EQ(devices.topLevelItemCount(), 3);
    EXPECT_EQ(devices.topLevelItem(0)->text(0), "PC");
    EXPECT_EQ(devices.topLevelItem(2)->text(0), "RGT 760 Fw 01");
    EXPECT_TRUE(dialog->tmpFileBox().isChecked());
    EXPECT_FALSE(dialog->thickLinesBox().isChecked());
    EXPECT_TRUE(dialog->acceptButton().isHidden());

    devices.setCurrentItem(devices.topLevelItem(1));
    // The legend text is shown without its leading c, and cFlamme is shown as .Flamme. The first
    // item's tick comes from the + in the file.
    EXPECT_EQ(shown(), QStringList({"Flammenstrom+", ".Flamme"}));
    dialog->signalList().item(1)->setCheckState(Qt::Checked);
    // Switching to the PC entry empties the list but keeps the tick made on the device entry, as
    // the written file shows.
    devices.setCurrentItem(devices.topLevelItem(0));
    EXPECT_TRUE(shown().isEmpty());
    dialog->thickLinesBox().setChecked(true);
    dialog->closeButton().click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Only Legend1 gains its +, and the RGM section is untouched. A DataLogger section is
    // appended, with LineWidth=2 from the thick-lines box and tmpFile=1 from the box that starts
    // checked.
    EXPECT_EQ(file.bytes(), "[KLD40]\nDatenAuswahlCount=2\nLegend0=cFlammenstrom+\n"
                            "Legend1=cFlamme+\n[RGM]\nDatenAuswahlCount=-1\nDatenK1=1\n"
                            "Legend0=Druck\n[DataLogger]\nLineWidth=2\ntmpFile=1\n");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(DialogFixture, TooManyKeepsTheDialogOpen) {
    QByteArray text = "[KLD40]\nDatenAuswahlCount=25\n";
    for (int n = 0; n < 25; ++n)
        text += "Legend" + QByteArray::number(n) + "=Wert " + QByteArray::number(n) + "\n";
    file.write(text);
    open();
    dialog->deviceList().setCurrentItem(dialog->deviceList().topLevelItem(1));
    dialog->setAllButton().click();
    EXPECT_EQ(ui.messages, QStringList{"Zu viele Messgrößen ausgewählt!"});
    // The refusal leaves all 25 ticks in place. Close stays enabled but does nothing while too
    // many are ticked, and the file stays byte-identical.
    EXPECT_EQ(shown().filter("+").size(), 25);
    EXPECT_TRUE(dialog->closeButton().isEnabled());
    dialog->closeButton().click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(file.bytes(), text);

    // With 24 ticked the close goes through, so 25 is over the limit and 24 is within it.
    dialog->signalList().item(24)->setCheckState(Qt::Unchecked);
    dialog->closeButton().click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(file.bytes().contains("Legend23=Wert 23+\nLegend24=Wert 24\n"));
}

TEST_F(DialogFixture, EscapeWritesNothing) {
    file.write("[KLD40]\nDatenAuswahlCount=1\nLegend0=cFlamme\n");
    open();
    // showDevice(1) selects the KLD40 entry by index instead of through the device list.
    dialog->showDevice(1);
    dialog->signalList().item(0)->setCheckState(Qt::Checked);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.get(), &escape);
    // Escape rejects the dialog, and the tick made just before is not written.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(file.bytes(), "[KLD40]\nDatenAuswahlCount=1\nLegend0=cFlamme\n");
}
