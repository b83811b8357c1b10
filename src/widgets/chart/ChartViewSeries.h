#pragma once

// Inside the chart: one line as ChartView keeps it. Only the chart's own sources include this.

#include "ChartView.h"

#include <qcustomplot.h>

namespace ardulen {

struct ChartView::Series {
    SeriesStyle style;
    SeriesData data;
    QCPGraph* graph = nullptr;
    Series* zeroLine = nullptr; // this signal's zero line
    Series* signal = nullptr;   // for a zero line: its signal

    // What the graph holds now: the reduced points of this data version, span and width.
    std::uint64_t drawnVersion = ~std::uint64_t{0};
    TimeSpan drawnSpan;
    int drawnBins = -1;
    void markStale() { drawnBins = -1; }
};

// Plot keys are seconds since the epoch, as the date-time ticker wants them.
inline double toKey(TimeMs t) {
    return static_cast<double>(t) / 1000.0;
}
inline TimeMs fromKey(double key) {
    return static_cast<TimeMs>(std::llround(key * 1000.0));
}

// Labels of ticks below a floor are left out.
class LabelFloorTicker : public QCPAxisTicker {
public:
    std::optional<double> floor;

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override;
};

} // namespace ardulen
