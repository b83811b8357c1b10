#include "sim/core/SimRig.h"

#include "sim/core/SimPolledPort.h"
#include "sim/core/SimSerialLine.h"
#include "sim/runtime/SimRuntime.h"

#include <vector>

namespace ardulen::sim {

SimRig::SimRig(SimRuntime& rt, RigOptions options, DeviceMemory memory)
    : m_rt(rt), m_opt(options), m_mem(std::move(memory)) {
    m_line = std::make_unique<SimLine>(rt, options.baud);
    // Behind a Bluetooth adapter the adapter itself talks to the device: no echo there.
    m_line->setEcho(options.echo && !options.bluetooth);
    m_line->setOpticalHead(options.opticalHead);
    // Exactly one of m_vira2 and m_vozuzor is set, as a non-owning alias of m_device.
    if (options.protocol == WireProtocol::Vira2) {
        auto d = std::make_unique<Vira2Slave>(rt, m_mem, options.vira2);
        d->setStuckEeprom(options.faults.stuckEeprom);
        m_vira2 = d.get();
        m_device = std::move(d);
    } else {
        auto o = options.vozuzor;
        // The same fault seed always gives the same not-ready draws, yet the device's generator is
        // not seeded with the fault seed itself.
        o.seed = options.faults.seed ^ 0x5EEDu;
        auto d = std::make_unique<VozuZorSlave>(rt, m_mem, o);
        d->setStuckEeprom(options.faults.stuckEeprom);
        m_vozuzor = d.get();
        m_device = std::move(d);
    }
    m_line->attach(m_device.get());
    m_line->setFaults(options.faults);
    // Built last, on the finished line with device and faults already in place.
    if (options.bluetooth)
        m_adapter = std::make_unique<BluetoothAdapter>(rt, *m_line);
}

// Builds one simulated device setup: a SimLine at the chosen baud, a Vira2Slave or VozuZorSlave
// attached to it, and a BluetoothAdapter in front of the line when Bluetooth is chosen. The PC
// side either takes a port from makeSerialLine or makePolledPort, or drives raw bytes through
// pcWrite and setPcReceive. Both raw paths go through the adapter when there is one and straight
// to the line otherwise. The rig owns line, device and adapter, and m_alive tells scheduled writes
// whether it still exists.
SimRig::~SimRig() {
    *m_alive = false;
    m_adapter.reset();
    m_line->attach(nullptr);
}

void SimRig::setAfterWrite(std::function<void(const MemoryWrite&)> fn) {
    // Hands the hook to whichever protocol device was built.
    if (m_vira2)
        m_vira2->afterWrite = std::move(fn);
    else if (m_vozuzor)
        m_vozuzor->afterWrite = std::move(fn);
}

std::unique_ptr<SerialLine> SimRig::makeSerialLine() {
    return std::make_unique<SimSerialLine>(m_rt, *m_line);
}

std::unique_ptr<PolledPort> SimRig::makePolledPort() {
    // Without Bluetooth there is no polled port, and the caller gets null.
    if (!m_adapter)
        return nullptr;
    return std::make_unique<SimPolledPort>(m_rt, *m_adapter);
}

void SimRig::pcWrite(std::span<const std::uint8_t> bytes) {
    if (!m_adapter) {
        m_line->sendFromPc(bytes);
        return;
    }
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    m_rt.callAtUs(m_rt.nowUs() + m_adapter->latencyUs(),
                  [alive = m_alive, adapter = m_adapter.get(), copy = std::move(copy)] {
                      if (*alive)
                          adapter->fromPc(copy);
                  });
}

void SimRig::setPcReceive(std::function<void(std::uint8_t)> fn) {
    m_pcReceive = std::move(fn);
    // Reads m_pcReceive at call time, so a later setPcReceive takes effect without rebinding.
    auto forward = [this](std::uint8_t b) {
        if (m_pcReceive)
            m_pcReceive(b);
    };
    if (m_adapter)
        m_adapter->toPc = [forward](std::span<const std::uint8_t> frame) {
            for (std::uint8_t b : frame)
                forward(b);
        };
    else
        m_line->toPc = forward;
}

} // namespace ardulen::sim
