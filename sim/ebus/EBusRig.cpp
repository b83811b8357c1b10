/*
 * Builds the bus with its SYN generator and one device, and attaches a PC end whose heard bytes go
 * to whatever callback is currently set.
 */
#include "EBusRig.h"

namespace ardulen::sim {

EBusRig::EBusRig(SimRuntime& rt, DeviceMemory memory, std::uint8_t deviceMaster)
    : m_mem(std::move(memory)), m_bus(rt), m_device(m_bus, m_mem, deviceMaster) {
    m_pcId = m_bus.attach([this](std::uint8_t b) {
        if (m_pcReceive)
            m_pcReceive(b);
    });
    m_bus.setSynGenerator(true, 40);
}

EBusRig::~EBusRig() {
    m_bus.detach(m_pcId);
}

void EBusRig::pcWrite(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t b : bytes)
        m_bus.write(m_pcId, b);
}

} // namespace ardulen::sim
