#pragma once

#include "params/ParamAreas.h"
#include "symbols/DataType.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace ardulen {

// One editable row of a page: a byte, or a 16-bit value high byte first (UInt) or low byte
// first (U2Byte). Its name is never empty and it never covers a byte past the area's
// checksum; the checksum byte is always a byte row.
struct ParamRowSpec {
    QString label;
    int address = 0; // EEPROM address in the primary copy
    DataType type = DataType::UChar;
    int maximum = 255; // the minimum is 0

    int cells() const { return type == DataType::UChar ? 1 : 2; }
    // " 0...255 ": the field's hint and the out-of-limits warning's start.
    QString rangeText() const;
    bool operator==(const ParamRowSpec&) const = default;
};

// Eight flag bits of one byte, shown as check boxes with a byte field beside them.
struct FlagGroupSpec {
    int address = 0;                 // EEPROM address of the flag byte in the primary copy
    QString byteLabel;               // "FS-Byte" or "NFS-Byte"
    std::array<QString, 8> captions; // "0.i " + bit name
};

// What a page shows for its area.
struct PageRows {
    std::vector<FlagGroupSpec> flags; // 0, 1 or 2 groups
    std::vector<ParamRowSpec> rows;
    int columns = 1;
    bool horizontalScroll = false;
    // Shown while building: NAME + ": Datentyp fehlerhaft".
    QStringList warnings;
};

// The rows of a page by the symbol-file rules, or by the map-file rules for ".MAP" symbols.
PageRows buildRows(const SymbolTables& symbols, const ParamArea& area, bool mapFile);

} // namespace ardulen
