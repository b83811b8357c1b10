#pragma once

#include <QString>

namespace ardulen {

// The EEPROM address of the variant bytes: the symbol EEA_VARIANTE of the firmware whose
// symbol file is `symbolBase` + ".syc" in `directory`, or 121 when that file does not load.
int VariantAddressOf(const QString& symbolBase, const QString& directory);

} // namespace ardulen
