#pragma once

#include "ebuslink/EBusSymbols.h"

#include <cstdint>
#include <span>

namespace ardulen {

// The eBus telegram CRC of logical bytes (QQ ZZ PB SB NN data, or NN data of an answer), taken
// over their escaped form as they go on the wire.
inline std::uint8_t eBusCrc(std::span<const std::uint8_t> logical) {
    return ebuslink::crcOfLogical(logical);
}

// The check byte the memory service puts in front of its payload: the same shift-in check as
// the telegram CRC, with the constant 0x5C.
inline std::uint8_t eBusPayloadCheck(std::span<const std::uint8_t> payload) {
    return ebuslink::shiftInCheck(payload, 0x5C);
}

} // namespace ardulen
