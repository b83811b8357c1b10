#pragma once

#include "comm/SerialLine.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace ardulen {

// A polled port for Bluetooth adapters seen as serial devices (rfcomm or any tty): opened
// non-blocking and exclusive, read with poll() for at most ReadTimeout ms. Every operation
// returns one of the result codes below; ErrorToText explains them.
class TBTPort final : public PolledPort {
public:
    enum Code : std::uint16_t {
        Ok = 0,
        OpenFailed = 100,
        QueueSizeRejected = 101,
        StateNotReadable = 102,
        StateTextRejected = 103,
        StateNotAccepted = 104,
        TimeoutsNotAccepted = 105,
        ReadFailed = 106,
        NothingReceived = 107,
        WriteFailed = 108,
        WriteIncomplete = 109,
        PurgeFailed = 110,
        NotOpen = 111,
        GetStateFailed = 112,
        SetStateFailed = 113,
    };

    TBTPort();
    ~TBTPort() override;
    TBTPort(const TBTPort&) = delete;
    TBTPort& operator=(const TBTPort&) = delete;

    // Back to the defaults: 19200 8N1, read time-out 10 ms, no write time-out.
    void SetBTPort();

    // "COMn" is the n-th system port; any other name is a device path.
    std::uint16_t Open(const QString& name) override;
    bool Close() override;
    std::uint16_t Purge() override;
    std::uint16_t Write(const QByteArray& bytes) override;
    std::uint16_t Read(QByteArray& bytes) override;
    std::uint16_t SetRTS(int mode) override;
    bool Connected() const override { return m_connected; }
    bool Active() const { return m_connected; }
    QString PortName() const override { return m_portName; }
    void setBaudRate(std::uint32_t baud) override { BaudRate = static_cast<int>(baud); }
    int GetCommHandle() const { return m_fd; }

    static QString ErrorToText(std::uint16_t code);

    int DataBits = 8;
    QString Parity = QStringLiteral("N");
    int StopBits = 1;
    int ReadTimeout = 10;
    int WriteTimeout = 0;
    int BaudRate = 19200;
    int InQueue = 1000;
    int OutQueue = 1000;
    std::function<void(TBTPort&, const QByteArray&)> OnWrite;
    std::function<void(TBTPort&, const QByteArray&)> OnRead;

private:
    std::uint16_t configure();
    void closeHandle();

    int m_fd = -1;
    bool m_connected = false;
    QString m_portName;
};

} // namespace ardulen
