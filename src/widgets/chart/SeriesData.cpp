/*
 * Keeps one line's points in two parallel vectors sorted by time, with a counter that every change
 * bumps. append keeps that order by binary search, and sampleAt, indexRange and valueRange all
 * find their positions by bisection over the times.
 */
#include "SeriesData.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ardulen {

bool SeriesData::append(TimeMs t, double v) {
    if (!std::isfinite(v))
        return false;
    // Bumped before either path below, so every accepted point changes the version; a refused
    // value leaves it untouched.
    ++m_version;
    if (m_times.empty() || t >= m_times.back()) {
        m_times.push_back(t);
        m_values.push_back(v);
        return true;
    }
    // The clock went back (or points came late): keep the order the lookups rely on.
    const auto pos = std::upper_bound(m_times.begin(), m_times.end(), t);
    // The offset is taken before the insert, since pos points into m_times only and is needed
    // again to place the value at the same index.
    const auto offset = std::distance(m_times.begin(), pos);
    // upper_bound lands after any equal times, so the late point goes behind them: times {10, 20,
    // 30} plus a new 20 become {10, 20, 20(new), 30}.
    m_times.insert(pos, t);
    m_values.insert(m_values.begin() + offset, v);
    return true;
}

void SeriesData::clear() {
    ++m_version;
    m_times.clear();
    m_values.clear();
}

void SeriesData::reserve(std::size_t n) {
    m_times.reserve(n);
    m_values.reserve(n);
}

std::optional<ChartPoint> SeriesData::first() const {
    if (empty())
        return std::nullopt;
    return at(0);
}

std::optional<ChartPoint> SeriesData::last() const {
    if (empty())
        return std::nullopt;
    return at(size() - 1);
}

std::optional<ChartPoint> SeriesData::sampleAt(TimeMs t) const {
    // With times {10, 20, 20, 30} and t = 25, upper_bound stops at 30 and the point before it, the
    // later 20, is returned; a t below 10 has nothing at or before it.
    const auto pos = std::upper_bound(m_times.begin(), m_times.end(), t);
    if (pos == m_times.begin())
        return std::nullopt;
    return at(static_cast<std::size_t>(std::distance(m_times.begin(), pos)) - 1);
}

std::pair<std::size_t, std::size_t> SeriesData::indexRange(TimeMs from, TimeMs to) const {
    if (to < from)
        return {0, 0};
    // Both bounds are inclusive: lower_bound keeps points equal to from, and upper_bound,
    // searching only from b on, keeps points equal to to.
    const auto b = std::lower_bound(m_times.begin(), m_times.end(), from);
    const auto e = std::upper_bound(b, m_times.end(), to);
    return {static_cast<std::size_t>(b - m_times.begin()),
            static_cast<std::size_t>(e - m_times.begin())};
}

std::optional<ValueRange> SeriesData::valueRange(TimeMs from, TimeMs to) const {
    const auto [b, e] = indexRange(from, to);
    if (b == e)
        return std::nullopt;
    const auto [lo, hi] = std::minmax_element(m_values.begin() + static_cast<std::ptrdiff_t>(b),
                                              m_values.begin() + static_cast<std::ptrdiff_t>(e));
    return ValueRange{*lo, *hi};
}

} // namespace ardulen
