#include "app/ui/SerialSetupDlg.h"
#include "comm/ProtocolHost.h"
#include "comm/serial/SComProtocol.h"
#include "comm/serial/VozuZorProtocol.h"
#include "core/SimRuntime.h"
#include "sim/core/SimRig.h"
#include "support/RecordingUserInterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

struct SerialDialogTest : ::testing::Test {
    SimRuntime rt{1000};
    test::RecordingUserInterface ui;
    Services services{rt, ui};
    std::unique_ptr<sim::SimRig> rig; // outlives the protocol that uses its ports
    ProtocolHost host{services};
    TSComProtocol* scom = nullptr;

    void makeVira2(bool bluetooth = false) {
        sim::RigOptions o;
        o.baud = 9600;
        o.bluetooth = bluetooth;
        o.echo = !bluetooth;
        rig = std::make_unique<sim::SimRig>(rt, o);
        auto p =
            std::make_unique<TSComProtocol>(host, rig->makeSerialLine(), rig->makePolledPort());
        scom = p.get();
        scom->Settings.BaudRate = 2400;
        scom->Settings.PortNumber = 3;
        host.setProtocol(std::move(p));
    }
};

} // namespace

TEST_F(SerialDialogTest, ShowsTheRecordAndTheDisconnectedState) {
    makeVira2();
    scom->Settings.DTR = false;
    scom->Settings.RTS = true;
    TSComStpDlg dlg(*scom, services);
    EXPECT_EQ(dlg.windowTitle(), "COM-Port VIra2");
    EXPECT_EQ(dlg.baudList()->currentText(), "2400");
    EXPECT_FALSE(dlg.findChild<QCheckBox*>("cbxDTR")->isChecked());
    EXPECT_TRUE(dlg.findChild<QCheckBox*>("cbxRTS")->isChecked());
    EXPECT_FALSE(dlg.connectedShown());
    EXPECT_TRUE(dlg.connectButton()->isEnabled());
    EXPECT_FALSE(dlg.disconnectButton()->isEnabled());
    EXPECT_FALSE(dlg.testButton()->isEnabled());
    EXPECT_TRUE(dlg.connectButton()->toolTip().contains("KLD4xx,RGT778,RGT798,VM40,KLD370"));
}

TEST_F(SerialDialogTest, UnacceptedRateIsRefusedAndReset) {
    makeVira2();
    TSComStpDlg dlg(*scom, services);
    dlg.setBaudText("187500");
    dlg.connectPort();
    EXPECT_EQ(ui.messages.value(0), "ungültige Baudrate !");
    EXPECT_EQ(dlg.baudList()->currentText(), "2400");
    EXPECT_FALSE(scom->IsOpen());
    EXPECT_FALSE(dlg.connectedShown());
}

TEST_F(SerialDialogTest, ConnectOpensWithTheChosenSettingsAndDisconnectCloses) {
    makeVira2();
    TSComStpDlg dlg(*scom, services);
    dlg.portList()->setCurrentIndex(
        dlg.portList()->findData("COM3") >= 0 ? dlg.portList()->findData("COM3") : 0);
    dlg.setBaudText("9600");
    dlg.connectPort();
    ASSERT_TRUE(scom->IsOpen()) << ui.messages.join("|").toStdString();
    EXPECT_EQ(scom->Settings.BaudRate, 9600u);
    EXPECT_TRUE(dlg.connectedShown());
    EXPECT_FALSE(dlg.connectButton()->isEnabled());
    EXPECT_TRUE(dlg.disconnectButton()->isEnabled());
    dlg.disconnectPort();
    EXPECT_FALSE(scom->IsOpen());
    EXPECT_FALSE(dlg.connectedShown());
}

TEST_F(SerialDialogTest, BluetoothOpensThePolledPortWithoutUsbOrEcho) {
    makeVira2(true);
    scom->Settings.USB = true;
    TSComStpDlg dlg(*scom, services);
    dlg.clickBluetooth(true);
    EXPECT_FALSE(dlg.echoBox()->isChecked());
    EXPECT_FALSE(dlg.echoBox()->isEnabled());
    EXPECT_FALSE(dlg.usbBox()->isChecked());
    dlg.setBaudText("9600");
    dlg.connectPort();
    ASSERT_TRUE(scom->IsOpen()) << ui.messages.join("|").toStdString();
    EXPECT_TRUE(scom->Bluetooth);
    EXPECT_TRUE(scom->PollTimer->isActive());
    EXPECT_EQ(scom->PollTimer->interval(), 30u);
    EXPECT_FALSE(scom->Settings.USB);
    EXPECT_FALSE(scom->Settings.Echo);
    EXPECT_TRUE(scom->btPort().PortName().startsWith("COM"));
}

TEST_F(SerialDialogTest, VozuZorDialogOffersItsRates) {
    sim::RigOptions o;
    o.protocol = sim::WireProtocol::VozuZor;
    rig = std::make_unique<sim::SimRig>(rt, o);
    auto p = std::make_unique<TVozuZorProtocol>(host, rig->makeSerialLine(), rig->makePolledPort());
    TCComStpDlg dlg(*p, services);
    EXPECT_EQ(dlg.windowTitle(), "COM-Port VozuZor");
    EXPECT_EQ(dlg.baudList()->findText("19200"), -1);
    EXPECT_TRUE(dlg.connectButton()->toolTip().contains("RGT760,RGT780"));
}
