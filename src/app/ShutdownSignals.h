#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace ardulen {

// SIGTERM, SIGINT and SIGHUP as calls on the event loop. The handler only writes the signal
// number into a pipe (all it may do safely); a socket notifier on the other end calls
// `onSignal` from the loop, where the orderly shutdown can run. One instance at a time; the
// default handlers come back when it goes.
class ShutdownSignals : public QObject {
public:
    explicit ShutdownSignals(std::function<void(int signal)> onSignal, QObject* parent = nullptr);
    ~ShutdownSignals() override;
    ShutdownSignals(const ShutdownSignals&) = delete;
    ShutdownSignals& operator=(const ShutdownSignals&) = delete;

    // False when the pipe or a handler could not be set up (the signals then end the
    // program as before).
    bool installed() const { return m_installed; }

private:
    void readPipe();

    std::function<void(int)> m_onSignal;
    int m_readFd = -1;
    int m_writeFd = -1;
    bool m_installed = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace ardulen
