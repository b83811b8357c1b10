#pragma once

#include <cstdint>

namespace ardulen {

// Millisecond tick count; wraps after 49.7 days, so compare only through these helpers.
using Tick = std::uint32_t;

// Signed distance from `from` to `to`, correct across a wrap as long as |distance| < 2^31.
inline std::int32_t tickDiff(Tick to, Tick from) {
    return static_cast<std::int32_t>(to - from);
}

// True when `due` has been reached at `now`.
inline bool tickDue(Tick now, Tick due) {
    return tickDiff(now, due) >= 0;
}

// Unsigned time passed since `start`; harmless across a wrap.
inline std::uint32_t tickElapsed(Tick now, Tick start) {
    return now - start;
}

} // namespace ardulen
