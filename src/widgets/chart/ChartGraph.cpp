#include "ChartGraph.h"

#include <cmath>

namespace ardulen {

void columnStrokes(const QVector<QPointF>& points, QVector<QLineF>& strokes) {
    strokes.clear();
    const qsizetype n = points.size();
    qsizetype i = 0;
    bool linked = false;
    QPointF exit;
    while (i < n) {
        const QPointF entry = points[i];
        const double column = std::floor(entry.x());
        double lo = entry.y();
        double hi = entry.y();
        qsizetype j = i + 1;
        while (j < n && std::floor(points[j].x()) == column) {
            lo = std::min(lo, points[j].y());
            hi = std::max(hi, points[j].y());
            ++j;
        }
        if (linked)
            strokes.append(QLineF(exit, entry));
        if (j - i > 1)
            strokes.append(QLineF(entry.x(), lo, entry.x(), hi));
        exit = points[j - 1];
        linked = true;
        i = j;
    }
}

void ChartGraph::drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const {
    if (painter->pen().style() == Qt::NoPen || painter->pen().color().alpha() == 0)
        return;
    const bool vector = painter->modes().testFlag(QCPPainter::pmVectorized);
    // Dashes would restart at every stroke; those lines keep the polyline.
    if (vector || painter->pen().style() != Qt::SolidLine || lines.size() < 2) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    applyDefaultAntialiasingHint(painter);
    // A line with more points than pixel columns is drawn as solid bars, where smoothing shows
    // nothing but costs most of the time; sparse lines keep their smooth slopes.
    if (lines.size() > keyAxis()->axisRect()->width())
        painter->setAntialiasing(false);
    QVector<QLineF>& strokes = m_strokes;
    columnStrokes(lines, strokes);
    if (strokes.isEmpty()) { // a single column: at least a dot
        painter->drawLine(QLineF(lines.front(), lines.back()));
        return;
    }
    if (painter->pen().widthF() <= 1) {
        painter->drawLines(strokes); // thin lines go through the fast stroker as a batch
        return;
    }
    // Wide lines one stroke at a time: a batch is stroked as one outline, far slower. Upright
    // and level strokes (dense columns, steps) are filled as rectangles, cheaper still; the
    // square cap of the pen is the half width added at both ends.
    const double half = painter->pen().widthF() / 2;
    const QColor colour = painter->pen().color();
    for (const QLineF& stroke : strokes) {
        if (stroke.x1() == stroke.x2() || stroke.y1() == stroke.y2()) {
            const QRectF box = QRectF(stroke.p1(), stroke.p2()).normalized();
            painter->fillRect(box.adjusted(-half, -half, half, half), colour);
        } else {
            painter->drawLine(stroke);
        }
    }
}

} // namespace ardulen
