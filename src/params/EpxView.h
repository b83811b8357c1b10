#pragma once

#include "params/EpxInput.h"

#include <QString>
#include <QStringList>

namespace ardulen {

// The commands of the special-access window whose enabling the logic decides.
enum class EpxAction : std::uint8_t { Read, Load, Save, Write, Cancel, Kpx, MasterAddress };
constexpr int EpxActionCount = 7;

// What the special-access window's logic needs from the window. The window implements it;
// tests record it.
class EpxView {
public:
    virtual ~EpxView() = default;

    virtual void setCaption(const QString& caption) = 0;
    // The listing as the user sees and edits it, one entry per line.
    virtual QStringList listing() const = 0;
    virtual void setListing(const QStringList& lines) = 0;
    virtual void appendListingLine(const QString& line) = 0;
    virtual void setCrcField(EpxCrcField field, const QString& text) = 0;
    // `maximum` 0 resets the bar.
    virtual void setProgress(int value, int maximum) = 0;
    virtual void setActionEnabled(EpxAction action, bool enabled) = 0;
    // "BusAdr Master": 0..7, or -1 for none.
    virtual void showMasterAddress(int index) = 0;
    // Asked after a close that had to wait for a blocking read; the window closes itself.
    virtual void closeWindow() = 0;
};

} // namespace ardulen
