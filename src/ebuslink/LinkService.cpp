/*
 * Runs one eBUS adapter connection. connect() opens a Transport, builds a LinkLayer and starts
 * run() on a thread that polls the adapter's descriptor and an eventfd used to wake it. A caller's
 * send() puts a Pending kept on its own stack into m_queue and blocks on m_done until the thread
 * fills in the result; the front of the queue is the request the link layer is working on.
 * Received telegrams are stored in m_inbox for each matching handle, and its callback gets the
 * message id to pass to takeMessage(). Shared state sits behind m_mutex, and disconnect() joins
 * the thread before freeing the transport and link layer.
 */
#include "LinkService.h"

#include "LinkSettings.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace ebuslink {

namespace {

// Cap on stored telegrams nobody has taken; run() drops the oldest once it is reached.
constexpr std::size_t InboxLimit = 64;

// Monotonic microseconds, the time base for bytes, deadlines and submissions; steady_clock does
// not jump when the wall clock is set.
std::uint64_t nowUs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

// A function-local static is built on the first call, and C++ makes that initialisation
// thread-safe, so every entry point shares this one object.
LinkService& service() {
    static LinkService s; // ends (and joins its thread) when the library is unloaded
    return s;
}

LinkService::LinkService() {
    // The byte trace can also be switched on from outside, for a program without a debug window.
    m_debug = std::getenv("ARDULEN_EBUS_DEBUG") != nullptr;
}

// The I/O thread uses this object through its captured this, so it is stopped and joined before
// any member goes away.
LinkService::~LinkService() {
    disconnect();
}

void LinkService::setConfigDirectory(std::string dir) {
    std::lock_guard lock(m_mutex);
    m_configDir = std::move(dir);
}

std::string LinkService::settingsPath() const {
    std::lock_guard lock(m_mutex);
    // With no directory set, the bare file name is returned, and opening it resolves against the
    // current working directory.
    if (m_configDir.empty())
        return SettingsFileName;
    return m_configDir + "/" + SettingsFileName;
}

LinkSettings LinkService::settings() const {
    // The file is read without holding the lock, because settingsPath() takes the lock itself;
    // ports named through setPortDevice then replace the file's PortN entries, e.g. a device set
    // for port 2 wins over Port2 in the file.
    LinkSettings s = readLinkSettings(settingsPath());
    std::lock_guard lock(m_mutex);
    for (const auto& [port, device] : m_portDevices)
        s.ports[port] = device;
    return s;
}

void LinkService::setPortDevice(int port, std::string device) {
    std::lock_guard lock(m_mutex);
    // An empty name removes the override, so the file's value applies again.
    if (device.empty())
        m_portDevices.erase(port);
    else
        m_portDevices[port] = std::move(device);
}

bool LinkService::connect(const std::string& device, int connectionType) {
    // A second connect replaces the first, and senders still waiting on the old link end with
    // NotConnected.
    disconnect();
    std::string error;
    auto transport = Transport::open(device, error);
    if (!transport) {
        if (m_debug)
            std::fprintf(stderr, "ebus: %s\n", error.c_str());
        m_lastError = EBUS_ERR_OPEN;
        return false;
    }
    // Other threads write to this non-blocking eventfd so that poll() in run() returns at once
    // instead of waiting out its timeout.
    const int wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake < 0) {
        m_lastError = EBUS_ERR_OPEN;
        return false;
    }
    LinkTiming timing;
    // Both the echo window and the answer window grow by 20 000 µs, i.e. 20 ms.
    if (transport->isNetwork()) { // a network adapter adds its own delay
        timing.echoUs += 20'000;
        timing.answerUs += 20'000;
    }
    // The lock is taken only after the slow open. The new link layer gets the current stop
    // counter, the auto-SYN setting and the address of every handle, including handles made while
    // disconnected.
    std::lock_guard lock(m_mutex);
    m_transport = std::move(transport);
    m_link = std::make_unique<LinkLayer>(timing);
    m_link->setStopCounter(m_stopCounter);
    m_link->setAutoSyn(m_autoSyn, static_cast<std::uint32_t>(m_autoSynMs));
    for (const auto& [id, h] : m_handles)
        m_link->addOwnAddress(h.pc);
    m_wakeFd = wake;
    m_stop = false;
    m_connType = connectionType;
    // The thread starts last, once every member it reads is set and m_stop is cleared, so its
    // first check does not end it.
    m_thread = std::thread([this] { run(); });
    m_lastError = EBUS_ERR_NONE;
    return true;
}

// m_stop is set and the eventfd written under the lock, which wakes a run() blocked in poll(); the
// join comes after the lock is released, because run() needs the lock to see m_stop and exit.
void LinkService::stopThread() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        if (m_wakeFd >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] auto n = ::write(m_wakeFd, &one, sizeof one);
        }
    }
    if (m_thread.joinable())
        m_thread.join();
}

bool LinkService::disconnect() {
    stopThread();
    std::lock_guard lock(m_mutex);
    // Wakes every blocked send() with NotConnected.
    failAllLocked(Result::NotConnected);
    m_transport.reset();
    m_link.reset();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    m_wakeFd = -1;
    m_connType = EBUS_CONN_NONE;
    return true;
}

bool LinkService::connected() const {
    std::lock_guard lock(m_mutex);
    // Turns false as soon as run() marks the link lost, even though the transport is kept until
    // disconnect().
    return m_transport != nullptr && !m_stop;
}

int LinkService::connectionType() const {
    std::lock_guard lock(m_mutex);
    return m_connType;
}

std::uint32_t LinkService::allocHandle(std::uint8_t pcAddress, EBusReceiveCallback callback) {
    // Only a master address may own a handle; 0 is the failure value, since ids start at 1.
    if (!isMasterAddress(pcAddress)) {
        m_lastError = EBUS_ERR_BAD_ARGUMENT;
        return 0;
    }
    std::lock_guard lock(m_mutex);
    const std::uint32_t id = m_nextHandle++;
    m_handles[id] = Handle{pcAddress, callback};
    // While connected, the link layer learns the address at once; otherwise connect() adds it
    // later.
    if (m_link)
        m_link->addOwnAddress(pcAddress);
    // A handle without a connection is handed out, but the caller learns that it is useless.
    m_lastError = m_transport ? EBUS_ERR_NONE : EBUS_ERR_NOT_CONNECTED;
    return id;
}

void LinkService::freeHandle(std::uint32_t handle) {
    std::lock_guard lock(m_mutex);
    auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return;
    const std::uint8_t pc = it->second.pc;
    m_handles.erase(it);
    // Several handles may share one address, so the link layer drops it only with the last of
    // them. E.g. handles 1 and 2 on address A: freeing 1 keeps A, freeing 2 removes it.
    const bool stillUsed = std::any_of(m_handles.begin(), m_handles.end(),
                                       [pc](const auto& h) { return h.second.pc == pc; });
    if (m_link && !stillUsed)
        m_link->removeOwnAddress(pc);
    // Telegrams stored for the freed handle go too, so takeMessage() cannot return them.
    std::erase_if(m_inbox, [handle](const auto& m) { return m.second.handle == handle; });
}

// The caller holds m_mutex. Every queued sender, including the one on the bus, is completed with r
// and woken; the link layer itself is not told.
void LinkService::failAllLocked(Result r) {
    for (Pending* p : m_queue)
        p->done = Completion{r, {}};
    m_queue.clear();
    m_done.notify_all();
}

Result LinkService::send(std::uint32_t handle, Request request, std::vector<std::uint8_t>* answer) {
    std::unique_lock lock(m_mutex);
    auto h = m_handles.find(handle);
    if (h == m_handles.end()) {
        m_lastError = EBUS_ERR_BAD_HANDLE;
        return Result::BadArgument;
    }
    if (!m_transport || m_stop) {
        m_lastError = EBUS_ERR_NOT_CONNECTED;
        return Result::NotConnected;
    }
    // The source always comes from the handle, whatever the caller put in the request.
    request.source = h->second.pc;
    // The queue holds only this stack object's address, so the entry must leave m_queue before
    // this function returns; the I/O thread removes it on completion and the timeout path below
    // removes it otherwise.
    Pending pending{std::move(request), std::nullopt};
    m_queue.push_back(&pending);
    const std::uint64_t one = 1;
    // Wakes run() so that it can submit at once if the link layer is idle.
    [[maybe_unused]] auto n = ::write(m_wakeFd, &one, sizeof one);
    // The link layer always ends a request on its own; the limit only guards a stuck thread.
    const bool finished = m_done.wait_for(lock, std::chrono::seconds(30),
                                          [&pending] { return pending.done.has_value(); });
    if (!finished) {
        // Only the front request has reached the link layer. Cancelling it and discarding its
        // completion keeps run() from handing that result to the next sender in line.
        if (m_link && !m_queue.empty() && m_queue.front() == &pending) {
            m_link->cancel(); // on the bus: end it, and keep its result from the next sender
            m_link->takeCompletion();
        }
        std::erase(m_queue, &pending);
        m_lastError = EBUS_ERR_BUS;
        return Result::Timeout;
    }
    const Result r = pending.done->result;
    if (m_debug)
        std::fprintf(stderr, "ebus result %s\n", resultText(r));
    // answer may be null when only the result is wanted.
    if (answer)
        *answer = std::move(pending.done->answer);
    // Every result other than Ok and BadArgument, e.g. Timeout, maps to the bus error code.
    m_lastError = r == Result::Ok            ? EBUS_ERR_NONE
                  : r == Result::BadArgument ? EBUS_ERR_BAD_ARGUMENT
                                             : EBUS_ERR_BUS;
    return r;
}

// id is a message id from the receive callback, not a handle; each message can be taken only once.
bool LinkService::takeMessage(std::uint32_t id, Received& out) {
    std::lock_guard lock(m_mutex);
    auto it = m_inbox.find(id);
    if (it == m_inbox.end())
        return false;
    out = std::move(it->second.telegram);
    m_inbox.erase(it);
    return true;
}

bool LinkService::setConfigMode(int mode) {
    std::lock_guard lock(m_mutex);
    if (!m_transport)
        return false;
    // Config mode can only be entered while a transport is open, and disconnect() does not clear
    // it.
    m_configMode = mode != 0;
    return true;
}

bool LinkService::stopCounter(int& value) const {
    std::lock_guard lock(m_mutex);
    if (!m_configMode)
        return false;
    value = m_stopCounter;
    return true;
}

bool LinkService::setStopCounter(int value) {
    std::lock_guard lock(m_mutex);
    // Outside config mode every value is refused with the config-mode error. Inside it only 1 to
    // 25 pass, so 0 or 26 give the bad-argument error.
    if (!m_configMode || value < 1 || value > 25) {
        m_lastError = m_configMode ? EBUS_ERR_BAD_ARGUMENT : EBUS_ERR_CONFIG_MODE;
        return false;
    }
    // The value is kept here as well, so that a later connect() passes it to the new link layer.
    m_stopCounter = value;
    if (m_link)
        m_link->setStopCounter(value);
    return true;
}

void LinkService::setAutoSyn(bool on) {
    std::lock_guard lock(m_mutex);
    m_autoSyn = on;
    if (m_link)
        m_link->setAutoSyn(on, static_cast<std::uint32_t>(m_autoSynMs));
}

void LinkService::setAutoSynTime(int ms) {
    std::lock_guard lock(m_mutex);
    // E.g. 10 becomes 30 and 1000 becomes 500; the stored value outlives the link for the next
    // connect().
    m_autoSynMs = std::clamp(ms, 30, 500);
    if (m_link)
        m_link->setAutoSyn(m_autoSyn, static_cast<std::uint32_t>(m_autoSynMs));
}

// Each byte becomes two hex digits and a space, so {0x10, 0xFE} prints "ebus rx 10 FE ". The
// 4-byte buffer holds those three characters plus the terminator.
void LinkService::trace(const char* dir, const std::uint8_t* bytes, std::size_t n) const {
    if (!m_debug || n == 0)
        return;
    std::string line;
    for (std::size_t i = 0; i < n; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X ", bytes[i]);
        line += hex;
    }
    std::fprintf(stderr, "ebus %s %s\n", dir, line.c_str());
}

// Each pass computes the poll timeout under the lock and polls without it. Under the lock again it
// feeds bytes and time to the link layer, completes and submits requests, writes output and stores
// telegrams. Receive callbacks run last, unlocked.
void LinkService::run() {
    struct Call {
        EBusReceiveCallback cb;
        std::uint32_t id, handle, length;
    };
    std::uint8_t buf[256];
    for (;;) {
        int timeoutMs = 1000;
        int fd = -1;
        int wake = -1;
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return;
            if (auto due = m_link->nextDeadline()) {
                const std::uint64_t now = nowUs();
                // Rounded up so poll never wakes early: a deadline 2 500 µs ahead gives (2 500 +
                // 999) / 1000 = 3 ms, and a past deadline gives 0. With nothing due, or a deadline
                // further off, the wait is capped at 1000 ms.
                timeoutMs = *due <= now ? 0 : static_cast<int>((*due - now + 999) / 1000);
                timeoutMs = std::min(timeoutMs, 1000);
            }
            // The descriptors are copied out so poll() can run without the lock while senders
            // queue work and write the eventfd.
            fd = m_transport->fd();
            wake = m_wakeFd;
        }
        pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
        const int rc = ::poll(fds, 2, timeoutMs);
        // An interrupted poll goes round again; any other poll error leaves the loop, and the
        // connection is failed at the end.
        if (rc < 0 && errno != EINTR)
            break;

        std::vector<Call> calls;
        {
            std::lock_guard lock(m_mutex);
            // stopThread() may have run while poll() slept.
            if (m_stop)
                return;
            // Reading drains the eventfd's counter, so the next poll does not return at once.
            if (fds[1].revents & POLLIN) {
                std::uint64_t v;
                [[maybe_unused]] auto n = ::read(m_wakeFd, &v, sizeof v);
            }
            bool lost = false;
            // Hang-up and error also lead to a read, so that end of stream or a read error marks
            // the link lost.
            if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
                const long n = m_transport->read(buf, sizeof buf);
                if (n > 0) {
                    trace("rx", buf, static_cast<std::size_t>(n));
                    const std::uint64_t now = nowUs();
                    // All bytes of one read share one timestamp; the last argument says whether
                    // more bytes of this batch follow.
                    for (long i = 0; i < n; ++i)
                        m_link->onByte(buf[i], now, i + 1 < n);
                } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                    lost = true; // adapter pulled or peer closed
                }
            }
            // This runs on every pass, timeouts included, so deadlines expire even on a silent
            // bus.
            m_link->onTime(nowUs());
            // The finished request leaves the queue before the next one is taken.
            if (auto c = m_link->takeCompletion(); c && !m_queue.empty()) {
                m_queue.front()->done = std::move(*c);
                m_queue.pop_front();
                m_done.notify_all();
            }
            // Requests are submitted until one is accepted. One the link layer refuses at once is
            // completed with that result and the next is tried, so it does not block those behind
            // it.
            while (!m_queue.empty() && !m_link->busy()) {
                const Result r = m_link->submit(m_queue.front()->request, nowUs());
                if (r == Result::Ok)
                    break;
                m_queue.front()->done = Completion{r, {}};
                m_queue.pop_front();
                m_done.notify_all();
            }
            const auto out = m_link->takeOutput();
            if (!out.empty()) {
                trace("tx", out.data(), out.size());
                // A failed write counts as a lost adapter, the same as a failed read.
                if (!m_transport->writeAll(out.data(), out.size()))
                    lost = true;
            }
            // A telegram is stored once for each handle on its target address, each copy with its
            // own message id.
            for (Received& r : m_link->takeReceived()) {
                for (const auto& [id, h] : m_handles) {
                    if (h.pc != r.target)
                        continue;
                    // Message ids only grow, so the map's first entry is the oldest.
                    if (m_inbox.size() >= InboxLimit) // nobody reads: forget the oldest
                        m_inbox.erase(m_inbox.begin());
                    const std::uint32_t msg = m_nextMessage++;
                    m_inbox[msg] = Stored{id, r};
                    if (h.callback)
                        calls.push_back(
                            {h.callback, msg, id, static_cast<std::uint32_t>(r.data.size())});
                }
            }
            // A lost link fails all waiting senders now; m_stop then ends the loop once the
            // callbacks have run.
            if (lost) {
                m_stop = true;
                failAllLocked(Result::NotConnected);
            }
        }
        // Outside the lock: the callback may call back into the library.
        for (const Call& c : calls)
            c.cb(c.id, c.handle, c.length);
        // A stop requested while the callbacks ran ends the loop here.
        std::lock_guard lock(m_mutex);
        if (m_stop)
            return;
    }
    // Reached only after a poll error, and handled like a lost link.
    std::lock_guard lock(m_mutex);
    m_stop = true;
    failAllLocked(Result::NotConnected);
}

} // namespace ebuslink
