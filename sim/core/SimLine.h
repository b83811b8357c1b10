#pragma once

#include "sim/core/FaultPlan.h"
#include "sim/core/SimDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>

namespace ardulen {
class SimRuntime;
}

namespace ardulen::sim {

// A serial line in virtual time between the PC and one device. Every byte occupies the wire
// for 10 bit times at the baud rate; each direction sends one byte after the other. With echo
// the adapter returns every PC byte to the PC as it goes out. Faults are applied on delivery.
class SimLine {
public:
    enum class Dir { ToDevice, ToPc };

    SimLine(SimRuntime& rt, std::uint32_t baud);
    ~SimLine();
    SimLine(const SimLine&) = delete;
    SimLine& operator=(const SimLine&) = delete;

    void setBaud(std::uint32_t baud);
    std::uint32_t baud() const { return m_baud; }
    std::uint64_t byteTimeUs() const;
    void setEcho(bool on) { m_echo = on; }
    bool echo() const { return m_echo; }
    // An optical head answers 239 with 239 when no device is listening (loop-back test).
    void setOpticalHead(bool on) { m_optical = on; }
    void setFaults(const FaultPlan& plan);
    const FaultPlan& faults() const { return m_faults; }

    // The device end; the line does not own it. Its transmit is bound to sendFromDevice.
    void attach(SimDevice* device);
    SimDevice* device() const { return m_device; }

    // What reaches the PC end.
    std::function<void(std::uint8_t)> toPc;
    // Every byte as it is delivered (after faults), for traces and measurements.
    std::function<void(Dir, std::uint8_t, std::uint64_t us)> onDelivered;

    void sendFromPc(std::span<const std::uint8_t> bytes);
    void sendFromDevice(std::span<const std::uint8_t> bytes);
    // Forgets bytes still on the wire (a port purge on the PC side).
    void dropPending() { ++m_generation; }

    // Time the PC direction is busy until (virtual microseconds).
    std::uint64_t pcBusyUntilUs() const { return m_pcBusyUs; }

    struct Stats {
        std::uint64_t toDevice = 0, toPc = 0;
        std::uint64_t dropped = 0, corrupted = 0, duplicated = 0, inserted = 0;
        std::uint64_t foreign = 0, resets = 0;
    };
    const Stats& stats() const { return m_stats; }

private:
    void transmit(Dir dir, std::uint8_t byte, std::uint64_t& busyUs);
    void arrive(Dir dir, std::uint8_t byte);
    void deliver(Dir dir, std::uint8_t byte);
    bool roll(double p);
    void scheduleForeign();

    SimRuntime& m_rt;
    std::uint32_t m_baud;
    bool m_echo = false;
    bool m_optical = false;
    FaultPlan m_faults;
    std::mt19937 m_rng{1};
    SimDevice* m_device = nullptr;
    std::uint64_t m_pcBusyUs = 0;
    std::uint64_t m_devBusyUs = 0;
    std::uint64_t m_generation = 0;
    std::uint64_t m_foreignGeneration = 0;
    Stats m_stats;
    // Scheduled calls may outlive the line in a runtime that keeps running; they check this.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace ardulen::sim
