#include "app/QtProtocolFactory.h"
#include "app/SingleInstance.h"
#include "app/ui/EBusSetupDlg.h"
#include "app/ui/MainForm.h"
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
    args.addOption(screenshot);
    args.addOption(delay);
    args.addOption(openDevice);
    args.process(app);

    QtUserInterface ui;
    // Held until the process ends.
    SingleInstance instance(SingleInstance::defaultLockPath());
    if (const int code = instance.check(ui); code >= 0)
        return code;

    QtRuntime rt;
    QtProtocolFactory factory;
    factory.configDirectory = QDir::currentPath();
    TMainForm form(rt, ui, factory, QDir::currentPath());
    ui.setParent(&form);
    installSerialSetupDialogs(factory, form.services(), &form);
    installEBusSetupDialog(factory, form.services(), &form);
    form.showMaximized();
    form.start();
    QTimer deviceWatch;
    if (args.isSet(openDevice)) {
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
