#pragma once

// Inside the chart: the graph that draws a dense line column by column.

#include <qcustomplot.h>

namespace ardulen {

// Where a line has several points in one pixel column, it is drawn there as one vertical
// stroke from the lowest to the highest point plus the link to the next column: the same
// pixels as the full polyline, at a fraction of the strokes (wide pens are stroked per
// segment, and a long wide polyline stroked as one outline costs many times more). Such dense
// lines are drawn without smoothing. Vector output (pictures, printing) keeps the plain
// polyline with its joins.
class ChartGraph : public QCPGraph {
public:
    ChartGraph(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPGraph(keyAxis, valueAxis) {}

protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override;

private:
    mutable QVector<QLineF> m_strokes; // kept between redraws to spare the allocation
};

// The strokes for `points` (in pixels, ascending x): per pixel column one vertical stroke over
// the column's extent and one link from its last point to the next column's first.
void columnStrokes(const QVector<QPointF>& points, QVector<QLineF>& strokes);

} // namespace ardulen
