/*
 * Creates the special-access window and shows it in a sized MDI frame only when its core is
 * usable.
 */
#include "OpenEPXFile.h"

#include "params/EpxCore.h"
#include "params/ui/TfrmEPXFile.h"
#include "widgets/MdiChild.h"

namespace ardulen {

TfrmEPXFile* OpenEPXFile(QMdiArea& area, const EpxWindowContext& context, const DeviceEntry& entry,
                         std::weak_ptr<TBusDevice> entryDevice) {
    auto made = std::make_unique<TfrmEPXFile>(context, entry, std::move(entryDevice));
    // An unusable core means no window: the unique_ptr deletes it here.
    if (!made->core().usable())
        return nullptr;
    TfrmEPXFile* window = ShowMdiChild(area, std::move(made));
    window->parentWidget()->resize(720, 560);
    window->parentWidget()->show();
    return window;
}

} // namespace ardulen
