#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace ardulen {

// Chart time: milliseconds since the epoch, as integers. Windows convert at their edge.
using TimeMs = std::int64_t;

inline TimeMs toTimeMs(const QDateTime& t) {
    return t.toMSecsSinceEpoch();
}
inline QDateTime toDateTime(TimeMs t) {
    return QDateTime::fromMSecsSinceEpoch(t);
}

struct ChartPoint {
    TimeMs t = 0;
    double v = 0;
    bool operator==(const ChartPoint&) const = default;
};

// A time window [from, to].
struct TimeSpan {
    TimeMs from = 0;
    TimeMs to = 0;
    TimeMs length() const { return to - from; }
    bool operator==(const TimeSpan&) const = default;
};

struct ValueRange {
    double min = 0;
    double max = 0;
    bool operator==(const ValueRange&) const = default;
};

enum class ValueAxis { Left, Right };

// How one line is drawn. `tag` is the owner's number for the line (signal kind, zero-line
// level); the chart only keeps it.
struct SeriesStyle {
    QString title;
    QColor colour = Qt::black;
    int width = 1;
    Qt::PenStyle pen = Qt::SolidLine;
    bool step = false;   // holds each value until the next point (digital signals)
    bool legend = true;  // has a legend entry
    bool visible = true; // drawn at all
    ValueAxis axis = ValueAxis::Left;
    int tag = 0;
};

// The 13 line colours, cycled by a signal's running number.
QColor lineColour(int index);

// Digital signals lie in lanes below zero: lane n (from 1) has its zero line at -2n and its
// high level at -2n + 1.
class DigitalLanes {
public:
    // The baseline of the next lane: -2, -4, ...
    int next() { return m_baseline -= 2; }
    int baseline() const { return m_baseline; }
    void reset() { m_baseline = 0; }

private:
    int m_baseline = 0;
};

// The 0/1 state of a plotted digital level: the level cut to an integer, its remainder
// modulo 2 without the sign (baseline -4 gives 0, -3 gives 1).
int digitalState(double level);

} // namespace ardulen
