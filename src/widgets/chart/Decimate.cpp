#include "Decimate.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ardulen {

namespace {

void copyRange(const SeriesData& data, std::size_t b, std::size_t e, std::vector<ChartPoint>& out) {
    for (std::size_t i = b; i < e; ++i)
        out.push_back(data.at(i));
}

// Positions of the (first) lowest and highest of n > 0 values. Four running extremes without
// branches, then a search for where they are: several times faster than tracking positions
// while scanning, and this loop is most of the cost of drawing a long recording.
std::pair<std::size_t, std::size_t> extremes(const double* p, std::size_t n) {
    double lo[4] = {p[0], p[0], p[0], p[0]};
    double hi[4] = {p[0], p[0], p[0], p[0]};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (std::size_t k = 0; k < 4; ++k) {
            lo[k] = std::min(lo[k], p[i + k]);
            hi[k] = std::max(hi[k], p[i + k]);
        }
    for (; i < n; ++i) {
        lo[0] = std::min(lo[0], p[i]);
        hi[0] = std::max(hi[0], p[i]);
    }
    const double low = std::min(std::min(lo[0], lo[1]), std::min(lo[2], lo[3]));
    const double high = std::max(std::max(hi[0], hi[1]), std::max(hi[2], hi[3]));
    std::size_t a = 0;
    std::size_t b = 0;
    while (p[a] != low)
        ++a;
    while (p[b] != high)
        ++b;
    return {a, b};
}

// The first index in [from, end) whose time is past `edge`. Columns hold similar numbers of
// points, so galloping from the column's start beats a binary search over the whole rest.
std::size_t endOfColumn(const std::vector<TimeMs>& times, std::size_t from, std::size_t end,
                        TimeMs edge) {
    std::size_t low = from;
    std::size_t step = 1;
    std::size_t high = from;
    while (high < end && times[high] <= edge) {
        low = high + 1;
        high = std::min(end, high + step);
        step *= 2;
    }
    return static_cast<std::size_t>(
        std::upper_bound(times.begin() + static_cast<std::ptrdiff_t>(low),
                         times.begin() + static_cast<std::ptrdiff_t>(high), edge) -
        times.begin());
}

// Drops the points that change nothing in the drawn line; the first and last stay.
void dropFlat(std::vector<ChartPoint>& points, LineShape shape) {
    if (points.size() < 3)
        return;
    std::size_t kept = 1;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const double v = points[i].v;
        const bool flat =
            points[kept - 1].v == v && (shape == LineShape::Step || points[i + 1].v == v);
        if (!flat)
            points[kept++] = points[i];
    }
    points[kept++] = points.back();
    points.resize(kept);
}

} // namespace

void decimate(const SeriesData& data, TimeSpan span, int bins, LineShape shape,
              std::vector<ChartPoint>& out) {
    out.clear();
    if (data.empty() || span.to < span.from)
        return;
    auto [b, e] = data.indexRange(span.from, span.to);
    const std::size_t before = b > 0 ? b - 1 : b;
    const std::size_t after = e < data.size() ? e + 1 : e;
    if (bins <= 0 || e - b <= 4 * static_cast<std::size_t>(bins)) {
        copyRange(data, before, after, out);
        dropFlat(out, shape);
        return;
    }

    const auto& times = data.times();
    const auto& values = data.values();
    out.reserve(4 * static_cast<std::size_t>(bins) + 2);
    copyRange(data, before, b, out);
    const double length = static_cast<double>(span.length());
    std::size_t start = b;
    for (int bin = 0; bin < bins && start < e; ++bin) {
        // Column `bin` takes the points up to and including its right edge.
        const TimeMs edge =
            bin + 1 == bins
                ? span.to
                : span.from + static_cast<TimeMs>(std::floor(length * (bin + 1) / bins));
        const std::size_t stop = endOfColumn(times, start, e, edge);
        if (stop == start)
            continue;
        const auto [lo, hi] = extremes(values.data() + start, stop - start);
        std::array<std::size_t, 4> picks = {start, start + lo, start + hi, stop - 1};
        std::sort(picks.begin(), picks.end());
        const auto last = std::unique(picks.begin(), picks.end());
        for (auto it = picks.begin(); it != last; ++it)
            out.push_back(data.at(*it));
        start = stop;
    }
    copyRange(data, e, after, out);
    dropFlat(out, shape);
}

} // namespace ardulen
