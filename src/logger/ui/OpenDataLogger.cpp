/*
 * Opens a new logger window in the MDI area at 900×560 and offers recovery of an unsaved recording
 * only if no logger window was already open.
 */
#include "OpenDataLogger.h"

#include "logger/ui/TfrmDataLogger.h"
#include "widgets/MdiChild.h"

namespace ardulen {

TfrmDataLogger* OpenDataLogger(QMdiArea& area, const DataLoggerWindowContext& context) {
    bool another = false;
    // Scanned before the new window is added, since the new window carries the same object name
    // and would otherwise always match.
    for (QMdiSubWindow* sub : area.subWindowList())
        if (sub->widget() && sub->widget()->objectName().compare(
                                 QLatin1String(TfrmDataLogger::FormName), Qt::CaseInsensitive) == 0)
            another = true;
    TfrmDataLogger* window = ShowMdiChild(area, std::make_unique<TfrmDataLogger>(context));
    window->parentWidget()->resize(900, 560);
    window->parentWidget()->show();
    // Another window may be showing that recording already.
    if (!another)
        window->offerRecovery();
    return window;
}

} // namespace ardulen
