/*
 * Runs the simulated line on the runtime's virtual clock. transmit queues each byte behind the
 * previous one in its direction and schedules its arrival one byte time later. arrive applies
 * echo, the optical loop-back and the fault plan, and deliver hands the byte to the device or to
 * toPc. Generation counters let dropPending and setFaults cancel scheduled bytes and foreign
 * traffic, and m_alive keeps callbacks harmless after destruction.
 */
#include "sim/core/SimLine.h"

#include "sim/runtime/SimRuntime.h"

#include <algorithm>

namespace ardulen::sim {

// A baud of 0 is raised to 1 so byteTimeUs never divides by zero.
SimLine::SimLine(SimRuntime& rt, std::uint32_t baud) : m_rt(rt), m_baud(std::max(baud, 1u)) {}

SimLine::~SimLine() {
    *m_alive = false;
    if (m_device)
        m_device->transmit = nullptr;
}

void SimLine::setBaud(std::uint32_t baud) {
    m_baud = std::max(baud, 1u);
}

std::uint64_t SimLine::byteTimeUs() const {
    // Ten bit times rounded up, e.g. at 9600 baud 10,000,000 / 9600 = 1041.7 gives 1042 µs.
    return (10'000'000ull + m_baud - 1) / m_baud;
}

void SimLine::setFaults(const FaultPlan& plan) {
    m_faults = plan;
    // Reseeding from the plan makes a run with the same plan draw the same random sequence.
    m_rng.seed(plan.seed);
    // Bumping the generation ends any earlier foreign-traffic chain before a new one may start.
    ++m_foreignGeneration;
    if (plan.foreignEveryMs > 0)
        scheduleForeign();
}

void SimLine::attach(SimDevice* device) {
    // The old device's transmit is unbound so it can no longer send onto this line.
    if (m_device)
        m_device->transmit = nullptr;
    m_device = device;
    if (m_device)
        m_device->transmit = [this](std::span<const std::uint8_t> bytes) { sendFromDevice(bytes); };
}

void SimLine::sendFromPc(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t b : bytes)
        transmit(Dir::ToDevice, b, m_pcBusyUs);
}

void SimLine::sendFromDevice(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t Ack = 6, Nak = 21;
    for (std::uint8_t b : bytes) {
        // The foreign ACK is queued in the same direction just ahead of the NAK, so it arrives
        // first.
        if (b == Nak && roll(m_faults.foreignAckBeforeNak)) {
            ++m_stats.foreign;
            transmit(Dir::ToPc, Ack, m_devBusyUs);
        }
        transmit(Dir::ToPc, b, m_devBusyUs);
    }
}

void SimLine::transmit(Dir dir, std::uint8_t byte, std::uint64_t& busyUs) {
    // A byte starts when its direction is free, or now if it is idle; e.g. two bytes sent at t=0
    // at 1042 µs each arrive at 1042 and 2084.
    const std::uint64_t start = std::max(busyUs, m_rt.nowUs());
    busyUs = start + byteTimeUs();
    // Bytes scheduled before a dropPending carry an older generation and are never delivered.
    const std::uint64_t gen = m_generation;
    m_rt.callAtUs(busyUs, [this, alive = m_alive, dir, byte, gen] {
        if (!*alive || gen != m_generation)
            return;
        arrive(dir, byte);
    });
}

bool SimLine::roll(double p) {
    // A zero probability draws no random number, so disabled faults do not shift the sequence.
    if (p <= 0)
        return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng) < p;
}

void SimLine::arrive(Dir dir, std::uint8_t byte) {
    if (dir == Dir::ToDevice) {
        // The echoed copy skips the fault rolls below, which apply only to the original byte.
        if (m_echo)
            deliver(Dir::ToPc, byte);
        const bool nobody = !m_device || m_faults.silentDevice;
        // The loop-back answer is transmitted, so it reaches the PC one byte time later.
        if (m_optical && nobody && byte == 239) {
            const std::uint8_t loop = 239;
            transmit(Dir::ToPc, loop, m_devBusyUs);
        }
    }
    // Faults: each delivered byte may be lost, altered, doubled or preceded by noise.
    if (roll(m_faults.drop)) {
        ++m_stats.dropped;
        return;
    }
    // Inserted noise is delivered ahead of the real byte.
    if (roll(m_faults.insert)) {
        ++m_stats.inserted;
        deliver(dir, static_cast<std::uint8_t>(m_rng()));
    }
    if (roll(m_faults.corrupt)) {
        ++m_stats.corrupted;
        // Flips one randomly chosen bit of the byte.
        byte ^= static_cast<std::uint8_t>(1u << (m_rng() % 8));
    }
    deliver(dir, byte);
    if (roll(m_faults.duplicate)) {
        ++m_stats.duplicated;
        deliver(dir, byte);
    }
}

void SimLine::deliver(Dir dir, std::uint8_t byte) {
    if (dir == Dir::ToDevice) {
        ++m_stats.toDevice;
        if (onDelivered)
            onDelivered(dir, byte, m_rt.nowUs());
        // onDelivered has already seen the byte, even when no device hears it.
        if (!m_device || m_faults.silentDevice)
            return;
        // A reset swallows the byte that triggered it.
        if (m_device->midTelegram() && roll(m_faults.deviceReset)) {
            ++m_stats.resets;
            m_device->reset();
            return;
        }
        if (m_device->midTelegram() && roll(m_faults.foreignInItem)) {
            // Goes out now, so it reaches the PC ahead of the device's answer to this byte.
            ++m_stats.foreign;
            transmit(Dir::ToPc, static_cast<std::uint8_t>(m_rng()), m_devBusyUs);
        }
        m_device->receive(byte);
        return;
    }
    ++m_stats.toPc;
    if (onDelivered)
        onDelivered(dir, byte, m_rt.nowUs());
    if (toPc)
        toPc(byte);
}

void SimLine::scheduleForeign() {
    const double mean = m_faults.foreignEveryMs * 1000.0;
    // The gap is exponential with the configured mean in microseconds; adding 1 makes it at least
    // 1 µs.
    const auto gap =
        static_cast<std::uint64_t>(std::exponential_distribution<double>(1.0 / mean)(m_rng) + 1.0);
    const std::uint64_t gen = m_foreignGeneration;
    m_rt.callAtUs(m_rt.nowUs() + gap, [this, alive = m_alive, gen] {
        if (!*alive || gen != m_foreignGeneration)
            return;
        // Another master talking to another device: a short telegram the PC overhears.
        const int n = 2 + static_cast<int>(m_rng() % 6);
        for (int i = 0; i < n; ++i) {
            ++m_stats.foreign;
            const std::uint8_t b = static_cast<std::uint8_t>(m_rng());
            transmit(Dir::ToPc, b, m_devBusyUs);
        }
        // The chain reschedules itself until the generation changes or the line is destroyed.
        scheduleForeign();
    });
}

} // namespace ardulen::sim
