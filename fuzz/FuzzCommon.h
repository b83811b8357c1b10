#pragma once

#include "symbols/ArrayExpansion.h"
#include "symbols/Symbs.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace ardulen::fuzz {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// What a device does with the lists after reading: arrays, sorting and lookups.
inline void exercise(SymbolTables& t) {
    QString error;
    expandArrays(t, nullptr, &error);
    for (TSymbsColl* l : {&t.Ram, &t.Bit, &t.Sfr, &t.Const, &t.Xram}) {
        l->Sort(QLatin1Char('N'));
        // Every name is found, also spelt in other case whenever the comparison says equal.
        for (int i = 0; i < l->Count(); ++i) {
            const QString& name = l->at(i).Name;
            if (l->IndexOf(name) < 0)
                std::abort();
            const QString upper = name.toUpper();
            if (upper.compare(name, Qt::CaseInsensitive) == 0 && l->IndexOf(upper) < 0)
                std::abort();
        }
        if (l->Count() > 0) {
            const TSymbs& s = l->at(l->Count() / 2);
            (void)l->NameOf(s.Value);
            (void)l->EepromNameOf(s.Value);
        }
        l->ToggleSort();
        (void)l->ToStrings();
    }
}

} // namespace ardulen::fuzz
