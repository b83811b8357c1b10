#include "app/QtProtocolFactory.h"
#include "app/ui/MainForm.h"
#include "app/ui/SComTerminal.h"
#include "app/ui/SerialSetupDlg.h"
#include "comm/ProtocolHost.h"
#include "comm/serial/SComProtocol.h"
#include "comm/serial/VozuZorProtocol.h"
#include "core/SimRuntime.h"
#include "sim/core/SimRig.h"
#include "support/RecordingUserInterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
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

namespace {

// The program's factory with the simulator's ports in place of the system's.
class SimFactory : public QtProtocolFactory {
public:
    explicit SimFactory(sim::SimRig& rig) : m_rig(rig) {}
    std::unique_ptr<TBusProtocol> create(ProtocolKind kind, ProtocolHost& host) override {
        if (kind != ProtocolKind::SCom)
            return nullptr;
        return std::make_unique<TSComProtocol>(host, m_rig.makeSerialLine(),
                                               m_rig.makePolledPort());
    }
    bool portPresent(const SerialConfig&) const override { return true; }

private:
    sim::SimRig& m_rig;
};

} // namespace

// The whole road: settings open the port at start, the terminal becomes the trace window, and
// a typed address byte goes over the simulated line and comes back as the terminal's text.
TEST(ShellOnTheSimulator, TerminalTypesOntoTheVira2Line) {
    QTemporaryDir dir;
    {
        QFile f(QDir(dir.path()).filePath("Vyr.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nInst=1\r\nPort=1\r\n"
                "Baudrate=9600\r\n");
    }
    SimRuntime rt{1000};
    test::RecordingUserInterface ui;
    sim::RigOptions o;
    o.baud = 9600;
    sim::SimRig rig(rt, o);
    std::vector<std::uint8_t> toDevice;
    rig.line().onDelivered = [&](sim::SimLine::Dir d, std::uint8_t b, std::uint64_t) {
        if (d == sim::SimLine::Dir::ToDevice)
            toDevice.push_back(b);
    };
    SimFactory factory(rig);
    TMainForm form(rt, ui, factory, dir.path());
    form.showSplashWindow = false;
    form.start();
    rt.runFor(200 + 500 + 1);
    ASSERT_NE(form.controller().protocol(), nullptr);
    ASSERT_TRUE(form.controller().protocol()->IsOpen()) << ui.messages.join("|").toStdString();
    EXPECT_FALSE(form.windowTitle().endsWith(" Offline-Mode"));
    TSComTerminal* terminal = form.terminal();
    ASSERT_NE(terminal, nullptr);
    ui.inputs = {QString("200")};
    terminal->askSComAddress();
    rt.runFor(50);
    terminal->flush();
    ASSERT_FALSE(toDevice.empty());
    EXPECT_EQ(toDevice.front(), 0xC8);
    EXPECT_TRUE(terminal->pane()->toPlainText().startsWith("<200>"))
        << terminal->pane()->toPlainText().toStdString();
}
