/*
 * Simulates the PC's polled port on a Bluetooth adapter. Open binds the adapter's toPc so arriving
 * frames pile up in m_rx, Write hands a copy of the bytes to the adapter after its latency through
 * the runtime, and Read drains what has piled up. Both callbacks check the shared m_alive flag,
 * which the destructor clears so anything still queued does nothing.
 */
#include "sim/core/SimPolledPort.h"

#include "sim/core/BluetoothAdapter.h"
#include "sim/runtime/SimRuntime.h"

#include <vector>

namespace ardulen::sim {

namespace {
constexpr std::uint16_t Ok = 0;
constexpr std::uint16_t CannotOpen = 100;
// Read returns this for an empty buffer, so a poller can tell "nothing yet" from a closed port
// (111).
constexpr std::uint16_t NothingReceived = 107;
constexpr std::uint16_t NotOpen = 111;
} // namespace

SimPolledPort::SimPolledPort(SimRuntime& rt, BluetoothAdapter& adapter)
    : m_rt(rt), m_adapter(adapter) {}

SimPolledPort::~SimPolledPort() {
    *m_alive = false;
    Close();
}

std::uint16_t SimPolledPort::Open(const QString& name) {
    // Recorded even when opening fails, so PortName still shows what was tried.
    m_name = name;
    if (!m_present)
        return CannotOpen;
    m_connected = true;
    m_rx.clear();
    // Assignment replaces any earlier toPc handler, so only the last opened port receives.
    m_adapter.toPc = [this, alive = m_alive](std::span<const std::uint8_t> frame) {
        if (*alive && m_connected)
            m_rx.append(reinterpret_cast<const char*>(frame.data()),
                        static_cast<qsizetype>(frame.size()));
    };
    return Ok;
}

bool SimPolledPort::Close() {
    m_name.clear();
    if (m_connected) {
        m_connected = false;
        m_adapter.toPc = nullptr;
    }
    return true;
}

std::uint16_t SimPolledPort::Purge() {
    if (!m_connected)
        return NotOpen;
    m_rx.clear();
    return Ok;
}

std::uint16_t SimPolledPort::Write(const QByteArray& bytes) {
    if (!m_connected)
        return NotOpen;
    // Copied because the caller's QByteArray may change before the scheduled call runs.
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    m_rt.callAtUs(m_rt.nowUs() + m_adapter.latencyUs(),
                  [this, alive = m_alive, copy = std::move(copy)] {
                      if (*alive)
                          m_adapter.fromPc(copy);
                  });
    return Ok;
}

std::uint16_t SimPolledPort::Read(QByteArray& bytes) {
    if (!m_connected)
        return NotOpen;
    bytes = m_rx;
    m_rx.clear();
    return bytes.isEmpty() ? NothingReceived : Ok;
}

} // namespace ardulen::sim
