#pragma once

#include "comm/SerialLine.h"
#include "comm/serial/SerialSettings.h"

#include <QString>
#include <functional>
#include <memory>

namespace ardulen {

class ProtocolHost;
class Timer;
class UserInterface;

// The port both serial protocols talk through: a serial line (QSerialPort in the program, the
// simulator's line in tests) or a Bluetooth adapter that is read by polling. The settings
// record chooses one; the other stays closed.
class SerialTransport {
public:
    // Ports not given are asked from the host's factories, else the real ones are made.
    SerialTransport(ProtocolHost& host, std::unique_ptr<SerialLine> line,
                    std::unique_ptr<PolledPort> adapter, Timer& pollTimer);
    ~SerialTransport();
    SerialTransport(const SerialTransport&) = delete;
    SerialTransport& operator=(const SerialTransport&) = delete;

    // Opens the port `record` names; a serial line that fails shows why.
    bool open(const SComSettings& record, UserInterface& ui);
    void close();
    bool isOpen() const;
    bool bluetooth() const { return m_bluetooth; }
    // The open port's name; the record's name while a serial line has none.
    QString portName(const SComSettings& record) const;

    SerialLine& line() const { return *m_line; }
    PolledPort& adapter() const { return *m_adapter; }

    // Bytes arrived on the serial line (count waiting).
    std::function<void(int count)> onReceive;
    // The serial line went away while open (adapter pulled).
    std::function<void()> onLost;
    // The poll timer fired while the adapter is in use.
    std::function<void()> onPoll;

private:
    std::unique_ptr<SerialLine> m_line;
    std::unique_ptr<PolledPort> m_adapter;
    Timer& m_poll;
    bool m_bluetooth = false;
};

} // namespace ardulen
