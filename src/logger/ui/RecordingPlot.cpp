/*
 * Maps a Recording onto the ChartView, one chart series per recording line at the same index. The
 * plot remembers each line's role and level, plus how many points it has handed over, so that
 * show() can tell whether the line set is unchanged. When it is unchanged, only titles and new
 * points are passed on; when it differs, rebuild() recreates every series. sync() appends only the
 * points added since the last hand-over, and syncZeroLines() then re-spans each zero line across
 * the time base. All chart times are wall times shifted by m_offset.
 */
#include "RecordingPlot.h"

#include "widgets/chart/ChartView.h"

#include <QDateTime>

namespace ardulen {

namespace {

// Local clock time minus wall-clock figures at `t`: what turns a recording's time into the
// chart's. Taken once per recording, so its lines never jump at a daylight-saving change.
TimeMs localOffset(WallMs t) {
    const QDateTime local(wallDate(t), wallTime(t));
    // An invalid local date-time gives offset 0, so chart times then equal wall times.
    return local.isValid() ? local.toMSecsSinceEpoch() - t : 0;
}

int tagOf(const RecordingLine& l) {
    switch (l.role) {
    case LineRole::Analogue:
        return 0;
    case LineRole::Digital:
        return -1;
    case LineRole::ZeroLine:
        return l.level;
    case LineRole::TimeBase:
    case LineRole::RightAxis:
        break;
    }
    return 2;
}

} // namespace

RecordingPlot::RecordingPlot(ChartView& chart)
    : m_chart(chart), m_offset(localOffset(wallMsOf(QDateTime::currentDateTime()))) {}

bool RecordingPlot::sameLines(const Recording& r) const {
    // The chart's series count is also compared, so a chart cleared elsewhere forces a rebuild
    // even when the roles still match.
    if (r.lines.size() != m_roles.size() || m_chart.seriesCount() != int(m_roles.size()))
        return false;
    for (std::size_t i = 0; i < r.lines.size(); ++i)
        if (r.lines[i].role != m_roles[i] || r.lines[i].level != m_levels[i])
            return false;
    return true;
}

void RecordingPlot::clear() {
    m_chart.clearSeries();
    m_roles.clear();
    m_levels.clear();
    m_handed.clear();
}

void RecordingPlot::show(const Recording& r, int lineWidth) {
    if (!sameLines(r)) {
        rebuild(r, lineWidth);
    } else {
        for (std::size_t i = 0; i < r.lines.size(); ++i) {
            if (m_chart.style(int(i)).title != r.lines[i].title)
                m_chart.setSeriesTitle(int(i), r.lines[i].title);
            // Fewer points than handed over: the line was cleared.
            if (r.lines[i].points.size() < m_handed[i]) {
                m_chart.clearPoints(int(i));
                m_handed[i] = 0;
            }
        }
    }
    m_chart.setTitle(r.title);
    sync(r);
}

void RecordingPlot::rebuild(const Recording& r, int lineWidth) {
    clear();
    const RecordingLine* base = r.timeBase();
    const TimeMs before = m_offset;
    // The offset comes from the first time-base point, or from r.start when there is no time base
    // or it is still empty.
    m_offset = localOffset(base && !base->points.empty() ? base->points.front().time : r.start);
    // The time window was set in the old offset's terms.
    if (m_offset != before) {
        const TimeSpan span = m_chart.timeSpan();
        // For example, if the offset goes from 3600000 to 7200000, both ends move forward by
        // 3600000, so the window still covers the same wall times.
        m_chart.setTimeSpan({span.from + m_offset - before, span.to + m_offset - before});
    }
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        const RecordingLine& l = r.lines[i];
        m_roles.push_back(l.role);
        m_levels.push_back(l.level);
        m_handed.push_back(0);
        if (l.role == LineRole::ZeroLine) {
            // Its signal is the digital line of the same lane before it.
            int signal = -1;
            // This loop counts j down from i-1 to 0, so it finds the nearest matching digital line
            // before the zero line.
            for (std::size_t j = i; j-- > 0;)
                if (r.lines[j].role == LineRole::Digital && r.lines[j].level == l.level) {
                    signal = int(j);
                    break;
                }
            // When no signal is found or addZeroLine returns a negative value, the line falls
            // through and is added as an ordinary dotted step series.
            if (signal >= 0 && m_chart.addZeroLine(signal, l.level, l.title) >= 0)
                continue;
        }
        SeriesStyle st;
        st.title = l.title;
        st.colour = lineColour(l.colour);
        // Dashed lines are always drawn 1 wide, whatever width the caller asks for.
        st.width = l.dashed ? 1 : lineWidth;
        st.pen = l.role == LineRole::ZeroLine ? Qt::DotLine
                 : l.dashed                   ? Qt::DashLine
                                              : Qt::SolidLine;
        // Zero lines are step series too, so their two end points draw one flat line.
        st.step = l.role == LineRole::Digital || l.role == LineRole::ZeroLine;
        st.legend = l.isSignal();
        st.visible = l.role != LineRole::TimeBase && l.role != LineRole::RightAxis;
        st.axis = l.role == LineRole::RightAxis ? ValueAxis::Right : ValueAxis::Left;
        st.tag = tagOf(l);
        m_chart.addSeries(st);
    }
}

void RecordingPlot::sync(const Recording& r) {
    if (!sameLines(r))
        return;
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        const auto& from = r.lines[i].points;
        // Zero lines are skipped here; syncZeroLines() gives them their points.
        if (r.lines[i].role == LineRole::ZeroLine || m_handed[i] >= from.size())
            continue;
        points.clear();
        // Only the tail beyond m_handed[i] is converted. For example, with 10 points handed over
        // and 13 present, points 10 to 12 are sent.
        points.reserve(from.size() - m_handed[i]);
        for (std::size_t p = m_handed[i]; p < from.size(); ++p)
            points.push_back({toChart(from[p].time), from[p].value});
        m_chart.addPoints(int(i), points);
        m_handed[i] = from.size();
    }
    syncZeroLines(r);
}

void RecordingPlot::syncZeroLines(const Recording& r) {
    const RecordingLine* base = r.timeBase();
    if (!base || base->points.empty())
        return;
    // The span comes from the time base's first and last points, converted with the same offset as
    // the signals.
    const TimeMs first = toChart(base->points.front().time);
    const TimeMs last = toChart(base->points.back().time);
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        if (r.lines[i].role != LineRole::ZeroLine)
            continue;
        // Two points carry the dotted line over the whole recording.
        const double level = r.lines[i].level;
        const ChartPoint ends[2] = {{first, level}, {last, level}};
        // Clearing first keeps exactly two points per zero line, however often sync runs.
        m_chart.clearPoints(int(i));
        m_chart.addPoints(int(i), ends);
    }
}

// Only analogue and digital roles count as signals; time base, right-axis and zero lines are left
// out.
std::vector<int> RecordingPlot::signalLines() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < m_roles.size(); ++i)
        if (m_roles[i] == LineRole::Analogue || m_roles[i] == LineRole::Digital)
            out.push_back(int(i));
    return out;
}

} // namespace ardulen
