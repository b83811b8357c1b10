#pragma once

#include <QString>

class QMdiArea;

namespace ardulen {

class BusDeviceList;
class ProtocolHost;
class TfrmOsslarKLD;
struct DeviceEntry;

// Opens the burner control unit's service window for `entry` as a child of `area`, in its
// top left corner, and keeps its enabling rule current whenever it becomes the active child.
// Always a new window: the caller decides whether an open one should be brought up instead.
TfrmOsslarKLD* OpenOsslarKLD(QMdiArea& area, ProtocolHost& host, DeviceEntry& entry,
                             BusDeviceList& busDevices, const QString& startDirectory);

} // namespace ardulen
