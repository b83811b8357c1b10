#pragma once

#include <QString>
#include <cstdint>

namespace ardulen {

// Which protocol an object or a setting means. Texts are converted once, where they are read.
enum class ProtocolKind : std::uint8_t { None, SCom, CCom, EBus };

// "SCom", "CCom", "eBus"; empty for None.
QString protocolName(ProtocolKind kind);
// Case-insensitive; None for any other text.
ProtocolKind protocolKindOf(const QString& text);

} // namespace ardulen
