#pragma once

#include <QString>
#include <memory>

namespace ardulen {

class BusDeviceList;
class TBusDevice;
class UserInterface;
struct DeviceEntry;

// The special-access window's own bus device "Entwicklung" for an entry without one: the
// symbol file is asked for as the EEPROM window asks (the entry's file in the working
// directory, the last one from Vyr.ini [Entwicklung] M51, or one the user chooses). None when
// nothing was chosen or the file is not valid (then the user has been told).
std::shared_ptr<TBusDevice> LoadEpxDevice(UserInterface& ui, BusDeviceList& busDevices,
                                          const QString& startDirectory, const DeviceEntry& entry);

// Line 1 of a listing: the symbol file name as loaded, "??.syc" without a valid one.
QString ListingSymbolName(const TBusDevice* device);

} // namespace ardulen
