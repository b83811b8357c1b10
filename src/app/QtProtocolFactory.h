#pragma once

#include "app/ProtocolFactory.h"

#include <functional>

namespace ardulen {

// The program's protocols on the system's ports.
class QtProtocolFactory : public ProtocolFactory {
public:
    bool available(ProtocolKind kind) const override;
    std::unique_ptr<TBusProtocol> create(ProtocolKind kind, ProtocolHost& host) override;
    void setSerial(TBusProtocol& p, const SComSettings& record) override;
    std::optional<SComSettings> serial(const TBusProtocol& p) const override;
    void setEBus(TBusProtocol& p, const eBusSettings& record) override;
    std::optional<eBusSettings> eBus(const TBusProtocol& p) const override;
    bool openWithSettings(TBusProtocol& p) override;
    void setup(TBusProtocol& p) override;
    QStringList listSerialPorts() const override;
    bool portPresent(const SComSettings& record) const override;
    PolledPort* bluetoothPort(TBusProtocol& p) override;
    void sendRawByte(TBusProtocol& p, std::uint8_t b) override;
    int handshakeState(const TBusProtocol& p) const override;

    // Where the eBus library's settings file lies (the start directory).
    QString configDirectory;
    // Called for every protocol made; the window layer hooks in the setup dialogs here.
    std::function<void(TBusProtocol&)> onCreated;
};

} // namespace ardulen
