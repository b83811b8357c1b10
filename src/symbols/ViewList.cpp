/*
 * Builds one read exchange that covers every cell of every page item. After the answer it hands
 * each answered cell to the items that end at that address, which then Show it. ValueOf reads back
 * the last shown value by symbol name.
 */
#include "ViewList.h"

#include "comm/XChgBytes.h"
#include "core/UserInterface.h"
#include "symbols/BusDevice.h"
#include "symbols/SymbolsTexts.h"

#include <set>
#include <tuple>

namespace ardulen {

void TViewList::BuildExchange(TXChgBytes* x) {
    if (!x) {
        qCWarning(symbolsTrace, "BuildExchange: no exchange to fill");
        return;
    }
    x->Clear();
    // (command, address, target): cells already in the exchange.
    std::set<std::tuple<char, int, int>> present;
    for (const auto& item : m_items) {
        // Items that fail to resolve are left out of the exchange.
        if (!item->Resolve(item->Device, true))
            continue;
        const EBusAddress* rec = item->Device ? &item->Device->Address : nullptr;
        const int target = rec ? rec->target : -1;
        // Each cell on its own, so that an item overlapping another item's first cell still
        // gets its remaining cells read.
        for (int a = item->Address; a <= item->LastAddress; ++a) {
            // Example: items at 10..11 and 11..12 for the same command and target add cells 10, 11
            // and 12 once each.
            if (!present.emplace(item->ReadCommand, a, target).second)
                continue;
            x->Add(item->ReadCommand, static_cast<std::uint16_t>(a), 0, rec);
        }
    }
    x->SetRange(0, 0);
}

void TViewList::Dispatch(const TXChgBytes& x, int i) {
    const TXChgByte* cell = x.at(i);
    if (m_items.empty() || !cell)
        return;
    const char cmd = cell->Cmd;
    // R and W cells carry addresses relative to Base; other commands use absolute addresses.
    const int b = (cmd == 'R' || cmd == 'W') ? Base : 0;
    const int addr = b + cell->Addr;
    for (const auto& item : m_items) {
        bool match;
        if (b != 0) {
            // Example: Base 0x100 and cell 0x05 give 0x105, which matches an item ending at 0x105
            // or at any address with low byte 0x05.
            match = (item->LastAddress & 0xFF) == (addr & 0xFF) || item->LastAddress == addr;
        } else {
            // Other commands need an exact address, a command equal to the item's read command or
            // space, and the same target unless the device or the cell data is missing.
            match = item->LastAddress == cell->Addr &&
                    (item->ReadCommand == cmd || item->Space == cmd) &&
                    (!item->Device || !cell->Data ||
                     item->Device->Address.target == cell->Data->target);
        }
        if (match)
            item->Show(x, i);
    }
}

// Case-insensitive search; the first match wins, and no match gives 0.
double TViewList::ValueOf(const QString& name) const {
    for (const auto& item : m_items)
        if (item->SymbolName.compare(name, Qt::CaseInsensitive) == 0)
            return item->Value;
    return 0;
}

} // namespace ardulen
