/*
 * Records the simulated burner control in the data logger and grabs the logger's selection dialog
 * and recording window. DL.INI is written into the rig's directory, and both windows read it from
 * there. A 100-tick timer steps the burner program on the device's memory and drops the heat
 * request for a while, so the plot shows a shutdown and a restart. Device table entry 1 carries
 * the bus device built from the firmware's symbol file. German is the default locale while the
 * windows exist, and the logger's wall clock follows virtual time from Wall0.
 */
#include "LoggerShots.h"

#include "ShotRig.h"
#include "app/ui/Translator.h"
#include "identify/DeviceTable.h"
#include "identify/DeviceTableView.h"
#include "logger/DataLoggerRegistry.h"
#include "logger/ui/TfrmDataLogger.h"
#include "logger/ui/TfrmDataSelect.h"
#include "sim/firmware/BurnerProgram.h"
#include "symbols/BusDeviceList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTreeWidget>

using namespace ardulen;

namespace {

// The flame current and six switching signals of the burner control, every half second, one
// minute in view.
const QByteArray DlIni = "[DataLogger]\r\nAbtastrate=0\r\nBereich=2\r\nLineWidth=2\r\n"
                         "[KLD400]\r\nDatenAuswahlCount=8\r\n"
                         "Legend0=cFlammenstrom+\r\nVarname0=Z_Ion_dmueA\r\nDataTyp0=UChar\r\n"
                         "Gain0=0.1\r\nMax0=30\r\n"
                         "Legend1=cThermostat+\r\nVarname1=Th\r\nDataTyp1=Bit\r\n"
                         "Legend2=cSicherheitskette+\r\nVarname2=SK1\r\nDataTyp2=Bit\r\n"
                         "Legend3=cLuftventil+\r\nVarname3=maLV\r\nDataTyp3=Bit\r\n"
                         "Legend4=cZuendtrafo+\r\nVarname4=Zuend\r\nDataTyp4=Bit\r\n"
                         "Legend5=cGasventilV1+\r\nVarname5=V1ZG\r\nDataTyp5=Bit\r\n"
                         "Legend6=cFlamme+\r\nVarname6=Z_FL\r\nDataTyp6=Bit\r\n"
                         "Legend7=Programmschritt\r\nVarname7=S5Step\r\nDataTyp7=UChar\r\n";

// 2024-03-01 10:00:00, as the wall clock of the pictures.
constexpr WallMs Wall0 = 1'709'287'200'000;

} // namespace

bool loggerWindows(const QDir& out) {
    ShotRig shot(QStringLiteral("kld400"));
    if (!shot.ok())
        return false;
    const QDir dir(shot.dir());
    QFile ini(dir.filePath(QStringLiteral("DL.INI")));
    // A short write counts as a failure, so the dialog never reads a truncated file.
    if (!ini.open(QIODevice::WriteOnly) || ini.write(DlIni) != DlIni.size())
        return false;
    ini.close();
    SimRuntime& rt = shot.rt();

    // The burner runs its program on the device: a heat request starts it, and it ends a
    // while later and comes back.
    sim::BurnerProgram burner(shot.deviceMemory(), shot.firmware());
    burner.setSafetyChain(true);
    burner.setPreFlushInput(true);
    burner.setHeatRequest(true);
    burner.powerOn();
    // plant is declared after burner, so it is destroyed first, and its callback cannot run
    // against a destroyed burner.
    auto plant = rt.createTimer();
    plant->setInterval(100);
    plant->setCallback([&burner, &rt, start = rt.now()] {
        burner.step(100);
        const auto t = rt.now() - start;
        // Heat is requested outside the 26000–38000 window. For example, at t = 30000 it is false
        // and the burner shuts down, and at t = 40000 it is true again.
        burner.setHeatRequest(t < 26000 || t > 38000);
    });
    plant->start();

    DeviceTable table;
    DeviceTableRef view(table);
    // Slot 1 is used, and setEntryDevice below uses the same index.
    DeviceEntry& entry = table[1];
    entry.DisplayName = QStringLiteral("KLD400 VELDOR -Fw01");
    entry.TypeName = QStringLiteral("KLD400");
    entry.SymbolBase = shot.firmware().base;
    BusDeviceList busDevices;
    std::shared_ptr<TBusDevice> device = busDevices.Create(
        entry.DisplayName, dir.filePath(entry.SymbolBase + QStringLiteral(".syc")), &shot.ui());
    if (!device)
        return false;
    view.setEntryDevice(1, device.get());
    table.DeviceCount = 1;

    // The current default locale is kept so it can be restored after the windows close.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DataLoggerRegistry registry;
    bool ok = true;
    {
        TfrmDataSelect select(dir.filePath(QStringLiteral("DL.INI")), QStringLiteral("DEU"), view,
                              shot.ui());
        select.resize(560, 360);
        select.show();
        // Selects the tree's second top-level item, so the shot shows a selection.
        select.deviceList().setCurrentItem(select.deviceList().topLevelItem(1));
        ok = SaveShot(select, out, QStringLiteral("logger-select-de.png")) && ok;
    }
    {
        DataLoggerContext context{shot.host(),
                                  view,
                                  registry,
                                  dir.filePath(QStringLiteral("DL.INI")),
                                  dir.filePath(QStringLiteral("DL.tmp")),
                                  QStringLiteral("DEU"),
                                  [&rt, start = rt.now()] { return Wall0 + (rt.now() - start); },
                                  [] { return std::optional<int>(40); },
                                  {}};
        TfrmDataLogger window(DataLoggerWindowContext{context, {}});
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(1000, 600);
        window.show();
        // start's result is folded in, but recording and saving continue either way.
        ok = window.start() && ok;
        // Lets 50000 of virtual time pass, which covers the heat-request gap, before the first
        // grab.
        rt.runFor(50000);
        Translator translator;
        for (auto [lang, name] : {std::pair{1, "de"}, std::pair{2, "en"}}) {
            translator.apply(lang);
            // Delivers the queued LanguageChange events now, so widgets retranslate before the
            // pass and redraw.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            rt.runFor(600); // a pass and a redraw in the new language
            ok = SaveShot(window, out, QStringLiteral("logger-recording-%1.png").arg(name)) && ok;
        }
        translator.apply(1);
        // Recording stops before the window leaves the block and is destroyed.
        window.stop();
    }
    QLocale::setDefault(before);
    return ok;
}
