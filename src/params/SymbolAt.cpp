/*
 * Builds exact-value name lookups from symbol lists and tests whether a named symbol exists.
 */
#include "params/SymbolAt.h"

namespace ardulen {

ValueNames::ValueNames(const TSymbsColl& list) {
    m_first.reserve(static_cast<std::size_t>(list.Count()));
    // try_emplace keeps the first symbol of each value and ignores later duplicates.
    for (const TSymbs& s : list.items())
        m_first.try_emplace(s.Value, s.Name);
}

QString ValueNames::at(std::uint16_t value) const {
    const auto it = m_first.find(value);
    return it == m_first.end() ? QString() : it->second;
}

std::optional<int> present(const TSymbsColl& list, const QString& name) {
    const std::uint16_t v = list.Lookup(name);
    if (v == 0)
        return std::nullopt;
    return v;
}

} // namespace ardulen
