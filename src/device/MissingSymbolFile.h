#pragma once

#include <QString>

namespace ardulen {

class UserInterface;

// Explains to the user why a device window found no usable symbol file for `symbolBase` in
// `directory`: present but invalid, none at all, a special version, or which firmware the
// directory does have.
void ReportMissingSymbolFile(const QString& symbolBase, const QString& directory,
                             UserInterface& ui);

} // namespace ardulen
