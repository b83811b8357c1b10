/*
 * Takes the EEPROM window's FS-page pictures with a broken checksum. The rig's prepare callback
 * flips bits in the stored checksum byte before the line opens. The window then reads the FS page
 * through the rig's host while virtual time runs until it is idle, and it is grabbed once per
 * language.
 */
#include "EEPromShots.h"

#include "ShotRig.h"
#include "app/ui/Translator.h"
#include "identify/DeviceTable.h"
#include "params/ui/TfrmEEpromDyn.h"
#include "symbols/BusDeviceList.h"

#include <QDir>

using namespace ardulen;

bool eepromWindow(const QDir& out) {
    ShotRig shot(QStringLiteral("eeprom"), [](sim::DeviceMemory& memory, const sim::Firmware& fw) {
        // If the firmware has no such symbol, the memory stays as loaded and the read shows a good
        // checksum.
        if (const auto crc = fw.address(QStringLiteral("EEA_CONST_CRC")))
            memory.eeprom[*crc] ^= 0x21; // the stored checksum no longer fits
    });
    if (!shot.ok())
        return false;
    BusDeviceList busDevices;
    DeviceTable table;
    table[table.addDevice()].SymbolBase = shot.firmware().base;
    bool ok = true;
    TfrmEEpromDyn window(EEPromContext{shot.host(), busDevices, table, shot.dir(), {}, {}});
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(760, 600);
    window.show();
    window.core().BtnReadClick(ParamPage::FS);
    // This replaces ok rather than combining with it; it is false if the page is still busy at the
    // 60000 limit.
    ok = shot.rt().runUntil([&] { return !window.core().busy(ParamPage::FS); }, 60000);
    Translator translator;
    for (auto [lang, name] : {std::pair{1, "de"}, std::pair{2, "en"}}) {
        translator.apply(lang);
        // SaveShot comes before && so every language is saved even after an earlier failure.
        ok = SaveShot(window, out, QStringLiteral("eeprom-fs-crc-%1.png").arg(name)) && ok;
    }
    translator.apply(1);
    window.core().FormClose();
    return ok;
}
