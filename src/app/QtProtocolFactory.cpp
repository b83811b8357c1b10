/*
 * Implements the protocol factory over the concrete SCom and CCom serial classes and the eBus
 * class. Each method narrows the generic protocol through the kind-checked helpers below and acts
 * only when the kind matches. Otherwise it does nothing or returns an empty optional, null or -1.
 * create() builds the object, and for eBus also its library set to configDirectory, then hands it
 * to onCreated. So configDirectory and onCreated must be set before the first create().
 */
#include "QtProtocolFactory.h"

#include "comm/BusProtocol.h"
#include "comm/ebus/EBusLibrary.h"
#include "comm/ebus/EBusProtocol.h"
#include "comm/serial/SComProtocol.h"
#include "comm/serial/SerialPortList.h"
#include "comm/serial/VozuZorProtocol.h"

namespace ardulen {

namespace {

// The static_cast is sound only because kind() names the concrete class; a kind that does not
// match gives null.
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
        // Each eBus protocol gets its own library, which the protocol owns after the move below.
        auto library = std::make_unique<EBusLibrary>(host.services(), QString());
        // Its settings file lies beside Vyr.ini.
        library->setConfigDirectory(configDirectory);
        p = std::make_unique<TeBusProtocol>(host, std::move(library));
    }
    // An unknown kind leaves p null, and onCreated is then not called.
    if (p && onCreated)
        onCreated(*p);
    return p;
}

void QtProtocolFactory::setSerial(TBusProtocol& p, const SComSettings& record) {
    if (auto* s = scom(p))
        s->Settings = record;
    else if (auto* v = ccom(p))
        v->Settings = record;
}

std::optional<SComSettings> QtProtocolFactory::serial(const TBusProtocol& p) const {
    // The helpers take non-const references; the cast only lets them read Settings.
    auto& q = const_cast<TBusProtocol&>(p);
    if (auto* s = scom(q))
        return s->Settings;
    if (auto* v = ccom(q))
        return v->Settings;
    return std::nullopt;
}

void QtProtocolFactory::setEBus(TBusProtocol& p, const eBusSettings& record) {
    if (auto* e = ebus(p))
        e->Settings = record;
}

std::optional<eBusSettings> QtProtocolFactory::eBus(const TBusProtocol& p) const {
    if (auto* e = ebus(const_cast<TBusProtocol&>(p)))
        return e->Settings;
    return std::nullopt;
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

bool QtProtocolFactory::portPresent(const SComSettings& record) const {
    // Unlike the base version, this checks the system's port list through the serial port helpers,
    // using the name built from the record.
    return serialPortPresent(ListSerialPorts(), serialPortNameOf(record));
}

PolledPort* QtProtocolFactory::bluetoothPort(TBusProtocol& p) {
    // Gives null for a serial protocol that is not on Bluetooth, and for eBus.
    if (auto* s = scom(p))
        return s->bluetooth() ? &s->btPort() : nullptr;
    if (auto* v = ccom(p))
        return v->bluetooth() ? &v->btPort() : nullptr;
    return nullptr;
}

void QtProtocolFactory::sendRawByte(TBusProtocol& p, std::uint8_t b) {
    // Only SCom sends; other kinds ignore the byte.
    if (auto* s = scom(p))
        s->SendByte(b, false);
}

int QtProtocolFactory::handshakeState(const TBusProtocol& p) const {
    if (auto* s = scom(const_cast<TBusProtocol&>(p)))
        return static_cast<int>(s->handshakeState());
    return -1;
}

} // namespace ardulen
