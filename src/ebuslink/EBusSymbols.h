#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Byte-level facts of the eBus link: special symbols, escaping, the telegram CRC and the
// address classes. Header-only and free of Qt, so the adapter library, the program and the
// command line share one definition.
namespace ebuslink {

constexpr std::uint8_t Syn = 0xAA;
constexpr std::uint8_t Esc = 0xA9;
constexpr std::uint8_t Ack = 0x00;
constexpr std::uint8_t Nak = 0xFF;
constexpr std::uint8_t Broadcast = 0xFE;

// Shift-in check: per data bit, most significant first, shift the register left, put the bit
// in at the bottom, and XOR `poly` when a 1 fell out at the top. No bits are appended.
constexpr std::uint8_t shiftInStep(std::uint8_t reg, std::uint8_t byte, std::uint8_t poly) {
    for (int bit = 7; bit >= 0; --bit) {
        const bool out = reg & 0x80;
        reg = static_cast<std::uint8_t>((reg << 1) | ((byte >> bit) & 1));
        if (out)
            reg ^= poly;
    }
    return reg;
}

constexpr std::uint8_t shiftInCheck(std::span<const std::uint8_t> bytes, std::uint8_t poly) {
    std::uint8_t reg = 0;
    for (std::uint8_t b : bytes)
        reg = shiftInStep(reg, b, poly);
    return reg;
}

constexpr std::uint8_t CrcPoly = 0x9B;

// The telegram CRC. It runs over the bytes as they travel on the wire, escape pairs included.
constexpr std::uint8_t crcStep(std::uint8_t crc, std::uint8_t wireByte) {
    return shiftInStep(crc, wireByte, CrcPoly);
}

constexpr std::uint8_t crcOfWire(std::span<const std::uint8_t> wire) {
    return shiftInCheck(wire, CrcPoly);
}

// Appends `b` to `wire`, escaped when it is SYN or ESC.
inline void appendEscaped(std::vector<std::uint8_t>& wire, std::uint8_t b) {
    if (b == Esc) {
        wire.push_back(Esc);
        wire.push_back(0x00);
    } else if (b == Syn) {
        wire.push_back(Esc);
        wire.push_back(0x01);
    } else {
        wire.push_back(b);
    }
}

inline std::vector<std::uint8_t> escape(std::span<const std::uint8_t> logical) {
    std::vector<std::uint8_t> wire;
    wire.reserve(logical.size() + 4);
    for (std::uint8_t b : logical)
        appendEscaped(wire, b);
    return wire;
}

// The logical bytes of an escaped sequence; none when an escape is broken or a SYN appears.
inline std::optional<std::vector<std::uint8_t>> unescape(std::span<const std::uint8_t> wire) {
    std::vector<std::uint8_t> out;
    out.reserve(wire.size());
    for (std::size_t i = 0; i < wire.size(); ++i) {
        const std::uint8_t b = wire[i];
        if (b == Syn)
            return std::nullopt;
        if (b != Esc) {
            out.push_back(b);
            continue;
        }
        if (i + 1 >= wire.size() || wire[i + 1] > 0x01)
            return std::nullopt;
        out.push_back(wire[++i] == 0x00 ? Esc : Syn);
    }
    return out;
}

// The CRC of logical bytes as they will be sent: computed over their escaped form.
inline std::uint8_t crcOfLogical(std::span<const std::uint8_t> logical) {
    std::uint8_t crc = 0;
    for (std::uint8_t b : logical) {
        if (b == Esc) {
            crc = crcStep(crcStep(crc, Esc), 0x00);
        } else if (b == Syn) {
            crc = crcStep(crcStep(crc, Esc), 0x01);
        } else {
            crc = crcStep(crc, b);
        }
    }
    return crc;
}

// Both nibbles of a master address are one of 0, 1, 3, 7, F; the low nibble is its priority
// class, which decides the arbitration first.
constexpr bool isMasterNibble(std::uint8_t n) {
    return n == 0x0 || n == 0x1 || n == 0x3 || n == 0x7 || n == 0xF;
}
constexpr bool isMasterAddress(std::uint8_t a) {
    return isMasterNibble(a & 0x0F) && isMasterNibble(a >> 4);
}
constexpr std::uint8_t priorityClass(std::uint8_t master) {
    return master & 0x0F;
}
constexpr std::uint8_t slaveOf(std::uint8_t master) {
    return static_cast<std::uint8_t>(master + 5);
}
// Any address a telegram may be sent to.
constexpr bool isValidTarget(std::uint8_t a) {
    return a != Syn && a != Esc;
}

} // namespace ebuslink
