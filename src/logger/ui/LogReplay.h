#pragma once

#include "logger/Recording.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ardulen {

class Runtime;
class Timer;

// Plays a recording back row by row at its recorded pace, sped up by a factor: the shown
// recording starts without points and each step adds one time-base row with the signal points
// up to its time. Timer-driven, so the window stays usable and a close simply stops it.
class LogReplay {
public:
    // A gap longer than this (a paused recording, a clock change) is waited as this.
    static constexpr std::uint32_t MaxWaitMs = 5000;

    // The wait before a row `gapMs` after the previous one: the gap divided by `turboFactor`
    // (below 1 counts as 1), within 0 ... MaxWaitMs.
    static std::uint32_t waitFor(WallMs gapMs, int turboFactor);

    // `onRow` runs after each row was added, `onDone` once after the last.
    LogReplay(Runtime& rt, Recording source, int turboFactor, std::function<void()> onRow,
              std::function<void()> onDone);
    ~LogReplay();
    LogReplay(const LogReplay&) = delete;
    LogReplay& operator=(const LogReplay&) = delete;

    // Shows the first row at once and the others on the timer.
    void start();
    // Ends the replay where it is; onDone is not called.
    void stop();
    bool running() const { return m_running; }

    const Recording& shown() const { return m_shown; }
    std::size_t rowsShown() const { return m_row; }
    std::size_t rowCount() const;
    // The time of the newest row shown.
    WallMs lastTime() const;

private:
    void step();
    void showRow(std::size_t row);
    void finish();

    Recording m_source;
    Recording m_shown;
    int m_turbo = 1;
    std::function<void()> m_onRow;
    std::function<void()> m_onDone;
    std::unique_ptr<Timer> m_timer;
    std::size_t m_baseLine = 0;
    std::vector<std::size_t> m_next; // per line: the next source point not shown yet
    std::size_t m_row = 0;
    bool m_running = false;
};

} // namespace ardulen
