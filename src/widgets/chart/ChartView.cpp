/*
 * Holds every line as a Series with its full SeriesData and hands the plot only a reduced copy.
 * Each change calls requestReplot, which starts a timer once, so changes within the interval share
 * one redraw. After each plot layout, refreshDrawnData decimates visible lines to the current time
 * span and the plot's pixel width, and skips lines whose data version, span and width are
 * unchanged. The right value axis follows the left one times m_rightFactor. A zero line and its
 * signal point at each other, and both links are cleared when either is removed.
 */
#include "ChartView.h"

#include "ChartGraph.h"
#include "ChartViewSeries.h"
#include "Decimate.h"
#include "core/Runtime.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace ardulen {

// Ticks below the floor get an empty label. The 1e-9 tolerance keeps a tick computed as
// -1.0000000001 labelled at floor -1, while -2 is left blank.
QString LabelFloorTicker::getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                                       int precision) {
    if (floor && tick < *floor - 1e-9)
        return {};
    return QCPAxisTicker::getTickLabel(tick, locale, formatChar, precision);
}

namespace {

// A static empty container, so `points` can return a reference even for an unknown index.
const SeriesData& noPoints() {
    static const SeriesData empty;
    return empty;
}

// The locale's short date, a line break, and the time to the second, so time labels take two
// lines.
QString defaultTimeFormat() {
    return QLocale().dateFormat(QLocale::ShortFormat) + QStringLiteral("\nHH:mm:ss");
}

} // namespace

ChartView::ChartView(Runtime& rt, QWidget* parent)
    : QWidget(parent), m_plot(new QCustomPlot(this)), m_replotTimer(rt.createTimer()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot);

    m_plot->setAutoAddPlottableToLegend(false);
    m_timeTicker = QSharedPointer<QCPAxisTickerDateTime>::create();
    m_timeTicker->setDateTimeFormat(defaultTimeFormat());
    m_plot->xAxis->setTicker(m_timeTicker);
    m_leftTicker = QSharedPointer<LabelFloorTicker>::create();
    m_plot->yAxis->setTicker(m_leftTicker);
    m_plot->yAxis->setRange(0, 100);
    m_plot->yAxis2->setVisible(false);
    // Keeps the right axis at the left range times the factor: left 0..100 with factor 60 gives
    // 0..6000.
    connect(m_plot->yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this](const QCPRange& r) {
                m_plot->yAxis2->setRange(r.lower * m_rightFactor, r.upper * m_rightFactor);
            });
    // The left range was set before the connection existed, so the right axis is set here once by
    // hand.
    m_plot->yAxis2->setRange(0, 100 * m_rightFactor);
    connect(m_plot->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this](const QCPRange&) { emit timeSpanChanged(timeSpan()); });
    const TimeMs now = QDateTime::currentMSecsSinceEpoch();
    // The first window is one minute, starting now.
    setTimeSpan({now, now + 60'000});

    m_plot->legend->setVisible(false);
    m_plot->axisRect()->setRangeDrag(Qt::Horizontal);
    m_plot->axisRect()->setRangeZoom(Qt::Horizontal);
    setFollowing(false);

    // The cursor lines get a layer with its own paint buffer, above the lines, so that layer can
    // be repainted without redrawing the data.
    m_plot->addLayer(QStringLiteral("cursors"), nullptr, QCustomPlot::limAbove);
    m_overlay = m_plot->layer(QStringLiteral("cursors"));
    m_overlay->setMode(QCPLayer::lmBuffered);
    for (auto*& line : m_cursorLines) {
        line = new QCPItemStraightLine(m_plot);
        line->setLayer(m_overlay);
        line->setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        line->setVisible(false);
    }
    m_cursorLabel = new QLabel(m_plot);
    m_cursorLabel->setStyleSheet(
        QStringLiteral("QLabel { background: #FFFF80; color: black; border: 1px solid gray; "
                       "padding: 1px 3px; }"));
    m_cursorLabel->hide();
    // Mouse events pass through the label to the plot beneath, so hovering over it does not
    // interrupt tracking.
    m_cursorLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Decimation needs the axis rectangle's width, which is known only after layout.
    connect(m_plot, &QCustomPlot::afterLayout, this, &ChartView::refreshDrawnData);
    connect(m_plot, &QCustomPlot::afterReplot, this, [this] { ++m_replots; });
    connect(m_plot, &QCustomPlot::mouseMove, this,
            [this](QMouseEvent* e) { onMouseMove(e->position().toPoint()); });
    connect(m_plot, &QCustomPlot::mousePress, this,
            [this](QMouseEvent* e) { onMousePress(e->position().toPoint(), e->button()); });
    connect(m_plot, &QCustomPlot::mouseRelease, this,
            [this](QMouseEvent* e) { onMouseRelease(e->position().toPoint(), e->button()); });
    m_plot->setMouseTracking(true);
    m_plot->installEventFilter(this);
    m_plot->setFocusPolicy(Qt::StrongFocus);

    m_replotTimer->setInterval(ReplotIntervalMs);
    m_replotTimer->setCallback([this] { onReplotTimer(); });
}

// The timer is stopped first, so no replot callback runs. The plot and its axes are disconnected
// so that signals emitted while the plot is deleted reach no lambda that uses this object.
ChartView::~ChartView() {
    m_replotTimer->stop();
    // The plot goes first, with nothing left that could call back into this half-gone view.
    m_plot->disconnect(this);
    m_plot->xAxis->disconnect(this);
    m_plot->yAxis->disconnect(this);
    delete m_plot;
}

// ---- lines ----

ChartView::Series* ChartView::seriesAt(int index) const {
    // Null for any index outside 0..count-1.
    return hasSeries(index) ? m_series[static_cast<std::size_t>(index)].get() : nullptr;
}

// Linear search by pointer; -1 when the line is not held here.
int ChartView::indexOf(const Series* s) const {
    for (std::size_t i = 0; i < m_series.size(); ++i)
        if (m_series[i].get() == s)
            return static_cast<int>(i);
    return -1;
}

// A new line is always appended, so its index is the last one. Adaptive sampling is turned off
// because refreshDrawnData already reduces the points.
int ChartView::addSeries(const SeriesStyle& style) {
    auto s = std::make_unique<Series>();
    s->style = style;
    // Registered with the plot, which owns it.
    s->graph = new ChartGraph(m_plot->xAxis,
                              style.axis == ValueAxis::Right ? m_plot->yAxis2 : m_plot->yAxis);
    // The chart reduces the points itself (step lines included).
    s->graph->setAdaptiveSampling(false);
    m_series.push_back(std::move(s));
    applyStyle(*m_series.back());
    requestReplot();
    return seriesCount() - 1;
}

// The tag is the rounded level (-4.4 gives -4). Colour, visibility and axis are copied from the
// signal, and the two lines are linked both ways after `addSeries` appends the new one at the end.
int ChartView::addZeroLine(int signal, double level, const QString& title, int width) {
    Series* parent = seriesAt(signal);
    if (!parent)
        return -1;
    SeriesStyle style;
    style.title = title;
    style.colour = parent->style.colour;
    style.width = width;
    style.pen = Qt::DotLine;
    style.step = true;
    style.legend = false;
    style.visible = parent->style.visible;
    style.axis = parent->style.axis;
    style.tag = static_cast<int>(std::lround(level));
    const int index = addSeries(style);
    Series* zero = m_series.back().get();
    zero->signal = parent;
    parent->zeroLine = zero;
    return index;
}

// Partner links are cleared before the erase so that no Series keeps a pointer to the freed one.
// Every later line's index moves down by one.
void ChartView::removeSeries(int index) {
    Series* s = seriesAt(index);
    if (!s)
        return;
    if (s->zeroLine)
        s->zeroLine->signal = nullptr;
    if (s->signal)
        s->signal->zeroLine = nullptr;
    m_plot->removeGraph(s->graph);
    m_series.erase(m_series.begin() + index);
    updateLegendPlacement();
    requestReplot();
}

// The graphs are cleared in the plot before the Series that point to them are destroyed.
void ChartView::clearSeries() {
    m_plot->clearGraphs();
    m_series.clear();
    updateLegendPlacement();
    requestReplot();
}

SeriesStyle ChartView::style(int index) const {
    const Series* s = seriesAt(index);
    return s ? s->style : SeriesStyle{};
}

// The value axis is switched only when it changed. The whole style is replaced, and the zero line
// is not touched.
void ChartView::setStyle(int index, const SeriesStyle& style) {
    Series* s = seriesAt(index);
    if (!s)
        return;
    if (style.axis != s->style.axis)
        s->graph->setValueAxis(style.axis == ValueAxis::Right ? m_plot->yAxis2 : m_plot->yAxis);
    s->style = style;
    applyStyle(*s);
    requestReplot();
}

// For an unknown index, `style` returns a default and `setStyle` ignores it, so nothing happens.
void ChartView::setSeriesTitle(int index, const QString& title) {
    SeriesStyle st = style(index);
    st.title = title;
    setStyle(index, st);
}

void ChartView::setSeriesVisible(int index, bool visible) {
    Series* s = seriesAt(index);
    if (!s)
        return;
    // Applies to the line and, when it has one, its zero line.
    for (Series* line : {s, s->zeroLine}) {
        if (!line)
            continue;
        line->style.visible = visible;
        applyStyle(*line);
    }
    requestReplot();
}

void ChartView::setSeriesColour(int index, const QColor& colour) {
    Series* s = seriesAt(index);
    if (!s)
        return;
    for (Series* line : {s, s->zeroLine}) {
        if (!line)
            continue;
        line->style.colour = colour;
        applyStyle(*line);
    }
    requestReplot();
}

void ChartView::setSeriesPen(int index, int width, Qt::PenStyle pen) {
    SeriesStyle st = style(index);
    st.width = width;
    st.pen = pen;
    setStyle(index, st);
}

std::optional<int> ChartView::zeroLineOf(int index) const {
    const Series* s = seriesAt(index);
    if (!s || !s->zeroLine)
        return std::nullopt;
    return indexOf(s->zeroLine);
}

// With duplicate titles, the first line in creation order wins; -1 when none matches.
int ChartView::indexOfTitle(const QString& title) const {
    for (std::size_t i = 0; i < m_series.size(); ++i)
        if (m_series[i]->style.title == title)
            return static_cast<int>(i);
    return -1;
}

// The width is clamped to 1..16, so 0 becomes 1 and 40 becomes 16. Step lines hold each value
// until the next point. The legend entry is added or removed only when its presence differs, so it
// is never added twice.
void ChartView::applyStyle(Series& s) {
    const SeriesStyle& st = s.style;
    QPen pen(st.colour, std::clamp(st.width, 1, 16), st.pen);
    s.graph->setPen(pen);
    s.graph->setName(st.title);
    s.graph->setLineStyle(st.step ? QCPGraph::lsStepLeft : QCPGraph::lsLine);
    s.graph->setVisible(st.visible);
    s.markStale();
    const bool inLegend = m_plot->legend->hasItemWithPlottable(s.graph);
    if (st.legend && !inLegend)
        s.graph->addToLegend();
    else if (!st.legend && inLegend)
        s.graph->removeFromLegend();
    updateLegendPlacement();
}

// When shown, the legend sits in column 1 beside the axis rectangle, in row 1 if a title row was
// inserted above. When hidden, it goes back to the inset.
void ChartView::updateLegendPlacement() {
    QCPLegend* legend = m_plot->legend;
    const bool show = m_legendVisible && legend->itemCount() > 0;
    QCPLayoutInset* inset = m_plot->axisRect()->insetLayout();
    QCPLayoutGrid* grid = m_plot->plotLayout();
    if (show && legend->layout() != grid) {
        // Beside the plot, so that many signals never cover the lines.
        inset->take(legend);
        inset->simplify();
        grid->addElement(m_title ? 1 : 0, 1, legend);
        // A tiny stretch factor gives the legend column only its minimum width and leaves the rest
        // to the plot.
        grid->setColumnStretchFactor(1, 0.001);
        legend->setVisible(true);
    } else if (!show && legend->layout() == grid) {
        // An invisible element still takes its room in the grid: keep it in the inset.
        grid->take(legend);
        grid->simplify();
        inset->addElement(legend, Qt::AlignRight | Qt::AlignTop);
    }
    legend->setVisible(show);
}

// ---- points ----

void ChartView::addPoint(int index, TimeMs t, double v) {
    // A redraw is requested only when the data accepted the point.
    if (Series* s = seriesAt(index); s && s->data.append(t, v))
        requestReplot();
}

void ChartView::addPoints(int index, std::span<const ChartPoint> points) {
    Series* s = seriesAt(index);
    if (!s)
        return;
    // Reserved once for the whole batch, not once per appended point.
    s->data.reserve(s->data.size() + points.size());
    for (const ChartPoint& p : points)
        s->data.append(p.t, p.v);
    requestReplot();
}

void ChartView::clearPoints() {
    for (auto& s : m_series)
        s->data.clear();
    requestReplot();
}

void ChartView::clearPoints(int index) {
    if (Series* s = seriesAt(index)) {
        s->data.clear();
        requestReplot();
    }
}

const SeriesData& ChartView::points(int index) const {
    const Series* s = seriesAt(index);
    return s ? s->data : noPoints();
}

// The minimum of the first times and the maximum of the last times over all non-empty lines: [10,
// 50] and [30, 90] give [10, 90]. Nullopt when every line is empty.
std::optional<TimeSpan> ChartView::dataSpan() const {
    std::optional<TimeSpan> span;
    for (const auto& s : m_series) {
        if (s->data.empty())
            continue;
        const TimeMs first = s->data.first()->t;
        const TimeMs last = s->data.last()->t;
        if (!span)
            span = TimeSpan{first, last};
        span->from = std::min(span->from, first);
        span->to = std::max(span->to, last);
    }
    return span;
}

// ---- axes ----

void ChartView::setValueRange(ValueRange left) {
    // Refuses min >= max and non-finite limits; a NaN also fails `min < max`.
    if (!(left.min < left.max) || !std::isfinite(left.min) || !std::isfinite(left.max))
        return;
    m_plot->yAxis->setRange(left.min, left.max);
    requestReplot();
}

ValueRange ChartView::valueRange() const {
    return {m_plot->yAxis->range().lower, m_plot->yAxis->range().upper};
}

void ChartView::setRightAxisVisible(bool visible) {
    m_plot->yAxis2->setVisible(visible);
    requestReplot();
}

bool ChartView::rightAxisVisible() const {
    return m_plot->yAxis2->visible();
}

void ChartView::setRightAxisFactor(double factor) {
    // Zero or a non-finite factor is refused. Otherwise the right range is recomputed at once from
    // the current left range.
    if (!std::isfinite(factor) || factor == 0)
        return;
    m_rightFactor = factor;
    const QCPRange r = m_plot->yAxis->range();
    m_plot->yAxis2->setRange(r.lower * factor, r.upper * factor);
    requestReplot();
}

ValueRange ChartView::rightValueRange() const {
    return {m_plot->yAxis2->range().lower, m_plot->yAxis2->range().upper};
}

void ChartView::setAxisTitle(ValueAxis axis, const QString& title) {
    (axis == ValueAxis::Left ? m_plot->yAxis : m_plot->yAxis2)->setLabel(title);
    requestReplot();
}

QString ChartView::axisTitle(ValueAxis axis) const {
    return (axis == ValueAxis::Left ? m_plot->yAxis : m_plot->yAxis2)->label();
}

void ChartView::setTickLabelsVisible(ValueAxis axis, bool visible) {
    (axis == ValueAxis::Left ? m_plot->yAxis : m_plot->yAxis2)->setTickLabels(visible);
    requestReplot();
}

void ChartView::setLeftLabelFloor(std::optional<double> floor) {
    m_leftTicker->floor = floor;
    requestReplot();
}

void ChartView::setTimeFormat(const QString& format) {
    // An empty format brings back the default one.
    m_timeTicker->setDateTimeFormat(format.isEmpty() ? defaultTimeFormat() : format);
    requestReplot();
}

QString ChartView::timeFormat() const {
    return m_timeTicker->dateTimeFormat();
}

// The title row is inserted on the first non-empty title only. A later empty title clears the text
// but keeps the row, which updateLegendPlacement relies on when it picks row 1.
void ChartView::setTitle(const QString& title) {
    if (!m_title) {
        if (title.isEmpty())
            return;
        QCPLayoutGrid* grid = m_plot->plotLayout();
        grid->insertRow(0);
        m_title = new QCPTextElement(m_plot, title, QFont(font().family(), 10, QFont::Bold));
        grid->addElement(0, 0, m_title);
    }
    m_title->setText(title);
    requestReplot();
}

QString ChartView::title() const {
    return m_title ? m_title->text() : QString();
}

void ChartView::setLegendVisible(bool visible) {
    m_legendVisible = visible;
    updateLegendPlacement();
    requestReplot();
}

// ---- time window ----

void ChartView::setTimeSpan(TimeSpan span) {
    // An empty or reversed window is widened to one millisecond: {5, 5} becomes {5, 6}.
    if (span.to <= span.from)
        span.to = span.from + 1;
    m_plot->xAxis->setRange(toKey(span.from), toKey(span.to));
    requestReplot();
}

TimeSpan ChartView::timeSpan() const {
    const QCPRange r = m_plot->xAxis->range();
    return {fromKey(r.lower), fromKey(r.upper)};
}

void ChartView::setFollowing(bool following) {
    m_following = following;
    // While following, drag and zoom are off, so only `followTo` moves the window.
    m_plot->setInteractions(following ? QCP::Interactions()
                                      : QCP::Interactions(QCP::iRangeDrag | QCP::iRangeZoom));
}

bool ChartView::followTo(TimeMs now) {
    if (!m_following)
        return false;
    // `followSpan` decides from the current window and the rule; no value means the window stays
    // and false is returned.
    const auto next = followSpan(timeSpan(), now, m_followRule);
    if (!next)
        return false;
    setTimeSpan(*next);
    return true;
}

void ChartView::scrollPages(double pages) {
    setTimeSpan(shiftPages(timeSpan(), pages));
}

void ChartView::showAll() {
    if (const auto span = dataSpan())
        setTimeSpan(*span);
}

void ChartView::showLatest(TimeMs range) {
    if (const auto span = dataSpan())
        setTimeSpan(latestSpan(span->from, span->to, range));
}

// ---- drawing ----

void ChartView::requestReplot() {
    // An active timer is not restarted, so a burst of points lands in one redraw one interval
    // after the first request rather than being postponed.
    if (!m_replotTimer->isActive())
        m_replotTimer->start();
}

bool ChartView::replotPending() const {
    return m_replotTimer->isActive();
}

void ChartView::onReplotTimer() {
    // Stopped so the next request starts a fresh interval.
    m_replotTimer->stop();
    m_plot->replot();
}

void ChartView::replotNow() {
    // Cancels any pending timed redraw, since the plot is redrawn here already.
    m_replotTimer->stop();
    m_plot->replot();
}

void ChartView::refreshDrawnData() {
    // Runs after every layout (screen, picture or printer), when the plot's width is known.
    const TimeSpan span = timeSpan();
    // One bin per pixel column of the axis rectangle, and at least one.
    const int bins = std::max(1, m_plot->axisRect()->width());
    std::size_t drawn = 0;
    for (auto& s : m_series) {
        // Hidden lines keep their last reduced points and are not counted in `m_drawnPoints`.
        if (!s->style.visible)
            continue;
        // Rebuilt only when the data version, window or width changed; `m_scratch` is reused
        // between lines and redraws.
        if (s->drawnVersion != s->data.version() || s->drawnSpan != span || s->drawnBins != bins) {
            decimate(s->data, span, bins, s->style.step ? LineShape::Step : LineShape::Line,
                     m_scratch);
            QVector<QCPGraphData> points(static_cast<qsizetype>(m_scratch.size()));
            for (std::size_t i = 0; i < m_scratch.size(); ++i)
                points[static_cast<qsizetype>(i)] =
                    QCPGraphData(toKey(m_scratch[i].t), m_scratch[i].v);
            // `true` marks the points as already in key order, so the plot does not sort them
            // again.
            s->graph->data()->set(points, true);
            s->drawnVersion = s->data.version();
            s->drawnSpan = span;
            s->drawnBins = bins;
        }
        drawn += static_cast<std::size_t>(s->graph->dataCount());
    }
    m_drawnPoints = drawn;
}

} // namespace ardulen
