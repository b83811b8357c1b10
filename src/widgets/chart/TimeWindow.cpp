/*
 * Computes where the chart's time window goes next: following live data by a rule, paging by its
 * own length, or jumping to the newest data.
 */
#include "TimeWindow.h"

#include <algorithm>
#include <cmath>

namespace ardulen {

std::optional<TimeSpan> followSpan(TimeSpan current, TimeMs now, const FollowRule& rule) {
    // Floored at 1 so that a zero or negative step cannot divide by zero below.
    const TimeMs step = std::max<TimeMs>(rule.step, 1);
    const TimeMs length = current.length();
    switch (rule.mode) {
    case FollowMode::Lead: {
        if (now <= current.to - step)
            return std::nullopt;
        const double lead = std::clamp(rule.lead, 0.0, 1.0);
        // Length 10000 with lead 0.2 gives ahead = 2000, so now sits 2000 before the new end.
        const auto ahead = static_cast<TimeMs>(std::llround(static_cast<double>(length) * lead));
        return TimeSpan{now + ahead - length, now + ahead};
    }
    case FollowMode::Shift:
    case FollowMode::Stretch: {
        if (now < current.to - step)
            return std::nullopt;
        // Counts every step now has passed in one go: window [0, 10000], step 1000, now 25000
        // gives 16000 / 1000 + 1 = 17 steps, so Shift yields [17000, 27000].
        const TimeMs steps = (now - (current.to - step)) / step + 1;
        const TimeMs by = steps * step;
        if (rule.mode == FollowMode::Shift)
            return TimeSpan{current.from + by, current.to + by};
        return TimeSpan{current.from, current.to + by};
    }
    }
    return std::nullopt;
}

TimeSpan shiftPages(TimeSpan current, double pages) {
    // A non-finite or huge page count leaves the window as it is, keeping the rounded shift in
    // range.
    if (!std::isfinite(pages) || std::abs(pages) > 1e6)
        return current;
    const auto by =
        static_cast<TimeMs>(std::llround(static_cast<double>(current.length()) * pages));
    return {current.from + by, current.to + by};
}

TimeSpan latestSpan(TimeMs first, TimeMs last, TimeMs range) {
    if (last - first > range)
        return {last - range, last};
    return {first, first + range};
}

} // namespace ardulen
