#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ardulen::sim {

// The PC's reaction time seen from the device's end: from the last byte handed to the PC to
// the next byte the PC writes. Pauses longer than `maxGapUs` are idle time, not reactions.
class Turnaround {
public:
    explicit Turnaround(std::uint64_t maxGapUs = 200'000) : m_maxGapUs(maxGapUs) {}

    void toPc(std::uint64_t us) {
        m_lastOutUs = us;
        m_waiting = true;
    }
    void fromPc(std::uint64_t us) {
        if (m_waiting && us >= m_lastOutUs) {
            const std::uint64_t gap = us - m_lastOutUs;
            if (gap <= m_maxGapUs)
                m_samples.push_back(gap);
            else
                ++m_idle;
        }
        m_waiting = false;
    }

    std::size_t count() const { return m_samples.size(); }
    // Percentile 0..100 of the samples in microseconds; 0 without samples.
    std::uint64_t percentile(double p) const;
    // "turnaround samples=N median=Xus p99=Yus"
    std::string summary() const;

private:
    std::uint64_t m_maxGapUs;
    std::uint64_t m_lastOutUs = 0;
    bool m_waiting = false;
    std::uint64_t m_idle = 0;
    std::vector<std::uint64_t> m_samples;
};

} // namespace ardulen::sim
