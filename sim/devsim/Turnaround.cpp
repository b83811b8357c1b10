/*
 * Turns the collected turnaround samples into statistics, working on copies so that recording can
 * continue.
 */
#include "sim/devsim/Turnaround.h"

#include <algorithm>
#include <cmath>

namespace ardulen::sim {

std::uint64_t Turnaround::percentile(double p) const {
    if (m_samples.empty())
        return 0;
    std::vector<std::uint64_t> s = m_samples;
    std::sort(s.begin(), s.end());
    // Nearest rank on a sorted copy. With 5 samples, p99 gives rank 3.96, which rounds to index 4
    // (the largest sample), and p50 gives index 2.
    const double rank = std::clamp(p, 0.0, 100.0) / 100.0 * double(s.size() - 1);
    return s[static_cast<std::size_t>(std::lround(rank))];
}

std::string Turnaround::summary() const {
    std::uint64_t sum = 0;
    for (std::uint64_t v : m_samples)
        sum += v;
    // Integer division truncates the mean, and an empty set reports 0.
    const std::uint64_t mean = m_samples.empty() ? 0 : sum / m_samples.size();
    return "turnaround samples=" + std::to_string(m_samples.size()) +
           " mean=" + std::to_string(mean) + "us" + " median=" + std::to_string(percentile(50)) +
           "us p99=" + std::to_string(percentile(99)) + "us";
}

} // namespace ardulen::sim
