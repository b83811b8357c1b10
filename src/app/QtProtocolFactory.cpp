#include "QtProtocolFactory.h"

#include "comm/BusProtocol.h"

#include <QSerialPortInfo>

namespace ardulen {

bool QtProtocolFactory::available(ProtocolKind) const {
    return false;
}

std::unique_ptr<TBusProtocol> QtProtocolFactory::create(ProtocolKind, ProtocolHost&) {
    return nullptr;
}

void QtProtocolFactory::setSerial(TBusProtocol&, const SerialConfig&) {}

std::optional<SerialConfig> QtProtocolFactory::serial(const TBusProtocol&) const {
    return std::nullopt;
}

void QtProtocolFactory::setEBus(TBusProtocol&, const EBusConfig&) {}

std::optional<EBusConfig> QtProtocolFactory::eBus(const TBusProtocol&) const {
    return std::nullopt;
}

bool QtProtocolFactory::openWithSettings(TBusProtocol& p) {
    return p.Open();
}

void QtProtocolFactory::setup(TBusProtocol& p) {
    p.Setup();
}

QStringList QtProtocolFactory::listSerialPorts() const {
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (qsizetype i = 0; i < ports.size() && i < 50; ++i)
        names << QStringLiteral("COM") + QString::number(i + 1);
    return names;
}

PolledPort* QtProtocolFactory::bluetoothPort(TBusProtocol&) {
    return nullptr;
}

void QtProtocolFactory::sendRawByte(TBusProtocol&, std::uint8_t) {}

int QtProtocolFactory::handshakeState(const TBusProtocol&) const {
    return -1;
}

} // namespace ardulen
