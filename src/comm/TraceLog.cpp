/*
 * Formats bytes as upper-case hex text for trace lines.
 */
#include "TraceLog.h"

namespace ardulen {

QString HexBytes(std::span<const std::uint8_t> bytes) {
    static const char Digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()) * 3);
    for (std::uint8_t b : bytes) {
        // High nibble first: 0x5A gives "5A ", and the trailing blank stays.
        out += QLatin1Char(Digits[b >> 4]);
        out += QLatin1Char(Digits[b & 0x0F]);
        out += QLatin1Char(' ');
    }
    return out;
}

} // namespace ardulen
