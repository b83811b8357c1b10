#pragma once

#include "symbols/Symbs.h"

#include <QString>
#include <memory>

namespace ardulen {

class ValueNames;

// The names listings give EEPROM addresses, from the firmware's symbols; every name is empty
// without symbols. A later rule overrides an earlier one.
class EpxAnnotator {
public:
    explicit EpxAnnotator(const SymbolTables* symbols);
    QString nameAt(int address) const;

    // The constants-list marker of the newer system-block layout.
    static const char* const NewLayoutMarker;

private:
    const SymbolTables* m_symbols;
    // Exact-address names of the constants and XRAM lists, built once (shared by copies).
    std::shared_ptr<const ValueNames> m_consts;
    std::shared_ptr<const ValueNames> m_xram;
};

// The special-access window's default range text, "0;" + n (n from EEA_PRUEF_CRC).
QString defaultRangeText(const SymbolTables* symbols);

} // namespace ardulen
