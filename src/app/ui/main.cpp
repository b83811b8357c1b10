#include "app/QtProtocolFactory.h"
#include "app/SingleInstance.h"
#include "app/ui/MainForm.h"
#include "app/ui/SerialSetupDlg.h"
#include "core/QtRuntime.h"
#include "widgets/QtUserInterface.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    using namespace ardulen;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ardulen"));

    QtUserInterface ui;
    // Held until the process ends.
    SingleInstance instance(SingleInstance::defaultLockPath());
    if (const int code = instance.check(ui); code >= 0)
        return code;

    QtRuntime rt;
    QtProtocolFactory factory;
    TMainForm form(rt, ui, factory, QDir::currentPath());
    ui.setParent(&form);
    installSerialSetupDialogs(factory, form.services(), &form);
    form.showMaximized();
    form.start();
    return QApplication::exec();
}
