#pragma once

#include "app/Settings.h"
#include "comm/ProtocolKind.h"

#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

namespace ardulen {

class TBusProtocol;
class ProtocolHost;
class PolledPort;

// Where the main window gets its protocol objects, their settings records and the system's
// serial ports. The program's factory knows the real protocol classes; tests give fakes.
class ProtocolFactory {
public:
    virtual ~ProtocolFactory() = default;

    // Whether create() can make this kind at all.
    virtual bool available(ProtocolKind) const { return true; }
    // None when this kind of protocol is not available.
    virtual std::unique_ptr<TBusProtocol> create(ProtocolKind kind, ProtocolHost& host) = 0;

    // The protocol's own settings record; none when the protocol keeps another kind.
    virtual void setSerial(TBusProtocol& p, const SComSettings& record) = 0;
    virtual std::optional<SComSettings> serial(const TBusProtocol& p) const = 0;
    virtual void setEBus(TBusProtocol& p, const eBusSettings& record) = 0;
    virtual std::optional<eBusSettings> eBus(const TBusProtocol& p) const = 0;

    // Opens with the settings record, without a dialog.
    virtual bool openWithSettings(TBusProtocol& p) = 0;
    // Shows the protocol's setup dialog, which may open the port.
    virtual void setup(TBusProtocol& p) = 0;

    // "COM1".."COMn" for the serial ports the system reports, in its order.
    virtual QStringList listSerialPorts() const = 0;
    // Whether the configured port is there: "COM" + Port among the listed names, or a device
    // path that exists.
    virtual bool portPresent(const SComSettings& record) const {
        if (!record.Device.isEmpty())
            return false;
        return listSerialPorts().contains(
            QStringLiteral("COM") + QString::number(record.PortNumber), Qt::CaseInsensitive);
    }
    // The Bluetooth port of a serial protocol that uses one, else none.
    virtual PolledPort* bluetoothPort(TBusProtocol& p) = 0;

    // The terminal's typing: one raw byte onto a VIra2 line, no reply expected.
    virtual void sendRawByte(TBusProtocol&, std::uint8_t) {}
    // The VIra2 handshake state, -1 for other protocols.
    virtual int handshakeState(const TBusProtocol&) const { return -1; }
};

} // namespace ardulen
