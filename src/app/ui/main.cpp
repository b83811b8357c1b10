/*
 * Starts the program: it parses the command line, exits early if another instance holds the lock,
 * then builds the runtime, protocol factory and main window, and installs the interface setup
 * dialogs before the window starts. Shutdown signals are turned into a timed close on the event
 * loop. The options for a screenshot, opening the first device and starting the terminal log are
 * driven by timers that poll until their condition holds. All timers are locals of main, so the
 * lambdas may capture them by reference: they live until exec returns.
 */
#include "app/QtProtocolFactory.h"
#include "app/ShutdownSignals.h"
#include "app/SingleInstance.h"
#include "app/ui/EBusSetupDlg.h"
#include "app/ui/MainForm.h"
#include "app/ui/SComTerminal.h"
#include "app/ui/ScanConnector.h"
#include "app/ui/SerialSetupDlg.h"
#include "core/QtRuntime.h"
#include "widgets/QtUserInterface.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>

int main(int argc, char** argv) {
    using namespace ardulen;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ardulen"));

    QCommandLineParser args;
    args.addHelpOption();
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the main window after the start, then quit."),
        QStringLiteral("file"));
    const QCommandLineOption delay(QStringLiteral("screenshot-delay"),
                                   QStringLiteral("Milliseconds before the picture (2500)."),
                                   QStringLiteral("ms"), QStringLiteral("2500"));
    const QCommandLineOption openDevice(
        QStringLiteral("open-device"),
        QStringLiteral("Open the window of the first device the scan identifies."));
    const QCommandLineOption terminalLog(
        QStringLiteral("terminal-log"),
        QStringLiteral("Start the terminal's log file as soon as the terminal opens."));
    args.addOption(screenshot);
    args.addOption(delay);
    args.addOption(openDevice);
    args.addOption(terminalLog);
    args.process(app);

    QtUserInterface ui;
    // Held until the process ends.
    SingleInstance instance(SingleInstance::defaultLockPath());
    // A code of zero or more means this instance must end with that code; a negative code lets the
    // start go on.
    if (const int code = instance.check(ui); code >= 0)
        return code;

    QtRuntime rt;
    QtProtocolFactory factory;
    // Both the protocol configuration and the main window's start directory are the current
    // working directory.
    factory.configDirectory = QDir::currentPath();
    TMainForm form(rt, ui, factory, QDir::currentPath());
    ui.setParent(&form);
    // Installed before start, so the factory's protocols use these dialogs for their setup.
    installSerialSetupDialogs(factory, form.services(), &form);
    installEBusSetupDialog(factory, form.services(), &form);
    form.showMaximized();

    // A logout, a service stop or Ctrl-C ends the program as File > Exit does. A modal dialog
    // is closed first, so that its caller has returned before the window closes.
    QTimer signalClose;
    signalClose.setInterval(50);
    // Each tick closes at most one modal dialog and the window only on a tick with none left; two
    // nested dialogs take three ticks, about 150 ms.
    QObject::connect(&signalClose, &QTimer::timeout, &form, [&form, &signalClose] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            return;
        }
        signalClose.stop();
        form.requestClose();
    });
    // The signal handler only starts the timer, so all closing runs in timer ticks on the event
    // loop; the isActive check keeps repeated signals from restarting it.
    ShutdownSignals shutdownSignals([&signalClose](int) {
        if (!signalClose.isActive())
            signalClose.start();
    });

    form.start();
    QTimer deviceWatch;
    if (args.isSet(openDevice)) {
        // Polls every 200 ms until the scan has found at least one device and is no longer active,
        // then sets the current device to 1 and opens its window once.
        QObject::connect(&deviceWatch, &QTimer::timeout, &form, [&form, &deviceWatch] {
            ScanConnector& scan = form.scanConnector();
            if (scan.table().DeviceCount > 0 && !scan.scan().ScanActive()) {
                deviceWatch.stop();
                scan.table().CurrentDevice = 1;
                scan.openDeviceWindow();
            }
        });
        deviceWatch.start(200);
    }
    QTimer logWatch;
    if (args.isSet(terminalLog)) {
        QObject::connect(&logWatch, &QTimer::timeout, &form, [&form, &logWatch] {
            if (TSComTerminal* t = form.terminal()) {
                logWatch.stop();
                // The check matters because toggleLogFile would stop a log that is already
                // running.
                if (!t->logFileRunning())
                    t->toggleLogFile();
            }
        });
        logWatch.start(100);
    }
    if (args.isSet(screenshot)) {
        const QString file = args.value(screenshot);
        // After the splash and connect ticks.
        QTimer::singleShot(args.value(delay).toInt(), &form, [&form, file] {
            if (!form.grab().save(file))
                qWarning("cannot write %s", qPrintable(file));
            form.close();
        });
    }
    return QApplication::exec();
}
