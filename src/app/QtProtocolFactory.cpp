#include "QtProtocolFactory.h"

#include "comm/BusProtocol.h"
#include "comm/ebus/EBusLibrary.h"
#include "comm/ebus/EBusProtocol.h"
#include "comm/serial/SComProtocol.h"
#include "comm/serial/SerialPortList.h"
#include "comm/serial/VozuZorProtocol.h"

namespace ardulen {

namespace {

SComSettings recordOf(const SerialConfig& c) {
    SComSettings r;
    r.PortNumber = static_cast<std::uint8_t>(c.Port >= 1 && c.Port <= 255 ? c.Port : 1);
    r.BaudRate = c.Baudrate > 0 ? static_cast<std::uint32_t>(c.Baudrate) : 2400;
    r.Parity = c.Parity;
    r.DTR = c.DTR;
    r.RTS = c.RTS;
    r.Echo = c.Echo;
    r.USB = c.USB;
    r.Bluetooth = c.Bluetooth;
    r.Device = c.Device;
    return r;
}

SerialConfig configOf(const SComSettings& r) {
    SerialConfig c;
    c.Port = r.PortNumber;
    c.Baudrate = static_cast<int>(r.BaudRate);
    c.Parity = r.Parity;
    c.DTR = r.DTR;
    c.RTS = r.RTS;
    c.Echo = r.Echo;
    c.USB = r.USB;
    c.Bluetooth = r.Bluetooth;
    c.Device = r.Device;
    return c;
}

TSComProtocol* scom(TBusProtocol& p) {
    return p.kind() == ProtocolKind::SCom ? static_cast<TSComProtocol*>(&p) : nullptr;
}

TVozuZorProtocol* ccom(TBusProtocol& p) {
    return p.kind() == ProtocolKind::CCom ? static_cast<TVozuZorProtocol*>(&p) : nullptr;
}

TeBusProtocol* ebus(TBusProtocol& p) {
    return p.kind() == ProtocolKind::EBus ? static_cast<TeBusProtocol*>(&p) : nullptr;
}

} // namespace

bool QtProtocolFactory::available(ProtocolKind) const {
    return true;
}

std::unique_ptr<TBusProtocol> QtProtocolFactory::create(ProtocolKind kind, ProtocolHost& host) {
    std::unique_ptr<TBusProtocol> p;
    if (kind == ProtocolKind::SCom)
        p = std::make_unique<TSComProtocol>(host);
    else if (kind == ProtocolKind::CCom)
        p = std::make_unique<TVozuZorProtocol>(host);
    else if (kind == ProtocolKind::EBus) {
        auto library = std::make_unique<EBusLibrary>(host.services(), QString());
        // Its settings file lies beside Vyr.ini.
        library->setConfigDirectory(configDirectory);
        p = std::make_unique<TeBusProtocol>(host, std::move(library));
    }
    if (p && onCreated)
        onCreated(*p);
    return p;
}

void QtProtocolFactory::setSerial(TBusProtocol& p, const SerialConfig& c) {
    if (auto* s = scom(p))
        s->Settings = recordOf(c);
    else if (auto* v = ccom(p))
        v->Settings = recordOf(c);
}

std::optional<SerialConfig> QtProtocolFactory::serial(const TBusProtocol& p) const {
    auto& q = const_cast<TBusProtocol&>(p);
    if (auto* s = scom(q))
        return configOf(s->Settings);
    if (auto* v = ccom(q))
        return configOf(v->Settings);
    return std::nullopt;
}

void QtProtocolFactory::setEBus(TBusProtocol& p, const EBusConfig& c) {
    if (auto* e = ebus(p)) {
        e->Settings.PcAddress = static_cast<std::uint8_t>(c.PC_Adr & 0xFF);
        e->Settings.Port = static_cast<std::uint8_t>(c.Port & 0xFF);
        e->Settings.ConnectionType = c.ConnectionType;
        e->Settings.StopCounter = c.StopCntr;
    }
}

std::optional<EBusConfig> QtProtocolFactory::eBus(const TBusProtocol& p) const {
    auto* e = ebus(const_cast<TBusProtocol&>(p));
    if (!e)
        return std::nullopt;
    EBusConfig c;
    c.PC_Adr = e->Settings.PcAddress;
    c.Port = e->Settings.Port;
    c.ConnectionType = e->Settings.ConnectionType;
    c.StopCntr = e->Settings.StopCounter;
    return c;
}

bool QtProtocolFactory::openWithSettings(TBusProtocol& p) {
    if (auto* s = scom(p))
        return s->OpenWithSettings(true, s->Settings);
    if (auto* v = ccom(p))
        return v->OpenWithSettings(true, v->Settings);
    return p.Open();
}

void QtProtocolFactory::setup(TBusProtocol& p) {
    // Until eBus has its settings dialog, "connect" opens it with the stored settings.
    if (auto* e = ebus(p); e && !e->SetupDialog) {
        e->Open();
        return;
    }
    p.Setup();
}

QStringList QtProtocolFactory::listSerialPorts() const {
    return ListSerialPorts().names;
}

bool QtProtocolFactory::portPresent(const SerialConfig& c) const {
    const SerialPortList list = ListSerialPorts();
    return serialPortPresent(
        list, c.Device.isEmpty() ? QStringLiteral("COM") + QString::number(c.Port) : c.Device);
}

PolledPort* QtProtocolFactory::bluetoothPort(TBusProtocol& p) {
    if (auto* s = scom(p))
        return s->bluetooth() ? &s->btPort() : nullptr;
    if (auto* v = ccom(p))
        return v->bluetooth() ? &v->btPort() : nullptr;
    return nullptr;
}

void QtProtocolFactory::sendRawByte(TBusProtocol& p, std::uint8_t b) {
    if (auto* s = scom(p))
        s->SendByte(b, false);
}

int QtProtocolFactory::handshakeState(const TBusProtocol& p) const {
    if (auto* s = scom(const_cast<TBusProtocol&>(p)))
        return static_cast<int>(s->handshakeState());
    return -1;
}

} // namespace ardulen
