/*
 * Drives a real TMainForm with FakeFactory and a simulated runtime. start() writes Vyr.ini, shows
 * the form and runs past the splash and connect ticks. The tests then cover the terminal window,
 * language switching, bitmap and picture files, the Esc prompt and the timed exit that closes
 * children one by one before the settings are written.
 */
#include "FakeShell.h"
#include "app/ui/MainForm.h"
#include "app/ui/SComTerminal.h"
#include "core/IniFile.h"
#include "sim/runtime/SimRuntime.h"
#include "support/MessageRecorder.h"
#include "support/RecordingUserInterface.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

struct MainWindowTest : ::testing::Test {
    QTemporaryDir dir;
    SimRuntime rt{1000};
    test::RecordingUserInterface ui;
    test::FakeFactory factory;
    std::unique_ptr<TMainForm> form;

    void writeIni(const QByteArray& text) {
        QFile f(QDir(dir.path()).filePath("Vyr.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // The splash window is turned off before start(), and 701 ms passes the 200 ms and 500 ms
    // ticks.
    void start(const QByteArray& ini, QSize size = {1024, 700}) {
        writeIni(ini);
        form = std::make_unique<TMainForm>(rt, ui, factory, dir.path());
        form->showSplashWindow = false;
        form->resize(size);
        form->show();
        form->start();
        rt.runFor(200 + 500 + 1); // splash tick, connect tick
    }
    TSComTerminal* terminal() const { return form->terminal(); }
    void TearDown() override {
        if (form)
            form->controller().switchLanguage(1); // leave no translator installed
    }
};

} // namespace

// A second openTerminal keeps the existing terminal instead of adding a window.
TEST_F(MainWindowTest, OfflineStartOpensTheTerminal) {
    start("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nProtocol=COCO\r\n");
    EXPECT_TRUE(form->windowTitle().endsWith(" Offline-Mode"));
    EXPECT_EQ(form->panelText(1), "Offline");
    ASSERT_NE(terminal(), nullptr);
    EXPECT_EQ(terminal()->windowTitle(), "Terminal");
    EXPECT_TRUE(form->FindFormByName("FRMSCOMTERMINAL"));
    form->openTerminal();
    EXPECT_EQ(form->mdiArea()->subWindowList().size(), 1) << "one terminal at a time";
}

// While it is open, the terminal is both TraceLog and TraceWindow. Logged text appears only after
// flush, and closing the window clears both links.
TEST_F(MainWindowTest, TerminalBecomesTheProtocolsLogWhileOpen) {
    start("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nInst=1\r\nPort=1\r\n");
    TBusProtocol* p = form->controller().protocol();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(terminal(), nullptr);
    EXPECT_EQ(p->TraceLog, terminal());
    EXPECT_EQ(p->TraceWindow.data(), terminal());
    p->LogText("Tx: 05 ");
    terminal()->flush();
    EXPECT_EQ(terminal()->pane()->toPlainText(), "Tx: 05 ");
    form->mdiArea()->closeAllSubWindows();
    EXPECT_EQ(form->terminal(), nullptr);
    EXPECT_EQ(p->TraceLog, nullptr);
    EXPECT_EQ(p->TraceWindow.data(), nullptr);
}

// 10000 bytes are posted at once. The last two are 9998 & 0xFF = 0x0E and 9999 & 0xFF = 0x0F,
// which is why the text ends in $0E$0F. The model keeps at most 128 lines, and the pane keeps one
// block per model line.
TEST_F(MainWindowTest, ABurstOfBytesIsShownInOneUpdate) {
    start("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nProtocol=COCO\r\n");
    TSComTerminal* t = terminal();
    ASSERT_NE(t, nullptr);
    t->model().displayMode = DisplayMode::Hex;
    for (int i = 0; i < 10000; ++i)
        rt.post(t, Message{MsgId::ByteReceived, i & 0xFF, 0});
    const int before = t->paneUpdates();
    rt.runFor(1);
    t->flush();
    // Redrawn once per batch, not once per byte.
    EXPECT_LT(t->paneUpdates() - before, 100);
    EXPECT_EQ(t->pane()->document()->blockCount(), static_cast<int>(t->model().lines().size()));
    EXPECT_LE(t->model().lines().size(), 128u);
    EXPECT_TRUE(t->pane()->toPlainText().endsWith("$0E$0F"));
}

// 200 is sent as the single byte 0xC8; abc is not a number, so nothing is sent.
TEST_F(MainWindowTest, SComAddressTypesTheAddressByte) {
    start("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nInst=1\r\nPort=1\r\n");
    ASSERT_TRUE(form->controller().protocol()->IsOpen());
    ui.inputs = {QString("200"), QString("abc")};
    terminal()->askSComAddress();
    terminal()->askSComAddress(); // not a number: nothing
    ASSERT_EQ(factory.rawBytes.size(), 1u);
    EXPECT_EQ(factory.rawBytes[0], 0xC8);
    EXPECT_EQ(ui.questions.value(0), "Suchen der unbkannten SCom-Adresse|SCom-Adresse [1..127]");
}

// Switching to languages 2, 4 and back to 1 retitles the menu, checks the matching action and
// relabels the stopped terminal.
TEST_F(MainWindowTest, LanguageSwitchRetranslatesOpenWindows) {
    start("[Language]\r\nInstLang=1\r\nLang=1\r\nSelectLang=1\r\n[Interface]\r\nProtocol=COCO\r\n");
    QMenu* file = form->menuBar()->findChild<QMenu*>("mnuDatei");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), "&Datei");
    form->controller().switchLanguage(2);
    EXPECT_EQ(file->title(), "&File");
    EXPECT_TRUE(form->action("mnuLang2")->isChecked());
    terminal()->toggleStopped();
    EXPECT_EQ(terminal()->windowTitle(), "SCom monitor - stopped");
    form->controller().switchLanguage(4);
    EXPECT_EQ(file->title(), "&Fichier");
    form->controller().switchLanguage(1);
    EXPECT_EQ(file->title(), "&Datei");
}

// The file name starts with the active window's caption and an underscore, and the file starts
// with the BMP signature.
TEST_F(MainWindowTest, SaveBitmapWritesTheActiveWindowByCaptionAndTime) {
    start("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nProtocol=COCO\r\n");
    form->mdiArea()->setActiveSubWindow(form->mdiArea()->subWindowList().value(0));
    const QString path = form->saveBitmap();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Terminal_"));
    EXPECT_TRUE(path.endsWith(".bmp"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), "BM");
}

// Cancel keeps the data logger open and Ok closes it, each after the same question.
TEST_F(MainWindowTest, EscOnTheDataLoggerAsksFirst) {
    start("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nProtocol=COCO\r\n");
    auto* logger = new QWidget;
    logger->setObjectName("frmDataLogger");
    QMdiSubWindow* sub = form->addChild(logger);
    form->mdiArea()->setActiveSubWindow(sub);
    ui.answers = {Answer::Cancel};
    form->closeActiveWindow();
    EXPECT_EQ(ui.questions.value(0), "DataLogger schließen?");
    EXPECT_TRUE(form->FindFormByName("frmDataLogger"));
    ui.answers = {Answer::Ok};
    form->closeActiveWindow();
    EXPECT_FALSE(form->FindFormByName("frmDataLogger"));
}

// Exit closes one child at once. A close() while the exit is pending changes nothing. The next
// child closes 100 ms later, and the window hides and the ini is written only after another 100
// ms.
TEST_F(MainWindowTest, ExitClosesTheChildWindowsOneByOneOnATimer) {
    start("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nProtocol=COCO\r\n");
    TSComTerminal* t = terminal();
    ASSERT_NE(t, nullptr);
    t->toggleLogFile();
    t->appendLine("Tx: 52 10 ");
    form->addChild(new QWidget);
    ASSERT_EQ(form->mdiArea()->subWindowList().size(), 2);
    const QString ini = QDir(dir.path()).filePath("Vyr.ini");
    const auto iniText = [&] {
        QFile f(ini);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = iniText();

    form->menus().exit->trigger();
    // Runs pending deferred deletions so that the sub-window list reflects the windows just
    // closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(form->isVisible());
    form->close(); // a second request while the first waits changes nothing
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(iniText(), before) << "settings are written after the windows";
    rt.runFor(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(form->isVisible());
    rt.runFor(100);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(iniText().contains("[Statusbar]")) << "written back at the end";

    // The terminal's last lines reached its log file when it closed.
    QFile log(QDir(dir.path()).filePath("terminal.tmp"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().endsWith("Tx: 52 10 \r\n"));
}

// Without an ini the form closes within 100 ms and writes no file.
TEST_F(MainWindowTest, MissingIniClosesTheWindowWithoutWriting) {
    form = std::make_unique<TMainForm>(rt, ui, factory, dir.path());
    form->show();
    form->start();
    rt.runFor(100);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ui.messages.value(0), "Ini-file not found. Quit program now.");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// A file with a BMP signature but an unreadable body gives a message naming the file and no
// window; a readable picture opens one viewer.
TEST_F(MainWindowTest, PictureViewerShowsReadablePicturesOnly) {
    start("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nProtocol=COCO\r\n");
    const QString good = QDir(dir.path()).filePath("pic.bmp");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(good, "BMP"));
    const QString bad = QDir(dir.path()).filePath("bad.bmp");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("BM\xff\xff\xff\x7f garbage");
    }
    const auto before = form->mdiArea()->subWindowList().size();
    form->openPictureFile(bad);
    EXPECT_EQ(form->mdiArea()->subWindowList().size(), before);
    EXPECT_TRUE(ui.messages.value(0).contains("bad.bmp"));
    form->openPictureFile(good);
    EXPECT_EQ(form->mdiArea()->subWindowList().size(), before + 1);
    EXPECT_TRUE(form->FindFormByName("frmPictureViewer"));
}

// With no child window, printActive returns before any question or printer dialog.
TEST_F(MainWindowTest, PrintWithoutAChildWindowDoesNothing) {
    start("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nProtocol=COCO\r\n");
    form->mdiArea()->closeAllSubWindows();
    form->printActive(); // would block in the printer dialog if it went on
    EXPECT_TRUE(ui.questions.isEmpty());
}

// Turning the log file on moves the pane's lines into terminal.tmp and empties the pane, and
// turning it off stops it.
TEST_F(MainWindowTest, LogFileTakesThePaneLinesAndTarnoDecodesReceivedBytes) {
    start("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nProtocol=COCO\r\n");
    TSComTerminal* t = terminal();
    t->appendLine("Tx: 52 10 ");
    t->toggleLogFile();
    ASSERT_TRUE(t->logFileRunning());
    t->flush();
    EXPECT_TRUE(t->pane()->toPlainText().isEmpty());
    QFile log(QDir(dir.path()).filePath("terminal.tmp"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().endsWith("Tx: 52 10 \r\n"));
    t->toggleLogFile();
    EXPECT_FALSE(t->logFileRunning());

    test::MessageRecorder logger(&rt);
    t->setTarnoReceiver(&logger, 1);
    for (int b : {0x34, 0x12, 0xFE, 0xFE, 0x34, 0x12})
        rt.post(t, Message{MsgId::ByteReceived, b, 0});
    rt.runFor(1);
    EXPECT_TRUE(logger.received.empty()) << "decoder is off";
    // The received bytes reach the decoder only once it is on; the pair 0x34, 0x12 then yields the
    // single value 0x1234, low byte first.
    t->setTarnoOn(true);
    for (int b : {0x34, 0x12, 0xFE, 0xFE, 0x34, 0x12})
        rt.post(t, Message{MsgId::ByteReceived, b, 0});
    rt.runFor(1);
    ASSERT_EQ(logger.count(MsgId::DecodedValue), 1);
    EXPECT_EQ(logger.received[0].msg.wParam, 0x1234);
}
