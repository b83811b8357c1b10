#pragma once

#include "Message.h"
#include "Tick.h"

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

namespace ardulen {

// A repeating timer. Interval 0 means armed but silent: it never fires, as a window
// timer with interval 0 does not; callers rely on the idle hook instead.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(std::uint32_t ms) = 0;
    virtual std::uint32_t interval() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual void setCallback(std::function<void()> onTick) = 0;
};

// Clock, timers and message delivery. The program uses the Qt event loop; tests and the
// simulator use virtual time. Everything runs on one thread.
class Runtime {
public:
    virtual ~Runtime() = default;

    virtual Tick now() const = 0;
    virtual std::unique_ptr<Timer> createTimer() = 0;

    // Queued delivery; dropped when the receiver is gone by then.
    virtual void post(QObject* receiver, const Message& m) = 0;
    // Direct delivery; returns after the receiver has handled the message.
    virtual void send(QObject* receiver, const Message& m) = 0;

    // Lets pending events run: waits for at most about `maxWaitMs` for something to happen.
    virtual void processEvents(std::uint32_t maxWaitMs) = 0;

    // Runs events until `done()` is true or `timeoutMs` have passed; true when done.
    bool waitUntil(const std::function<bool()>& done, std::uint32_t timeoutMs);

    // Called whenever the event queue has become empty (the application's idle hook).
    // Returns an id for removeIdleHook.
    virtual int addIdleHook(std::function<void()> hook) = 0;
    virtual void removeIdleHook(int id) = 0;
};

// Keeps the loop running for strictly more than `ms` milliseconds; handlers may run inside.
void DelayMs(Runtime& rt, std::uint32_t ms);

} // namespace ardulen
