#include "app/QtProtocolFactory.h"
#include "app/SingleInstance.h"
#include "app/ui/MainForm.h"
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
    args.addOption(screenshot);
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
    form.showMaximized();
    form.start();
    if (args.isSet(screenshot)) {
        const QString file = args.value(screenshot);
        // After the splash and connect ticks.
        QTimer::singleShot(2500, &form, [&form, file] {
            if (!form.grab().save(file))
                qWarning("cannot write %s", qPrintable(file));
            form.close();
        });
    }
    return QApplication::exec();
}
