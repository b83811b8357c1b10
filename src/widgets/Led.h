#pragma once

#include <QColor>
#include <QWidget>

namespace ardulen {

// A round lamp: on in its colour, off dark.
class Led : public QWidget {
public:
    explicit Led(QWidget* parent = nullptr, QColor onColor = Qt::green);
    void setOn(bool on);
    bool isOn() const { return m_on; }
    void setOnColor(QColor c);
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_onColor;
    bool m_on = false;
};

} // namespace ardulen
