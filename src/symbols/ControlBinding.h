#pragma once

#include <QString>
#include <cstdint>

namespace ardulen {

// What view items need from a control. Widgets implement the parts that apply to them;
// tests implement it with plain fields, so view lists run without windows.
class ControlBinding {
public:
    virtual ~ControlBinding() = default;

    virtual void setText(const QString&) {}
    virtual QString text() const { return {}; }
    virtual void setHint(const QString&) {}
    virtual void setChecked(bool) {}
    virtual bool checked() const { return false; }
    // Selected item of a group, combo or list box; -1 selects nothing.
    virtual void setIndex(int) {}
    virtual int index() const { return -1; }
    virtual int itemCount() const { return 0; }
    virtual QString itemText(int) const { return {}; }
    virtual void setVisible(bool) {}
    virtual void setLed(bool) {}
    // Chart series: one point at `time` (days, as date-time axes count).
    virtual void addPoint(double, double) {}
    // Drawing surface: a line in the pen colour.
    virtual void drawLine(int, int, int, int, std::uint32_t) {}
};

} // namespace ardulen
