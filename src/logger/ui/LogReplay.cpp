/*
 * Replays a recording into m_shown, a copy of it whose lines start without points. start() shows
 * the first row, and each step() arms the timer with the recorded gap to the next row divided by
 * the speed factor. m_next keeps, per line, how far that line has been copied, so points are
 * appended in order and each only once. finish() copies what is left and calls onDone.
 */
#include "LogReplay.h"

#include "core/Runtime.h"

#include <algorithm>

namespace ardulen {

namespace {

// Rows without a wait between them are shown together, at most this many per step, so a
// long run of them never holds up the window.
constexpr std::size_t MaxRowsPerStep = 500;

} // namespace

std::uint32_t LogReplay::waitFor(WallMs gapMs, int turboFactor) {
    // A factor below 1 counts as 1, so there is never a division by zero. A gap of 3000 at factor
    // 4 waits 750 ms, and a gap of 60000 at factor 1 is capped at 5000. A zero or negative gap
    // means no wait.
    const WallMs turbo = std::max(1, turboFactor);
    if (gapMs <= 0)
        return 0;
    return static_cast<std::uint32_t>(std::min<WallMs>(gapMs / turbo, MaxWaitMs));
}

LogReplay::LogReplay(Runtime& rt, Recording source, int turboFactor, std::function<void()> onRow,
                     std::function<void()> onDone)
    : m_source(std::move(source)), m_turbo(std::max(1, turboFactor)), m_onRow(std::move(onRow)),
      m_onDone(std::move(onDone)), m_timer(rt.createTimer()) {
    m_shown = m_source;
    for (std::size_t i = 0; i < m_shown.lines.size(); ++i) {
        m_shown.lines[i].points.clear();
        if (m_shown.lines[i].role == LineRole::TimeBase)
            m_baseLine = i;
    }
    m_next.assign(m_shown.lines.size(), 0);
    m_timer->setCallback([this] { step(); });
}

LogReplay::~LogReplay() {
    // Stopping the timer keeps its callback, which captures this, from running after destruction.
    m_timer->stop();
}

std::size_t LogReplay::rowCount() const {
    const RecordingLine* base = m_source.timeBase();
    return base ? base->points.size() : 0;
}

WallMs LogReplay::lastTime() const {
    const RecordingLine* base = m_shown.timeBase();
    // Before any row is shown, the recording's start time stands in.
    return base && !base->points.empty() ? base->points.back().time : m_source.start;
}

void LogReplay::start() {
    m_running = true;
    m_row = 0;
    step();
}

void LogReplay::stop() {
    m_running = false;
    m_timer->stop();
}

void LogReplay::step() {
    // The timer is stopped at the top so each step arms it at most once.
    m_timer->stop();
    if (!m_running)
        return;
    if (m_source.lines.empty()) {
        finish();
        return;
    }
    const std::vector<RecordingPoint>& base = m_source.lines[m_baseLine].points;
    std::uint32_t wait = 0;
    // Rows follow one another in the same step until one needs a wait or 500 have been shown. With
    // rows at 0, 0, 0 and 1000 ms at factor 1, the first step shows three rows and then waits 1000
    // ms.
    for (std::size_t n = 0; n < MaxRowsPerStep && m_row < base.size(); ++n) {
        showRow(m_row++);
        if (m_row >= base.size())
            break;
        // Integer division means a gap of 3 ms at factor 4 gives 0, so that row is shown in the
        // same step.
        wait = waitFor(base[m_row].time - base[m_row - 1].time, m_turbo);
        if (wait > 0)
            break;
    }
    if (m_onRow)
        m_onRow();
    if (m_row >= base.size()) {
        finish();
        return;
    }
    // A timer of interval 0 never fires: a row due at once waits one millisecond.
    m_timer->setInterval(std::max<std::uint32_t>(wait, 1));
    m_timer->start();
}

void LogReplay::showRow(std::size_t row) {
    const WallMs t = m_source.lines[m_baseLine].points[row].time;
    for (std::size_t i = 0; i < m_source.lines.size(); ++i) {
        const auto& from = m_source.lines[i].points;
        auto& to = m_shown.lines[i].points;
        std::size_t& next = m_next[i];
        if (i == m_baseLine) {
            // On the base line, the shown index always equals the row number.
            to.push_back(from[row]);
            next = row + 1;
            continue;
        }
        // Every other line takes all its points up to and including the row's time.
        while (next < from.size() && from[next].time <= t)
            to.push_back(from[next++]);
    }
}

void LogReplay::finish() {
    // Points after the last row (none in files this program writes) are shown as well.
    for (std::size_t i = 0; i < m_source.lines.size(); ++i) {
        const auto& from = m_source.lines[i].points;
        auto& to = m_shown.lines[i].points;
        for (std::size_t& next = m_next[i]; next < from.size();)
            to.push_back(from[next++]);
    }
    // m_running is already false when onDone runs.
    m_running = false;
    if (m_onDone)
        m_onDone();
}

} // namespace ardulen
