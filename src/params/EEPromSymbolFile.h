#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace ardulen {

class UserInterface;

// Which window asks: the special-access window offers no ".slw" files in its dialog.
enum class SymbolFileAsker : std::uint8_t { EEPromWindow, SpecialAccess };

// The symbol file the EEPROM and special-access windows load: the current device's own file
// in the working directory, the one used last (Vyr.ini [Entwicklung] M51), or one the user
// chooses. Every question goes through `ui`. None when the user chose nothing or a missing
// file.
std::optional<QString>
ChooseEEPromSymbolFile(UserInterface& ui, const QString& startDirectory,
                       const QString& entrySymbolBase,
                       SymbolFileAsker asker = SymbolFileAsker::EEPromWindow);

// The last symbol file, from Vyr.ini in `startDirectory`; empty when there is none.
QString LastEEPromSymbolFile(const QString& startDirectory);
// Keeps `file` as the last one when it is a ".SYC", ".M51" or ".MAP" file and Vyr.ini exists;
// a file inside the working directory is kept by its relative name.
bool RememberEEPromSymbolFile(const QString& startDirectory, const QString& file);

} // namespace ardulen
