#pragma once

#include <QString>
#include <vector>

namespace ardulen {

struct ChildWindow {
    QString name;    // the window's name
    QString caption; // its caption
};

struct ChangedDeviceHit {
    int child = -1;  // index of the child window to bring to the front and close; -1: none
    QString message; // what to tell the user first
};

// After a device was identified: the first open child window that belongs to another device.
ChangedDeviceHit CheckChangedDevice(const std::vector<ChildWindow>& children,
                                    const QString& windowName, const QString& displayName,
                                    const QString& newDeviceText);
// The same after a VozuZor identification.
ChangedDeviceHit CheckChangedVozuZorDevice(const std::vector<ChildWindow>& children,
                                           const QString& displayName,
                                           const QString& newDeviceText);

} // namespace ardulen
