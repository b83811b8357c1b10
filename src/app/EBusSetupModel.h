#pragma once

#include "comm/ebus/EBusTypes.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace ardulen {

// The rules of the eBus interface dialog and the master address window, without widgets.
namespace EBusSetup {

constexpr int PortCount = 8;

// The adapter types of the dialog; the index is the stored connection type. In our adapter
// library passive and active direct both open port N of its settings file (a serial device or
// host:port): passive reports code 20, so the PC may be the AutoSyn generator, active direct
// reports code 10, so the adapter's stop counter may be set. The modem type is not offered; the
// dialog type takes device and kind (USB, network) from the library's settings file.
enum class AdapterType { Passive = 0, ActiveDirect = 1, ActiveModem = 2, Dialog = 3 };
constexpr int AdapterTypeCount = 4;

// The PC address choice.
enum class AddressChoice { Zero = 0, FF = 1, Other = 2 };

// What the dialog's controls show.
struct Controls {
    int portIndex = 0;
    int adapterIndex = 1;
    AddressChoice address = AddressChoice::FF;
};

Controls controlsFrom(const eBusSettings& s);

// The controls read back into `s`. "Other" keeps the stored address unless `asked` (the
// number the user typed) is a byte; nullopt when nothing was asked or the entry was no number.
void readControls(const Controls& c, eBusSettings& s, std::optional<int> asked);

// An input box's text as a number in [low, high]; nullopt otherwise (such entries are ignored).
std::optional<int> numberIn(const QString& text, int low, int high);

// "eBus DLL Version 1.23" and so on; a version number gets a "." after its first digit.
QString versionNumber(int version);
QString versionText(int library, int driver, const QString& connection);

// "AutoS&yn = 100mSec" while a time is set, else "AutoS&yn".
QString autoSynCaption(int ms);

// The buttons that only some adapters support, by the connection code of the open connection.
bool stopCounterEnabled(bool open, bool configAvailable, int connectionCode);
bool autoSynEnabled(bool open, bool configAvailable, int connectionCode);

// The master address window.
constexpr int MasterRows = 25;
// Row 1..25: master addresses ordered by the low and then the high nibble of 0, 1, 3, 7, F.
std::uint8_t masterAddress(int row);
// "$F0 = 240".
QString addressCell(std::uint8_t address);
// The slave address belonging to a master address.
inline std::uint8_t slaveOf(std::uint8_t master) {
    return static_cast<std::uint8_t>(master + 5);
}
// The usual device of a row, empty when there is none.
QString masterFunction(int row);

} // namespace EBusSetup
} // namespace ardulen
