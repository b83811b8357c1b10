#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace ardulen {

// The event-driven serial port as the serial protocols use it. The program's implementation
// sits on QSerialPort; the simulator's on its virtual line. Reads never block.
class SerialLine {
public:
    virtual ~SerialLine() = default;

    // Opens `portName` (a system device path, or "COMn") at `baud`, 8N1, no flow control.
    // False leaves the line closed; errorText() says why.
    virtual bool open(const QString& portName, std::uint32_t baud) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void clearErrors() {}
    virtual void setDtr(bool on) = 0;
    virtual void setRts(bool on) = 0;
    virtual int bytesAvailable() const = 0;
    // Takes up to `max` received bytes; returns at once.
    virtual QByteArray read(int max) = 0;
    virtual int write(const QByteArray& bytes) = 0;
    // Discards both directions' buffers.
    virtual void purge() = 0;
    virtual QString portName() const = 0;
    virtual QString errorText() const { return {}; }

    // Called on the GUI thread whenever bytes have arrived (count waiting).
    std::function<void(int count)> onReceive;
    // Called when the port went away while open (adapter pulled); the line is closed by then.
    std::function<void()> onLost;
};

// A polled port (Bluetooth adapters seen as serial devices): read by the protocol's 30 ms poll
// timer, never by events. Results are the 16-bit codes of TBTPort (0 = success).
class PolledPort {
public:
    virtual ~PolledPort() = default;
    virtual std::uint16_t Open(const QString& name) = 0;
    virtual bool Close() = 0;
    virtual std::uint16_t Purge() = 0;
    virtual std::uint16_t Write(const QByteArray& bytes) = 0;
    // Up to ReadTimeout ms; 107 when nothing arrived.
    virtual std::uint16_t Read(QByteArray& bytes) = 0;
    virtual std::uint16_t SetRTS(int mode) = 0;
    virtual bool Connected() const = 0;
    virtual QString PortName() const = 0;
    virtual void setBaudRate(std::uint32_t baud) = 0;
};

} // namespace ardulen
