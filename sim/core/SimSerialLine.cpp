/*
 * Simulates the PC's serial port on a SimLine. open binds the line's toPc to received, which
 * appends each byte to m_rx and schedules one onReceive notification for all bytes buffered before
 * it runs. read takes bytes from the front of m_rx, write sends straight onto the line, and close
 * unbinds the line. m_alive keeps a pending notification from touching a destroyed object.
 */
#include "sim/core/SimSerialLine.h"

#include "sim/core/SimLine.h"
#include "sim/runtime/SimRuntime.h"

namespace ardulen::sim {

namespace {
// The driver's receive buffer; beyond it bytes are lost, as on a real port.
constexpr int RxBufferSize = 1024;
} // namespace

SimSerialLine::SimSerialLine(SimRuntime& rt, SimLine& line) : m_rt(rt), m_line(line) {}

SimSerialLine::~SimSerialLine() {
    *m_alive = false;
    close();
}

bool SimSerialLine::open(const QString& portName, std::uint32_t baud) {
    // Closing first lets a reopen start from a fresh buffer and handler.
    close();
    m_name = portName;
    if (!m_present) {
        m_error = QStringLiteral("no such port: %1").arg(portName);
        return false;
    }
    // The baud is set on the shared line itself, before any bytes flow.
    m_line.setBaud(baud);
    m_line.toPc = [this](std::uint8_t b) { received(b); };
    m_rx.clear();
    m_error.clear();
    m_open = true;
    return true;
}

void SimSerialLine::close() {
    if (!m_open)
        return;
    m_open = false;
    m_line.toPc = nullptr;
    m_rx.clear();
}

void SimSerialLine::setPresent(bool present) {
    m_present = present;
    if (!present && m_open) {
        // onLost fires after close, so its handler already sees the port closed.
        close();
        if (onLost)
            onLost();
    }
}

QByteArray SimSerialLine::read(int max) {
    // A non-positive max returns nothing and consumes nothing.
    if (max <= 0)
        return {};
    QByteArray out = m_rx.left(max);
    m_rx.remove(0, out.size());
    return out;
}

int SimSerialLine::write(const QByteArray& bytes) {
    if (!m_open)
        return -1;
    m_line.sendFromPc(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size())));
    // The line never refuses bytes, so the whole size is reported as written.
    return static_cast<int>(bytes.size());
}

void SimSerialLine::purge() {
    // Clears only the receive side and also works on a closed port.
    m_rx.clear();
}

void SimSerialLine::received(std::uint8_t b) {
    // With 1024 bytes already waiting, the 1025th and all later bytes are dropped until something
    // is read.
    if (!m_open || m_rx.size() >= RxBufferSize)
        return;
    m_rx.append(static_cast<char>(b));
    // One event for a burst that arrives at the same moment, as a driver would coalesce it.
    if (m_notifyPending)
        return;
    m_notifyPending = true;
    m_rt.callAtUs(m_rt.nowUs(), [this, alive = m_alive] {
        if (!*alive)
            return;
        // Cleared before onReceive, so a byte arriving during the handler schedules a fresh
        // notification.
        m_notifyPending = false;
        if (m_open && !m_rx.isEmpty() && onReceive)
            onReceive(static_cast<int>(m_rx.size()));
    });
}

} // namespace ardulen::sim
