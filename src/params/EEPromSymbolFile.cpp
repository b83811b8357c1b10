/*
 * Finds the symbol file for the EEPROM and special-access windows and remembers it in the
 * [Entwicklung] M51 entry of Vyr.ini in the start directory. ChooseEEPromSymbolFile asks in a
 * fixed order: the device's own .syc file, then the remembered one, then an open dialog; a refusal
 * moves on to the next source. RememberEEPromSymbolFile writes the name back, relative when it
 * lies inside the start directory, so the two functions exchange names through Vyr.ini.
 */
#include "params/EEPromSymbolFile.h"

#include "core/IniFile.h"
#include "core/UserInterface.h"
#include "params/EEPromTexts.h"

#include <QDir>
#include <QFileInfo>

namespace ardulen {

namespace {

const QString Section = QStringLiteral("Entwicklung");
const QString Key = QStringLiteral("M51");

QString iniPath(const QString& startDirectory) {
    return QDir(startDirectory).filePath(QStringLiteral("Vyr.ini"));
}

// A name from Vyr.ini or the dialog, relative names taken in the working directory.
QString resolved(const QString& startDirectory, const QString& file) {
    // An absolute name comes back unchanged; a relative one is joined onto startDirectory.
    return QDir(startDirectory).filePath(file);
}

} // namespace

QString LastEEPromSymbolFile(const QString& startDirectory) {
    IniFile ini;
    if (!ini.load(iniPath(startDirectory)))
        return {};
    // A missing Vyr.ini or key gives the empty string, which the chooser treats as no last file.
    return ini.readString(Section, Key, QString()).trimmed();
}

bool RememberEEPromSymbolFile(const QString& startDirectory, const QString& file) {
    const QString upper = file.toUpper();
    // The test upper-cases the name and looks for the extension anywhere in it.
    if (!upper.contains(QLatin1String(".SYC")) && !upper.contains(QLatin1String(".M51")) &&
        !upper.contains(QLatin1String(".MAP")))
        return false;
    // Only an existing settings file is changed; a new one would look like a first start.
    IniFile ini;
    if (!ini.load(iniPath(startDirectory)))
        return false;
    // Example: start C:/w and file C:/w/sym/a.syc keep "sym/a.syc"; file C:/x/a.syc gives
    // "../x/a.syc", so the absolute name is kept.
    const QString relative = QDir(startDirectory).relativeFilePath(file);
    const QString kept = relative.startsWith(QLatin1String("..")) ? file : relative;
    // An unchanged entry counts as success without saving.
    if (ini.readString(Section, Key, QString()) == kept)
        return true;
    ini.writeString(Section, Key, kept);
    return ini.save();
}

std::optional<QString> ChooseEEPromSymbolFile(UserInterface& ui, const QString& startDirectory,
                                              const QString& entrySymbolBase,
                                              SymbolFileAsker asker) {
    if (!entrySymbolBase.isEmpty()) {
        const QString own = QDir(startDirectory).filePath(entrySymbolBase + QStringLiteral(".syc"));
        // A "No" or a missing file falls through to the last remembered file.
        if (QFileInfo(own).isFile() &&
            ui.askYesNo(eeprom::loadFromWorkDir(entrySymbolBase)) == Answer::Yes)
            return own;
    }
    const QString last = LastEEPromSymbolFile(startDirectory);
    if (!last.isEmpty() && ui.askYesNo(eeprom::loadFile(last)) == Answer::Yes) {
        const QString file = resolved(startDirectory, last);
        if (QFileInfo(file).isFile())
            return file;
        // A file moved away since: say so and let the user choose another.
        ui.showInformation(eeprom::notExists(last));
    }
    const bool special = asker == SymbolFileAsker::SpecialAccess;
    const auto chosen = ui.chooseOpenFile(
        eeprom::chooseTitle(),
        special ? QStringLiteral("M51 files (*.M51;*.SYC;*.MAP)|*.M51;*.SYC;*.MAP;")
                : eeprom::chooseFilter(),
        special ? QStringLiteral("*.M51;*.syc;*.MAP") : eeprom::chooseDefault());
    // A cancelled dialog and an empty choice both give no file.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    const QString file = resolved(startDirectory, *chosen);
    if (!QFileInfo(file).isFile()) {
        ui.showInformation(eeprom::notExists(*chosen));
        return std::nullopt;
    }
    return file;
}

} // namespace ardulen
