#pragma once

#include <QString>

namespace ardulen {

// The main window's message texts, looked up by key in the current language. Unknown keys
// give an empty text.
class MessageTable {
public:
    enum class Slot {
        IniFileNotFound = 15,
        NoDeviceFound = 16,
        ZVAddressNotFound = 18,
        NewDeviceFound = 19,
        BusstructCaptionKLD = 20,
        AdapterConnect = 21,
        ConfigInterface = 22,
        Scan = 25,
        DL_Beenden = 29,
    };

    static QString text(Slot slot);
    // By key name: "strcIniFileNotFound", ... and the common ones.
    static QString text(const QString& key);
};

} // namespace ardulen
