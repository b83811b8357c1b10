#pragma once

#include <QString>
#include <cstdint>

namespace ardulen {

class ProtocolHost;

// Makes the eBus protocol on the adapter library the host's protocol and opens it on `device`:
// a device path or host:port, or "COMn" for port n of the library's settings file. False with
// a one-line reason when it stays closed (the library's own messages went to the user too).
// `libraryPath` empty: the library's usual place.
bool openEBusProtocol(ProtocolHost& host, const QString& device, QString& error,
                      std::uint8_t pcAddress = 0xFF, const QString& libraryPath = {});

} // namespace ardulen
