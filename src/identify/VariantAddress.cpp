/*
 * Looks up where a firmware keeps its variant bytes by loading its .syc symbol file into a
 * throwaway bus device and searching its symbol lists for EEA_VARIANTE; an empty name, a failed
 * load or a missing symbol all give BusScan::DefaultVariantAddress.
 */
#include "VariantAddress.h"

#include "identify/BusScan.h"
#include "symbols/BusDevice.h"

#include <QDir>

namespace ardulen {

int VariantAddressOf(const QString& symbolBase, const QString& directory) {
    if (symbolBase.isEmpty())
        return BusScan::DefaultVariantAddress;
    // A temporary device only for this look-up; it reports nothing to the user.
    BusDeviceContext ctx;
    ctx.programDir = directory;
    const QString file = QDir(directory).filePath(symbolBase + QStringLiteral(".syc"));
    const auto device = TBusDevice::Create(QStringLiteral("Test"), file, ctx);
    if (!device || !device->Loaded)
        return BusScan::DefaultVariantAddress;
    SymbolTables& t = device->Symbols;
    // The lists are searched in this order, and the first non-negative IndexOf result is returned
    // as it stands.
    for (const TSymbsColl* list : {&t.Const, &t.Ram, &t.Xram, &t.Sfr, &t.Bit}) {
        const int v = list->IndexOf(QStringLiteral("EEA_VARIANTE"));
        if (v >= 0)
            return v;
    }
    return BusScan::DefaultVariantAddress;
}

} // namespace ardulen
