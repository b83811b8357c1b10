#pragma once

#include "comm/BusProtocol.h"
#include "sim/DeviceMemory.h"
#include "sim/runtime/SimRuntime.h"

#include <QString>
#include <map>
#include <vector>

namespace ardulen::test {

// A protocol that answers every read from a simulated device memory, one byte per
// `byteMs` of virtual time, and can be told to fail whole passes.
class SimMemoryProtocol : public TBusProtocol {
public:
    SimMemoryProtocol(ProtocolHost& host, SimRuntime& rt, sim::DeviceMemory& memory,
                      std::uint32_t byteMs = 4);

    bool Open() override { return open = true; }
    bool IsOpen() const override { return open; }
    void BeginExchange() override;
    void Cancel(TXChgBytes* x) override;

    struct Pass {
        TXChgBytes* exchange;
        Tick begun;
        Tick ended = 0;
        bool failed = false;
    };
    std::vector<Pass> passes;
    int failNext = 0;
    bool open = true;

private:
    void step(std::uint64_t generation);

    SimRuntime& m_rt;
    sim::DeviceMemory& m_memory;
    std::uint32_t m_byteMs;
    std::uint64_t m_generation = 0;
};

// Where the test firmware keeps its process values.
struct TestFirmware {
    // RAM addresses of the byte variables.
    static const std::map<QString, int>& bytes();
    // Bit numbers (bit-addressable RAM from 32 on).
    static const std::map<QString, int>& bits();
    static constexpr int VariantAddress = 100; // EEPROM
    static void setBit(sim::DeviceMemory& m, const QString& name, bool on);
    static void setByte(sim::DeviceMemory& m, const QString& name, std::uint8_t value);
};

// Writes `base` + ".syc" with the test firmware's symbols and identity into `dir`.
bool writeTestSymbolFile(const QString& dir, const QString& base);

} // namespace ardulen::test
