/*
 * Keeps a virtual clock in microseconds. Timer ticks, posted messages and scheduled calls all
 * become entries keyed by due time and a rising sequence number, so entries due at the same time
 * run in the order they were scheduled. m_dueBySeq maps each sequence number back to its due time,
 * which lets an entry be removed by its number alone. Time moves only through advanceToUs.
 * processEvents and runUntilUs call it between rounds of due entries and idle hooks.
 */
#include "SimRuntime.h"

#include <QCoreApplication>
#include <algorithm>

namespace ardulen {

namespace {

// Delivers at once; without a QCoreApplication it calls event() directly, so tests can run without
// one.
void deliver(QObject* receiver, const Message& m) {
    MessageEvent ev(m);
    if (QCoreApplication::instance())
        QCoreApplication::sendEvent(receiver, &ev);
    else
        receiver->event(&ev);
}

} // namespace

// Each firing re-arms before it calls the callback, so a callback that stops the timer removes the
// entry just armed. An interval of 0 leaves the timer active but never firing.
class SimTimer final : public Timer {
public:
    explicit SimTimer(SimRuntime& rt) : m_rt(rt) {}
    ~SimTimer() override { cancel(); }

    // On a running timer, a new interval starts a fresh period counted from now.
    void setInterval(std::uint32_t ms) override {
        m_interval = ms;
        if (m_active)
            start();
    }
    std::uint32_t interval() const override { return m_interval; }
    void start() override {
        cancel();
        m_active = true;
        arm();
    }
    void stop() override {
        cancel();
        m_active = false;
    }
    bool isActive() const override { return m_active; }
    void setCallback(std::function<void()> onTick) override { m_onTick = std::move(onTick); }

private:
    void arm() {
        if (m_interval == 0)
            return; // armed but silent
        // The due time is counted from the exact present: at 2500 µs with 10 ms, it fires at 12500
        // µs.
        m_pending = m_rt.schedule(m_rt.m_nowUs + std::uint64_t{m_interval} * 1000, [this] {
            m_pending = 0;
            arm();
            if (m_onTick)
                m_onTick();
        });
    }
    // A zero m_pending means nothing is scheduled; schedule never returns 0 because it increments
    // m_seq first.
    void cancel() {
        if (m_pending)
            m_rt.unschedule(m_pending);
        m_pending = 0;
    }

    SimRuntime& m_rt;
    std::uint32_t m_interval = 0;
    bool m_active = false;
    std::uint64_t m_pending = 0;
    std::function<void()> m_onTick;
};

SimRuntime::SimRuntime(Tick start) : m_start(start), m_now(start) {}

SimRuntime::~SimRuntime() = default;

std::unique_ptr<Timer> SimRuntime::createTimer() {
    return std::make_unique<SimTimer>(*this);
}

void SimRuntime::post(QObject* receiver, const Message& m) {
    if (!receiver)
        return;
    QPointer<QObject> guard(receiver);
    // Runs after the entries already due now; the QPointer skips delivery when the receiver was
    // destroyed in between.
    schedule(m_nowUs, [guard, m] {
        if (guard)
            deliver(guard.data(), m);
    });
}

void SimRuntime::send(QObject* receiver, const Message& m) {
    if (receiver)
        deliver(receiver, m);
}

void SimRuntime::callAt(Tick due, std::function<void()> fn) {
    // Due ticks in the past count as 0. For example, at 5300 µs with due two ticks ahead, the base
    // is 5000 and the call runs at 7000 µs; a tick due now stays at 5300.
    const std::int32_t ahead = std::max<std::int32_t>(0, tickDiff(due, m_now));
    // Keep the sub-millisecond phase: a call for the next tick lands on its boundary.
    const std::uint64_t baseUs = m_nowUs - m_nowUs % 1000;
    schedule(std::max(m_nowUs, baseUs + std::uint64_t(ahead) * 1000), std::move(fn));
}

void SimRuntime::callAtUs(std::uint64_t dueUs, std::function<void()> fn) {
    schedule(std::max(dueUs, m_nowUs), std::move(fn));
}

std::uint64_t SimRuntime::schedule(std::uint64_t dueUs, std::function<void()> fn) {
    const std::uint64_t seq = ++m_seq;
    m_events.emplace(Key{dueUs, seq}, std::move(fn));
    m_dueBySeq.emplace(seq, dueUs);
    return seq;
}

void SimRuntime::unschedule(std::uint64_t seq) {
    auto it = m_dueBySeq.find(seq);
    if (it == m_dueBySeq.end())
        return;
    m_events.erase(Key{it->second, seq});
    m_dueBySeq.erase(it);
}

bool SimRuntime::runDueNow() {
    bool ran = false;
    while (!m_events.empty() && m_events.begin()->first.dueUs <= m_nowUs) {
        // Each entry is taken out before it runs, so it may schedule or unschedule others; new
        // entries already due run in the same loop.
        auto node = m_events.extract(m_events.begin());
        m_dueBySeq.erase(node.key().seq);
        ran = true;
        node.mapped()();
    }
    return ran;
}

// Time never goes back; m_now is start plus whole milliseconds elapsed.
void SimRuntime::advanceToUs(std::uint64_t us) {
    if (us <= m_nowUs)
        return;
    m_nowUs = us;
    m_now = m_start + static_cast<Tick>(m_nowUs / 1000);
}

void SimRuntime::runIdleHooks() {
    // Stops a hook that calls processEvents from re-entering. Iterating over a copy lets hooks add
    // or remove hooks; a hook removed by an earlier one is skipped.
    if (m_inIdle)
        return;
    m_inIdle = true;
    const auto hooks = m_idleHooks;
    for (const auto& [id, hook] : hooks)
        if (m_idleHooks.count(id))
            hook();
    m_inIdle = false;
}

void SimRuntime::processEvents(std::uint32_t maxWaitMs) {
    if (runDueNow())
        return;
    runIdleHooks();
    if (runDueNow())
        return;
    // Waits at least 1 ms: at 0 µs with maxWaitMs 0 and the next entry due at 4000 µs, time moves
    // to 1000 µs and nothing runs.
    const std::uint64_t limit =
        m_nowUs + std::uint64_t{std::max<std::uint32_t>(maxWaitMs, 1)} * 1000;
    const std::uint64_t next = m_events.empty() ? limit : m_events.begin()->first.dueUs;
    advanceToUs(std::min(next, limit));
    runDueNow();
}

void SimRuntime::runFor(std::uint32_t ms) {
    runUntilUs(m_nowUs + std::uint64_t{ms} * 1000);
}

void SimRuntime::runUntilUs(std::uint64_t end) {
    if (end < m_nowUs)
        return;
    for (;;) {
        // Settle the present moment: due events, then the idle hook, until quiet.
        for (int guard = 0; guard < 10000; ++guard) {
            while (runDueNow()) {
            }
            runIdleHooks();
            if (m_events.empty() || m_events.begin()->first.dueUs > m_nowUs)
                break;
        }
        // Entries due exactly at end still run, and time ends at end even when nothing is
        // scheduled.
        if (m_events.empty() || m_events.begin()->first.dueUs > end) {
            advanceToUs(end);
            while (runDueNow()) {
            }
            return;
        }
        advanceToUs(m_events.begin()->first.dueUs);
    }
}

bool SimRuntime::runUntil(const std::function<bool()>& done, std::uint32_t limitMs) {
    return waitUntil(done, limitMs);
}

// Ids start at 1 and only increase, so a removed id is never handed out again.
int SimRuntime::addIdleHook(std::function<void()> hook) {
    const int id = m_nextHookId++;
    m_idleHooks.emplace(id, std::move(hook));
    return id;
}

void SimRuntime::removeIdleHook(int id) {
    m_idleHooks.erase(id);
}

} // namespace ardulen
