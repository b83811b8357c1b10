/*
 * Grabs the special-access window after it has read its default range from the simulated device.
 * The bus device is built from the firmware's .syc symbol file in the rig's directory, and it gets
 * the entry's target address. The window reads through the rig's host until the core is no longer
 * busy. The listing is then scrolled to its start and saved once per language before German is
 * restored.
 */
#include "EpxShots.h"

#include "ShotRig.h"
#include "app/ui/Translator.h"
#include "identify/DeviceTable.h"
#include "params/EpxCore.h"
#include "params/ui/TfrmEPXFile.h"
#include "symbols/BusDeviceList.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTextCursor>

using namespace ardulen;

bool specialAccessWindow(const QDir& out) {
    ShotRig shot(QStringLiteral("eeprom"));
    if (!shot.ok())
        return false;
    const sim::Firmware& fw = shot.firmware();
    const QDir dir(shot.dir());
    UserInterface& ui = shot.ui();
    SimRuntime& rt = shot.rt();
    ProtocolHost& host = shot.host();

    BusDeviceList busDevices;
    DeviceEntry entry;
    entry.DisplayName = QStringLiteral("KLD400 VELDOR -Fw04");
    entry.SymbolBase = fw.base;
    entry.TargetAddress = 0x24;
    std::shared_ptr<TBusDevice> device =
        busDevices.Create(entry.DisplayName, dir.filePath(fw.base + QStringLiteral(".syc")), &ui);
    // Create gives a null pointer when the symbol file cannot be used; no window is built then.
    if (!device)
        return false;
    // Create is given only the name and symbol file, so the address is copied over from the entry
    // here.
    device->Address.target = entry.TargetAddress;

    bool ok = true;
    {
        TfrmEPXFile window(EpxWindowContext{host, busDevices, dir.path()}, entry, device);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(760, 600);
        window.show();
        window.core().Read(); // 0..511, the default range
        // This replaces ok rather than combining with it; it is false if the read has not finished
        // at the 60000 limit.
        ok = rt.runUntil([&] { return !window.core().busy(); }, 60000);
        window.listingEdit().moveCursor(QTextCursor::Start); // the named failsafe bytes
        Translator translator;
        for (auto [lang, name] : {std::pair{1, "de"}, std::pair{2, "en"}}) {
            translator.apply(lang);
            // SaveShot comes before && so the English picture is still taken when the German one
            // failed.
            ok = SaveShot(window, out, QStringLiteral("special-access-%1.png").arg(name)) && ok;
        }
        translator.apply(1);
    }
    return ok;
}
