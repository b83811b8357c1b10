#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ardulen {

// One firmware symbol: a linker name and its address, bit number or constant.
struct TSymbs {
    QString Name;
    std::uint16_t Value = 0;
};

// Hash and equality that ignore letter case, so name lookups need no upper-cased copies.
struct CaseInsensitiveHash {
    std::size_t operator()(const QString& s) const noexcept;
};
struct CaseInsensitiveEqual {
    bool operator()(const QString& a, const QString& b) const noexcept {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    }
};

// A list of symbols in list order, with hash indexes beside it so that lookups by name or
// value cost O(1) even for maps with hundreds of thousands of names. Results are those of
// a front-to-back search: the first symbol in the current order wins.
class TSymbsColl {
public:
    TSymbsColl(QChar letter, QString title);

    QChar Letter() const { return m_letter; }
    const QString& Title() const { return m_title; }
    QChar SortOrder() const { return m_order; }

    void Add(QString name, std::uint16_t value);
    void Clear();
    int Count() const { return static_cast<int>(m_items.size()); }
    const TSymbs& at(int i) const { return m_items[static_cast<std::size_t>(i)]; }
    const std::vector<TSymbs>& items() const { return m_items; }
    void reserve(std::size_t n) { m_items.reserve(n); }

    // Value of the first symbol of that name (case ignored); 0 when absent.
    std::uint16_t Lookup(const QString& name) const;
    // Value, or -1 when absent, so that a symbol of value 0 can be told from none.
    int IndexOf(const QString& name) const;
    bool contains(const QString& name) const { return IndexOf(name) >= 0; }
    // First symbol whose value, or whose value's low byte, equals `value`; a symbol named
    // IRAEPKANF never answers. Empty when none.
    QString NameOf(std::uint16_t value) const;
    // First symbol of that value whose name begins with "EEA"; empty when none.
    QString EepromNameOf(std::uint16_t value) const;

    // 'A' sorts by value, any other letter by name (ordinal); both keep equal keys in order.
    void Sort(QChar order);
    void ToggleSort();
    // "name/value" lines.
    QStringList ToStrings() const;

private:
    void invalidate();
    void buildNameIndex() const;
    void buildValueIndex() const;

    QChar m_letter;
    QString m_title;
    QChar m_order = QLatin1Char('N');
    std::vector<TSymbs> m_items;

    // Open addressing over item positions: no allocation per symbol, so indexing a map of
    // hundreds of thousands of names stays cheap.
    int findName(const QString& name) const;
    void insertName(int item) const;
    mutable bool m_nameIndexValid = false;
    mutable std::vector<std::int32_t> m_slots;   // item position, -1 = empty
    mutable std::vector<std::uint32_t> m_hashes; // per item
    mutable bool m_valueIndexValid = false;
    mutable std::unordered_map<std::uint16_t, int> m_firstByValue;
    mutable std::vector<int> m_firstByLowByte; // 256 entries, -1 = none
    mutable std::unordered_map<std::uint16_t, int> m_firstEepromByValue;
};

// The six lists of one firmware, in the order the compiled list fills them.
struct SymbolTables {
    TSymbsColl Ram{QLatin1Char('I'), QStringLiteral("Liste der RAM-Daten")};
    TSymbsColl Bit{QLatin1Char('B'), QStringLiteral("Bit-Liste")};
    TSymbsColl Sfr{QLatin1Char('D'), QStringLiteral("SFR-Liste")};
    TSymbsColl Const{QLatin1Char('C'), QStringLiteral("Liste der Konstanten")};
    TSymbsColl Xram{QLatin1Char('X'), QStringLiteral("Liste der XRAM-Daten")};
    std::unique_ptr<TSymbsColl> CC; // only the 8051 map creates it

    TSymbsColl& ensureCC();
    // The five fixed lists in file order: RAM, bit, SFR, constant, XRAM.
    TSymbsColl* fileList(int index);
    int totalCount() const;
};

} // namespace ardulen
