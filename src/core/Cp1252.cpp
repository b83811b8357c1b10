/*
 * Converts between Windows-1252 bytes and QString one unit per byte. Bytes outside 0x80..0x9F map
 * straight to the same code point, and bytes inside it go through the table. The reverse direction
 * looks characters up in a map built once from that same table.
 */
#include "Cp1252.h"

#include <array>
#include <unordered_map>

namespace ardulen {

namespace {

// 0x80..0x9F; everything else is Latin-1.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Built on first call and then kept; it inverts the table so each listed code point gives back its
// byte 0x80 + index.
const std::unordered_map<char16_t, char>& reverseHigh() {
    static const auto map = [] {
        std::unordered_map<char16_t, char> m;
        for (std::size_t i = 0; i < High.size(); ++i)
            m.emplace(High[i], static_cast<char>(0x80 + i));
        return m;
    }();
    return map;
}

} // namespace

QString fromCp1252(const QByteArray& bytes) {
    QString out;
    out.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(High[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray toCp1252(const QString& text) {
    QByteArray out;
    out.resize(text.size());
    const auto& rev = reverseHigh();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // ASCII and 0xA0..0xFF are the same in both sets. Every other unit, including each half of
        // a surrogate pair, needs the map or becomes '?'.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out[i] = static_cast<char>(u);
        } else {
            auto it = rev.find(u);
            out[i] = it != rev.end() ? it->second : '?';
        }
    }
    return out;
}

} // namespace ardulen
