#pragma once

#include "symbols/Symbs.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace ardulen {

// Exact-value names of one list: the first symbol of each value in list order. EEPROM and
// XRAM addresses need the whole value to match; only RAM names accept a low-byte match
// (TSymbsColl::NameOf).
class ValueNames {
public:
    explicit ValueNames(const TSymbsColl& list);
    QString at(std::uint16_t value) const;

private:
    std::unordered_map<std::uint16_t, QString> m_first;
};

// The value of a symbol that exists by the firmware convention: a lookup other than 0.
std::optional<int> present(const TSymbsColl& list, const QString& name);

// (a + offset) mod 2^16: mirror addresses wrap, e.g. an XRAM mirror at 0xFC10.
inline std::uint16_t mirrorAddress(int eepromAddress, std::uint16_t offset) {
    return static_cast<std::uint16_t>((eepromAddress + offset) & 0xFFFF);
}
inline std::uint16_t offsetBetween(int mirror, int eepromFirst) {
    return static_cast<std::uint16_t>((mirror - eepromFirst) & 0xFFFF);
}

} // namespace ardulen
