/*
 * Tests the bus structure window, whose tree has the root at position 0 and one child per added
 * device at positions 1 onward. Clicks and arrow keys report the selected device's position
 * through onSelectDevice. Enter on a device posts OpenDeviceWindow to the recorder standing in for
 * the main window, and resetTree leaves only the root.
 */
#include "app/busstruct/BusStructWindow.h"
#include "sim/runtime/SimRuntime.h"
#include "support/MessageRecorder.h"

#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

struct BusStructTest : ::testing::Test {
    SimRuntime rt;
    test::MessageRecorder main{&rt};
    TfrmBusstruct window{rt, &main};
    std::vector<int> selected;

    void SetUp() override {
        window.onSelectDevice = [this](int p) { selected.push_back(p); };
        window.resetTree("PC");
        window.addDevice("KLD400 VELDOR -Fw01");
        window.addDevice("RGT 700 -Fw01");
        window.show();
    }
    QTreeWidget* tree() { return window.findChild<QTreeWidget*>(); }
    QTreeWidgetItem* node(int position) {
        QTreeWidgetItem* root = tree()->topLevelItem(0);
        // Position 0 is the root; position n is the root's child n-1.
        return position == 0 ? root : root->child(position - 1);
    }
    void click(int position) {
        QTreeWidget* t = tree();
        const QRect r = t->visualItemRect(node(position));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace

TEST_F(BusStructTest, NodePositionsAreDeviceIndexes) {
    EXPECT_EQ(window.objectName(), "frmBusstruct");
    EXPECT_EQ(window.nodeCount(), 3);
    EXPECT_EQ(window.nodeText(2), "RGT 700 -Fw01");
    click(0); // the root keeps the current device
    click(2);
    EXPECT_EQ(selected, std::vector<int>{2});
}

TEST_F(BusStructTest, EnterOnADeviceAsksTheMainWindowToOpenIt) {
    tree()->setCurrentItem(node(0));
    QTest::keyClick(tree(), Qt::Key_Return);
    // The open request is a posted message, counted only after the runtime runs; Enter on the root
    // posts none.
    rt.runFor(1);
    EXPECT_EQ(main.count(MsgId::OpenDeviceWindow), 0);
    tree()->setCurrentItem(node(1));
    QTest::keyClick(tree(), Qt::Key_Return);
    rt.runFor(1);
    EXPECT_EQ(main.count(MsgId::OpenDeviceWindow), 1);
    // Undoes the cursor override left after the open request so that it does not carry into later
    // tests.
    QApplication::restoreOverrideCursor();
}

TEST_F(BusStructTest, ArrowKeysSelectOnRelease) {
    tree()->setCurrentItem(node(1));
    QTest::keyClick(tree(), Qt::Key_Down);
    // Down moves from node 1 to node 2, and the key's release reports position 2.
    EXPECT_EQ(selected, std::vector<int>{2});
}

TEST_F(BusStructTest, ResetKeepsOnlyTheRoot) {
    window.resetTree("PC");
    EXPECT_EQ(window.nodeCount(), 1);
    EXPECT_EQ(window.nodeText(0), "PC");
}
