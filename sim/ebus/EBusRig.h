#pragma once

#include "sim/DeviceMemory.h"
#include "sim/ebus/EBusBus.h"
#include "sim/ebus/EBusDevice.h"

#include <cstdint>
#include <functional>
#include <span>

namespace ardulen::sim {

// A simulated eBus with a SYN generator and one controller, and a raw PC end as a plain
// adapter sees the bus: what the PC writes goes on the bus, and every byte on the bus
// (the PC's own included) comes back. For the simulator on a terminal.
class EBusRig {
public:
    EBusRig(SimRuntime& rt, DeviceMemory memory, std::uint8_t deviceMaster = 0x03);
    ~EBusRig();
    EBusRig(const EBusRig&) = delete;
    EBusRig& operator=(const EBusRig&) = delete;

    EBusBus& bus() { return m_bus; }
    EBusDevice& device() { return m_device; }
    DeviceMemory& memory() { return m_mem; }

    void pcWrite(std::span<const std::uint8_t> bytes);
    void setPcReceive(std::function<void(std::uint8_t)> fn) { m_pcReceive = std::move(fn); }

private:
    DeviceMemory m_mem;
    EBusBus m_bus;
    EBusDevice m_device;
    int m_pcId = 0;
    std::function<void(std::uint8_t)> m_pcReceive;
};

} // namespace ardulen::sim
