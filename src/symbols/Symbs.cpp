#include "Symbs.h"

#include <algorithm>

namespace ardulen {

std::size_t CaseInsensitiveHash::operator()(const QString& s) const noexcept {
    std::size_t h = 1469598103934665603ull;
    for (const QChar c : s) {
        char16_t u = c.unicode();
        if (u < 128) {
            if (u >= 'a' && u <= 'z')
                u = static_cast<char16_t>(u - 32);
        } else {
            u = QChar::toUpper(u);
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
    // Appending cannot change an earlier first match, so a built name index stays valid.
    if (m_nameIndexValid)
        m_byName.emplace(m_items.back().Name, Count() - 1);
    m_valueIndexValid = false;
}

void TSymbsColl::Clear() {
    m_items.clear();
    m_byName.clear();
    invalidate();
}

void TSymbsColl::buildNameIndex() const {
    m_byName.clear();
    m_byName.reserve(m_items.size());
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_byName.emplace(m_items[i].Name, static_cast<int>(i));
    m_nameIndexValid = true;
}

void TSymbsColl::buildValueIndex() const {
    m_firstByValue.clear();
    m_firstEepromByValue.clear();
    m_firstByLowByte.assign(256, -1);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const TSymbs& s = m_items[i];
        const int idx = static_cast<int>(i);
        if (s.Name.startsWith(QLatin1String("EEA"), Qt::CaseInsensitive))
            m_firstEepromByValue.emplace(s.Value, idx);
        if (s.Name.compare(QLatin1String("IRAEPKANF"), Qt::CaseInsensitive) == 0)
            continue;
        m_firstByValue.emplace(s.Value, idx);
        int& low = m_firstByLowByte[s.Value & 0xFF];
        if (low < 0)
            low = idx;
    }
    m_valueIndexValid = true;
}

int TSymbsColl::IndexOf(const QString& name) const {
    if (!m_nameIndexValid)
        buildNameIndex();
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? -1 : m_items[static_cast<std::size_t>(it->second)].Value;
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

void TSymbsColl::Sort(QChar order) {
    if (order == QLatin1Char('A')) {
        m_order = QLatin1Char('A');
        std::stable_sort(m_items.begin(), m_items.end(),
                         [](const TSymbs& a, const TSymbs& b) { return a.Value < b.Value; });
    } else {
        m_order = QLatin1Char('N');
        std::stable_sort(m_items.begin(), m_items.end(), [](const TSymbs& a, const TSymbs& b) {
            return QStringView(a.Name).compare(QStringView(b.Name)) < 0;
        });
    }
    invalidate();
}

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

TSymbsColl& SymbolTables::ensureCC() {
    if (!CC)
        CC = std::make_unique<TSymbsColl>(QLatin1Char('H'), QStringLiteral("Liste der CC-Codes"));
    return *CC;
}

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

int SymbolTables::totalCount() const {
    return Ram.Count() + Bit.Count() + Sfr.Count() + Const.Count() + Xram.Count() +
           (CC ? CC->Count() : 0);
}

} // namespace ardulen
