/*
 * Keeps each symbol list as a vector in list order, with two lookup structures built lazily beside
 * it: an open-addressing name index and maps from value to item. A lookup builds its index on
 * first use after an invalidation. Add keeps a built name index current while it is at most half
 * full, and Sort or Clear invalidate both indexes because item positions change. Both indexes keep
 * the first item of each key, so answers match a front-to-back search in the current order.
 * SymbolTables owns the five fixed lists and creates the CC list on demand.
 */
#include "Symbs.h"

#include <algorithm>

namespace ardulen {

// Xors each case-folded UTF-16 unit into the running value, then multiplies; the ASCII branch
// folds A to Z by adding 32, so "Pump" and "PUMP" hash alike.
std::size_t CaseInsensitiveHash::operator()(const QString& s) const noexcept {
    std::size_t h = 1469598103934665603ull;
    for (const QChar c : s) {
        char16_t u = c.unicode();
        // Folded as QString::compare folds, so equal names always hash alike.
        if (u < 128) {
            if (u >= 'A' && u <= 'Z')
                u = static_cast<char16_t>(u + 32);
        } else {
            u = QChar::toCaseFolded(u);
        }
        h = (h ^ u) * 1099511628211ull;
    }
    return h;
}

TSymbsColl::TSymbsColl(QChar letter, QString title) : m_letter(letter), m_title(std::move(title)) {}

void TSymbsColl::invalidate() {
    m_nameIndexValid = false;
    m_valueIndexValid = false;
}

void TSymbsColl::Add(QString name, std::uint16_t value) {
    m_items.push_back(TSymbs{std::move(name), value});
    // Appending cannot change an earlier first match, so a built name index stays valid
    // while it has room.
    if (m_nameIndexValid) {
        // A build gives at least four slots per item, and Add keeps the index only while items
        // fill at most half the slots. E.g. 5 items build 32 slots, Adds keep it up to 16 items,
        // and the 17th (34 > 32) drops it for a rebuild with 128 slots.
        if (m_items.size() * 2 > m_slots.size())
            m_nameIndexValid = false;
        else
            insertName(Count() - 1);
    }
    // The value index is not updated in place; it is rebuilt on its next use.
    m_valueIndexValid = false;
}

void TSymbsColl::Clear() {
    m_items.clear();
    invalidate();
}

// Records the item's hash and puts the item in the first free slot of its probe chain, unless an
// equal name already holds a slot; the later duplicate is then reachable only through the vector.
void TSymbsColl::insertName(int item) const {
    const QString& name = m_items[static_cast<std::size_t>(item)].Name;
    const auto h = static_cast<std::uint32_t>(CaseInsensitiveHash()(name));
    // Grows the hash array when called from Add, where the appended item has no entry yet.
    if (m_hashes.size() <= static_cast<std::size_t>(item))
        m_hashes.resize(m_items.size());
    m_hashes[static_cast<std::size_t>(item)] = h;
    // The slot count is a power of two, so masking wraps the linear probe, and with load at most
    // one half an empty slot always ends the loop.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t pos = h & mask;; pos = (pos + 1) & mask) {
        const std::int32_t at = m_slots[pos];
        if (at < 0) {
            m_slots[pos] = item;
            return;
        }
        // The first of equal names keeps the slot.
        if (m_hashes[static_cast<std::size_t>(at)] == h &&
            CaseInsensitiveEqual()(m_items[static_cast<std::size_t>(at)].Name, name))
            return;
    }
}

void TSymbsColl::buildNameIndex() const {
    // Smallest power of two from 16 up that is at least four times the item count; an empty list
    // still gets 16 slots.
    std::size_t capacity = 16;
    while (capacity < m_items.size() * 4)
        capacity *= 2;
    m_slots.assign(capacity, -1);
    m_hashes.assign(m_items.size(), 0);
    m_nameIndexValid = true;
    // Inserting in list order lets the first of equal names claim the slot.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        insertName(static_cast<int>(i));
}

int TSymbsColl::findName(const QString& name) const {
    if (!m_nameIndexValid)
        buildNameIndex();
    const auto h = static_cast<std::uint32_t>(CaseInsensitiveHash()(name));
    const std::size_t mask = m_slots.size() - 1;
    // Comparing hashes first skips most string comparisons; reaching an empty slot means no name
    // in the list matches.
    for (std::size_t pos = h & mask;; pos = (pos + 1) & mask) {
        const std::int32_t at = m_slots[pos];
        if (at < 0)
            return -1;
        if (m_hashes[static_cast<std::size_t>(at)] == h &&
            CaseInsensitiveEqual()(m_items[static_cast<std::size_t>(at)].Name, name))
            return at;
    }
}

// One pass in list order; emplace never replaces an existing key, so each map keeps the first item
// per value.
void TSymbsColl::buildValueIndex() const {
    m_firstByValue.clear();
    m_firstEepromByValue.clear();
    m_firstByLowByte.assign(256, -1);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const TSymbs& s = m_items[i];
        const int idx = static_cast<int>(i);
        // EEA names enter the EEPROM map before the IRAEPKANF skip, so that skip affects only the
        // general maps.
        if (s.Name.startsWith(QLatin1String("EEA"), Qt::CaseInsensitive))
            m_firstEepromByValue.emplace(s.Value, idx);
        if (s.Name.compare(QLatin1String("IRAEPKANF"), Qt::CaseInsensitive) == 0)
            continue;
        m_firstByValue.emplace(s.Value, idx);
        // Every value, not only those up to 0xFF, is filed under its low byte here.
        int& low = m_firstByLowByte[s.Value & 0xFF];
        if (low < 0)
            low = idx;
    }
    m_valueIndexValid = true;
}

int TSymbsColl::IndexOf(const QString& name) const {
    const int at = findName(name);
    return at < 0 ? -1 : m_items[static_cast<std::size_t>(at)].Value;
}

std::uint16_t TSymbsColl::Lookup(const QString& name) const {
    const int v = IndexOf(name);
    return v < 0 ? 0 : static_cast<std::uint16_t>(v);
}

QString TSymbsColl::NameOf(std::uint16_t value) const {
    if (!m_valueIndexValid)
        buildValueIndex();
    int best = -1;
    if (const auto it = m_firstByValue.find(value); it != m_firstByValue.end())
        best = it->second;
    // Only values up to 0xFF also match by low byte, and the earlier item position wins. E.g. with
    // items [A=0x0134, B=0x0034], NameOf(0x34) finds B exactly and A by low byte, and returns A.
    if (value <= 0xFF) {
        const int low = m_firstByLowByte[value];
        if (low >= 0 && (best < 0 || low < best))
            best = low;
    }
    return best < 0 ? QString() : m_items[static_cast<std::size_t>(best)].Name;
}

QString TSymbsColl::EepromNameOf(std::uint16_t value) const {
    if (!m_valueIndexValid)
        buildValueIndex();
    const auto it = m_firstEepromByValue.find(value);
    return it == m_firstEepromByValue.end() ? QString()
                                            : m_items[static_cast<std::size_t>(it->second)].Name;
}

// Stable sorts keep the first of equal keys first, so lookups still answer with a well-defined
// item after sorting.
void TSymbsColl::Sort(QChar order) {
    if (order == QLatin1Char('A')) {
        m_order = QLatin1Char('A');
        std::stable_sort(m_items.begin(), m_items.end(),
                         [](const TSymbs& a, const TSymbs& b) { return a.Value < b.Value; });
    } else {
        m_order = QLatin1Char('N');
        // Ordinal: UTF-16 code units in order, inline rather than through QString::compare.
        std::stable_sort(m_items.begin(), m_items.end(), [](const TSymbs& a, const TSymbs& b) {
            const char16_t* x = reinterpret_cast<const char16_t*>(a.Name.constData());
            const char16_t* y = reinterpret_cast<const char16_t*>(b.Name.constData());
            return std::lexicographical_compare(x, x + a.Name.size(), y, y + b.Name.size());
        });
    }
    // Positions changed, so both indexes must be rebuilt before the next lookup.
    invalidate();
}

// From the default order 'N', the first toggle sorts by value.
void TSymbsColl::ToggleSort() {
    Sort(m_order == QLatin1Char('A') ? QLatin1Char('N') : QLatin1Char('A'));
}

QStringList TSymbsColl::ToStrings() const {
    QStringList out;
    out.reserve(Count());
    for (const TSymbs& s : m_items)
        out << s.Name + QLatin1Char('/') + QString::number(s.Value);
    return out;
}

// Creates the list once; later calls return the same object.
TSymbsColl& SymbolTables::ensureCC() {
    if (!CC)
        CC = std::make_unique<TSymbsColl>(QLatin1Char('H'), QStringLiteral("Liste der CC-Codes"));
    return *CC;
}

// Index 4, and any index outside 0 to 3 including negatives, gives the XRAM list.
TSymbsColl* SymbolTables::fileList(int index) {
    switch (index) {
    case 0:
        return &Ram;
    case 1:
        return &Bit;
    case 2:
        return &Sfr;
    case 3:
        return &Const;
    default:
        return &Xram;
    }
}

// The CC list counts only after ensureCC has created it.
int SymbolTables::totalCount() const {
    return Ram.Count() + Bit.Count() + Sfr.Count() + Const.Count() + Xram.Count() +
           (CC ? CC->Count() : 0);
}

} // namespace ardulen
