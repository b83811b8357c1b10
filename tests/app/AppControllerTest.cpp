/*
 * Tests AppController against FakeView, FakeFactory and a simulated runtime. Each test writes
 * Vyr.ini into a temporary directory, starts a controller and moves time forward with rt.runFor.
 * The main timer's splash tick, connect tick and later ticks then run, and the tests check the
 * settings, menus, status panels, caption and protocol choice. Calling shutdown writes the
 * settings back, and reread() shows what reached the disk.
 */
#include "app/AppController.h"
#include "FakeShell.h"
#include "app/MessageTable.h"
#include "core/IniFile.h"
#include "sim/runtime/SimRuntime.h"
#include "support/RecordingUserInterface.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace ardulen;
using test::FakeFactory;
using test::FakeProtocol;
using test::FakeView;

namespace {

struct ShellTest : ::testing::Test {
    QTemporaryDir dir;
    SimRuntime rt{5000};
    test::RecordingUserInterface ui;
    // Declared after rt and ui because members are built in declaration order and services is
    // constructed from both.
    Services services{rt, ui};
    FakeView view;
    FakeFactory factory;
    // start() replaces this, so a test can shut down and start again on the same files and fakes.
    std::unique_ptr<AppController> app;

    QString iniPath() const { return QDir(dir.path()).filePath(QStringLiteral("Vyr.ini")); }
    // Overwrites the whole file. ASSERT_TRUE in a void helper leaves only the helper, so a failed
    // open lets the test go on without the file.
    void writeIni(const QByteArray& text) {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A settings file of a program that has run before: language chosen.
    void writeSettled(const QByteArray& more) { writeIni("[Language]\r\nInstLang=1\r\n" + more); }
    // Loads a fresh IniFile from disk so that checks see what shutdown actually wrote, not the
    // controller's values in memory.
    IniFile reread() const {
        IniFile ini;
        ini.load(iniPath());
        return ini;
    }
    void start() {
        app = std::make_unique<AppController>(services, view, factory, dir.path());
        app->start();
    }
    // First tick (splash) and the connect tick.
    void runToConnected() { rt.runFor(200 + 500 + 1); }
    // The cast holds only because FakeFactory creates nothing but FakeProtocol; a null protocol
    // stays null.
    FakeProtocol* protocol() const { return static_cast<FakeProtocol*>(app->protocol()); }
};

} // namespace

// Unreadable values fall back to defaults key by key: Port=abc gives 2, an empty Baudrate gives
// 2400 and Echo=x gives true. Keys that are absent, such as DTR or PC_Adr, also take their
// defaults.
TEST_F(ShellTest, MissingKeysAndUnreadableNumbersGiveTheDefaults) {
    writeIni("[Interface]\r\nPort=abc\r\nBaudrate=\r\nEcho=x\r\n[Language]\r\nLang=8\r\n"
             "InstLang=1\r\n");
    start();
    const VyrSettings& s = app->settings();
    EXPECT_EQ(s.Name, "VyrLab");
    EXPECT_EQ(s.Logo.size(), 2);
    EXPECT_FALSE(s.SelectLang);
    EXPECT_EQ(s.SetupLang, 0);
    EXPECT_EQ(s.Protocol, "SCom");
    EXPECT_FALSE(s.Inst);
    EXPECT_EQ(s.serial.PortNumber, 2);
    EXPECT_EQ(s.serial.BaudRate, 2400u);
    EXPECT_TRUE(s.serial.Echo);
    EXPECT_TRUE(s.serial.DTR);
    EXPECT_FALSE(s.serial.RTS);
    EXPECT_EQ(s.serial.Parity, QLatin1Char('N'));
    EXPECT_FALSE(s.serial.USB);
    EXPECT_FALSE(s.serial.Bluetooth);
    EXPECT_EQ(s.ebus.PcAddress, 255);
    EXPECT_EQ(s.ebus.ConnectionType, 1);
    EXPECT_EQ(s.ebus.StopCounter, 25);
    EXPECT_FALSE(s.WebHome.has_value());
    EXPECT_FALSE(s.PWPara || s.HWPara || s.DL);
    // Lang = 8 is not a language: English.
    EXPECT_EQ(app->language(), 2);
    EXPECT_EQ(view.languages.back(), 2);
    EXPECT_EQ(view.caption, "VyrLab 3.8.1");
}

// DL=5 makes the data logger entry visible. Logo QXV hides the device submenu and the adjustable
// parameters, and the status bar Name replaces VyrLab in the title.
TEST_F(ShellTest, SettingsShowTheirMenuEntries) {
    writeIni("[Language]\r\nInstLang=1\r\nSelectLang=1\r\n[Web]\r\nHome=&Homepage\r\nMail=x@y.z\r\n"
             "[Dlgs]\r\nPWPara=1\r\n[Statusbar]\r\nLogo=QXV\r\nName=Prod\r\n[Extras]\r\nDL=5\r\n");
    start();
    const MenuState& m = app->menus();
    EXPECT_TRUE(m.languageMenuVisible);
    EXPECT_EQ(m.homeCaption.value_or(""), "&Homepage");
    EXPECT_EQ(m.mailCaption.value_or(""), "x@y.z");
    EXPECT_TRUE(m.pwParaVisible);
    EXPECT_FALSE(m.deviceSubmenuVisible) << "logo QXV hides the device submenu";
    EXPECT_FALSE(m.adjustableParaVisible) << "and the adjustable parameters";
    EXPECT_TRUE(m.dataLoggerVisible) << "any non-zero number is true";
    EXPECT_EQ(ui.status[AppController::PanelLogo], "QXV");
    EXPECT_EQ(app->titleText(), "Prod 3.8.1");
}

// SetupLang=1031 gives language 1 at every start and overrides the stored Lang. The user's choice
// of 2 is still written to Lang at shutdown.
TEST_F(ShellTest, SetupLangForcesItsLanguageAtEveryStart) {
    writeIni("[Language]\r\nInstLang=1\r\nSetupLang=1031\r\nLang=2\r\n");
    start();
    EXPECT_EQ(app->language(), 1);
    // The user picks English; the next start is German again.
    app->switchLanguage(2);
    app->shutdown();
    EXPECT_EQ(reread().readInteger("Language", "Lang", 0), 2);
    start();
    EXPECT_EQ(app->language(), 1);
}

// With no InstLang the view is asked once, and the answer 4 becomes the language. InstLang is
// written at once, before shutdown, so the second start does not ask again and keeps 4.
TEST_F(ShellTest, FirstStartAsksTheLanguageOnce) {
    writeIni("[Language]\r\n");
    view.languageAnswer = 4;
    start();
    EXPECT_EQ(view.languageQuestions, 1);
    EXPECT_EQ(app->language(), 4);
    EXPECT_TRUE(reread().readBool("Language", "InstLang", false));
    app->shutdown();
    start();
    EXPECT_EQ(view.languageQuestions, 1);
    EXPECT_EQ(app->language(), 4);
}

// Spelled coco, CoCo or COCO in these tests, the protocol runs offline. The panel shows the stored
// name until the connect tick replaces it with Offline. No protocol is created, and shutdown keeps
// the name as it was written.
TEST_F(ShellTest, CocoRunsOfflineInAnyCase) {
    writeSettled("[Interface]\r\nProtocol=coco\r\n");
    start();
    EXPECT_EQ(ui.status[AppController::PanelProtocol], "coco");
    runToConnected();
    EXPECT_EQ(app->protocol(), nullptr);
    EXPECT_TRUE(factory.created.empty());
    EXPECT_EQ(ui.status[AppController::PanelProtocol], "Offline");
    EXPECT_EQ(ui.status[AppController::PanelPort], "");
    EXPECT_TRUE(view.caption.endsWith(" Offline-Mode"));
    EXPECT_FALSE(app->menus().busScanEnabled);
    EXPECT_EQ(view.terminals, 1);
    app->shutdown();
    EXPECT_EQ(reread().readString("Interface", "Protocol", ""), "coco");
}

// Without Vyr.ini the message appears during start(). The view gets one close request within the
// first 100 ms and no splash, and even shutdown leaves the directory empty.
TEST_F(ShellTest, MissingIniQuitsAtTheFirstTickWritingNothing) {
    start();
    EXPECT_EQ(ui.messages.value(0), "Ini-file not found. Quit program now.");
    EXPECT_EQ(view.languageQuestions, 0);
    rt.runFor(100);
    EXPECT_EQ(view.closeRequests, 1);
    EXPECT_EQ(view.splashes, 0);
    app->shutdown();
    EXPECT_FALSE(QFile::exists(iniPath()));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// The interval goes from 200 ms to 500 ms to 1000 ms. The splash and the terminal each happen
// once, and five more seconds of 1000 ms ticks repeat neither.
TEST_F(ShellTest, MainTimerRunsItsStartStates) {
    writeSettled("[Interface]\r\nProtocol=CoCo\r\n");
    start();
    EXPECT_EQ(app->mainPhase(), AppController::MainPhase::Splash);
    EXPECT_EQ(app->mainTimer().interval(), 200u);
    rt.runFor(200);
    EXPECT_EQ(view.splashes, 1);
    EXPECT_EQ(app->mainTimer().interval(), 500u);
    EXPECT_EQ(view.terminals, 0);
    rt.runFor(500);
    EXPECT_EQ(app->mainTimer().interval(), 1000u);
    EXPECT_EQ(view.terminals, 1);
    EXPECT_TRUE(app->menus().toolBarVisible);
    rt.runFor(5000);
    EXPECT_EQ(view.splashes, 1);
    EXPECT_EQ(view.terminals, 1);
}

// An unknown name creates an SCom protocol already during start(), not at the connect tick, and
// SCom is what shutdown stores.
TEST_F(ShellTest, UnknownProtocolRunsVira2AndIsStoredAsSCom) {
    writeSettled("[Interface]\r\nProtocol=Modbus\r\n");
    start();
    ASSERT_EQ(factory.created.size(), 1u);
    EXPECT_EQ(factory.created[0], ProtocolKind::SCom);
    EXPECT_TRUE(app->menus().busScanShortCaption);
    app->shutdown();
    EXPECT_EQ(reread().readString("Interface", "Protocol", ""), "SCom");
}

// Inst=1 with a listed port opens the protocol during start() through openWithSettings with the
// ini's serial values. The connect tick then starts one bus scan. Shutdown stores the protocol's
// current settings (19200 here), not the values first loaded.
TEST_F(ShellTest, ReadyInterfaceOpensAtStartAndScansOnConnect) {
    writeSettled("[Interface]\r\nInst=1\r\nPort=2\r\nBaudrate=9600\r\nRTS=1\r\n");
    start();
    EXPECT_EQ(factory.opensWithSettings, 1);
    ASSERT_TRUE(protocol()->IsOpen());
    EXPECT_EQ(protocol()->serial.BaudRate, 9600u);
    runToConnected();
    EXPECT_EQ(app->busScansStarted, 1);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.status[AppController::PanelPort], "COM2");
    EXPECT_EQ(view.caption, "VyrLab 3.8.1");
    protocol()->serial.BaudRate = 19200; // changed in the setup dialog
    app->shutdown();
    const IniFile ini = reread();
    EXPECT_TRUE(ini.readBool("Interface", "Inst", false));
    EXPECT_EQ(ini.readInteger("Interface", "Baudrate", 0), 19200);
    EXPECT_TRUE(ini.readBool("Interface", "RTS", false));
    EXPECT_EQ(ini.readString("Interface", "Parity", ""), "N");
}

// Each case makes the interface count as not ready: Bluetooth is set, the port is missing from the
// list, there are no ports at all, or the port is 0 or 300. It is not opened at start. The connect
// tick shows the message and runs setup once, and because the fake setup does not open, the
// program stays offline and Inst is stored false.
TEST_F(ShellTest, InterfaceNotReadyAtStartIsSetUpOnConnect) {
    struct Case {
        const char* name;
        QByteArray ini;
        QStringList ports;
    };
    const Case cases[] = {
        {"bluetooth", "[Interface]\r\nInst=1\r\nPort=1\r\nBluetooth=1\r\n", {"COM1"}},
        {"port not listed", "[Interface]\r\nInst=1\r\nPort=5\r\n", {"COM1", "COM2"}},
        {"no ports at all", "[Interface]\r\nInst=1\r\nPort=1\r\n", {}},
        {"port 0 by hand", "[Interface]\r\nInst=1\r\nPort=0\r\n", {"COM1"}},
        {"port 300 by hand", "[Interface]\r\nInst=1\r\nPort=300\r\n", {"COM1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is reused across cases, so the counters and messages the checks read are
        // reset and start() replaces the controller.
        writeSettled(c.ini);
        factory.ports = c.ports;
        factory.setups = 0;
        ui.messages.clear();
        start();
        EXPECT_FALSE(app->interfaceReady());
        EXPECT_EQ(factory.opensWithSettings, 0);
        runToConnected();
        EXPECT_EQ(ui.messages.value(0), "Bitte konfigurieren Sie die Schnittstelle...");
        EXPECT_EQ(factory.setups, 1);
        EXPECT_TRUE(view.caption.endsWith(" Offline-Mode")) << "the dialog was cancelled";
        app->shutdown();
        EXPECT_FALSE(reread().readBool("Interface", "Inst", true));
    }
}

// A setup that opens the protocol makes the interface ready, starts one scan and stores Inst=1 at
// shutdown.
TEST_F(ShellTest, SetupOnConnectThatOpensMakesTheInterfaceReady) {
    writeSettled("[Interface]\r\nInst=0\r\n");
    factory.setupOpens = true;
    start();
    runToConnected();
    EXPECT_TRUE(app->interfaceReady());
    EXPECT_EQ(ui.status[AppController::PanelProtocol], "VIra2");
    EXPECT_EQ(app->busScansStarted, 1);
    EXPECT_FALSE(view.caption.endsWith(" Offline-Mode"));
    app->shutdown();
    EXPECT_TRUE(reread().readBool("Interface", "Inst", false));
}

// The eBus protocol is created only on the connect tick, after a Yes to the question, and is named
// eBus. Shutdown stores it as SCom while keeping PC_Adr and StopCntr from the eBus settings.
TEST_F(ShellTest, EBusRunIsStoredAsSComWithItsBusKeys) {
    writeSettled("[Interface]\r\nProtocol=ebus\r\nPC_Adr=16\r\nStopCntr=7\r\n");
    factory.setupOpens = true;
    ui.answers = {Answer::Yes};
    start();
    EXPECT_TRUE(factory.created.empty()) << "eBus is created on the connect tick";
    runToConnected();
    EXPECT_EQ(ui.questions.value(0), "Mit eBUS-Adapter verbinden?");
    ASSERT_NE(protocol(), nullptr);
    EXPECT_EQ(protocol()->Name, "eBus");
    EXPECT_EQ(protocol()->ebus.PcAddress, 16);
    EXPECT_EQ(ui.status[AppController::PanelProtocol], "eBUS");
    app->shutdown();
    const IniFile ini = reread();
    EXPECT_EQ(ini.readString("Interface", "Protocol", ""), "SCom");
    EXPECT_EQ(ini.readInteger("Interface", "PC_Adr", 0), 16);
    EXPECT_EQ(ini.readInteger("Interface", "StopCntr", 0), 7);
}

// After the connect tick at 700 ms the scan waits about one second: none has started 998 ms later,
// and one has after 1000 ms.
TEST_F(ShellTest, ReadyEBusAdapterSettlesASecondBeforeTheScan) {
    writeSettled("[Interface]\r\nProtocol=eBUS\r\nInst=1\r\n");
    factory.setupOpens = true;
    ui.answers = {Answer::Yes};
    start();
    runToConnected();
    EXPECT_EQ(ui.status[AppController::PanelStatus], "Waiting for eBus...");
    EXPECT_EQ(view.terminals, 1) << "the window goes on while the adapter settles";
    EXPECT_TRUE(app->waiting());
    rt.runFor(998);
    EXPECT_EQ(app->busScansStarted, 0);
    rt.runFor(2);
    EXPECT_EQ(app->busScansStarted, 1);
    EXPECT_FALSE(app->waiting());

    // Ended before the second is up: no scan on a protocol that is gone.
    app->shutdown();
    // A new controller starts with a fresh scan count. Shutting it down during the wait means that
    // 2000 ms later there is still no scan.
    writeSettled("[Interface]\r\nProtocol=eBUS\r\nInst=1\r\n");
    ui.answers = {Answer::Yes};
    start();
    runToConnected();
    app->shutdown();
    rt.runFor(2000);
    EXPECT_EQ(app->busScansStarted, 0);
}

// Answering No leaves no protocol and an offline caption, and the stored name keeps its original
// spelling.
TEST_F(ShellTest, DeclinedEBusStaysOffline) {
    writeSettled("[Interface]\r\nProtocol=EBUS\r\n");
    ui.answers = {Answer::No};
    start();
    runToConnected();
    EXPECT_EQ(app->protocol(), nullptr);
    EXPECT_TRUE(view.caption.endsWith(" Offline-Mode"));
    app->shutdown();
    EXPECT_EQ(reread().readString("Interface", "Protocol", ""), "EBUS");
}

// setupCommand with a different kind replaces the protocol and starts a scan; with the same kind
// the object stays the same.
TEST_F(ShellTest, SetupCommandForAnotherKindReplacesTheProtocol) {
    writeSettled("[Interface]\r\nProtocol=CCom\r\nInst=1\r\nPort=1\r\n");
    factory.setupOpens = true;
    start();
    ASSERT_TRUE(protocol()->IsOpen());
    EXPECT_EQ(protocol()->Name, "CCom");
    app->setupCommand(ProtocolKind::SCom);
    EXPECT_EQ(protocol()->Name, "SCom");
    EXPECT_EQ(app->protocolText(), "SCom");
    EXPECT_EQ(app->busScansStarted, 1);
    // The same kind again keeps the object.
    FakeProtocol* before = protocol();
    app->setupCommand(ProtocolKind::SCom);
    EXPECT_EQ(protocol(), before);
}

// Shutdown merges into the file on disk: a key changed there by another writer keeps the new
// value, and comment lines survive.
TEST_F(ShellTest, ShutdownKeepsKeysOtherWindowsWrote) {
    writeSettled("[Entwicklung]\r\nM51=old.m51\r\n; comment\r\n");
    start();
    IniFile other;
    other.load(iniPath());
    other.writeString("Entwicklung", "M51", "new.m51");
    ASSERT_TRUE(other.save());
    app->shutdown();
    const IniFile ini = reread();
    EXPECT_EQ(ini.readString("Entwicklung", "M51", ""), "new.m51");
    EXPECT_TRUE(ini.toBytes().contains("; comment"));
}

// 10 ms of idle time is enough for Run to be called again on an open protocol.
TEST_F(ShellTest, IdleHandlerRunsAnOpenProtocol) {
    writeSettled("[Interface]\r\nInst=1\r\n");
    start();
    const int before = protocol()->runs;
    rt.runFor(10);
    EXPECT_GT(protocol()->runs, before);
}

// Uses the fake Bluetooth port with the poll timer running. adapterTests counts the writes equal
// to one fixed three-byte request.
struct KeepAliveTest : ShellTest {
    void SetUp() override {
        writeSettled("[Interface]\r\nInst=1\r\n");
        factory.btPort = true;
        start();
        protocol()->pollTimer().start();
    }
    int adapterTests() const {
        int n = 0;
        for (const QByteArray& w : factory.bt.writes)
            n += w == QByteArray::fromHex("FFF000");
        return n;
    }
};

// The first test comes after 60 s, and 250 ms covers its 200 ms wait for the answer, with one
// purge. Each cycle then takes 60.2 s, so 120.5 s more gives two more tests.
TEST_F(KeepAliveTest, AdapterTestOnceAMinuteWithNothingQueued) {
    rt.runFor(60000 + 250);
    EXPECT_EQ(adapterTests(), 1);
    EXPECT_EQ(factory.bt.writes.size(), 1u);
    EXPECT_EQ(factory.bt.purges, 1);
    EXPECT_TRUE(protocol()->pollTimer().isActive()) << "the poll restarts after the test";
    rt.runFor(120000 + 500); // each test takes its 200 ms
    EXPECT_EQ(adapterTests(), 3);
}

// An exchange due 200 s ahead, within four minutes, prevents the test for 150 s. Rescheduled 300 s
// ahead it no longer counts, and the test runs after 60.25 s. x is cancelled before it goes out of
// scope.
TEST_F(KeepAliveTest, AnExchangeDueWithinFourMinutesStopsTheTest) {
    TXChgBytes x(services, app.get());
    x.Add('R', 1);
    x.ScheduleIn(200000);
    ASSERT_TRUE(protocol()->Enqueue(&x));
    rt.runFor(150000);
    EXPECT_EQ(adapterTests(), 0);
    protocol()->Cancel(&x);
    x.ScheduleIn(300000);
    ASSERT_TRUE(protocol()->Enqueue(&x));
    rt.runFor(60000 + 250);
    EXPECT_EQ(adapterTests(), 1);
    protocol()->Cancel(&x);
}

// At 60.1 s the request has been written, no answer has been read yet and the poll timer is
// stopped. By 60.25 s one read has happened and polling has resumed.
TEST_F(KeepAliveTest, AnswerIsReadAfterItsWaitAndNotForAProtocolSwitchedMeanwhile) {
    rt.runFor(60000 + 100);
    ASSERT_EQ(adapterTests(), 1);
    EXPECT_EQ(factory.bt.reads, 0) << "the answer is read 200 ms after the request";
    EXPECT_FALSE(protocol()->pollTimer().isActive());
    rt.runFor(150);
    EXPECT_EQ(factory.bt.reads, 1);
    EXPECT_TRUE(protocol()->pollTimer().isActive());

    rt.runFor(60000);
    ASSERT_EQ(adapterTests(), 2);
    // A protocol switched in during the second wait means its answer is never read and waiting
    // ends.
    app->setupCommand(ProtocolKind::CCom); // a new protocol while the test waits
    rt.runFor(500);
    EXPECT_EQ(factory.bt.reads, 1);
    EXPECT_FALSE(app->waiting());
}

// With the poll timer stopped, three minutes pass with no adapter test.
TEST_F(KeepAliveTest, NoTestWithoutThePollTimer) {
    protocol()->pollTimer().stop();
    rt.runFor(180000);
    EXPECT_EQ(adapterTests(), 0);
}

// Texts are found by slot or by key string; an unknown key gives an empty text.
TEST(MessageTableTest, KeysGiveTheirTexts) {
    EXPECT_EQ(MessageTable::text(MessageTable::Slot::DL_Beenden), "DataLogger schließen?");
    EXPECT_EQ(MessageTable::text("strcGraphikDateiOeffnen"), "Grafik-Datei öffnen");
    EXPECT_EQ(MessageTable::text("strcNoSuchKey"), "");
}
