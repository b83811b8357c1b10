// The chart widget in virtual time: lines and their looks, points, redraw batching, the time
// window, cursors and what the mouse reports.
#include "widgets/chart/ChartView.h"
#include "sim/runtime/SimRuntime.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <qcustomplot.h>

using namespace ardulen;

namespace {

// Base time in milliseconds for every point, window and cursor in these tests; the checks depend
// only on offsets from it.
constexpr TimeMs T0 = 1'700'000'000'000;

// Builds a visible line style with width 2. A digital signal becomes a step line with tag -1, and
// an analogue one keeps tag 0, so the tests can compare tags by kind.
SeriesStyle signal(const QString& title, QColor colour, bool digital = false) {
    SeriesStyle s;
    s.title = title;
    s.colour = colour;
    s.width = 2;
    s.step = digital;
    s.tag = digital ? -1 : 0;
    return s;
}

// Each test gets a fresh runtime starting at virtual time 0 and a chart on it, 800x500, showing
// the 60 s from T0. Redraw timing is driven only by calling rt.runFor, so replot counts are
// deterministic.
class ChartViewTest : public ::testing::Test {
protected:
    ChartViewTest() {
        chart.resize(800, 500);
        chart.setTimeSpan({T0, T0 + 60'000});
        chart.show();
    }
    QCPGraph* graph(int i) const { return chart.plot()->graph(i); }
    // Only a press reports its button as held. Moves and releases report no held buttons, as a
    // real release would. sendEvent delivers to the plot at once, so the signals have fired by the
    // time this returns.
    void sendMouse(QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        QMouseEvent e(type, QPointF(pos), chart.plot()->mapToGlobal(QPointF(pos)), button, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(chart.plot(), &e);
    }
    // The x axis counts seconds, so the time is divided by 1000 before mapping to pixels. This
    // only gives a valid pixel after a replot has laid out the axis rect.
    QPoint plotPoint(TimeMs t, double v) const {
        const auto* p = chart.plot();
        return QPoint(qRound(p->xAxis->coordToPixel(double(t) / 1000)),
                      qRound(p->yAxis->coordToPixel(v)));
    }

    // Declared before the chart, so it is constructed first and outlives it: the chart takes the
    // runtime in its constructor.
    SimRuntime rt{0};
    ChartView chart{rt};
};

} // namespace

TEST_F(ChartViewTest, LinesTakeTheirLooksAndZeroLinesFollowTheirSignal) {
    SeriesStyle base;
    base.visible = false;
    base.legend = false;
    base.tag = 2;
    // The first line added gets index 0. This hidden, legend-less line serves as a time base.
    ASSERT_EQ(chart.addSeries(base), 0); // an invisible time base
    const int analogue = chart.addSeries(signal("Vorlauf", lineColour(0)));
    const int digital = chart.addSeries(signal(".Brenner", lineColour(1), true));
    DigitalLanes lanes;
    // The lane's first next() gives -2. The zero line takes index 3, after the digital signal at
    // 2.
    const int zero = chart.addZeroLine(digital, lanes.next(), "ZL .Brenner");
    SeriesStyle right = signal("Drehzahl", lineColour(2));
    right.axis = ValueAxis::Right;
    right.pen = Qt::DashLine;
    const int speed = chart.addSeries(right);
    // Five lines: the time base, analogue, digital, its zero line and the right-axis speed.
    ASSERT_EQ(chart.seriesCount(), 5);
    EXPECT_EQ(chart.addZeroLine(42, -2, "none"), -1);

    EXPECT_FALSE(graph(0)->visible());
    EXPECT_EQ(graph(analogue)->lineStyle(), QCPGraph::lsLine);
    EXPECT_EQ(graph(digital)->lineStyle(), QCPGraph::lsStepLeft);
    EXPECT_EQ(graph(digital)->pen().color(), QColor(0xFF, 0, 0));
    EXPECT_EQ(graph(digital)->pen().width(), 2);
    // The zero line copies its signal's step shape and colour but is drawn dotted at width 1.
    EXPECT_EQ(graph(zero)->lineStyle(), QCPGraph::lsStepLeft);
    EXPECT_EQ(graph(zero)->pen().style(), Qt::DotLine);
    EXPECT_EQ(graph(zero)->pen().width(), 1);
    EXPECT_EQ(graph(zero)->pen().color(), QColor(0xFF, 0, 0));
    // The zero line's tag is the lane it was given.
    EXPECT_EQ(chart.style(zero).tag, -2);
    EXPECT_EQ(chart.zeroLineOf(digital), zero);
    EXPECT_EQ(graph(speed)->valueAxis(), chart.plot()->yAxis2);
    EXPECT_EQ(graph(speed)->pen().style(), Qt::DashLine);

    // Only signals have legend entries; the legend sits beside the plot.
    auto* legend = chart.plot()->legend;
    // Three entries: analogue, digital and speed. The time base has legend off and the zero line
    // gets none.
    EXPECT_EQ(legend->itemCount(), 3);
    EXPECT_TRUE(legend->hasItemWithPlottable(graph(digital)));
    EXPECT_FALSE(legend->hasItemWithPlottable(graph(zero)));
    // Hiding the legend takes it out of the plot layout as well as making it invisible, so the
    // plot can use that space.
    EXPECT_EQ(legend->layout(), chart.plot()->plotLayout());
    chart.setLegendVisible(false);
    EXPECT_FALSE(legend->visible());
    EXPECT_NE(legend->layout(), chart.plot()->plotLayout());

    // Colour and visibility reach the zero line with its signal.
    chart.setSeriesColour(digital, Qt::blue);
    chart.setSeriesVisible(digital, false);
    EXPECT_EQ(graph(zero)->pen().color(), QColor(Qt::blue));
    EXPECT_FALSE(graph(zero)->visible());
    EXPECT_TRUE(graph(analogue)->visible());
    chart.setSeriesPen(analogue, 1, Qt::DashDotLine);
    EXPECT_EQ(graph(analogue)->pen().style(), Qt::DashDotLine);
    chart.setSeriesTitle(analogue, "Flow");
    EXPECT_EQ(chart.indexOfTitle("Flow"), analogue);
    EXPECT_EQ(graph(analogue)->name(), "Flow");

    // Removing the signal leaves its zero line standing alone; indices close up.
    chart.removeSeries(digital);
    EXPECT_EQ(chart.seriesCount(), 4);
    EXPECT_EQ(chart.style(2).title, "ZL .Brenner");
    // The orphaned zero line has no signal to follow, so this must leave the other lines as they
    // were.
    chart.setSeriesColour(2, Qt::green); // no signal to reach any more
    EXPECT_EQ(chart.style(speed - 1).colour, lineColour(2));
    // Clearing lines also deletes the graphs from the plot, not just the chart's own records.
    chart.clearSeries();
    EXPECT_EQ(chart.seriesCount(), 0);
    EXPECT_EQ(chart.plot()->graphCount(), 0);
}

TEST_F(ChartViewTest, PointsReadBackAndUnknownLinesAreHarmless) {
    const int a = chart.addSeries(signal("A", Qt::red));
    const int b = chart.addSeries(signal("B", Qt::blue));
    chart.addPoint(a, T0 + 1000, 17.3);
    // This point arrives after a later one but is read back first, so points() returns the line in
    // time order.
    chart.addPoint(a, T0 + 500, 12.0);
    const std::vector<ChartPoint> burst = {{T0 + 100, -1}, {T0 + 9000, 4}};
    chart.addPoints(b, burst);
    chart.addPoint(7, T0, 1);
    chart.addPoints(-1, burst);

    ASSERT_EQ(chart.points(a).size(), 2u);
    EXPECT_EQ(chart.points(a).at(0), (ChartPoint{T0 + 500, 12.0}));
    EXPECT_EQ(chart.points(a).last(), (ChartPoint{T0 + 1000, 17.3}));
    EXPECT_EQ(chart.points(b).size(), 2u);
    EXPECT_TRUE(chart.points(7).empty());
    // The data span runs from the earliest to the latest point over all lines. Here both ends come
    // from line b, at T0+100 and T0+9000.
    EXPECT_EQ(chart.dataSpan(), (TimeSpan{T0 + 100, T0 + 9000}));

    // showAll sets the window to exactly that data span.
    chart.showAll();
    EXPECT_EQ(chart.timeSpan(), (TimeSpan{T0 + 100, T0 + 9000}));

    chart.clearPoints(a);
    EXPECT_TRUE(chart.points(a).empty());
    EXPECT_EQ(chart.points(b).size(), 2u);
    chart.clearPoints();
    // With no points left anywhere, the data span is empty rather than zero-length.
    EXPECT_FALSE(chart.dataSpan());
}

TEST_F(ChartViewTest, ABurstOfPointsIsDrawnOnceAndRedrawsKeepTheirDistance) {
    const int a = chart.addSeries(signal("A", Qt::red));
    // Running one interval first lets any redraw queued by adding the line happen, so start is a
    // settled baseline.
    rt.runFor(ChartView::ReplotIntervalMs);
    const int start = chart.replotCount();

    for (int i = 0; i < 1000; ++i)
        chart.addPoint(a, T0 + i * 10, i % 7);
    EXPECT_TRUE(chart.replotPending());
    // One interval minus a millisecond after the burst nothing is drawn yet. The last millisecond
    // brings exactly one redraw for all 1000 points.
    rt.runFor(ChartView::ReplotIntervalMs - 1);
    EXPECT_EQ(chart.replotCount(), start);
    rt.runFor(1);
    EXPECT_EQ(chart.replotCount(), start + 1);
    EXPECT_FALSE(chart.replotPending());
    EXPECT_EQ(graph(a)->dataCount(), 1000); // 10 s over 60 s at 800 pixels: all drawn

    // A point every 10 ms for a second: never more than one redraw per 50 ms.
    for (int i = 0; i < 100; ++i) {
        chart.addPoint(a, T0 + 2000 + i, 1);
        rt.runFor(10);
    }
    rt.runFor(ChartView::ReplotIntervalMs);
    EXPECT_EQ(chart.replotCount(), start + 1 + 20);

    // Nothing new, nothing drawn.
    rt.runFor(1000);
    EXPECT_EQ(chart.replotCount(), start + 21);
}

TEST_F(ChartViewTest, LongLinesAreDrawnFromAFewPointsPerColumnWithTheirExtremes) {
    const int a = chart.addSeries(signal("A", Qt::red));
    const int d = chart.addSeries(signal(".D", Qt::blue, true));
    std::vector<ChartPoint> analogue, digital;
    // 170,000 samples at 500 ms apiece. Each line has one single-sample spike (250 and -1) that
    // the reduction must keep.
    for (int i = 0; i < 170'000; ++i) {
        analogue.push_back({T0 + i * 500, i == 123'456 ? 250.0 : (i % 50) * 0.5});
        digital.push_back({T0 + i * 500, i == 98'765 ? -1.0 : -2.0});
    }
    chart.addPoints(a, analogue);
    chart.addPoints(d, digital);
    chart.showAll();
    chart.replotNow();

    // One column per pixel of the axis rect. Each line may keep at most 4 points per column plus
    // the neighbour outside each edge.
    const int columns = chart.plot()->axisRect()->width();
    ASSERT_GT(columns, 100);
    for (int i : {a, d}) {
        EXPECT_LE(graph(i)->dataCount(), 4 * columns + 2);
        EXPECT_EQ(graph(i)->lineStyle(), i == d ? QCPGraph::lsStepLeft : QCPGraph::lsLine);
    }
    bool found = false;
    const auto spike = graph(a)->getValueRange(found);
    // The largest drawn value is the spike itself, so the reduction kept it.
    EXPECT_EQ(spike.upper, 250.0);
    EXPECT_EQ(graph(d)->getValueRange(found).upper, -1.0);

    // Zoomed in far enough, every point is drawn as it is.
    chart.setTimeSpan({T0 + 1000 * 500, T0 + 1100 * 500});
    chart.replotNow();
    EXPECT_EQ(graph(a)->dataCount(), 101 + 2);
    EXPECT_EQ(graph(d)->dataCount(), 2); // a flat step line: its two ends
    EXPECT_EQ(chart.drawnPoints(), 101u + 2 + 2);
}

TEST_F(ChartViewTest, AxesTitlesAndTheRightAxisAtSixtyTimesTheLeft) {
    // The right axis defaults to 60 times the left: -24 * 60 = -1440 and 100 * 60 = 6000.
    chart.setValueRange({-24, 100});
    chart.setRightAxisVisible(true);
    EXPECT_EQ(chart.rightValueRange(), (ValueRange{-1440, 6000}));
    chart.setValueRange({-32, 30});
    EXPECT_EQ(chart.rightValueRange(), (ValueRange{-1920, 1800}));
    // An empty range (from equals to) is refused, and the previous range stays.
    chart.setValueRange({5, 5}); // refused
    EXPECT_EQ(chart.valueRange(), (ValueRange{-32, 30}));
    // A new factor applies to the current left range at once: -32 * 10 = -320 and 30 * 10 = 300.
    chart.setRightAxisFactor(10);
    EXPECT_EQ(chart.rightValueRange(), (ValueRange{-320, 300}));

    chart.setAxisTitle(ValueAxis::Left, "Temperatur [°C]");
    chart.setAxisTitle(ValueAxis::Right, "Drehzahl [U/min]");
    EXPECT_EQ(chart.axisTitle(ValueAxis::Left), "Temperatur [°C]");
    EXPECT_EQ(chart.plot()->yAxis2->label(), "Drehzahl [U/min]");
    chart.setTitle("Datenaufzeichnung 01.02.2024 10:15:02");
    EXPECT_EQ(chart.title(), "Datenaufzeichnung 01.02.2024 10:15:02");
    chart.setTimeFormat("HH:mm:ss.zzz");
    EXPECT_EQ(chart.timeFormat(), "HH:mm:ss.zzz");

    // Digital lanes need no labels: ticks below the floor stay blank.
    chart.setLeftLabelFloor(0);
    chart.replotNow();
    const auto ticks = chart.plot()->yAxis->tickVector();
    const auto labels = chart.plot()->yAxis->tickVectorLabels();
    ASSERT_EQ(ticks.size(), labels.size());
    int blank = 0;
    for (int i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(labels[i].isEmpty(), ticks[i] < 0) << ticks[i];
        blank += labels[i].isEmpty();
    }
    EXPECT_GT(blank, 0);
}

TEST_F(ChartViewTest, FollowingMovesTheWindowAndLocksTheMouseOut) {
    // The plot has no geometry until its first replot, and plotPoint needs one.
    chart.replotNow(); // lays the plot out for the mouse
    const QPoint middle = plotPoint(T0 + 30'000, 50);
    // An angle delta of 120 is one standard wheel notch away from the user, which zooms in.
    auto wheel = [&](int angle) {
        QWheelEvent e(QPointF(middle), chart.plot()->mapToGlobal(QPointF(middle)), QPoint(),
                      QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(chart.plot(), &e);
    };
    // Press at the middle, move with the left button held, then release at the moved point, so the
    // press and release positions differ.
    auto drag = [&](int dx) {
        sendMouse(QEvent::MouseButtonPress, middle, Qt::LeftButton);
        QMouseEvent move(QEvent::MouseMove, QPointF(middle + QPoint(dx, 0)),
                         chart.plot()->mapToGlobal(QPointF(middle + QPoint(dx, 0))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(chart.plot(), &move);
        sendMouse(QEvent::MouseButtonRelease, middle + QPoint(dx, 0), Qt::LeftButton);
    };

    chart.setFollowRule({FollowMode::Lead, 1000, 0.2});
    // followTo does nothing and returns false while following is off.
    EXPECT_FALSE(chart.followTo(T0 + 59'500)); // not following yet

    chart.setFollowing(true);
    const TimeSpan before = chart.timeSpan();
    wheel(120);
    drag(-100);
    // While following, wheel and drag are swallowed and the window stays put.
    EXPECT_EQ(chart.timeSpan(), before); // the mouse leaves a followed window alone
    // Lead moves only once now passes the end minus one step: 60,000 - 1,000 = 59,000. 58,000 is
    // not past it.
    EXPECT_FALSE(chart.followTo(T0 + 58'000));
    QSignalSpy moved(&chart, &ChartView::timeSpanChanged);
    EXPECT_TRUE(chart.followTo(T0 + 59'500));
    // Lead puts now at 80 % of the 60 s window: 0.2 * 60,000 = 12,000 after it and 48,000 before.
    const TimeSpan followed{T0 + 59'500 - 48'000, T0 + 59'500 + 12'000};
    EXPECT_EQ(chart.timeSpan(), followed);
    EXPECT_GE(moved.count(), 1);

    chart.setFollowing(false);
    // One page back shifts the whole window by its own length, 60,000 ms.
    chart.scrollPages(-1);
    const TimeSpan paged{T0 + 59'500 - 108'000, T0 + 59'500 - 48'000};
    EXPECT_EQ(chart.timeSpan(), paged);
    // Free again: the wheel zooms in on the time axis only, a drag pans it.
    const ValueRange values = chart.valueRange();
    wheel(120);
    // Zooming changes only the time axis; the value range is unchanged.
    EXPECT_LT(chart.timeSpan().length(), paged.length());
    EXPECT_EQ(chart.valueRange(), values);
    const TimeSpan zoomed = chart.timeSpan();
    drag(-100);
    // Dragging left by 100 px moves the window later in time and keeps its length to within a
    // millisecond.
    EXPECT_GT(chart.timeSpan().from, zoomed.from);
    EXPECT_NEAR(double(chart.timeSpan().length()), double(zoomed.length()), 1.0);
    EXPECT_FALSE(chart.timeCursor(ChartView::TimeCursor::A)); // a drag is no click
}

TEST_F(ChartViewTest, CursorsGiveEverySignalsValueAndTheTimeBetweenThem) {
    SeriesStyle base;
    base.visible = false;
    base.legend = false;
    // Ten seconds of points, one per second, on every line including the time base and the zero
    // line.
    const int timeBase = chart.addSeries(base);
    const int temp = chart.addSeries(signal("Temp", Qt::red));
    const int burner = chart.addSeries(signal(".Brenner", Qt::blue, true));
    const int zero = chart.addZeroLine(burner, -2, "ZL .Brenner");
    for (int i = 0; i < 10; ++i) {
        const TimeMs t = T0 + i * 1000;
        chart.addPoint(timeBase, t, 0);
        chart.addPoint(temp, t, 20 + i);
        chart.addPoint(burner, t, i >= 4 ? -1 : -2);
        chart.addPoint(zero, t, -2);
    }
    // This point lies after the lookup time and must not be reported for it.
    chart.addPoint(temp, T0 + 20'000, 99); // a later point must not leak back

    const auto values = chart.valuesAt(T0 + 4500);
    // Only the two signals are reported: the hidden time base and the zero line are not.
    ASSERT_EQ(values.size(), 2u); // signals only: no time base, no zero line
    EXPECT_EQ(values[0].series, temp);
    EXPECT_EQ(values[0].title, "Temp");
    // The lookup takes the latest point at or before T0+4500, which is the one at T0+4000 with
    // value 20 + 4.
    EXPECT_EQ(values[0].point, (ChartPoint{T0 + 4000, 24}));
    // The burner reads -1 from the fourth second on, which digitalState maps to a set bit.
    EXPECT_EQ(values[1].point.v, -1);
    EXPECT_EQ(digitalState(values[1].point.v), 1);
    // Before the first point no line has a value, so the list is empty.
    EXPECT_TRUE(chart.valuesAt(T0 - 1).empty());

    QSignalSpy changed(&chart, &ChartView::timeCursorsChanged);
    // A delta needs both cursors set.
    EXPECT_FALSE(chart.cursorDelta());
    chart.setTimeCursor(ChartView::TimeCursor::A, T0 + 2000);
    EXPECT_FALSE(chart.cursorDelta());
    chart.setTimeCursor(ChartView::TimeCursor::B, T0 + 7250);
    // The delta is B minus A and keeps its sign: 7250 - 2000 = 5250, then 7250 - 9000 = -1750.
    // Each of the three set calls emitted once.
    EXPECT_EQ(chart.cursorDelta(), 5250);
    chart.setTimeCursor(ChartView::TimeCursor::A, T0 + 9000);
    EXPECT_EQ(chart.cursorDelta(), -1750);
    EXPECT_EQ(changed.count(), 3);
    // Clearing emits once more, whatever number of cursors it removed.
    chart.clearTimeCursors();
    EXPECT_FALSE(chart.timeCursor(ChartView::TimeCursor::A));
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(ChartViewTest, TheMouseReportsPositionsAndClicksSetTheCursors) {
    chart.setValueRange({-10, 90});
    chart.replotNow(); // lays the plot out
    QSignalSpy hovered(&chart, &ChartView::hovered);
    QSignalSpy left(&chart, &ChartView::hoverLeft);
    QSignalSpy pressed(&chart, &ChartView::pressed);
    QSignalSpy released(&chart, &ChartView::released);

    const QPoint inside = plotPoint(T0 + 30'000, 40);
    sendMouse(QEvent::MouseMove, inside);
    ASSERT_EQ(hovered.count(), 1);
    // Milliseconds per pixel of the 60 s window, plus 1 to round up; used as the tolerance for
    // positions read from pixels.
    const TimeMs pixelMs = 60'000 / chart.plot()->axisRect()->width() + 1;
    EXPECT_NEAR(double(hovered[0][0].value<TimeMs>()), double(T0 + 30'000), double(pixelMs));
    EXPECT_NEAR(hovered[0][1].toDouble(), 40, 1.0);
    // Inside the plot area the mouse shows a cross.
    EXPECT_EQ(chart.plot()->cursor().shape(), Qt::CrossCursor);

    // A click (press and release in one place) sets cursor A, a right click cursor B.
    sendMouse(QEvent::MouseButtonPress, inside, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    sendMouse(QEvent::MouseButtonRelease, inside, Qt::LeftButton);
    EXPECT_EQ(released.count(), 1);
    ASSERT_TRUE(chart.timeCursor(ChartView::TimeCursor::A));
    const QPoint later = plotPoint(T0 + 45'000, 40);
    sendMouse(QEvent::MouseButtonPress, later, Qt::RightButton);
    sendMouse(QEvent::MouseButtonRelease, later, Qt::RightButton);
    ASSERT_TRUE(chart.cursorDelta());
    // B is 15 s after A. Each cursor comes from a pixel, so the tolerance is two pixels' worth of
    // time.
    EXPECT_NEAR(double(*chart.cursorDelta()), 15'000, 2.0 * double(pixelMs));

    // The owner's label goes beside the mouse.
    chart.showCursorLabel("(10:15:30  ,  40.0)");
    EXPECT_TRUE(chart.cursorLabelShown());
    EXPECT_EQ(chart.cursorLabelText(), "(10:15:30  ,  40.0)");
    chart.hideCursorLabel();
    EXPECT_FALSE(chart.cursorLabelShown());

    // Escape clears the cursors; leaving the plot area is reported once.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(chart.plot(), &esc);
    EXPECT_FALSE(chart.timeCursor(ChartView::TimeCursor::B));
    // Pixel (1,1) is outside the axis rect. The first move there reports one leave. The second
    // move outside reports no new leave and no hover.
    sendMouse(QEvent::MouseMove, QPoint(1, 1));
    sendMouse(QEvent::MouseMove, QPoint(2, 1));
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(hovered.count(), 1);
}
