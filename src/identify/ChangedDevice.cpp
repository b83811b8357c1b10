/*
 * Finds the first open child window that shows a device other than the one just identified, and
 * returns its index with the message to show first; a hit with child -1 means no such window.
 */
#include "ChangedDevice.h"

namespace ardulen {

// A window with the identified window name but another caption yields "old<>new", a newline and
// newDeviceText. A window whose upper-cased name contains FRMKLD, FRMVMX, FRMVM20 or FRMZV under
// any other name yields newDeviceText alone. Names compare without case, captions with case:
// caption "KLD 440 -Fw02" against "KLD 460 -Fw02" gives "KLD 440 -Fw02<>KLD 460 -Fw02\n" plus the
// text.
ChangedDeviceHit CheckChangedDevice(const std::vector<ChildWindow>& children,
                                    const QString& windowName, const QString& displayName,
                                    const QString& newDeviceText) {
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        const ChildWindow& c = children[static_cast<std::size_t>(i)];
        const QString upper = c.name.toUpper();
        const bool sameName = c.name.compare(windowName, Qt::CaseInsensitive) == 0;
        if (sameName && c.caption != displayName)
            return {i, c.caption + QStringLiteral("<>") + displayName + QLatin1Char('\n') +
                           newDeviceText};
        const bool family =
            upper.contains(QLatin1String("FRMKLD")) || upper.contains(QLatin1String("FRMVMX")) ||
            upper.contains(QLatin1String("FRMVM20")) || upper.contains(QLatin1String("FRMZV"));
        if (family && !sameName)
            return {i, newDeviceText};
    }
    return {};
}

// Only windows whose name contains FRMKLD_RGT700 count, and here the caption compares without
// case.
ChangedDeviceHit CheckChangedVozuZorDevice(const std::vector<ChildWindow>& children,
                                           const QString& displayName,
                                           const QString& newDeviceText) {
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        const ChildWindow& c = children[static_cast<std::size_t>(i)];
        if (c.name.toUpper().contains(QLatin1String("FRMKLD_RGT700")) &&
            c.caption.compare(displayName, Qt::CaseInsensitive) != 0)
            return {i, newDeviceText};
    }
    return {};
}

} // namespace ardulen
