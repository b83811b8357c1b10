#pragma once

#include "symbols/Symbs.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ardulen::test {

// Lines "LIST NAME VALUE": LIST is C (constants), I (RAM), X (XRAM) or B (bits); VALUE is
// decimal or 0x-hexadecimal.
using Lines = std::vector<const char*>;

inline Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline SymbolTables symbolsOf(const Lines& lines) {
    SymbolTables t;
    for (const char* line : lines) {
        const QStringList f = QString::fromLatin1(line).split(QLatin1Char(' '));
        bool ok = false;
        const auto value = static_cast<std::uint16_t>(f.value(2).toUInt(&ok, 0));
        Q_ASSERT(ok && f.size() == 3);
        TSymbsColl* list = &t.Bit;
        if (f[0] == QLatin1String("C"))
            list = &t.Const;
        else if (f[0] == QLatin1String("I"))
            list = &t.Ram;
        else if (f[0] == QLatin1String("X"))
            list = &t.Xram;
        list->Add(f[1], value);
    }
    return t;
}

} // namespace ardulen::test
