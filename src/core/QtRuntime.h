/*
 * Declares the Qt-backed Runtime; idle hooks are kept in a map ordered by id and run from the
 * dispatcher's aboutToBlock signal.
 */
#pragma once

#include "Runtime.h"

#include <QElapsedTimer>
#include <map>

namespace ardulen {

// The program's runtime: wall clock, QTimer, Qt events, the dispatcher's aboutToBlock hook.
class QtRuntime final : public Runtime {
public:
    QtRuntime();
    ~QtRuntime() override;

    Tick now() const override;
    std::unique_ptr<Timer> createTimer() override;
    void post(QObject* receiver, const Message& m) override;
    void send(QObject* receiver, const Message& m) override;
    void processEvents(std::uint32_t maxWaitMs) override;
    int addIdleHook(std::function<void()> hook) override;
    void removeIdleHook(int id) override;

private:
    void runIdleHooks();

    QElapsedTimer m_clock;
    std::map<int, std::function<void()>> m_idleHooks;
    // Ids start at 1 and only grow, so a removed id is never handed out again.
    int m_nextHookId = 1;
    // Set while hooks run, so a hook that processes events cannot start a nested pass.
    bool m_inIdle = false;
    QMetaObject::Connection m_blockConnection;
};

} // namespace ardulen
