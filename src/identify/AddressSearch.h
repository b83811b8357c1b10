#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace ardulen {

class Runtime;
class Timer;

// The VIra2 address search: wakes the devices with ":" 240, then asks for each device address
// 1 to 8 (two tries each) and finally for 253 (two tries), 300 ms after each question and
// another 300 ms before the next one. The pauses are timer steps; only the question itself
// (a direct exchange) blocks.
class AddressSearch {
public:
    // The one-byte question and its answer; an answer < 0 means none.
    using Ask = std::function<int(std::uint16_t value)>;
    enum class Phase { Idle, AfterWakeUp, AfterProbe, AfterMiss };

    static constexpr std::uint16_t WakeUpValue = 240;
    // A blocking wait of 300 ms lasted strictly more than 300 ms.
    static constexpr std::uint32_t PauseMs = 301;
    static constexpr int ProbeCount = 18;

    AddressSearch(Runtime& rt, Ask ask);
    ~AddressSearch();

    // `ended` is told whether a device answered; not called when stopped.
    void start(std::function<void(bool found)> ended);
    void stop();
    bool running() const { return m_phase != Phase::Idle; }
    Phase phase() const { return m_phase; }

private:
    void onPause();
    void askProbe();
    void pause(Phase next);
    void finish(bool found);

    Ask m_ask;
    std::unique_ptr<Timer> m_timer;
    Phase m_phase = Phase::Idle;
    int m_probe = 0;
    int m_answer = -1;
    std::uint64_t m_run = 0; // tells a stopped and restarted search from the one that asked
    std::function<void(bool)> m_ended;
};

} // namespace ardulen
