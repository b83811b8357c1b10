/*
 * Waiting loops built on the clock and processEvents, shared by every Runtime.
 */
#include "Runtime.h"

namespace ardulen {

bool Runtime::waitUntil(const std::function<bool()>& done, std::uint32_t timeoutMs) {
    const Tick start = now();
    while (!done()) {
        const std::uint32_t passed = tickElapsed(now(), start);
        if (passed >= timeoutMs)
            return done();
        processEvents(timeoutMs - passed);
    }
    return true;
}

void DelayMs(Runtime& rt, std::uint32_t ms) {
    const Tick start = rt.now();
    // With ms = 10 the loop runs until 11 ms have passed; each wait asks only for the time still
    // left.
    while (tickElapsed(rt.now(), start) <= ms)
        rt.processEvents(ms + 1 - tickElapsed(rt.now(), start));
}

} // namespace ardulen
