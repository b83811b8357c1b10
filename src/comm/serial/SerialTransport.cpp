/*
 * Owns a serial line and a polled adapter and routes each call to the one that record.Bluetooth
 * selected at the last open. Missing ports come from the host's factories, else real ones are
 * built. The line's callbacks and the poll timer are tied to this object's own onReceive, onLost
 * and onPoll, which the protocol fills in.
 */
#include "comm/serial/SerialTransport.h"

#include "comm/ProtocolHost.h"
#include "comm/serial/BTPort.h"
#include "comm/serial/SerialPortService.h"
#include "core/Runtime.h"

namespace ardulen {

SerialTransport::SerialTransport(ProtocolHost& host, std::unique_ptr<SerialLine> line,
                                 std::unique_ptr<PolledPort> adapter, Timer& pollTimer)
    : m_line(std::move(line)), m_adapter(std::move(adapter)), m_poll(pollTimer) {
    if (!m_line && host.makeSerialLine)
        m_line = host.makeSerialLine();
    if (!m_line)
        m_line = std::make_unique<SerialPortService>();
    if (!m_adapter && host.makePolledPort)
        m_adapter = host.makePolledPort();
    if (!m_adapter)
        m_adapter = std::make_unique<TBTPort>();
    // Forwarding through this object lets the owner set or replace its handlers later without
    // touching the line.
    m_line->onReceive = [this](int count) {
        if (onReceive)
            onReceive(count);
    };
    m_line->onLost = [this] {
        if (onLost)
            onLost();
    };
    m_poll.setCallback([this] {
        // Ticks after a switch to the serial line do nothing.
        if (m_bluetooth && onPoll)
            onPoll();
    });
}

SerialTransport::~SerialTransport() {
    // The timer belongs to someone else, so its callback is cleared after closing to keep it from
    // calling into a destroyed object.
    close();
    m_line->onReceive = nullptr;
    m_line->onLost = nullptr;
    m_poll.setCallback(nullptr);
}

bool SerialTransport::open(const SComSettings& record, UserInterface& ui) {
    m_bluetooth = record.Bluetooth;
    if (m_bluetooth) {
        m_line->close();
        // Polling starts only when Open returns 0.
        if (m_adapter->Open(serialPortNameOf(record)) == 0)
            m_poll.start();
    } else {
        m_adapter->Close();
        m_poll.stop();
        SerialOpen(*m_line, record, ui);
    }
    // The result comes from isOpen rather than from SerialOpen, so Bluetooth reports the adapter's
    // Connected().
    return isOpen();
}

void SerialTransport::close() {
    m_line->close();
    m_adapter->Close();
    m_poll.stop();
}

bool SerialTransport::isOpen() const {
    return m_bluetooth ? m_adapter->Connected() : m_line->isOpen();
}

QString SerialTransport::portName(const SComSettings& record) const {
    if (m_bluetooth)
        return m_adapter->PortName();
    const QString name = m_line->portName();
    // Before any open the line has no name, so the record's "COMn" or device path is shown.
    return name.isEmpty() ? serialPortNameOf(record) : name;
}

} // namespace ardulen
