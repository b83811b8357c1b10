#include "OpenEPXFile.h"

#include "params/EpxCore.h"
#include "params/ui/TfrmEPXFile.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace ardulen {

TfrmEPXFile* OpenEPXFile(QMdiArea& area, const EpxWindowContext& context, const DeviceEntry& entry,
                         std::weak_ptr<TBusDevice> entryDevice) {
    auto made = std::make_unique<TfrmEPXFile>(context, entry, std::move(entryDevice));
    if (!made->core().usable())
        return nullptr;
    TfrmEPXFile* window = made.release();
    QMdiSubWindow* sub = area.addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(720, 560);
    QPointer<TfrmEPXFile> guard(window);
    QObject::connect(&area, &QMdiArea::subWindowActivated, window,
                     [guard, sub](QMdiSubWindow* active) {
                         if (guard && active == sub)
                             guard->FormActivate();
                     });
    sub->show();
    return window;
}

} // namespace ardulen
