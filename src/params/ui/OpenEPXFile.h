#pragma once

#include <memory>

class QMdiArea;

namespace ardulen {

class TBusDevice;
class TfrmEPXFile;
struct DeviceEntry;
struct EpxWindowContext;

// Opens the special-access window for the current device table entry as a child of `area`
// and keeps its commands current whenever it becomes the active child. `entryDevice` is the
// entry's bus device, held weakly: a scan that frees it switches the window's device commands
// off instead of leaving it on freed memory. Without a device the window asks for a symbol
// file; none when it got no device (the user has been told). Always a new window: the caller
// brings an open one ("frmEPXFile") to the front instead.
TfrmEPXFile* OpenEPXFile(QMdiArea& area, const EpxWindowContext& context, const DeviceEntry& entry,
                         std::weak_ptr<TBusDevice> entryDevice);

} // namespace ardulen
