#pragma once

#include "sim/DeviceMemory.h"
#include "sim/core/BluetoothAdapter.h"
#include "sim/core/DemoImage.h"
#include "sim/core/FaultPlan.h"
#include "sim/core/SimLine.h"
#include "sim/core/Vira2Slave.h"
#include "sim/core/VozuZorSlave.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace ardulen {
class SimRuntime;
class SerialLine;
class PolledPort;
} // namespace ardulen

namespace ardulen::sim {

enum class WireProtocol { Vira2, VozuZor };

struct RigOptions {
    WireProtocol protocol = WireProtocol::Vira2;
    std::uint32_t baud = 9600;
    // The PC's adapter echoes what the PC sends. Serial only: a Bluetooth adapter answers with
    // its frames alone, so the PC must not wait for an echo there.
    bool echo = true;
    bool bluetooth = false;
    bool opticalHead = false;
    FaultPlan faults;
    Vira2Slave::Options vira2;
    VozuZorSlave::Options vozuzor;
};

// One simulated device with its line, and the adapter in front of it when Bluetooth is chosen.
// The PC end is either a port for the program's protocols (makeSerialLine / makePolledPort) or
// raw bytes (pcWrite / pcReceive) for the simulator on a terminal and for device tests.
class SimRig {
public:
    SimRig(SimRuntime& rt, RigOptions options, DeviceMemory memory = demoImage());
    ~SimRig();
    SimRig(const SimRig&) = delete;
    SimRig& operator=(const SimRig&) = delete;

    const RigOptions& options() const { return m_opt; }
    DeviceMemory& memory() { return m_mem; }
    SimLine& line() { return *m_line; }
    SimDevice& device() { return *m_device; }
    Vira2Slave* vira2() { return m_vira2; }
    VozuZorSlave* vozuzor() { return m_vozuzor; }
    BluetoothAdapter* adapter() { return m_adapter.get(); }

    // The firmware's reaction to writes from the bus (for example EEPROM copies it refreshes
    // on request), called after each write the device commits.
    void setAfterWrite(std::function<void(const MemoryWrite&)> fn);

    std::unique_ptr<SerialLine> makeSerialLine();
    std::unique_ptr<PolledPort> makePolledPort();

    // Raw PC end. Binding pcReceive takes over what a port made above would receive.
    void pcWrite(std::span<const std::uint8_t> bytes);
    void setPcReceive(std::function<void(std::uint8_t)> fn);

private:
    SimRuntime& m_rt;
    RigOptions m_opt;
    DeviceMemory m_mem;
    std::unique_ptr<SimLine> m_line;
    std::unique_ptr<SimDevice> m_device;
    Vira2Slave* m_vira2 = nullptr;
    VozuZorSlave* m_vozuzor = nullptr;
    std::unique_ptr<BluetoothAdapter> m_adapter;
    std::function<void(std::uint8_t)> m_pcReceive;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace ardulen::sim
