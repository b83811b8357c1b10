#pragma once

#include <cstdint>
#include <span>

namespace ardulen::sim {

// The check byte a telegram device computes over what it received: bits shifted in most
// significant first, feedback 0x9B, starting at 0.
std::uint8_t telegramCheck(std::span<const std::uint8_t> bytes);

} // namespace ardulen::sim
