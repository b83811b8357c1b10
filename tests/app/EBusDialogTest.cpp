/*
 * Tests the eBus setup dialog and its address table against a real TeBusProtocol that drives a
 * simulated bus through SimEBusDriver. The fixture keeps raw pointers to the driver and the
 * protocol while the host owns them, and the tests select radio buttons by caption, connect or
 * disconnect, and check the stored settings.
 */
#include "app/QtProtocolFactory.h"
#include "app/ui/EBusSetupDlg.h"
#include "comm/ProtocolHost.h"
#include "comm/ebus/EBusProtocol.h"
#include "sim/ebus/EBusBus.h"
#include "sim/ebus/SimEBusDriver.h"
#include "sim/runtime/SimRuntime.h"
#include "support/RecordingUserInterface.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

struct EBusDialogTest : ::testing::Test {
    SimRuntime rt{1000};
    test::RecordingUserInterface ui;
    Services services{rt, ui};
    sim::EBusBus bus{rt};
    ProtocolHost host{services};
    sim::SimEBusDriver* driver = nullptr;
    TeBusProtocol* proto = nullptr;

    // The raw pointers are taken before each std::move; after it the host owns the protocol and
    // the protocol owns the driver.
    void SetUp() override {
        bus.setSynGenerator(true, 40);
        auto d = std::make_unique<sim::SimEBusDriver>(rt, bus);
        driver = d.get();
        auto p = std::make_unique<TeBusProtocol>(host, std::move(d));
        proto = p.get();
        host.setProtocol(std::move(p));
    }
    // Finds a radio button by its exact caption, or nullptr when there is none.
    QRadioButton* choice(TeBusStpDlg& dlg, const QString& text) {
        for (QRadioButton* b : dlg.findChildren<QRadioButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
};

} // namespace

// Stored address 16 checks sonst. Choosing $FF and connecting opens the bus and stores 255, and
// disconnecting also unloads the driver.
TEST_F(EBusDialogTest, StoredAddressSixteenShowsOtherAndFFStores255) {
    proto->Settings.PcAddress = 16;
    TeBusStpDlg dlg(*proto, services);
    ASSERT_NE(choice(dlg, "sonst"), nullptr);
    EXPECT_TRUE(choice(dlg, "sonst")->isChecked());

    choice(dlg, "$FF")->setChecked(true);
    dlg.connectBus();
    EXPECT_TRUE(proto->IsOpen());
    EXPECT_EQ(proto->Settings.PcAddress, 255);
    EXPECT_TRUE(choice(dlg, "$FF")->isChecked());
    dlg.disconnectBus();
    EXPECT_FALSE(proto->IsOpen());
    EXPECT_FALSE(driver->isLoaded());
}

// With sonst selected, connecting asks for the address, and the answer 49 is stored as 49.
TEST_F(EBusDialogTest, OtherAddressIsAskedOnConnect) {
    proto->Settings.PcAddress = 16;
    ui.inputs.push_back(QString("49"));
    TeBusStpDlg dlg(*proto, services);
    dlg.connectBus();
    EXPECT_EQ(proto->Settings.PcAddress, 49);
    dlg.disconnectBus();
}

TEST_F(EBusDialogTest, VersionShowsTheLibrarysVersion) {
    TeBusStpDlg dlg(*proto, services);
    dlg.showVersion();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("eBus DLL Version 1.00\n"))
        << ui.messages[0].toStdString();
}

// The factory hook gives each created protocol a setup dialog.
TEST_F(EBusDialogTest, InstalledAsTheEBusProtocolsSetup) {
    QtProtocolFactory factory;
    installEBusSetupDialog(factory, services, nullptr);
    ASSERT_TRUE(factory.onCreated);
    factory.onCreated(*proto);
    EXPECT_TRUE(proto->SetupDialog);
}

// The table rows are 0-based, so item row 4 is the model's row 5 ($F0 = 240, $F5 = 245) in
// EBusSetupModelTest.
TEST(EBusAdrTest, MasterAddressRows) {
    TeBusAdr w;
    QTableWidget* t = w.table();
    ASSERT_EQ(t->rowCount(), 25);
    ASSERT_EQ(t->columnCount(), 4);
    EXPECT_EQ(t->item(4, 0)->text(), "Master #5");
    EXPECT_EQ(t->item(4, 1)->text(), "$F0 = 240");
    EXPECT_EQ(t->item(4, 2)->text(), "$F5 = 245");
    EXPECT_EQ(t->item(4, 3)->text(), "Heizungsregler #3");
    EXPECT_EQ(t->item(5, 3)->text(), QString::fromUtf8("Handprogrammiergerät"));
}
