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
        const auto stop = static_cast<std::size_t>(
            std::upper_bound(times.begin() + static_cast<std::ptrdiff_t>(start),
                             times.begin() + static_cast<std::ptrdiff_t>(e), edge) -
            times.begin());
        if (stop == start)
            continue;
        const auto first = values.begin() + static_cast<std::ptrdiff_t>(start);
        const auto [lo, hi] =
            std::minmax_element(first, values.begin() + static_cast<std::ptrdiff_t>(stop));
        std::array<std::size_t, 4> picks = {start, static_cast<std::size_t>(lo - values.begin()),
                                            static_cast<std::size_t>(hi - values.begin()),
                                            stop - 1};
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
