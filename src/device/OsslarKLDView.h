#pragma once

#include <QString>

namespace ardulen {

class ControlBinding;

// What the device window's logic needs from the window: the controls it binds and the
// changes it shows. The window implements it; tests record it.
class OsslarKLDView {
public:
    virtual ~OsslarKLDView() = default;

    virtual void setCaption(const QString& caption) = 0;
    // Boxes 0..8 of the input and output groups.
    virtual ControlBinding* inletBox(int i) = 0;
    virtual ControlBinding* outletBox(int i) = 0;
    virtual void setOutletEnabled(int i, bool enabled) = 0;
    virtual void showFlameCurrent(const QString& text) = 0;
    virtual void showCounters(const QString& burningTime, const QString& offPeriod) = 0;
    // List selections; -1 selects nothing.
    virtual void selectProgramStatus(int index) = 0;
    virtual void selectFault(int index) = 0;
    virtual void selectLastStep(int index) = 0;
    virtual void selectLastError(int index) = 0;
    // Newer firmware reports the last fault itself instead of the step it happened in.
    virtual void useLastErrorList() = 0;
    // The enabling rule: device buttons on or off.
    virtual void setOnline(bool online) = 0;
    virtual void setSaveAllEnabled(bool enabled) = 0;
    virtual int activePage() const = 0;
    // The read a page makes the first time it is shown online (pages 1 to 4).
    virtual void startFirstRead(int /*page*/) {}
};

} // namespace ardulen
