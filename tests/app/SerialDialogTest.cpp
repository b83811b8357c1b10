/*
 * Drives the serial setup dialogs and the main window against a simulated rig instead of real
 * ports. The fixture builds a SimRig, puts its serial line and polled port into a protocol that a
 * ProtocolHost owns, and each test works a dialog or the form and then moves the SimRuntime clock
 * on with runFor so that timers fire. RecordingUserInterface collects what the user is told and
 * plays back scripted inputs and answers. SimFactory makes TMainForm build its protocol on the
 * simulator's ports and records every Bluetooth write so the tests can count them. The rig has to
 * outlive any protocol that reads its ports.
 */
#include "app/QtProtocolFactory.h"
#include "app/ui/MainForm.h"
#include "app/ui/SComTerminal.h"
#include "app/ui/SerialSetupDlg.h"
#include "comm/ProtocolHost.h"
#include "comm/serial/SComProtocol.h"
#include "comm/serial/VozuZorProtocol.h"
#include "sim/core/SimRig.h"
#include "sim/runtime/SimRuntime.h"
#include "support/RecordingUserInterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// Members are built from top to bottom and destroyed in reverse order. services needs rt and ui to
// exist first, and rig sits above host, so the protocol that host owns is destroyed before the
// rig's ports.
struct SerialDialogTest : ::testing::Test {
    SimRuntime rt{1000};
    test::RecordingUserInterface ui;
    Services services{rt, ui};
    std::unique_ptr<sim::SimRig> rig; // outlives the protocol that uses its ports
    ProtocolHost host{services};
    // Non-owning pointer to the protocol that host holds. It stays valid while host keeps that
    // protocol and is set only by makeVira2.
    TSComProtocol* scom = nullptr;

    // The rig runs at 9600 while the record says 2400 and port 3, so a test can tell the record's
    // values from the rig's. Echo is on only when Bluetooth is off.
    void makeVira2(bool bluetooth = false) {
        sim::RigOptions o;
        o.baud = 9600;
        o.bluetooth = bluetooth;
        o.echo = !bluetooth;
        rig = std::make_unique<sim::SimRig>(rt, o);
        auto p =
            std::make_unique<TSComProtocol>(host, rig->makeSerialLine(), rig->makePolledPort());
        // The pointer is taken before setProtocol moves p away, because p is empty after the move.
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
    // The list shows the record's 2400, not the rig's 9600.
    EXPECT_EQ(dlg.baudList()->currentText(), "2400");
    EXPECT_FALSE(dlg.findChild<QCheckBox*>("cbxDTR")->isChecked());
    EXPECT_TRUE(dlg.findChild<QCheckBox*>("cbxRTS")->isChecked());
    // Before connecting, only Connect is enabled.
    EXPECT_FALSE(dlg.connectedShown());
    EXPECT_TRUE(dlg.connectButton()->isEnabled());
    EXPECT_FALSE(dlg.disconnectButton()->isEnabled());
    EXPECT_FALSE(dlg.testButton()->isEnabled());
    EXPECT_TRUE(dlg.connectButton()->toolTip().contains("KLD4xx,RGT778,RGT798,VM40,KLD370"));
}

TEST_F(SerialDialogTest, UnacceptedRateIsRefusedAndReset) {
    makeVira2();
    TSComStpDlg dlg(*scom, services);
    // acceptedBaud refuses 187500, so connecting shows the message, puts the record's 2400 back in
    // the list and leaves the port closed.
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
    // findData returns -1 when no entry carries "COM3", and the index then falls back to the first
    // port.
    dlg.portList()->setCurrentIndex(
        dlg.portList()->findData("COM3") >= 0 ? dlg.portList()->findData("COM3") : 0);
    dlg.setBaudText("9600");
    dlg.connectPort();
    // If the open fails, the collected user messages are printed to show why.
    ASSERT_TRUE(scom->IsOpen()) << ui.messages.join("|").toStdString();
    // On connect, the rate typed in the dialog replaces the record's 2400.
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
    // USB is set in the record first, to show that choosing Bluetooth clears it.
    scom->Settings.USB = true;
    TSComStpDlg dlg(*scom, services);
    dlg.clickBluetooth(true);
    EXPECT_FALSE(dlg.echoBox()->isChecked());
    EXPECT_FALSE(dlg.echoBox()->isEnabled());
    EXPECT_FALSE(dlg.usbBox()->isChecked());
    dlg.setBaudText("9600");
    dlg.connectPort();
    ASSERT_TRUE(scom->IsOpen()) << ui.messages.join("|").toStdString();
    EXPECT_TRUE(scom->bluetooth());
    EXPECT_TRUE(scom->pollTimer().isActive());
    // With Bluetooth, the protocol reads the polled port on a timer with interval 30.
    EXPECT_EQ(scom->pollTimer().interval(), 30u);
    EXPECT_FALSE(scom->Settings.USB);
    EXPECT_FALSE(scom->Settings.Echo);
    EXPECT_TRUE(scom->btPort().PortName().startsWith("COM"));
}

// This test uses its own VozuZor rig, and the protocol stays local instead of going to host. p is
// declared before dlg, so it is destroyed after the dialog.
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

TEST_F(SerialDialogTest, OpticalAdapterTestWaitsOnATimerAndKeepsTheDialogOpen) {
    sim::RigOptions o;
    o.protocol = sim::WireProtocol::VozuZor;
    rig = std::make_unique<sim::SimRig>(rt, o);
    auto p = std::make_unique<TVozuZorProtocol>(host, rig->makeSerialLine(), rig->makePolledPort());
    TCComStpDlg dlg(*p, services);
    dlg.connectPort();
    ASSERT_TRUE(p->IsOpen()) << ui.messages.join("|").toStdString();
    dlg.show();
    // Starting the test asks the user to remove the adapter and then waits on a timer for the
    // answer.
    dlg.optoTest();
    EXPECT_EQ(ui.messages.value(0), "Remove Adapter from device!");
    EXPECT_TRUE(dlg.adapterTestRunning());
    EXPECT_FALSE(dlg.testButton()->isEnabled());
    // reject is ignored while the answer is awaited.
    dlg.reject();
    EXPECT_TRUE(dlg.isVisible()) << "no closing while the answer is awaited";
    dlg.optoTest(); // no second test on top
    EXPECT_EQ(ui.messages.size(), 1);
    // One unit before AdapterAnswerWait the test is still running; two more units cross the limit
    // and end it.
    rt.runFor(TSerialStpDlg::AdapterAnswerWait - 1);
    EXPECT_TRUE(dlg.adapterTestRunning());
    rt.runFor(2);
    EXPECT_FALSE(dlg.adapterTestRunning());
    ASSERT_EQ(ui.messages.size(), 2);
    // The rig decides the outcome, so either report is accepted as long as exactly one is given.
    EXPECT_TRUE(ui.messages[1] == "Adapter Test OK!" || ui.messages[1] == "Adapter Test failed!");
    EXPECT_TRUE(dlg.testButton()->isEnabled());
    EXPECT_TRUE(static_cast<bool>(p->comPort().onReceive)) << "the protocol reads its line again";
    dlg.reject();
    EXPECT_FALSE(dlg.isVisible());
}

namespace {

// The Bluetooth port of the simulator, with a record of what the PC wrote.
class RecordingPolledPort : public PolledPort {
public:
    // Forwards every call to inner. writes is held by reference, so the vector must outlive this
    // port; here it is the factory's btWrites.
    RecordingPolledPort(std::unique_ptr<PolledPort> inner, std::vector<QByteArray>& writes)
        : m_inner(std::move(inner)), m_writes(writes) {}
    std::uint16_t Open(const QString& name) override { return m_inner->Open(name); }
    bool Close() override { return m_inner->Close(); }
    std::uint16_t Purge() override { return m_inner->Purge(); }
    // The bytes are recorded before they are forwarded, so a write is logged even if the inner
    // port fails it.
    std::uint16_t Write(const QByteArray& bytes) override {
        m_writes.push_back(bytes);
        return m_inner->Write(bytes);
    }
    std::uint16_t Read(QByteArray& bytes) override { return m_inner->Read(bytes); }
    std::uint16_t SetRTS(int mode) override { return m_inner->SetRTS(mode); }
    bool Connected() const override { return m_inner->Connected(); }
    QString PortName() const override { return m_inner->PortName(); }
    void setBaudRate(std::uint32_t baud) override { m_inner->setBaudRate(baud); }

private:
    std::unique_ptr<PolledPort> m_inner;
    std::vector<QByteArray>& m_writes;
};

// The program's factory with the simulator's ports in place of the system's.
class SimFactory : public QtProtocolFactory {
public:
    explicit SimFactory(sim::SimRig& rig) : m_rig(rig) {}
    // Builds only SCom protocols and returns nullptr for any other kind.
    std::unique_ptr<TBusProtocol> create(ProtocolKind kind, ProtocolHost& host) override {
        if (kind != ProtocolKind::SCom)
            return nullptr;
        std::unique_ptr<PolledPort> bt = m_rig.makePolledPort();
        // Only a polled port the rig actually gave is wrapped, so a null port stays null.
        if (bt)
            bt = std::make_unique<RecordingPolledPort>(std::move(bt), btWrites);
        return std::make_unique<TSComProtocol>(host, m_rig.makeSerialLine(), std::move(bt));
    }
    // Filled by RecordingPolledPort in write order. Protocols built by this factory must not
    // outlive it.
    std::vector<QByteArray> btWrites;
    // Reports any settings' port as present, whatever the system lists.
    bool portPresent(const SComSettings&) const override { return true; }

private:
    sim::SimRig& m_rig;
};

} // namespace

// The whole road: settings open the port at start, the terminal becomes the trace window, and
// a typed address byte goes over the simulated line and comes back as the terminal's text.
TEST(ShellOnTheSimulator, TerminalTypesOntoTheVira2Line) {
    // The settings file lives in a temporary directory that is handed to TMainForm, so no settings
    // file outside it is read or changed.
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
    // Keeps only bytes sent toward the device. toDevice is captured by reference and must live as
    // long as the rig delivers.
    rig.line().onDelivered = [&](sim::SimLine::Dir d, std::uint8_t b, std::uint64_t) {
        if (d == sim::SimLine::Dir::ToDevice)
            toDevice.push_back(b);
    };
    SimFactory factory(rig);
    TMainForm form(rt, ui, factory, dir.path());
    form.showSplashWindow = false;
    form.start();
    // Moves the clock on by 701 before checking that start-up opened the port.
    rt.runFor(200 + 500 + 1);
    ASSERT_NE(form.controller().protocol(), nullptr);
    ASSERT_TRUE(form.controller().protocol()->IsOpen()) << ui.messages.join("|").toStdString();
    EXPECT_FALSE(form.windowTitle().endsWith(" Offline-Mode"));
    TSComTerminal* terminal = form.terminal();
    ASSERT_NE(terminal, nullptr);
    // Scripted answer for the prompt that askSComAddress shows.
    ui.inputs = {QString("200")};
    terminal->askSComAddress();
    rt.runFor(50);
    terminal->flush();
    ASSERT_FALSE(toDevice.empty());
    // The typed "200" goes out as the byte 0xC8, which is 200.
    EXPECT_EQ(toDevice.front(), 0xC8);
    EXPECT_TRUE(terminal->pane()->toPlainText().startsWith("<200>"))
        << terminal->pane()->toPlainText().toStdString();
}

TEST(ShellOnTheSimulator, BluetoothAdapterIsTestedOnceAMinuteWhileIdle) {
    QTemporaryDir dir;
    {
        QFile f(QDir(dir.path()).filePath("Vyr.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nInst=1\r\nPort=1\r\n"
                "Baudrate=9600\r\nBluetooth=1\r\nEcho=0\r\n");
    }
    SimRuntime rt{1000};
    test::RecordingUserInterface ui;
    sim::RigOptions o;
    o.baud = 9600;
    o.bluetooth = true;
    o.echo = false;
    sim::SimRig rig(rt, o);
    SimFactory factory(rig);
    TMainForm form(rt, ui, factory, dir.path());
    form.showSplashWindow = false;
    form.start();
    // Even with these settings, the interface is not ready at start.
    EXPECT_FALSE(form.controller().interfaceReady()) << "Bluetooth is set up by hand each start";
    rt.runFor(200 + 500 + 1);
    EXPECT_EQ(ui.messages.value(0), "Bitte konfigurieren Sie die Schnittstelle...");
    TBusProtocol* p = form.controller().protocol();
    ASSERT_NE(p, nullptr);
    // Opens the port from the record by hand, as the user would after the prompt.
    ASSERT_TRUE(factory.openWithSettings(*p));
    ASSERT_TRUE(p->pollTimer().isActive());
    // Counts writes equal to exactly this three-byte sequence. The length 3 is passed so that the
    // trailing zero byte is kept in the QByteArray.
    const auto tests = [&] {
        return std::count(factory.btWrites.begin(), factory.btWrites.end(),
                          QByteArray("\xFF\xF0\x00", 3));
    };
    // 59000 units pass without a test; 1500 more, 60500 in all, give one test; another 60000 give
    // the second.
    rt.runFor(59000);
    EXPECT_EQ(tests(), 0);
    rt.runFor(1500);
    EXPECT_EQ(tests(), 1);
    EXPECT_TRUE(p->pollTimer().isActive()) << "polling resumes after the test";
    rt.runFor(60000);
    EXPECT_EQ(tests(), 2);
}
