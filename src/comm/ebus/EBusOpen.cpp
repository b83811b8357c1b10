/*
 * Builds an eBus protocol on a new adapter library, installs it as the host's protocol and opens
 * it. A "COMn" device picks port n of the library's settings file. Any other device string is
 * bound to port 1 directly, overriding that port's entry in the settings file.
 */
#include "EBusOpen.h"

#include "comm/ProtocolHost.h"
#include "comm/ebus/EBusLibrary.h"
#include "comm/ebus/EBusProtocol.h"

#include <QDir>
#include <memory>

namespace ardulen {

bool openEBusProtocol(ProtocolHost& host, const QString& device, QString& error,
                      std::uint8_t pcAddress, const QString& libraryPath) {
    auto library = std::make_unique<EBusLibrary>(host.services(), libraryPath);
    library->setConfigDirectory(QDir::currentPath());
    int port = 1;
    bool comName = false;
    if (device.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) {
        // Example: "COM12" gives port 12, while "COMx", "COM0" or "COM300" fail here before the
        // protocol exists.
        port = device.mid(3).toInt(&comName);
        if (!comName || port < 1 || port > 255) {
            error = QStringLiteral("bad argument: port %1").arg(device);
            return false;
        }
    } else {
        library->setPortDevice(port, device);
    }
    auto protocol = std::make_unique<TeBusProtocol>(host, std::move(library));
    TeBusProtocol* p = protocol.get();
    p->Settings.Port = static_cast<std::uint8_t>(port);
    p->Settings.ConnectionType = 1; // an adapter on this port
    p->Settings.PcAddress = pcAddress;
    // The protocol is installed before Open, so after a failed open it stays the host's protocol,
    // only closed.
    host.setProtocol(std::move(protocol));
    if (!p->Open()) {
        error = QStringLiteral("eBus adapter not connected: %1").arg(device);
        return false;
    }
    return true;
}

} // namespace ardulen
