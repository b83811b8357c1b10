#pragma once

#include "comm/SerialLine.h"

#include <QByteArray>
#include <memory>

namespace ardulen {
class SimRuntime;
}

namespace ardulen::sim {

class SimLine;

// The PC's serial port on a simulated line. Received bytes are reported at once through
// onReceive, on the (virtual) GUI thread, as the real port does.
class SimSerialLine final : public SerialLine {
public:
    SimSerialLine(SimRuntime& rt, SimLine& line);
    ~SimSerialLine() override;

    bool open(const QString& portName, std::uint32_t baud) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    void setDtr(bool on) override { m_dtr = on; }
    void setRts(bool on) override { m_rts = on; }
    int bytesAvailable() const override { return static_cast<int>(m_rx.size()); }
    QByteArray read(int max) override;
    int write(const QByteArray& bytes) override;
    void purge() override;
    QString portName() const override { return m_name; }
    QString errorText() const override { return m_error; }

    // A port that is not there fails to open; pulling it while open reports onLost.
    void setPresent(bool present);
    bool dtr() const { return m_dtr; }
    bool rts() const { return m_rts; }

private:
    void received(std::uint8_t b);

    SimRuntime& m_rt;
    SimLine& m_line;
    bool m_open = false;
    bool m_present = true;
    bool m_dtr = false;
    bool m_rts = false;
    bool m_notifyPending = false;
    QString m_name;
    QString m_error;
    QByteArray m_rx;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace ardulen::sim
