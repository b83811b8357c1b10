// The chart's mouse: hover position, press and release, the two time cursors and the label.
#include "ChartView.h"
#include "ChartViewSeries.h"

#include <QKeyEvent>
#include <QLabel>

namespace ardulen {

namespace {

// A press and release closer than this is a click, not a drag.
constexpr int ClickSlop = 4;

// Maps cursor A to index 0 and B to index 1 of m_cursors and m_cursorLines.
std::size_t slot(ChartView::TimeCursor which) {
    return which == ChartView::TimeCursor::A ? 0 : 1;
}

} // namespace

bool ChartView::insidePlot(QPoint pos) const {
    // Only the axis rectangle counts, not the margins that hold the axis labels.
    return m_plot->axisRect()->rect().contains(pos);
}

TimeMs ChartView::timeAtPixel(double x) const {
    return fromKey(m_plot->xAxis->pixelToCoord(x));
}

double ChartView::valueAtPixel(double y) const {
    return m_plot->yAxis->pixelToCoord(y);
}

// The cross cursor is set only on entering the plot, and hoverLeft fires once on leaving. The
// label follows the mouse either way.
void ChartView::onMouseMove(QPoint pos) {
    m_mousePos = pos;
    if (insidePlot(pos)) {
        if (!m_hovering)
            m_plot->setCursor(Qt::CrossCursor);
        m_hovering = true;
        emit hovered(timeAtPixel(pos.x()), valueAtPixel(pos.y()));
    } else if (m_hovering) {
        m_hovering = false;
        m_plot->unsetCursor();
        emit hoverLeft();
    }
    placeCursorLabel();
}

void ChartView::onMousePress(QPoint pos, Qt::MouseButton) {
    // The press position is kept so that the release can tell a click from a drag.
    m_pressPos = pos;
    m_mousePos = pos;
    if (insidePlot(pos))
        emit pressed(timeAtPixel(pos.x()), valueAtPixel(pos.y()));
}

// released is always emitted. Example: press at (100,50) and release at (102,51) give a distance
// of 3, which counts as a click: left sets cursor A and right sets cursor B.
void ChartView::onMouseRelease(QPoint pos, Qt::MouseButton button) {
    m_mousePos = pos;
    emit released();
    if (!insidePlot(pos) || (pos - m_pressPos).manhattanLength() > ClickSlop)
        return;
    if (button == Qt::LeftButton)
        setTimeCursor(TimeCursor::A, timeAtPixel(pos.x()));
    else if (button == Qt::RightButton)
        setTimeCursor(TimeCursor::B, timeAtPixel(pos.x()));
}

bool ChartView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_plot) {
        if (event->type() == QEvent::Leave && m_hovering) {
            m_hovering = false;
            m_plot->unsetCursor();
            emit hoverLeft();
        } else if (event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
                   (m_cursors[0] || m_cursors[1])) {
            clearTimeCursors();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ChartView::setTimeCursor(TimeCursor which, std::optional<TimeMs> t) {
    auto& cursor = m_cursors[slot(which)];
    // An unchanged cursor causes no replot and no signal.
    if (cursor == t)
        return;
    cursor = t;
    placeCursorLines();
    emit timeCursorsChanged();
}

std::optional<TimeMs> ChartView::timeCursor(TimeCursor which) const {
    return m_cursors[slot(which)];
}

void ChartView::clearTimeCursors() {
    if (!m_cursors[0] && !m_cursors[1])
        return;
    m_cursors[0].reset();
    m_cursors[1].reset();
    placeCursorLines();
    emit timeCursorsChanged();
}

std::optional<TimeMs> ChartView::cursorDelta() const {
    if (!m_cursors[0] || !m_cursors[1])
        return std::nullopt;
    // B minus A; this is negative when B lies left of A.
    return *m_cursors[1] - *m_cursors[0];
}

std::vector<CursorValue> ChartView::valuesAt(TimeMs t) const {
    std::vector<CursorValue> values;
    // Skips series that are hidden from the legend or that are signals, and series with no sample
    // at t. The index i is kept so that callers can map a value back to its series.
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const Series& s = *m_series[i];
        if (!s.style.legend || s.signal)
            continue;
        if (const auto p = s.data.sampleAt(t))
            values.push_back({static_cast<int>(i), s.style.title, *p});
    }
    return values;
}

void ChartView::placeCursorLines() {
    for (std::size_t i = 0; i < 2; ++i) {
        QCPItemStraightLine* line = m_cursorLines[i];
        line->setVisible(m_cursors[i].has_value());
        if (m_cursors[i]) {
            const double key = toKey(*m_cursors[i]);
            // Two points with the same key make a vertical line through that time.
            line->point1->setCoords(key, 0);
            line->point2->setCoords(key, 1);
        }
    }
    // Only the cursor layer is drawn again.
    m_overlay->replot();
}

void ChartView::showCursorLabel(const QString& text) {
    m_cursorLabel->setText(text);
    m_cursorLabel->adjustSize();
    placeCursorLabel();
    m_cursorLabel->show();
    m_cursorLabel->raise();
}

void ChartView::hideCursorLabel() {
    m_cursorLabel->hide();
}

bool ChartView::cursorLabelShown() const {
    return !m_cursorLabel->isHidden();
}

QString ChartView::cursorLabelText() const {
    return m_cursorLabel->text();
}

// Example: plot width 400, mouse x 380 and label width 60 give 394+60 > 400, so x becomes
// 380−14−60 = 306. The final move clamps at 0 so the label never leaves the top-left edge.
void ChartView::placeCursorLabel() {
    QPoint at = m_mousePos + QPoint(14, 14);
    const QSize size = m_cursorLabel->size();
    // Flip to the other side of the mouse near the right or bottom edge.
    if (at.x() + size.width() > m_plot->width())
        at.setX(m_mousePos.x() - 14 - size.width());
    if (at.y() + size.height() > m_plot->height())
        at.setY(m_mousePos.y() - 14 - size.height());
    m_cursorLabel->move(at.x() < 0 ? 0 : at.x(), at.y() < 0 ? 0 : at.y());
}

} // namespace ardulen
