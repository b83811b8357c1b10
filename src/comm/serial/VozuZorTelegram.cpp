/*
 * Builds the pieces of a VozuZor telegram: a check byte computed bit by bit, appending it to a
 * prepared telegram, the area byte picked from a command letter and the address's high byte, and
 * the setup of an exchange that carries a raw telegram.
 */
#include "comm/serial/VozuZorTelegram.h"

#include <QChar>

namespace ardulen {

std::uint8_t CComCheck(std::span<const std::uint8_t> bytes) {
    std::uint8_t reg = 0;
    for (std::uint8_t byte : bytes) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool out = reg & 0x80;
            // Each input bit enters at the bottom as the old top bit leaves; the XOR with 0x9B
            // comes after the shift, and only when that top bit was 1.
            reg = static_cast<std::uint8_t>((reg << 1) | ((byte >> bit) & 1));
            if (out)
                reg ^= 0x9B;
        }
    }
    return reg;
}

std::uint8_t CComCheck(const QByteArray& bytes) {
    return CComCheck(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size())));
}

void Checksum(QByteArray& telegram) {
    telegram.append(static_cast<char>(CComCheck(telegram)));
}

std::optional<std::uint8_t> CComArea(char cmd, std::uint16_t addr) {
    // Only the high byte counts: addr 0x0134 is page 1, so 'R' or 'w' gives 0x81.
    const auto page = static_cast<std::uint8_t>(addr >> 8);
    switch (QChar::toUpper(static_cast<char32_t>(static_cast<unsigned char>(cmd)))) {
    case 'R':
    case 'W':
        return static_cast<std::uint8_t>(0x80 + page);
    case 'X':
    case 'Y':
        return static_cast<std::uint8_t>(0x90 + page);
    case 'D':
    case 'S':
        return 0xFF;
    case 'G':
    case 'P':
        return 0xFE;
    case 'C':
        return 0xA0;
    default:
        return std::nullopt;
    }
}

void InitRaw(TXChgBytes_CCom& x, QObject* window) {
    x.NotifyWindow = window;
    x.IsRaw = true;
    x.RawMode = 9;
    x.Add('R', 0);
}

} // namespace ardulen
