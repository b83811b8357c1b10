#pragma once

#include "core/Tick.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>

namespace ardulen {

enum class DisplayMode : std::uint8_t { Hex = 0, Decimal = 1, Mixed = 2 };

// The terminal's pane without the widget: how each byte is written and how lines are filled,
// limited and remembered.
class TerminalModel {
public:
    static constexpr int MinLines = 4;
    static constexpr int MaxMaxLines = 1024;
    static constexpr int HistoryLimit = 200;

    // The VIra2 handshake state names, by state number; out of range gives "".
    static QString stateName(int hsState);
    // One byte as shown in `mode`.
    static QString byteText(std::uint8_t b, DisplayMode mode);

    // A byte received ('r') or sent ('t'); ignored while stopped. `hsState` < 0: unknown.
    void showByte(std::uint8_t b, char direction, Tick now, int hsState = -1);
    // A log line of the protocol; always a line of its own.
    void appendLine(const QString& line);
    void clear();

    const std::deque<QString>& lines() const { return m_lines; }
    QStringList lineList() const;
    // Counts every change, so that a view can tell whether it must redraw.
    std::uint64_t revision() const { return m_revision; }

    // Characters a line may reach before the next byte starts a new one.
    void setLineWidth(int chars) { m_lineWidth = chars < 1 ? 1 : chars; }
    int lineWidth() const { return m_lineWidth; }
    // False for values outside 4..1024 (unchanged then).
    bool setMaxLines(int n);
    int maxLines() const { return m_maxLines; }

    DisplayMode displayMode = DisplayMode::Mixed;
    bool showTime = false;
    bool showState = false;
    bool showDirection = false;
    bool errorLogging = false;

    bool stopped() const { return m_stopped; }
    void setStopped(bool stopped) { m_stopped = stopped; }
    // The pane's tag the protocols read: 1 while running, 0 when stopped.
    int tag() const { return m_stopped ? 0 : 1; }

    const std::deque<QString>& history() const { return m_history; }

private:
    void addLine(const QString& text);
    void changed();

    std::deque<QString> m_lines;
    std::deque<QString> m_history;
    int m_lineWidth = 80;
    int m_maxLines = 128;
    bool m_stopped = false;
    Tick m_lastTick = 0;
    bool m_haveLastTick = false;
    std::uint64_t m_revision = 0;
};

} // namespace ardulen
