/*
 * A round lamp widget with a fixed size policy. setOn repaints only when the state actually
 * changes. Painting draws a centred circle 2 px smaller than the shorter side, in the on colour,
 * or in that colour darkened by a factor of 400 when off.
 */
#include "Led.h"

#include <QPainter>

namespace ardulen {

Led::Led(QWidget* parent, QColor onColor) : QWidget(parent), m_onColor(onColor) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Led::setOn(bool on) {
    if (on == m_on)
        return;
    m_on = on;
    update();
}

void Led::setOnColor(QColor c) {
    m_onColor = c;
    update();
}

void Led::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int d = qMin(width(), height()) - 2;
    const QRectF r((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(m_on ? m_onColor : m_onColor.darker(400));
    p.drawEllipse(r);
}

} // namespace ardulen
