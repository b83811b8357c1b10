/*
 * Turns termination signals into callbacks on the event loop through a non-blocking pipe. The
 * constructor creates the pipe, publishes its write end in a global for the handler, watches the
 * read end with a socket notifier and installs the handler. The destructor restores default
 * handling before it closes both ends.
 */
#include "ShutdownSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace ardulen {

namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

// Global because the signal handler cannot reach the instance; -1 makes the handler write nothing.
volatile std::sig_atomic_t g_writeFd = -1;

extern "C" void onShutdownSignal(int signal) {
    // write() may change errno, which the interrupted code could be reading.
    const int saved = errno;
    // Signal numbers fit a byte, so one byte carries each signal.
    const char byte = static_cast<char>(signal);
    if (g_writeFd >= 0) {
        // Nothing to do when the pipe is full: a shutdown is already on its way.
        [[maybe_unused]] const ssize_t n = ::write(g_writeFd, &byte, 1);
    }
    errno = saved;
}

} // namespace

ShutdownSignals::ShutdownSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal)) {
    int fds[2];
    // On failure the object stays uninstalled, and the signals keep their default action.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readFd = fds[0];
    m_writeFd = fds[1];
    g_writeFd = m_writeFd;
    m_notifier = std::make_unique<QSocketNotifier>(m_readFd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readPipe(); });
    struct sigaction sa {};
    sa.sa_handler = onShutdownSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing.
    sa.sa_flags = SA_RESTART;
    m_installed = true;
    for (int s : Signals)
        m_installed = ::sigaction(s, &sa, nullptr) == 0 && m_installed;
}

ShutdownSignals::~ShutdownSignals() {
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    // Default handling comes back before the write end is closed, so a late signal never writes to
    // a closed descriptor.
    for (int s : Signals)
        ::sigaction(s, &sa, nullptr);
    g_writeFd = -1;
    // The notifier goes before the descriptor it watches is closed.
    m_notifier.reset();
    if (m_readFd >= 0)
        ::close(m_readFd);
    if (m_writeFd >= 0)
        ::close(m_writeFd);
}

void ShutdownSignals::readPipe() {
    char bytes[16];
    for (;;) {
        // The non-blocking read ends the loop once the pipe is empty; each byte read is one signal
        // and one callback.
        const ssize_t n = ::read(m_readFd, bytes, sizeof bytes);
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i)
            if (m_onSignal)
                m_onSignal(static_cast<unsigned char>(bytes[i]));
    }
}

} // namespace ardulen
