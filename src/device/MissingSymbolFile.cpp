#include "MissingSymbolFile.h"

#include "core/UserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace ardulen {

namespace {

// The texts' context, spelled so that lupdate files them where the lookup finds them.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(ReportMissingSymbolFile)
};

const QString Extension = QStringLiteral(".syc");

// Characters 3-4 of a symbol file name: the firmware version.
std::optional<int> versionOf(const QString& name) {
    const QString digits = name.mid(2, 2);
    if (digits.size() != 2 || !digits[0].isDigit() || !digits[1].isDigit())
        return std::nullopt;
    return digits.toInt();
}

} // namespace

void ReportMissingSymbolFile(const QString& symbolBase, const QString& directory,
                             UserInterface& ui) {
    const QString tail = symbolBase.mid(4);
    QString name = symbolBase;
    if (!name.contains(Extension, Qt::CaseInsensitive))
        name += Extension;
    const QString noCommunication = Texts::tr("No communication to device!");

    const QDir dir(directory);
    if (QFileInfo(dir.filePath(name)).isFile()) {
        ui.showMessage(Texts::tr("The file ") + name + Texts::tr(" is not valid!") +
                       QLatin1Char('\n') + noCommunication);
        return;
    }
    // Filters match case-insensitively, as the Windows installations' ".SYC" files need.
    QStringList files = dir.entryList({QStringLiteral("*.syc")}, QDir::Files, QDir::Unsorted);
    if (files.isEmpty()) {
        ui.showMessage(Texts::tr("No Syc-files found!"));
        return;
    }
    ui.showMessage(Texts::tr("The file ") + name + Texts::tr(" is missing!") + QLatin1Char('\n') +
                   noCommunication);
    if (files.size() <= 5) {
        ui.showMessage(QString::number(files.size()) + Texts::tr(" Syc-files found!") +
                       QLatin1Char('\n') + Texts::tr("Special version!"));
        return;
    }
    // The tail is matched as text, never as a pattern: it comes from the device.
    std::sort(files.begin(), files.end());
    const QString wanted = tail + Extension;
    for (auto it = files.crbegin(); it != files.crend(); ++it) {
        if (!it->endsWith(wanted, Qt::CaseInsensitive))
            continue;
        const std::optional<int> latest = versionOf(*it);
        if (!latest)
            continue;
        ui.showMessage(Texts::tr("Latest Firmware found: Fw") + QString::number(*latest) +
                       QLatin1Char('\n') + Texts::tr("Firmware: Fw") + name.mid(2, 2) +
                       Texts::tr(" needed!"));
        return;
    }
}

} // namespace ardulen
