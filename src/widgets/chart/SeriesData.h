#pragma once

#include "ChartTypes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace ardulen {

// The points of one line, kept in time order (times and values apart, so a scan over the
// values stays tight). Points with equal times keep the order they came in.
class SeriesData {
public:
    // A point older than the newest is put in its place; a value that is not finite is refused.
    bool append(TimeMs t, double v);
    void clear();
    void reserve(std::size_t n);

    std::size_t size() const { return m_times.size(); }
    bool empty() const { return m_times.empty(); }
    ChartPoint at(std::size_t i) const { return {m_times[i], m_values[i]}; }
    std::optional<ChartPoint> first() const;
    std::optional<ChartPoint> last() const;
    const std::vector<TimeMs>& times() const { return m_times; }
    const std::vector<double>& values() const { return m_values; }

    // The newest point at or before `t` (the value a sampled signal had then).
    std::optional<ChartPoint> sampleAt(TimeMs t) const;
    // Indices [begin, end) of the points with from <= t <= to.
    std::pair<std::size_t, std::size_t> indexRange(TimeMs from, TimeMs to) const;
    // Smallest and largest value of the points in [from, to].
    std::optional<ValueRange> valueRange(TimeMs from, TimeMs to) const;

    // Changes with every modification; lets drawn copies tell when they are stale.
    std::uint64_t version() const { return m_version; }

private:
    std::vector<TimeMs> m_times;
    std::vector<double> m_values;
    std::uint64_t m_version = 0;
};

} // namespace ardulen
