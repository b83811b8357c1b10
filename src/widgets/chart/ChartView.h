#pragma once

#include "ChartTypes.h"
#include "SeriesData.h"
#include "TimeWindow.h"

#include <QPoint>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QCustomPlot;
class QCPGraph;
class QCPItemStraightLine;
class QCPAxisTickerDateTime;
class QCPLayer;
class QCPPainter;
class QCPTextElement;
class QLabel;
class QPrinter;
class QPrintPreviewDialog;

namespace ardulen {

class Runtime;
class Timer;
class LabelFloorTicker;

enum class ExportFormat { Png, Bmp, Jpeg, Svg, Pdf };

// The picture format a file name asks for by its extension (any case); none when unknown.
std::optional<ExportFormat> exportFormatFor(const QString& path);

// A signal's value at a time cursor.
struct CursorValue {
    int series = -1;
    QString title;
    ChartPoint point; // the newest point at or before the cursor
};

// The program's one chart: lines over a date-time axis with a left and an optional right value
// axis. Lines are addressed by their index in creation order. Points are kept here in full;
// what is drawn is reduced to a few points per pixel column, and redraws are batched so a burst
// of points costs one redraw.
class ChartView : public QWidget {
    Q_OBJECT
public:
    static constexpr std::uint32_t ReplotIntervalMs = 50;
    enum class TimeCursor { A, B };

    explicit ChartView(Runtime& rt, QWidget* parent = nullptr);
    ~ChartView() override;

    // Lines.
    int addSeries(const SeriesStyle& style);
    // A dotted step line at `level` in the colour of `signal`, without legend entry; it is
    // hidden and recoloured with its signal. Returns -1 for an unknown signal.
    int addZeroLine(int signal, double level, const QString& title, int width = 1);
    void removeSeries(int index);
    void clearSeries();
    int seriesCount() const { return static_cast<int>(m_series.size()); }
    bool hasSeries(int index) const { return index >= 0 && index < seriesCount(); }
    // The style of a line; a default style for an unknown index.
    SeriesStyle style(int index) const;
    void setStyle(int index, const SeriesStyle& style);
    void setSeriesTitle(int index, const QString& title);
    void setSeriesVisible(int index, bool visible);        // with its zero line
    void setSeriesColour(int index, const QColor& colour); // with its zero line
    void setSeriesPen(int index, int width, Qt::PenStyle pen);
    std::optional<int> zeroLineOf(int index) const;
    int indexOfTitle(const QString& title) const;

    // Points.
    void addPoint(int index, TimeMs t, double v);
    void addPoints(int index, std::span<const ChartPoint> points);
    void clearPoints();
    void clearPoints(int index);
    // The points of a line (empty for an unknown index).
    const SeriesData& points(int index) const;
    // First and last time over all lines.
    std::optional<TimeSpan> dataSpan() const;

    // Axes and titles.
    void setValueRange(ValueRange left);
    ValueRange valueRange() const;
    void setRightAxisVisible(bool visible);
    bool rightAxisVisible() const;
    // The right axis runs over the left axis's limits times this factor (60 by default).
    void setRightAxisFactor(double factor);
    ValueRange rightValueRange() const;
    void setAxisTitle(ValueAxis axis, const QString& title);
    QString axisTitle(ValueAxis axis) const;
    void setTickLabelsVisible(ValueAxis axis, bool visible);
    // Left axis labels below `floor` are left out (digital lanes need none); nullopt: all.
    void setLeftLabelFloor(std::optional<double> floor);
    // Qt date-time format of the time axis labels; "\n" breaks a label into two lines.
    void setTimeFormat(const QString& format);
    QString timeFormat() const;
    void setTitle(const QString& title);
    QString title() const;
    void setLegendVisible(bool visible);
    bool legendVisible() const { return m_legendVisible; }

    // The time window.
    void setTimeSpan(TimeSpan span);
    TimeSpan timeSpan() const;
    // While following, the window moves with `followTo`; mouse zoom and pan are off.
    void setFollowing(bool following);
    bool following() const { return m_following; }
    void setFollowRule(const FollowRule& rule) { m_followRule = rule; }
    const FollowRule& followRule() const { return m_followRule; }
    // Takes `now` in by the follow rule when following; true when the window moved.
    bool followTo(TimeMs now);
    void scrollPages(double pages);
    void showAll();
    void showLatest(TimeMs range);

    // Time cursors, set by a click (left: A, right: B) or here; Escape clears both.
    void setTimeCursor(TimeCursor which, std::optional<TimeMs> t);
    std::optional<TimeMs> timeCursor(TimeCursor which) const;
    void clearTimeCursors();
    // B - A, when both are set.
    std::optional<TimeMs> cursorDelta() const;
    // Every signal line (lines with a legend entry) that has a point at or before `t`.
    std::vector<CursorValue> valuesAt(TimeMs t) const;
    // A yellow label beside the mouse, for the owner's cursor texts.
    void showCursorLabel(const QString& text);
    void hideCursorLabel();
    bool cursorLabelShown() const;
    QString cursorLabelText() const;

    // Output. A size of zero takes the widget's size.
    bool exportTo(const QString& path, ExportFormat format, QString* error = nullptr,
                  QSize size = {});
    bool print(QPrinter& printer);
    // Opens (not modal) a print preview of the chart; it deletes itself when closed.
    QPrintPreviewDialog* openPrintPreview();

    // Drawing.
    void requestReplot();
    void replotNow();
    bool replotPending() const;
    int replotCount() const { return m_replots; }
    // Points handed to the plot at the last redraw, over all lines.
    std::size_t drawnPoints() const { return m_drawnPoints; }
    // The plot underneath, for tests and measurements.
    QCustomPlot* plot() const { return m_plot; }

signals:
    void hovered(ardulen::TimeMs t, double value);
    void hoverLeft();
    void pressed(ardulen::TimeMs t, double value);
    void released();
    void timeCursorsChanged();
    void timeSpanChanged(ardulen::TimeSpan span);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Series;

    Series* seriesAt(int index) const;
    int indexOf(const Series* s) const;
    void applyStyle(Series& s);
    void updateLegendPlacement();
    void refreshDrawnData();
    void onReplotTimer();
    void renderTo(QCPPainter& painter, QSize size);
    QSize exportSize(QSize wanted) const;
    void onMouseMove(QPoint pos);
    void onMousePress(QPoint pos, Qt::MouseButton button);
    void onMouseRelease(QPoint pos, Qt::MouseButton button);
    bool insidePlot(QPoint pos) const;
    TimeMs timeAtPixel(double x) const;
    double valueAtPixel(double y) const;
    void placeCursorLines();
    void placeCursorLabel();

    QCustomPlot* m_plot = nullptr;
    std::unique_ptr<Timer> m_replotTimer;
    std::vector<std::unique_ptr<Series>> m_series;
    QCPTextElement* m_title = nullptr;
    QCPLayer* m_overlay = nullptr;
    QCPItemStraightLine* m_cursorLines[2] = {nullptr, nullptr};
    std::optional<TimeMs> m_cursors[2];
    QLabel* m_cursorLabel = nullptr;
    QSharedPointer<LabelFloorTicker> m_leftTicker;
    QSharedPointer<QCPAxisTickerDateTime> m_timeTicker;
    double m_rightFactor = 60;
    bool m_legendVisible = true;
    bool m_following = false;
    FollowRule m_followRule;
    int m_replots = 0;
    std::size_t m_drawnPoints = 0;
    bool m_hovering = false;
    QPoint m_mousePos;
    QPoint m_pressPos;
    std::vector<ChartPoint> m_scratch;
};

} // namespace ardulen
