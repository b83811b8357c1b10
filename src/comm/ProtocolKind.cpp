/*
 * Converts between protocol kinds and their display names, matching names without regard to case.
 */
#include "ProtocolKind.h"

namespace ardulen {

QString protocolName(ProtocolKind kind) {
    switch (kind) {
    case ProtocolKind::SCom:
        return QStringLiteral("SCom");
    case ProtocolKind::CCom:
        return QStringLiteral("CCom");
    case ProtocolKind::EBus:
        return QStringLiteral("eBus");
    case ProtocolKind::None:
        break;
    }
    return {};
}

ProtocolKind protocolKindOf(const QString& text) {
    // None is not tried, so only the three names match; "EBUS" and "ebus" both give EBus.
    for (ProtocolKind k : {ProtocolKind::SCom, ProtocolKind::CCom, ProtocolKind::EBus})
        if (text.compare(protocolName(k), Qt::CaseInsensitive) == 0)
            return k;
    return ProtocolKind::None;
}

} // namespace ardulen
