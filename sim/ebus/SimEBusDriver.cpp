/*
 * Stands in for the eBus driver library on top of the simulated bus. It records the calls made to
 * it and runs an ebuslink link layer over the bytes it hears. The layer's output, completions and
 * received telegrams become bus writes, a stored completion and inbox entries. Optional read and
 * write delays move bytes later on the runtime's clock while keeping their order. Send calls block
 * in transact, letting the runtime loop run until a completion arrives or the wait limit runs out.
 * Every scheduled callback holds a weak copy of m_alive, so those firing after destruction do
 * nothing.
 */
#include "SimEBusDriver.h"

#include <algorithm>

namespace ardulen::sim {

using ebuslink::Kind;
using ebuslink::Request;
using ebuslink::Result;

SimEBusDriver::SimEBusDriver(SimRuntime& rt, EBusBus& bus) : m_rt(rt), m_bus(bus) {
    m_busId = m_bus.attach([this](std::uint8_t b) { onBusByte(b); });
}

SimEBusDriver::~SimEBusDriver() {
    *m_alive = false;
    m_bus.detach(m_busId);
}

bool SimEBusDriver::LoadEBusLibrary() {
    calls.push_back("Load");
    m_loaded = true;
    return true;
}

void SimEBusDriver::UnloadEBusLibrary() {
    calls.push_back("Unload");
    disconnect();
    m_loaded = false;
}

bool SimEBusDriver::checkConnection() {
    // With alreadyConnected set, a check while disconnected first tries to connect with the
    // configured type and reports that attempt.
    if (alreadyConnected && !m_connected)
        connect(config.connectType);
    return m_connected;
}

bool SimEBusDriver::connect(int type) {
    if (connectFails)
        return false;
    m_connected = true;
    m_connType = type;
    // A fresh link layer drops all state from an earlier connection. Auto SYN and the own address
    // of every handle still allocated are therefore given to it again.
    m_link = ebuslink::LinkLayer{};
    m_link.setAutoSyn(m_autoSyn, static_cast<std::uint32_t>(m_autoSynMs));
    for (const auto& [h, pc] : m_handles)
        m_link.addOwnAddress(pc);
    return true;
}

bool SimEBusDriver::disconnect() {
    calls.push_back("Disconnect");
    if (disconnectFails)
        return false;
    m_connected = false;
    m_link.cancel();
    m_completion.reset();
    return true;
}

bool SimEBusDriver::connectVxD(int port) {
    calls.push_back("ConnectVxD(" + std::to_string(port) + ")");
    return connect(20);
}

bool SimEBusDriver::connectAdapter(int port) {
    calls.push_back("ConnectAdapter(" + std::to_string(port) + ")");
    return connect(10);
}

bool SimEBusDriver::connectDialog() {
    calls.push_back("Connect()");
    return connect(config.connectType);
}

std::uint32_t SimEBusDriver::allocHandle(std::uint8_t pcAddress) {
    calls.push_back("AllocHandle(" + std::to_string(pcAddress) + ")");
    const std::uint32_t h = m_nextHandle++;
    m_handles[h] = pcAddress;
    // The address is registered even while disconnected; connect re-adds every handle's address to
    // its new layer. The error code is 1 when not connected, but the handle is allocated all the
    // same.
    m_link.addOwnAddress(pcAddress);
    m_lastError = m_connected ? 0 : 1;
    return h;
}

void SimEBusDriver::freeHandle(std::uint32_t handle) {
    calls.push_back("FreeHandle");
    // The address stays registered with the current link layer until the next connect rebuilds it.
    m_handles.erase(handle);
}

void SimEBusDriver::onBusByte(std::uint8_t b) {
    if (!m_connected)
        return;
    const std::uint64_t now = m_rt.nowUs();
    const std::uint64_t delay = readDelayUs ? readDelayUs(b) : 0;
    // Bytes go straight to the link layer only with no delay and nothing queued; otherwise a
    // zero-delay byte would overtake earlier delayed ones.
    if (delay == 0 && m_heard.empty()) {
        m_link.onByte(b, now);
        pump();
        return;
    }
    // Read times never go backwards. For example, a byte heard at 1000 us with delay 500, after
    // one scheduled for 1600 us, is read at 1600 rather than 1500.
    const std::uint64_t at = std::max(now + delay, m_lastReadUs);
    m_lastReadUs = at;
    m_heard.push_back({b, at});
    std::weak_ptr<bool> alive = m_alive;
    m_rt.callAtUs(at, [this, alive] {
        if (alive.lock())
            deliverRead();
    });
}

void SimEBusDriver::deliverRead() {
    const std::uint64_t now = m_rt.nowUs();
    // Handles every byte due by now, which can be more than the one this callback was scheduled
    // for when several share a time. Later callbacks then find the queue empty or not yet due.
    while (!m_heard.empty() && m_heard.front().readUs <= now) {
        const std::uint8_t b = m_heard.front().byte;
        m_heard.pop_front();
        // more is true while another byte is already due at this same instant.
        const bool more = !m_heard.empty() && m_heard.front().readUs <= now;
        if (m_connected)
            m_link.onByte(b, now, more);
    }
    if (m_connected)
        pump();
}

void SimEBusDriver::writeToBus(std::vector<std::uint8_t> bytes) {
    // Written at once only with no delay and no earlier delayed write still pending. m_lastWriteUs
    // keeps writes in order as m_lastReadUs does for reads.
    if (writeDelayUs == 0 && m_lastWriteUs <= m_rt.nowUs()) {
        m_bus.write(m_busId, bytes);
        return;
    }
    const std::uint64_t at = std::max(m_rt.nowUs() + writeDelayUs, m_lastWriteUs);
    m_lastWriteUs = at;
    std::weak_ptr<bool> alive = m_alive;
    m_rt.callAtUs(at, [this, alive, bytes = std::move(bytes)] {
        if (alive.lock())
            m_bus.write(m_busId, bytes);
    });
}

void SimEBusDriver::pump() {
    auto out = m_link.takeOutput();
    if (!out.empty())
        writeToBus(std::move(out));
    // The completion is kept until transact takes it, or until disconnect or the next transact
    // clears it.
    if (auto c = m_link.takeCompletion())
        m_completion = std::move(c);
    for (ebuslink::Received& r : m_link.takeReceived()) {
        // Each received telegram gets a new message number, and getDataFromMaster hands it out
        // once and removes it.
        const std::uint32_t id = m_nextMessage++;
        m_inbox[id] = EBusMasterMessage{r.source, r.primary, r.secondary, std::move(r.data)};
        // Delivered later on the loop, as the library's callback is.
        std::weak_ptr<bool> alive = m_alive;
        m_rt.callAtUs(m_rt.nowUs(), [this, alive, id] {
            if (alive.lock() && onReceive)
                onReceive(id);
        });
    }
    // A timer is armed only when the deadline changes, so pumping often for one deadline does not
    // pile up callbacks. A callback armed for a deadline that later moved still fires and calls
    // onTime.
    if (auto due = m_link.nextDeadline(); due && *due != m_armedUs) {
        m_armedUs = *due;
        std::weak_ptr<bool> alive = m_alive;
        m_rt.callAtUs(*due, [this, alive] {
            if (!alive.lock() || !m_connected)
                return;
            m_link.onTime(m_rt.nowUs());
            pump();
        });
    }
}

bool SimEBusDriver::transact(Request request, std::vector<std::uint8_t>* answer) {
    if (!m_connected) {
        m_lastError = 1;
        return false;
    }
    // A completion left over from an earlier exchange must not end this wait.
    m_completion.reset();
    if (m_link.submit(request, m_rt.nowUs()) != Result::Ok) {
        m_lastError = 3;
        return false;
    }
    pump();
    // The loop runs while we wait, and may free us: look at the token before anything else.
    const std::shared_ptr<bool> alive = m_alive;
    const bool done =
        m_rt.waitUntil([this, alive] { return !*alive || m_completion.has_value(); }, 10'000);
    if (!*alive)
        return false;
    // On timeout the request is cancelled, any bytes the cancel produced are pumped out, and the
    // error becomes 4, as for a failed exchange.
    if (!done) {
        m_link.cancel();
        pump();
        m_completion.reset();
        m_lastError = 4;
        return false;
    }
    const ebuslink::Completion c = std::move(*m_completion);
    m_completion.reset();
    if (answer)
        *answer = c.answer;
    // The error is 0 on success and 4 for any other result; the answer is copied even when the
    // exchange failed.
    m_lastError = c.result == Result::Ok ? 0 : 4;
    return c.result == Result::Ok;
}

bool SimEBusDriver::sendMasterToSlave(std::uint32_t handle, std::uint8_t slave,
                                      std::uint8_t primary, std::uint8_t secondary,
                                      std::span<const std::uint8_t> data,
                                      std::vector<std::uint8_t>& answer) {
    auto h = m_handles.find(handle);
    if (h == m_handles.end())
        return false;
    // An unknown handle fails before anything is sent and leaves the last error unchanged.
    return transact(
        Request{
            Kind::MasterSlave, h->second, slave, primary, secondary, {data.begin(), data.end()}},
        &answer);
}

bool SimEBusDriver::sendMasterToMaster(std::uint32_t handle, std::uint8_t master,
                                       std::uint8_t primary, std::uint8_t secondary,
                                       std::span<const std::uint8_t> data) {
    auto h = m_handles.find(handle);
    if (h == m_handles.end())
        return false;
    return transact(
        Request{
            Kind::MasterMaster, h->second, master, primary, secondary, {data.begin(), data.end()}},
        nullptr);
}

bool SimEBusDriver::sendBroadcast(std::uint32_t handle, std::uint8_t primary,
                                  std::uint8_t secondary, std::span<const std::uint8_t> data) {
    auto h = m_handles.find(handle);
    if (h == m_handles.end())
        return false;
    // Broadcasts are addressed to 0xFE and return no answer.
    return transact(
        Request{Kind::Broadcast, h->second, 0xFE, primary, secondary, {data.begin(), data.end()}},
        nullptr);
}

std::optional<EBusMasterMessage> SimEBusDriver::getDataFromMaster(std::uint32_t message) {
    auto it = m_inbox.find(message);
    if (it == m_inbox.end())
        return std::nullopt;
    EBusMasterMessage m = std::move(it->second);
    m_inbox.erase(it);
    return m;
}

bool SimEBusDriver::getVersion(int& library, int& driver) {
    library = 100;
    driver = 0;
    return true;
}

bool SimEBusDriver::setAdapterConfigMode(int mode) {
    if (!m_connected)
        return false;
    // Any non-zero mode turns config mode on, and only in config mode can the stop counter be read
    // or set.
    m_configMode = mode != 0;
    return true;
}

bool SimEBusDriver::getAdapterStopCounter(int& value) {
    if (!m_configMode)
        return false;
    value = m_link.stopCounter();
    return true;
}

bool SimEBusDriver::setAdapterStopCounter(int value) {
    calls.push_back("SetStopCounter(" + std::to_string(value) + ")");
    // Accepted only in config mode and within 1 to 25; the call is recorded even when refused.
    if (!m_configMode || value < 1 || value > 25)
        return false;
    m_link.setStopCounter(value);
    stopCounterSet = value;
    return true;
}

void SimEBusDriver::setAutoSyn(bool on) {
    m_autoSyn = on;
    // Takes effect on the current link layer at once, and is stored so connect can apply it to a
    // new one.
    m_link.setAutoSyn(on, static_cast<std::uint32_t>(m_autoSynMs));
    pump();
}

void SimEBusDriver::setAutoSynTime(int ms) {
    m_autoSynMs = ms;
    m_link.setAutoSyn(m_autoSyn, static_cast<std::uint32_t>(ms));
    pump();
}

} // namespace ardulen::sim
