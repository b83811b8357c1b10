#pragma once

#include "sim/DeviceMemory.h"
#include "sim/firmware/Firmware.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ardulen::sim {

// The firmware's side of the redundancy request: when the bus writes a request value into
// the XRAM byte em_ee_redund, the firmware copies the primary area of that request to its
// second place (the "copy" lines of the description) and clears em_ee_redund.
class RedundantCopies {
public:
    // Resolves the addresses now; keeps a reference to `mem` only.
    RedundantCopies(DeviceMemory& mem, const Firmware& fw);

    // To be called after every write from the bus; true when it was a request carried out.
    bool afterWrite(const MemoryWrite& w);

private:
    struct Request {
        std::uint8_t value;
        CopyRange range;
    };
    DeviceMemory& m_mem;
    std::optional<std::uint16_t> m_redund;
    std::vector<Request> m_requests;
};

} // namespace ardulen::sim
