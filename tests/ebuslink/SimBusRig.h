#pragma once

#include "sim/DeviceMemory.h"
#include "sim/ebus/EBusBus.h"
#include "sim/ebus/EBusDevice.h"
#include "sim/ebus/SimEBusDriver.h"
#include "sim/runtime/SimRuntime.h"

#include <cstdint>
#include <vector>

namespace ardulen::test {

// The link layer on the simulated bus with a SYN generator every 40 ms and a controller at
// slave 8 (master 3), written from its own side; `connect` opens the PC's adapter.
struct SimBusRig {
    SimRuntime rt;
    sim::EBusBus bus{rt};
    sim::DeviceMemory memory;
    sim::EBusDevice device{bus, memory, 0x03};
    sim::SimEBusDriver pc{rt, bus};
    std::uint32_t handle = 0;

    void connect() {
        bus.setSynGenerator(true, 40);
        pc.connectAdapter(1);
        handle = pc.allocHandle(0xFF);
    }
    bool identify(std::vector<std::uint8_t>& answer) {
        return pc.sendMasterToSlave(handle, 0x08, 0x07, 0x04, {}, answer);
    }
};

} // namespace ardulen::test
