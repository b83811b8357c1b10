#include "EpxDevice.h"

#include "core/IniFile.h"
#include "core/UserInterface.h"
#include "identify/DeviceTable.h"
#include "params/EpxTexts.h"
#include "symbols/BusDeviceList.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace ardulen {

namespace {

const QString Section = QStringLiteral("Entwicklung");
const QString Key = QStringLiteral("M51");

QString iniPath(const QString& startDirectory) {
    return QDir(startDirectory).filePath(QStringLiteral("Vyr.ini"));
}

std::optional<QString> chooseSymbolFile(UserInterface& ui, const QString& startDirectory,
                                        const QString& symbolBase) {
    const QDir dir(startDirectory);
    if (!symbolBase.isEmpty()) {
        const QString own = symbolBase + QStringLiteral(".syc");
        if (QFileInfo(dir.filePath(own)).isFile() &&
            ui.askYesNo(EpxTexts::tr("Lade ") + own + EpxTexts::tr(" aus Arbeitsverzeichnis?")) ==
                Answer::Yes)
            return dir.filePath(own);
    }
    IniFile ini;
    ini.load(iniPath(startDirectory));
    const QString last = ini.readString(Section, Key, QString());
    if (!last.isEmpty() && ui.askYesNo(EpxTexts::tr("Lade ") + last) == Answer::Yes)
        return dir.filePath(last); // an absolute value stays as it is
    const auto chosen =
        ui.chooseOpenFile(EpxTexts::tr("M51 laden"),
                          QStringLiteral("M51 files (*.M51;*.SYC;*.MAP)|*.M51;*.SYC;*.MAP;"),
                          QStringLiteral("*.M51;*.syc;*.MAP"));
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    if (!QFileInfo(dir.filePath(*chosen)).isFile()) {
        ui.showInformation(EpxTexts::tr("File \"%1\" not exists!").arg(*chosen));
        return std::nullopt;
    }
    return dir.filePath(*chosen);
}

void remember(const QString& startDirectory, const QString& file) {
    const QString upper = QFileInfo(file).fileName().toUpper();
    if (!upper.contains(QLatin1String(".SYC")) && !upper.contains(QLatin1String(".M51")) &&
        !upper.contains(QLatin1String(".MAP")))
        return;
    IniFile ini;
    // Without Vyr.ini the program writes no settings at all.
    if (!ini.load(iniPath(startDirectory)))
        return;
    const QDir dir(startDirectory);
    const QString relative = dir.relativeFilePath(file);
    ini.writeString(Section, Key, relative.startsWith(QLatin1String("..")) ? file : relative);
    ini.save();
}

} // namespace

std::shared_ptr<TBusDevice> LoadEpxDevice(UserInterface& ui, BusDeviceList& busDevices,
                                          const QString& startDirectory, const DeviceEntry& entry) {
    const auto file = chooseSymbolFile(ui, startDirectory, entry.SymbolBase);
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
    const bool noEntry = entry.SourceAddress == 0 && entry.TargetAddress == 0;
    device->Address.source = noEntry ? 3 : entry.SourceAddress;
    device->Address.target = noEntry ? 8 : entry.TargetAddress;
    remember(startDirectory, *file);
    return device;
}

QString ListingSymbolName(const TBusDevice* device) {
    if (!device || !device->Loaded)
        return QStringLiteral("??.syc");
    const QString name = QFileInfo(device->GivenName).fileName();
    return name.isEmpty() ? QStringLiteral("??.syc") : name;
}

} // namespace ardulen
