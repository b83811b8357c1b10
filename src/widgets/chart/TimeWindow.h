#pragma once

#include "ChartTypes.h"

#include <optional>

namespace ardulen {

// How the time window keeps up with live data.
enum class FollowMode {
    Lead,    // once now comes within `step` of the end: now sits at (1 - lead) of the window
    Shift,   // once now comes within `step` of the end: the window moves on by steps
    Stretch, // as Shift, but only the end moves: the start stays and the curve is compressed
};

struct FollowRule {
    FollowMode mode = FollowMode::Lead;
    TimeMs step = 1000;
    double lead = 0.2;
};

// The window after `now` has been taken in, or nothing when it stays as it is. A window left
// far behind (a pause, a suspended machine) catches up at once instead of one step per tick.
std::optional<TimeSpan> followSpan(TimeSpan current, TimeMs now, const FollowRule& rule);

// The window moved by `pages` of its own length (negative: back).
TimeSpan shiftPages(TimeSpan current, double pages);

// A window of length `range` on the newest data: the last `range` of a longer recording,
// else the first `range` from its start.
TimeSpan latestSpan(TimeMs first, TimeMs last, TimeMs range);

} // namespace ardulen
