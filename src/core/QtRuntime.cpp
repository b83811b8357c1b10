/*
 * Implements Runtime on the Qt event loop with an elapsed-time clock, QTimer-backed timers, and
 * messages delivered as MessageEvents. Idle hooks run whenever the thread's event dispatcher is
 * about to block. The first addIdleHook makes the dispatcher connection, and the destructor cuts
 * it.
 */
#include "QtRuntime.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace ardulen {

namespace {

// Keeps its own active flag apart from the QTimer's, so an interval of 0 can be active without
// ever firing.
class QtTimer final : public Timer {
public:
    QtTimer() {
        m_timer.setTimerType(Qt::PreciseTimer);
        // Each timeout calls the callback if one has been set; with none set, ticks are ignored.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_onTick)
                m_onTick();
        });
    }
    void setInterval(std::uint32_t ms) override {
        m_interval = ms;
        // A running timer restarts with the new interval, so the next tick comes a full interval
        // after this call.
        if (m_active)
            start();
    }
    std::uint32_t interval() const override { return m_interval; }
    void start() override {
        m_active = true;
        if (m_interval == 0)
            m_timer.stop(); // armed but silent
        else
            m_timer.start(static_cast<int>(m_interval));
    }
    void stop() override {
        m_active = false;
        m_timer.stop();
    }
    bool isActive() const override { return m_active; }
    void setCallback(std::function<void()> onTick) override { m_onTick = std::move(onTick); }

private:
    QTimer m_timer;
    std::uint32_t m_interval = 0;
    bool m_active = false;
    std::function<void()> m_onTick;
};

} // namespace

QtRuntime::QtRuntime() {
    m_clock.start();
}

QtRuntime::~QtRuntime() {
    // Cuts the lambda that captures this, so the dispatcher cannot call runIdleHooks on a
    // destroyed runtime.
    QObject::disconnect(m_blockConnection);
}

Tick QtRuntime::now() const {
    // elapsed() is 64-bit; the cast keeps the low 32 bits, which wrap the way Tick expects.
    return static_cast<Tick>(m_clock.elapsed());
}

std::unique_ptr<Timer> QtRuntime::createTimer() {
    return std::make_unique<QtTimer>();
}

void QtRuntime::post(QObject* receiver, const Message& m) {
    if (receiver)
        QCoreApplication::postEvent(receiver, new MessageEvent(m)); // Qt owns posted events
}

void QtRuntime::send(QObject* receiver, const Message& m) {
    if (!receiver)
        return;
    // A stack event works here because sendEvent delivers synchronously and returns before ev goes
    // out of scope.
    MessageEvent ev(m);
    QCoreApplication::sendEvent(receiver, &ev);
}

void QtRuntime::processEvents(std::uint32_t maxWaitMs) {
    // The single-shot timer bounds the wait; any other event ends it earlier.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(static_cast<int>(maxWaitMs));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

int QtRuntime::addIdleHook(std::function<void()> hook) {
    // Connects only once. If the thread has no dispatcher yet, the next call tries again.
    if (!m_blockConnection) {
        if (auto* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread()))
            m_blockConnection = QObject::connect(
                dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { runIdleHooks(); });
    }
    const int id = m_nextHookId++;
    m_idleHooks.emplace(id, std::move(hook));
    return id;
}

void QtRuntime::removeIdleHook(int id) {
    m_idleHooks.erase(id);
}

void QtRuntime::runIdleHooks() {
    if (m_inIdle)
        return; // a hook that waits would otherwise re-enter itself
    m_inIdle = true;
    const auto hooks = m_idleHooks; // hooks may add or remove hooks
    // Each copied hook runs only if it is still registered, so a hook removed by an earlier one is
    // skipped; hooks added during the pass wait for the next pass.
    for (const auto& [id, hook] : hooks)
        if (m_idleHooks.count(id))
            hook();
    m_inIdle = false;
}

} // namespace ardulen
