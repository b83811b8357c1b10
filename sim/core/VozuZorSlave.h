#pragma once

#include "sim/DeviceMemory.h"
#include "sim/core/SimDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace ardulen {
class SimRuntime;
}

namespace ardulen::sim {

// A device speaking telegrams, from the device's side: length, command, area, address,
// values, check byte. Reads are answered with a telegram of values, writes with 0x81; what it
// cannot do it refuses with 0x82, and a telegram with a wrong check byte is ignored. Logger
// requests (command 0x40..0x4F) are answered from the memory's logger blocks.
class VozuZorSlave final : public SimDevice {
public:
    struct Options {
        std::uint32_t answerDelayUs = 2000;
        std::uint32_t frameGapMs = 50; // a pause this long starts a new telegram
        std::uint32_t bootMs = 20;
        double notReady = 0; // chance to answer "not ready" (0) instead
        std::uint32_t seed = 1;
    };
    static constexpr int MaxLength = 20;

    VozuZorSlave(SimRuntime& rt, DeviceMemory& memory, Options options);

    ~VozuZorSlave() override { *m_alive = false; }

    void receive(std::uint8_t byte) override;
    void reset() override;
    bool midTelegram() const override { return !m_frame.empty(); }

    // The next `n` telegrams are answered "not ready".
    void setNotReadyCount(int n) { m_notReadyLeft = n; }

    using Write = MemoryWrite;
    std::vector<Write> writes;
    // Called after each committed write, as the firmware would notice it.
    std::function<void(const MemoryWrite&)> afterWrite;
    // EEPROM cells that ignore writes; such a write is still acknowledged and reported.
    void setStuckEeprom(std::vector<std::uint16_t> cells) { m_stuck = std::move(cells); }
    int badChecks = 0;
    int loggerRequests = 0; // answered ones

    // Area byte -> space and page; false for areas the device does not have.
    static bool decodeArea(std::uint8_t area, DeviceMemory::Space& space, int& page);

private:
    void handle();
    void answer(std::vector<std::uint8_t> bytes);
    std::vector<std::uint8_t> withCheck(std::vector<std::uint8_t> bytes) const;

    SimRuntime& m_rt;
    // Replies scheduled in the runtime may outlive the device.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    DeviceMemory& m_mem;
    Options m_opt;
    std::vector<std::uint8_t> m_frame;
    std::uint64_t m_lastRxUs = 0;
    std::uint64_t m_deafUntilUs = 0;
    int m_notReadyLeft = 0;
    std::mt19937 m_rng;
    std::vector<std::uint16_t> m_stuck;
};

} // namespace ardulen::sim
