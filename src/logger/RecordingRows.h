#pragma once

#include "logger/Recording.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace ardulen {

// The rows of a recording as files show them: one per time-base point, with each signal
// line's newest point at or before the row's time (none before the line's first point).
// Points taken at the very millisecond of a row are shared out one per row while further rows
// carry the same time, so a file read and written again keeps its rows.
class RecordingRows {
public:
    explicit RecordingRows(const Recording& recording);

    // Moves to the next row; false after the last.
    bool next();
    WallMs time() const { return m_time; }
    // One entry per signal line, in the order of Recording::signalLines().
    const std::vector<std::optional<double>>& values() const { return m_values; }
    const std::vector<std::size_t>& signalLines() const { return m_signals; }
    std::size_t rowCount() const;

private:
    const Recording& m_recording;
    const RecordingLine* m_base = nullptr;
    std::vector<std::size_t> m_signals;
    std::vector<std::size_t> m_cursor; // next point not yet taken, per signal
    std::vector<std::optional<double>> m_values;
    std::size_t m_row = 0;
    WallMs m_time = 0;
};

} // namespace ardulen
