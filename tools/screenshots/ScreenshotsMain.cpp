// Takes the documentation's pictures of the main window with its terminal (German and English)
// and of the serial setup dialog, the special-access window, the EEPROM window and the data
// logger. Usage:
// ardulen-screenshots OUTDIR
#include "EEPromShots.h"
#include "EpxShots.h"
#include "LoggerShots.h"
#include "ShotRig.h"
#include "app/QtProtocolFactory.h"
#include "app/ui/MainForm.h"
#include "app/ui/SComTerminal.h"
#include "app/ui/SerialSetupDlg.h"
#include "comm/ProtocolHost.h"
#include "comm/serial/SComProtocol.h"
#include "core/ConsoleUserInterface.h"
#include "core/Services.h"
#include "sim/core/SimRig.h"
#include "sim/runtime/SimRuntime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

using namespace ardulen;

namespace {

// The main window offline with a terminal full of a VIra2 dialogue, in German and English.
bool mainWindow(const QDir& out) {
    QTemporaryDir dir;
    QFile ini(QDir(dir.path()).filePath("Vyr.ini"));
    if (!dir.isValid() || !ini.open(QIODevice::WriteOnly))
        return false;
    ini.write(
        "[Language]\r\nInstLang=1\r\nLang=1\r\nSelectLang=1\r\n[Interface]\r\nProtocol=COCO\r\n"
        "[Web]\r\nHome=www.example.com\r\n");
    ini.close();

    SimRuntime rt{1000};
    ConsoleUserInterface ui{"ardulen-screenshots"};
    QtProtocolFactory factory;
    TMainForm form(rt, ui, factory, dir.path());
    form.showSplashWindow = false;
    form.resize(1100, 640);
    form.show();
    form.start();
    rt.runFor(200 + 500 + 1); // splash tick, connect tick
    TSComTerminal* t = form.terminal();
    if (!t)
        return false;
    t->model().showTime = true;
    t->model().showDirection = true;
    t->model().displayMode = DisplayMode::Hex;
    const int bytes[] = {0x52, 0x10, 0x06, 0x00, 0x06, 0x44, 0x80, 0x06, 0x3C, 0x06};
    Tick at = 2000;
    for (int i = 0; i < 3; ++i)
        for (int b : bytes)
            t->model().showByte(static_cast<std::uint8_t>(b), (b == 0x06 ? 'r' : 't'), at += 12);
    t->appendLine("Tx: 52 10 ");
    t->appendLine("Rx: 06 ");
    bool ok = true;
    for (auto [lang, name] : {std::pair{1, "de"}, std::pair{2, "en"}}) {
        form.controller().switchLanguage(lang);
        t->flush();
        ok = SaveShot(form, out, QString("main-terminal-%1.png").arg(name)) && ok;
    }
    form.controller().switchLanguage(1);
    return ok;
}

// The serial setup dialog connected to a simulated device at 9600 Bd.
bool serialSetup(const QDir& out) {
    SimRuntime rt{1000};
    ConsoleUserInterface ui{"ardulen-screenshots"};
    Services services{rt, ui};
    sim::RigOptions o;
    o.baud = 9600;
    o.echo = true;
    sim::SimRig rig(rt, o); // outlives the protocol that uses its ports
    ProtocolHost host{services};
    auto p = std::make_unique<TSComProtocol>(host, rig.makeSerialLine(), rig.makePolledPort());
    TSComProtocol& scom = *p;
    scom.Settings.BaudRate = 2400;
    scom.Settings.PortNumber = 1;
    host.setProtocol(std::move(p));
    TSComStpDlg dlg(scom, services);
    dlg.setBaudText("9600");
    dlg.connectPort();
    dlg.show();
    const bool ok = SaveShot(dlg, out, "serial-setup-de.png");
    host.setProtocol(nullptr);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ardulen-screenshots OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const bool ok = mainWindow(out) & serialSetup(out) & specialAccessWindow(out) &
                    eepromWindow(out) & loggerWindows(out);
    return ok ? 0 : 1;
}
