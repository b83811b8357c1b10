/*
 * Turns a recording into file rows, one per time-base point, with every signal's value as of that
 * row's time. The constructor fetches the time base and the signal lines once, and the first
 * next() fills time() and values(). Each signal keeps a cursor that only moves forward, so a value
 * stays until a newer point replaces it.
 */
#include "RecordingRows.h"

namespace ardulen {

RecordingRows::RecordingRows(const Recording& recording)
    : m_recording(recording), m_base(recording.timeBase()), m_signals(recording.signalLines()),
      m_cursor(m_signals.size(), 0), m_values(m_signals.size()) {}

std::size_t RecordingRows::rowCount() const {
    return m_base ? m_base->points.size() : 0;
}

bool RecordingRows::next() {
    if (m_row >= rowCount())
        return false;
    const auto& base = m_base->points;
    m_time = base[m_row].time;
    // When the next row has the same time, only one exact-time point is taken now. The last row of
    // that time takes the rest, and the newest of them wins. With base times 5, 5 and signal
    // points a, b at 5, the first row gets a and the second gets b.
    const bool nextSharesTime = m_row + 1 < base.size() && base[m_row + 1].time == m_time;
    for (std::size_t s = 0; s < m_signals.size(); ++s) {
        const auto& points = m_recording.lines[m_signals[s]].points;
        std::size_t& c = m_cursor[s];
        while (c < points.size() && points[c].time < m_time)
            m_values[s] = points[c++].value;
        if (c < points.size() && points[c].time == m_time) {
            m_values[s] = points[c++].value;
            if (!nextSharesTime)
                while (c < points.size() && points[c].time == m_time)
                    m_values[s] = points[c++].value;
        }
    }
    ++m_row;
    return true;
}

} // namespace ardulen
