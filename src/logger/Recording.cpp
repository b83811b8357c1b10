/*
 * Converts wall-clock milliseconds to and from Qt dates and times by counting whole days from the
 * Julian day of 1970-01-01, and builds and queries Recording objects. makeRecording creates the
 * time base line and, when asked, the right-axis line. addSignal appends signal lines, each
 * digital one directly followed by its zero line, and the member functions find lines by scanning
 * for their role.
 */
#include "Recording.h"

#include <algorithm>
#include <cmath>

namespace ardulen {

namespace {

constexpr WallMs kMsPerDay = 86'400'000;
constexpr qint64 kJulianDay1970 = 2'440'588;

// Floor division, so times before 1970 (relative times of 1899) map to the right day.
WallMs floorDiv(WallMs a, WallMs b) {
    // Example: floorDiv(-1, 86400000) gives -1 where plain division gives 0, so wallDate(-1) is
    // 1969-12-31 and wallTime(-1) is 23:59:59.999.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

WallMs wallMsOf(const QDate& date, const QTime& time) {
    return (date.toJulianDay() - kJulianDay1970) * kMsPerDay + time.msecsSinceStartOfDay();
}

WallMs wallMsOf(const QDateTime& when) {
    return wallMsOf(when.date(), when.time());
}

QDate wallDate(WallMs ms) {
    return QDate::fromJulianDay(kJulianDay1970 + floorDiv(ms, kMsPerDay));
}

QTime wallTime(WallMs ms) {
    return QTime::fromMSecsSinceStartOfDay(int(ms - floorDiv(ms, kMsPerDay) * kMsPerDay));
}

QDateTime wallDateTime(WallMs ms) {
    return QDateTime(wallDate(ms), wallTime(ms), Qt::UTC);
}

// Example: -3.0 truncates to -3, and -3 % 2 is -1, giving 1; -2.7 truncates to -2, giving 0.
// Levels at or beyond 1e15 in size, and non-finite ones, give 0 before any cast to an integer.
int bitOf(double level) {
    if (!std::isfinite(level) || std::fabs(level) >= 1e15)
        return 0;
    return int(std::llabs(static_cast<long long>(level) % 2));
}

RecordingLine* Recording::timeBase() {
    auto it = std::find_if(lines.begin(), lines.end(),
                           [](const RecordingLine& l) { return l.role == LineRole::TimeBase; });
    return it == lines.end() ? nullptr : &*it;
}

const RecordingLine* Recording::timeBase() const {
    // The non-const version only searches, so casting away const modifies nothing.
    return const_cast<Recording*>(this)->timeBase();
}

bool Recording::hasRightAxis() const {
    return std::any_of(lines.begin(), lines.end(),
                       [](const RecordingLine& l) { return l.role == LineRole::RightAxis; });
}

std::vector<std::size_t> Recording::signalLines() const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].isSignal())
            out.push_back(i);
    return out;
}

const RecordingLine* Recording::zeroLineOf(const RecordingLine& digital) const {
    for (const RecordingLine& l : lines)
        if (l.role == LineRole::ZeroLine && l.level == digital.level)
            return &l;
    return nullptr;
}

std::optional<WallMs> Recording::firstTime() const {
    const RecordingLine* base = timeBase();
    if (!base || base->points.empty())
        return std::nullopt;
    return base->points.front().time;
}

std::optional<WallMs> Recording::lastTime() const {
    const RecordingLine* base = timeBase();
    if (!base || base->points.empty())
        return std::nullopt;
    return base->points.back().time;
}

Recording makeRecording(const QString& title, WallMs start, bool rightAxis) {
    Recording r;
    r.title = title;
    r.start = start;
    r.lines.emplace_back().role = LineRole::TimeBase;
    if (rightAxis)
        r.lines.emplace_back().role = LineRole::RightAxis;
    return r;
}

std::size_t addSignal(Recording& recording, LineRole role, const QString& title, int level) {
    RecordingLine line;
    line.role = role;
    line.title = title;
    // The colour comes from the number of signal lines before this one, so colours follow creation
    // order modulo 13; zero lines do not advance it.
    line.colour = int(recording.signalLines().size() % 13);
    if (role == LineRole::Digital)
        line.level = level;
    recording.lines.push_back(line);
    // The returned index is that of the signal line; a digital line's zero line sits at index + 1.
    const std::size_t index = recording.lines.size() - 1;
    if (role == LineRole::Digital) {
        RecordingLine zero;
        zero.role = LineRole::ZeroLine;
        zero.title = QStringLiteral("ZL ") + title;
        zero.level = level;
        zero.colour = line.colour;
        recording.lines.push_back(zero);
    }
    return index;
}

} // namespace ardulen
