/*
 * Loads the special-access window's own bus device from a symbol file the user picks, and names
 * that symbol file for a listing. LoadEpxDevice creates the device through the bus device list,
 * tells the user when the file is not valid, sets the bus addresses and remembers the chosen file
 * for the start directory.
 */
#include "EpxDevice.h"

#include "core/UserInterface.h"
#include "identify/DeviceTable.h"
#include "params/EEPromSymbolFile.h"
#include "params/EpxTexts.h"
#include "symbols/BusDeviceList.h"

#include <QFileInfo>

namespace ardulen {

std::shared_ptr<TBusDevice> LoadEpxDevice(UserInterface& ui, BusDeviceList& busDevices,
                                          const QString& startDirectory, const DeviceEntry& entry) {
    const auto file = ChooseEEPromSymbolFile(ui, startDirectory, entry.SymbolBase,
                                             SymbolFileAsker::SpecialAccess);
    if (!file)
        return nullptr;
    QString error;
    std::shared_ptr<TBusDevice> device =
        busDevices.Create(QStringLiteral("Entwicklung"), *file, &ui, &error);
    if (!device || !device->Loaded) {
        ui.showMessage(error.isEmpty() ? QFileInfo(*file).fileName() + EpxTexts::tr(":Not valid")
                                       : error);
        return nullptr;
    }
    // An entry whose source and target are both 0 counts as having no address, so the device gets
    // source 3 and target 8 instead.
    const bool noEntry = entry.SourceAddress == 0 && entry.TargetAddress == 0;
    device->Address.source = noEntry ? 3 : entry.SourceAddress;
    device->Address.target = noEntry ? 8 : entry.TargetAddress;
    RememberEEPromSymbolFile(startDirectory, *file);
    return device;
}

QString ListingSymbolName(const TBusDevice* device) {
    if (!device || !device->Loaded)
        return QStringLiteral("??.syc");
    const QString name = QFileInfo(device->GivenName).fileName();
    return name.isEmpty() ? QStringLiteral("??.syc") : name;
}

} // namespace ardulen
