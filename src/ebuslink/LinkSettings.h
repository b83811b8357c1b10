#pragma once

#include <map>
#include <string>

namespace ebuslink {

// The library's settings, kept in "ardulen-ebus.ini" in the program's start directory,
// section [eBUS DLL]. Hand-edited: keys match case-insensitively, integers are read leniently
// (decimal, "0x" or "$" hexadecimal), the first of duplicate keys wins, bad lines are ignored.
//
//   ConnectDialog=0        non-zero: eBUSConnect() uses Device, not a port number
//   ConnectingPort=1       port used by eBUSConnect()
//   ConnectType=10         10 adapter, 20 passive (driver), 30 modem, 50 USB
//   Port1=/dev/ttyUSB0     device of port 1 (a path, or host:port for a network adapter)
//   Device=/dev/ttyUSB0    device of every port without its own PortN key
struct LinkSettings {
    int connectDialog = 0;
    int connectingPort = 1;
    int connectType = 10;
    std::string device;
    std::map<int, std::string> ports;

    // The device of port `n`: its PortN key, else Device, else /dev/ttyUSB<n-1>.
    std::string deviceOfPort(int n) const;
};

constexpr const char* SettingsFileName = "ardulen-ebus.ini";

// Missing or unreadable file: the defaults. Never throws; lines are capped in length.
LinkSettings readLinkSettings(const std::string& path);
LinkSettings parseLinkSettings(const std::string& text);

} // namespace ebuslink
