#pragma once

#include "comm/SerialLine.h"

#include <QByteArray>
#include <memory>

namespace ardulen {
class SimRuntime;
}

namespace ardulen::sim {

class BluetoothAdapter;

// The PC's polled port to a simulated Bluetooth adapter. Frames travel with the adapter's
// radio latency; Read returns what has arrived by now (107 when nothing has).
class SimPolledPort final : public PolledPort {
public:
    SimPolledPort(SimRuntime& rt, BluetoothAdapter& adapter);
    ~SimPolledPort() override;

    std::uint16_t Open(const QString& name) override;
    bool Close() override;
    std::uint16_t Purge() override;
    std::uint16_t Write(const QByteArray& bytes) override;
    std::uint16_t Read(QByteArray& bytes) override;
    std::uint16_t SetRTS(int) override { return 0; }
    bool Connected() const override { return m_connected; }
    QString PortName() const override { return m_name; }
    void setBaudRate(std::uint32_t baud) override { m_baud = baud; }

    void setPresent(bool present) { m_present = present; }
    std::uint32_t baudRate() const { return m_baud; }

private:
    SimRuntime& m_rt;
    BluetoothAdapter& m_adapter;
    bool m_connected = false;
    bool m_present = true;
    std::uint32_t m_baud = 19200;
    QString m_name;
    QByteArray m_rx;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace ardulen::sim
