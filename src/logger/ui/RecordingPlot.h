#pragma once

#include "logger/Recording.h"
#include "widgets/chart/ChartTypes.h"

#include <cstddef>
#include <vector>

namespace ardulen {

class ChartView;

// Shows a recording in the chart: one chart line per recording line, in the same order, so a
// recording line's index is its chart line's. The time base and the right-axis carrier are
// invisible, signals have legend entries, digital signals are step lines with a dotted zero
// line over the span of the time base. Chart times are the wall-clock times as this machine's
// clock shows them.
class RecordingPlot {
public:
    explicit RecordingPlot(ChartView& chart);

    // Lines and points of `recording`. When it has the lines shown already (a language change,
    // a new title), only titles and points follow, so the looks the user gave them stay.
    void show(const Recording& recording, int lineWidth);
    // Hands the chart the points added since the last show() or sync().
    void sync(const Recording& recording);
    void clear();

    TimeMs toChart(WallMs t) const { return t + m_offset; }
    WallMs toWall(TimeMs t) const { return t - m_offset; }
    // Chart lines of the recording's signals, in order.
    std::vector<int> signalLines() const;

private:
    bool sameLines(const Recording& recording) const;
    void rebuild(const Recording& recording, int lineWidth);
    void syncZeroLines(const Recording& recording);

    ChartView& m_chart;
    std::vector<LineRole> m_roles;
    std::vector<int> m_levels;
    std::vector<std::size_t> m_handed; // points handed to the chart, per line
    TimeMs m_offset = 0;
};

} // namespace ardulen
