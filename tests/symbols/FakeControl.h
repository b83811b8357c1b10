/*
 * Implements ControlBinding with plain fields, so tests can set and read a control's text, check
 * state, selection and items directly. shown counts only calls to setText, setChecked and
 * setIndex; hints, visibility, the LED and plotted points are stored without being counted.
 */
#pragma once

#include "symbols/ControlBinding.h"

#include <QStringList>
#include <vector>

namespace ardulen::test {

// A control as plain fields, counting how often it was shown.
struct FakeControl : ControlBinding {
    void setText(const QString& t) override {
        text_ = t;
        ++shown;
    }
    QString text() const override { return text_; }
    void setHint(const QString& h) override { hint = h; }
    void setChecked(bool c) override {
        checked_ = c;
        ++shown;
    }
    bool checked() const override { return checked_; }
    void setIndex(int i) override {
        index_ = i;
        ++shown;
    }
    int index() const override { return index_; }
    int itemCount() const override { return static_cast<int>(items.size()); }
    QString itemText(int i) const override {
        // An index outside items yields an empty string instead of failing.
        return i >= 0 && i < items.size() ? items[i] : QString();
    }
    void setVisible(bool v) override { visible = v; }
    void setLed(bool on) override { led = on; }
    void addPoint(double v, double t) override { points.push_back({v, t}); }

    QString text_, hint;
    bool checked_ = false, visible = true, led = false;
    // -1 stands for no selection until setIndex is called.
    int index_ = -1;
    int shown = 0;
    QStringList items;
    std::vector<std::pair<double, double>> points;
};

} // namespace ardulen::test
