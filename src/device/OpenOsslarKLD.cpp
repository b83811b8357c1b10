#include "OpenOsslarKLD.h"

#include "device/TfrmOsslarKLD.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace ardulen {

TfrmOsslarKLD* OpenOsslarKLD(QMdiArea& area, ProtocolHost& host, DeviceEntry& entry,
                             BusDeviceList& busDevices, const QString& startDirectory) {
    auto* window = new TfrmOsslarKLD(host, entry, busDevices, startDirectory);
    QMdiSubWindow* sub = area.addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->move(0, 0);
    QPointer<TfrmOsslarKLD> guard(window);
    QObject::connect(&area, &QMdiArea::subWindowActivated, window,
                     [guard, sub](QMdiSubWindow* active) {
                         if (guard && active == sub)
                             guard->FormActivate();
                     });
    sub->show();
    return window;
}

} // namespace ardulen
