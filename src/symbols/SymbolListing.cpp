/*
 * Flattens a device's symbol lists into text lines of list letter, name and decimal value; a
 * device without a CC list simply yields no H lines.
 */
#include "SymbolListing.h"

#include "symbols/BusDevice.h"

namespace ardulen {

QStringList listSymbols(const TBusDevice& device) {
    QStringList out;
    const SymbolTables& t = device.Symbols;
    const TSymbsColl* lists[] = {&t.Ram, &t.Bit, &t.Sfr, &t.Const, &t.Xram, t.CC.get()};
    for (const TSymbsColl* list : lists) {
        if (!list)
            continue;
        const QString letter = QString(list->Letter()) + QLatin1Char(' ');
        for (const TSymbs& s : list->items())
            out << letter + s.Name + QLatin1Char(' ') + QString::number(s.Value);
    }
    return out;
}

} // namespace ardulen
