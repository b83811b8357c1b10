#include "params/ui/OpenEEpromDyn.h"

#include "params/ui/TfrmEEpromDyn.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace ardulen {

TfrmEEpromDyn* OpenEEpromDyn(QMdiArea& area, const EEPromContext& context) {
    auto* window = new TfrmEEpromDyn(context);
    QMdiSubWindow* sub = area.addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->move(0, 0);
    QPointer<TfrmEEpromDyn> guard(window);
    QObject::connect(&area, &QMdiArea::subWindowActivated, window,
                     [guard, sub](QMdiSubWindow* active) {
                         if (guard && active == sub)
                             guard->FormActivate();
                     });
    sub->show();
    return window;
}

} // namespace ardulen
