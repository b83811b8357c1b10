/*
 * Shifts every bit, most significant first, through an 8-bit register, XORing 0x9B in whenever a
 * set top bit is pushed out. An empty span gives 0.
 */
#include "sim/core/TelegramCheck.h"

namespace ardulen::sim {

std::uint8_t telegramCheck(std::span<const std::uint8_t> bytes) {
    unsigned reg = 0;
    for (std::uint8_t b : bytes)
        for (int bit = 7; bit >= 0; --bit) {
            const bool out = reg & 0x80;
            reg = ((reg << 1) | ((b >> bit) & 1u)) & 0xFFu;
            if (out)
                reg ^= 0x9Bu;
        }
    return static_cast<std::uint8_t>(reg);
}

} // namespace ardulen::sim
