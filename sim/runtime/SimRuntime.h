#pragma once

#include "core/Runtime.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace ardulen {

// Virtual time for tests and the simulator: timers, posted messages and scheduled calls run
// in order of due time (ties in order of scheduling). Nothing depends on the wall clock.
class SimRuntime final : public Runtime {
public:
    explicit SimRuntime(Tick start = 0);
    ~SimRuntime() override;

    Tick now() const override { return m_now; }
    std::unique_ptr<Timer> createTimer() override;
    void post(QObject* receiver, const Message& m) override;
    void send(QObject* receiver, const Message& m) override;
    void processEvents(std::uint32_t maxWaitMs) override;
    int addIdleHook(std::function<void()> hook) override;
    void removeIdleHook(int id) override;

    // Schedules a call at an absolute tick (not before now). Used by simulated lines and devices.
    void callAt(Tick due, std::function<void()> fn);
    void callAfter(std::uint32_t ms, std::function<void()> fn) {
        callAt(m_now + ms, std::move(fn));
    }

    // Runs everything due within the next `ms` milliseconds; time ends at now + ms.
    void runFor(std::uint32_t ms);
    // The same up to an absolute time in microseconds (no-op when that has passed).
    void runUntilUs(std::uint64_t endUs);
    // Due time of the earliest scheduled call or timer, if any.
    std::optional<std::uint64_t> nextDueUs() const {
        if (m_events.empty())
            return std::nullopt;
        return m_events.begin()->first.dueUs;
    }
    // Runs until `done()` or `limitMs` passed; true when done.
    bool runUntil(const std::function<bool()>& done, std::uint32_t limitMs);

    // Sub-millisecond resolution for the line model: microseconds since start.
    std::uint64_t nowUs() const { return m_nowUs; }
    void callAtUs(std::uint64_t dueUs, std::function<void()> fn);

private:
    friend class SimTimer;
    struct Key {
        std::uint64_t dueUs;
        std::uint64_t seq;
        bool operator<(const Key& o) const {
            return dueUs != o.dueUs ? dueUs < o.dueUs : seq < o.seq;
        }
    };

    bool runDueNow();
    void advanceToUs(std::uint64_t us);
    void runIdleHooks();
    std::uint64_t schedule(std::uint64_t dueUs, std::function<void()> fn);
    void unschedule(std::uint64_t seq);

    Tick m_start;
    Tick m_now;
    std::uint64_t m_nowUs = 0;
    std::uint64_t m_seq = 0;
    std::map<Key, std::function<void()>> m_events;
    std::map<std::uint64_t, std::uint64_t> m_dueBySeq; // seq -> dueUs, for removal
    std::map<int, std::function<void()>> m_idleHooks;
    int m_nextHookId = 1;
    bool m_inIdle = false;
};

} // namespace ardulen
