/*
 * Creates a new burner control window as an MDI child and shows its frame at the area's top left
 * corner.
 */
#include "OpenOsslarKLD.h"

#include "device/TfrmOsslarKLD.h"
#include "widgets/MdiChild.h"

namespace ardulen {

TfrmOsslarKLD* OpenOsslarKLD(QMdiArea& area, ProtocolHost& host, DeviceEntry& entry,
                             BusDeviceList& busDevices, const QString& startDirectory) {
    TfrmOsslarKLD* window = ShowMdiChild(
        area, std::make_unique<TfrmOsslarKLD>(host, entry, busDevices, startDirectory));
    window->parentWidget()->move(0, 0);
    window->parentWidget()->show();
    return window;
}

} // namespace ardulen
