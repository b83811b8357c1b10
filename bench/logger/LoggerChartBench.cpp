// Redraw of a long recording: the chart against a bare QCustomPlot with the same lines, the two
// measured alternately in one run. Each round adds one point to every line first, so both
// redraw fresh data (the chart cannot answer from its reduced copy).
// Usage: logger_chart_bench [lines] [points per line] [rounds] [pen width] [antialias 0/1]
#include "core/QtRuntime.h"
#include "widgets/chart/ChartView.h"
#include "widgets/chart/Decimate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <qcustomplot.h>
#include <random>
#include <vector>

using namespace ardulen;

namespace {

// Times are in milliseconds, and point p of every line sits at Start + p * 500. With the default
// 170000 points the lines span 85,000,000 ms, and the timed rounds go on appending at end, end +
// 500 and so on.
constexpr TimeMs Start = 1'700'000'000'000;
constexpr TimeMs Interval = 500;

// One generated signal. Odd-indexed lines are digital and hold baseline or baseline + 1 on a lane
// taken from DigitalLanes; even-indexed lines are analogue random walks whose baseline stays 0.
struct Line {
    bool digital = false;
    int baseline = 0;
    std::vector<ChartPoint> points;
};

// A single generator with the fixed seed 14 is shared across all lines in index order, so every
// run produces the same values and both plots get identical data. Analogue line i starts at 20 + 3
// * i and moves by normal steps with sigma 0.8. Digital lines flip their bit only when flip draws
// 0, about once per 200 points.
std::vector<Line> makeLines(int count, int points) {
    std::mt19937 rng(14);
    std::normal_distribution<double> walk(0.0, 0.8);
    std::uniform_int_distribution<int> flip(0, 199);
    std::vector<Line> lines(static_cast<std::size_t>(count));
    DigitalLanes lanes;
    for (int i = 0; i < count; ++i) {
        Line& line = lines[static_cast<std::size_t>(i)];
        line.digital = i % 2 == 1;
        // Only digital lines draw from lanes, so the n-th digital line gets the n-th value that
        // next() hands out.
        if (line.digital)
            line.baseline = lanes.next();
        line.points.reserve(static_cast<std::size_t>(points));
        double v = 20 + 3 * i;
        int bit = 0;
        for (int p = 0; p < points; ++p) {
            const TimeMs t = Start + p * Interval;
            if (line.digital) {
                if (flip(rng) == 0)
                    bit ^= 1;
                line.points.push_back({t, double(line.baseline + bit)});
            } else {
                // The clamp keeps the walk inside -20..100; 100 is also the top of the value range
                // both plots use.
                v = std::clamp(v + walk(rng), -20.0, 100.0);
                line.points.push_back({t, v});
            }
        }
    }
    return lines;
}

// The vector is taken by value, so sorting does not reorder the caller's samples. Even sizes give
// the upper middle: 4 values give index 2, the third smallest. Empty input gives 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// nsecsElapsed divided by 1e6 keeps fractions of a millisecond, which matters for replots that
// take only a few ms.
double elapsedMs(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // An argument that atoi cannot read gives 0, which max lifts to the floor: 1 line, 2 points, 1
    // round, width 1. Antialiasing stays on unless the fifth argument reads as 0.
    const int lineCount = argc > 1 ? std::max(1, std::atoi(argv[1])) : 24;
    const int pointCount = argc > 2 ? std::max(2, std::atoi(argv[2])) : 170000;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    const int penWidth = argc > 4 ? std::max(1, std::atoi(argv[4])) : 1;
    const bool antialias = argc > 5 ? std::atoi(argv[5]) != 0 : true;
    const QSize size(1600, 900);
    const std::vector<Line> lines = makeLines(lineCount, pointCount);
    // end is one interval past the last generated point: with 170000 points the last point is at
    // Start + 169999 * 500 and end is at Start + 170000 * 500.
    const TimeMs end = Start + TimeMs{pointCount} * Interval;

    QtRuntime rt;
    ChartView chart(rt);
    chart.resize(size);
    // Both plots get the same value range, whose lower bound grows with the line count (24 lines
    // give -48).
    chart.setValueRange({-2.0 * lineCount, 100});
    for (int i = 0; i < lineCount; ++i) {
        const Line& line = lines[static_cast<std::size_t>(i)];
        SeriesStyle style;
        style.title = QStringLiteral("Signal %1").arg(i + 1);
        style.colour = lineColour(i);
        style.width = penWidth;
        style.step = line.digital;
        chart.addSeries(style);
        // addPoints and plot()->graph take the index given by the order of the addSeries calls, so
        // series i here is line i.
        chart.addPoints(i, line.points);
        chart.plot()->graph(i)->setAntialiased(antialias);
    }
    chart.show();

    QCustomPlot bare;
    bare.resize(size);
    // The date-time ticker reads keys as seconds since the epoch, which is why every millisecond
    // time below is divided by 1000.
    bare.xAxis->setTicker(QSharedPointer<QCPAxisTickerDateTime>::create());
    bare.yAxis->setRange(-2.0 * lineCount, 100);
    bare.legend->setVisible(true);
    for (int i = 0; i < lineCount; ++i) {
        const Line& line = lines[static_cast<std::size_t>(i)];
        QCPGraph* g = bare.addGraph();
        g->setName(QStringLiteral("Signal %1").arg(i + 1));
        g->setPen(QPen(lineColour(i), penWidth));
        g->setAntialiased(antialias);
        // lsStepLeft holds each value until the next key, the bare counterpart of style.step on
        // the chart.
        g->setLineStyle(line.digital ? QCPGraph::lsStepLeft : QCPGraph::lsLine);
        QVector<QCPGraphData> data;
        data.reserve(static_cast<qsizetype>(line.points.size()));
        for (const ChartPoint& p : line.points)
            data.append(QCPGraphData(double(p.t) / 1000.0, p.v));
        // Passing true says the data is already sorted, so QCustomPlot skips sorting it; this
        // holds because the times rise with p.
        g->data()->set(data, true);
    }
    bare.show();

    {
        // Reduces every line over the whole span, each with the same argument 1500, as a separate
        // timing of the reduction step. out is reused for every line, and total adds up each
        // line's kept count.
        std::vector<ChartPoint> out;
        QElapsedTimer clock;
        clock.start();
        std::size_t total = 0;
        for (int i = 0; i < lineCount; ++i) {
            decimate(chart.points(i), {Start, end}, 1500,
                     lines[std::size_t(i)].digital ? LineShape::Step : LineShape::Line, out);
            total += out.size();
        }
        std::printf("reduce_all_lines_ms=%.1f kept_points=%zu\n", elapsedMs(clock), total);
    }
    std::vector<double> chartMs, bareMs, warmMs;
    // Starting at -1 gives rounds + 1 passes. Because the r < 0 pass is discarded, each timing
    // vector ends with exactly rounds values (15 by default).
    for (int r = -1; r < rounds; ++r) {
        // Round -1 appends at end, round 0 at end + 500, and so on. Each line repeats its last
        // generated value, so what grows is the time range, not the value range.
        const TimeMs t = end + (r + 1) * Interval;
        for (int i = 0; i < lineCount; ++i) {
            const double v = lines[static_cast<std::size_t>(i)].points.back().v;
            chart.addPoint(i, t, v);
            bare.graph(i)->addData(double(t) / 1000.0, v);
        }
        // Both x ranges are widened to reach the new point, so every replot covers the whole
        // recording.
        chart.setTimeSpan({Start, t});
        bare.xAxis->setRange(double(Start) / 1000.0, double(t) / 1000.0);

        QElapsedTimer clock;
        clock.start();
        // The order is: the chart after new data, then the bare plot, then the chart again with
        // nothing changed in between.
        chart.replotNow();
        const double c = elapsedMs(clock);
        clock.restart();
        bare.replot();
        const double b = elapsedMs(clock);
        clock.restart();
        chart.replotNow(); // nothing changed: the reduced copy is reused
        const double w = elapsedMs(clock);
        // Pending paint and window events are handled here, outside the timed spans.
        app.processEvents();
        if (r < 0)
            continue; // the first round warms caches and fonts
        chartMs.push_back(c);
        bareMs.push_back(b);
        warmMs.push_back(w);
    }
    // rounds is at least 1, so every vector holds at least one value and the min_element
    // dereferences below point at real elements.
    const double cm = median(chartMs);
    const double bm = median(bareMs);
    std::printf("lines=%d points=%d rounds=%d size=%dx%d drawn_points=%zu\n", lineCount, pointCount,
                rounds, size.width(), size.height(), chart.drawnPoints());
    std::printf("chart_replot_ms median=%.1f min=%.1f\n", cm,
                *std::min_element(chartMs.begin(), chartMs.end()));
    std::printf("chart_replot_unchanged_ms median=%.1f\n", median(warmMs));
    std::printf("bare_qcustomplot_replot_ms median=%.1f min=%.1f\n", bm,
                *std::min_element(bareMs.begin(), bareMs.end()));
    // The ratio prints 0 when the bare median is 0, which avoids a division by zero. The target
    // compares only the chart median against 40 ms.
    std::printf("ratio chart/bare=%.3f target_40ms=%s\n", bm > 0 ? cm / bm : 0.0,
                cm <= 40.0 ? "met" : "missed");
    return 0;
}
