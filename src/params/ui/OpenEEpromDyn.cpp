/*
 * Creates the EEPROM window and hands it to the MDI area, whose frame is then placed at the top
 * left and shown.
 */
#include "params/ui/OpenEEpromDyn.h"

#include "params/ui/TfrmEEpromDyn.h"
#include "widgets/MdiChild.h"

namespace ardulen {

TfrmEEpromDyn* OpenEEpromDyn(QMdiArea& area, const EEPromContext& context) {
    TfrmEEpromDyn* window = ShowMdiChild(area, std::make_unique<TfrmEEpromDyn>(context));
    window->parentWidget()->move(0, 0);
    window->parentWidget()->show();
    return window;
}

} // namespace ardulen
