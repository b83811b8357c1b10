#pragma once

#include <cstdint>

namespace ardulen {

// The eBus address record of a bus device; exchange items point at it to name their device.
struct EBusAddress {
    std::uint8_t spare = 0;
    std::uint8_t source = 3; // master address
    std::uint8_t target = 8; // slave address
};

} // namespace ardulen
