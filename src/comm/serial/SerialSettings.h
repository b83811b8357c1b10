#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace ardulen {

class SerialLine;
class UserInterface;

// The serial interface record both serial protocols keep; the program reads and writes its
// Vyr.ini keys straight into and out of it, and the setup dialogs edit it. BaudRate is 32-bit:
// the rate table reaches 115200.
struct SComSettings {
    std::uint8_t PortNumber = 1;
    std::uint32_t BaudRate = 2400;
    QChar Parity = QLatin1Char('N');
    bool DTR = true;
    bool RTS = false;
    bool Echo = true;
    bool USB = false;
    bool Bluetooth = false;
    // A device path (/dev/ttyUSB0, /dev/serial/by-id/..., a pty link) used instead of "COMn".
    QString Device;

    friend bool operator==(const SComSettings&, const SComSettings&) = default;
};
using CComSettings = SComSettings;

// The rates the serial port service accepts, in table order.
inline constexpr std::array<std::uint32_t, 13> SerialBaudRates = {
    110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200};

// Index of `baud` in SerialBaudRates, or none.
std::optional<int> serialBaudIndex(std::uint32_t baud);

// How long the line must stay quiet after a device's closing byte before it counts: two byte
// times at the record's rate and some slack, since another master's bytes come back to back.
std::uint32_t quietAfterCloseMs(const SComSettings& record);

// "COM" + number, or the configured device path.
QString serialPortNameOf(const SComSettings& record);

// "Can not open Com-" + number and the reason on the next line; with a device path
// "Can not open " + the path and the reason.
QString serialOpenErrorText(const SComSettings& record, const QString& reason);

// Opens `port` with the record: rate from the table (an unknown rate returns false without
// touching the port), closes it first when open, clears line errors, sets DTR and RTS.
// A failure shows serialOpenErrorText and returns false.
bool SerialOpen(SerialLine& port, const SComSettings& record, UserInterface& ui);

} // namespace ardulen
