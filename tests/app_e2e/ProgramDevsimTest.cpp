// The program as a technician starts it: Vyr.ini names the simulator's terminal, the main
// window connects at its connect tick, scans, identifies the burner control and opens its
// window; all in real time over a pseudo-terminal.
#include "app/QtProtocolFactory.h"
#include "app/busstruct/BusStructWindow.h"
#include "app/ui/MainForm.h"
#include "app/ui/SComTerminal.h"
#include "app/ui/ScanConnector.h"
#include "core/QtRuntime.h"
#include "support/RecordingUserInterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// The fixture starts the simulator on a pseudo-terminal symlink in a temporary directory, copies
// 0001240.syc there, and writes a Vyr.ini that names the link as the SCom device at 19200 baud.
struct ProgramDevsimTest : ::testing::Test {
    QTemporaryDir dir;
    QString link;
    QProcess devsim;
    QtRuntime rt;
    test::RecordingUserInterface ui;
    QtProtocolFactory factory;
    std::unique_ptr<TMainForm> form;

    void SetUp() override {
        link = dir.filePath("ttySIM");
        devsim.start(QStringLiteral(ARDULEN_DEVSIM), {"--protocol", "vira2", "--baud", "19200",
                                                      "--firmware", "kld400", "--link", link});
        // Polls up to 500 times at 10 ms, about five seconds, for the simulator to create the
        // symlink.
        for (int i = 0; i < 500 && !QFileInfo(link).isSymLink(); ++i)
            QThread::msleep(10);
        ASSERT_TRUE(QFileInfo(link).isSymLink()) << "simulator did not start";
        QFile::copy(QStringLiteral(ARDULEN_FIRMWARE_DIR "/0001240.syc"),
                    dir.filePath("0001240.syc"));
        QFile ini(dir.filePath("Vyr.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Language]\r\nInstLang=1\r\nLang=2\r\n"
                  "[Interface]\r\nProtocol=SCom\r\nInst=1\r\nPort=1\r\nDevice=" +
                  link.toUtf8() + "\r\nBaudrate=19200\r\nEcho=1\r\n[Dlgs]\r\nPWPara=1\r\n");
    }
    void TearDown() override {
        // The main form is destroyed before the simulator stops; the simulator gets five seconds
        // to exit after terminate before it is killed.
        form.reset();
        devsim.terminate();
        if (!devsim.waitForFinished(5000))
            devsim.kill();
    }
};

} // namespace

TEST_F(ProgramDevsimTest, ConnectsScansAndOpensTheDeviceWindow) {
    factory.configDirectory = dir.path();
    form = std::make_unique<TMainForm>(rt, ui, factory, dir.path());
    form->showSplashWindow = false;
    form->resize(1024, 700);
    form->show();
    form->start();

    ScanConnector& scan = form->scanConnector();
    // Waits up to 20 s for the scan to end with exactly one device; on failure, the recorded
    // user-interface messages show why.
    ASSERT_TRUE(rt.waitUntil(
        [&] { return scan.table().DeviceCount == 1 && !scan.scan().ScanActive(); }, 20000))
        << ui.messages.join('|').toStdString();
    // Device 1 is the scan table's first entry; the bus window shows the same name at node 1, and
    // status panel 2 shows the device link.
    EXPECT_EQ(scan.table()[1].DisplayName, "KLD400 VELDOR -Fw01");
    ASSERT_NE(scan.busWindow(), nullptr);
    EXPECT_EQ(scan.busWindow()->nodeText(1), "KLD400 VELDOR -Fw01");
    EXPECT_EQ(form->panelText(2), link);

    // The terminal shows the identity read: command letters and addresses on the line.
    ASSERT_NE(form->terminal(), nullptr);
    // flush pushes pending terminal output into the pane before it is searched; "<239>" is a byte
    // of the identity read in the bracketed decimal form.
    form->terminal()->flush();
    EXPECT_TRUE(form->terminal()->pane()->toPlainText().contains("<239>"))
        << form->terminal()->pane()->toPlainText().left(200).toStdString();

    scan.table().CurrentDevice = 1;
    scan.openDeviceWindow();
    QWidget* device = nullptr;
    // Finds the device window by its object name among the MDI subwindows; its title is the
    // device's display name, and no message may have reached the user.
    for (QMdiSubWindow* sub : form->mdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == "frmOsslarKLD")
            device = sub->widget();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->windowTitle(), "KLD400 VELDOR -Fw01");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
}
