#pragma once

#include "comm/SerialLine.h"

#include <QSerialPort>
#include <functional>

namespace ardulen {

struct SerialPortList;

// The event-driven serial port on QSerialPort: 8N1, no flow control, receive event on the GUI
// thread. "COMn" opens the n-th system port; any other name is taken as a device path.
class SerialPortService final : public SerialLine {
public:
    SerialPortService();
    ~SerialPortService() override;

    bool open(const QString& portName, std::uint32_t baud) override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen(); }
    void clearErrors() override { m_port.clearError(); }
    void setDtr(bool on) override;
    void setRts(bool on) override;
    int bytesAvailable() const override;
    QByteArray read(int max) override;
    int write(const QByteArray& bytes) override;
    void purge() override;
    QString portName() const override { return m_name; }
    QString errorText() const override { return m_error; }

    // Where "COMn" names are looked up; the system's list unless a test replaces it.
    std::function<SerialPortList()> portList;

private:
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    QString m_name;
    QString m_error;
};

// Asks the tty driver for low latency (USB adapters otherwise hold bytes for up to 16 ms).
// Harmless on ports that do not know the setting; true when it was set.
bool setLowLatency(int fd);

} // namespace ardulen
