/*
 * Formats each shown byte according to the display flags and appends it to the last line until
 * that line reaches the line width. Lines are kept in a deque bounded by m_maxLines. When error
 * logging is on, a separate history of up to HistoryLimit lines is also kept. Every change bumps
 * the revision counter that a view compares.
 */
#include "TerminalModel.h"

namespace ardulen {

QString TerminalModel::stateName(int hsState) {
    static const char* const Names[] = {"tsFree",  "tsCmd",    "tsAdr",   "tsDat",
                                        "tsAck",   "tsReady",  "tsRetry", "tsSync",
                                        "tsFremd", "TermXchg", "tsError"};
    if (hsState < 0 || hsState >= static_cast<int>(std::size(Names)))
        return {};
    return QString::fromLatin1(Names[hsState]);
}

QString TerminalModel::byteText(std::uint8_t b, DisplayMode mode) {
    switch (mode) {
    case DisplayMode::Hex:
        // toUpper also raises the hex digits: 10 gives "$0A".
        return QStringLiteral("$%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    case DisplayMode::Decimal:
        return QStringLiteral("<%1>").arg(b);
    case DisplayMode::Mixed:
        // Bytes 32..127 show as the character, for example 65 gives "A"; all others show as "<n>".
        if (b >= 32 && b <= 127)
            return QString(QLatin1Char(static_cast<char>(b)));
        return QStringLiteral("<%1>").arg(b);
    }
    return {};
}

void TerminalModel::showByte(std::uint8_t b, char direction, Tick now, int hsState) {
    if (m_stopped)
        return;
    QString text = byteText(b, displayMode);
    if (showDirection)
        text = QStringLiteral(" ") + QLatin1Char(direction) + text;
    if (showTime) {
        // Milliseconds since the previous shown byte. The time is stamped even while showTime is
        // off, and the very first byte shows [0].
        const std::uint32_t ms = m_haveLastTick ? tickElapsed(now, m_lastTick) : 0;
        text = QLatin1Char('[') + QString::number(ms) + QLatin1Char(']') + text;
    }
    m_lastTick = now;
    m_haveLastTick = true;
    if (showState)
        text += QLatin1Char('[') + stateName(hsState) + QLatin1Char(']');

    // A line still shorter than the width takes the whole new text, so it can end up longer than
    // the width: 78 characters plus "$0A" gives 81.
    if (!m_lines.empty() && m_lines.back().size() < m_lineWidth) {
        m_lines.back() += text;
        changed();
    } else {
        addLine(text);
    }
}

void TerminalModel::appendLine(const QString& line) {
    addLine(line);
}

void TerminalModel::addLine(const QString& text) {
    // Makes room so that, with the new line, the count is at most m_maxLines.
    while (static_cast<int>(m_lines.size()) >= m_maxLines)
        m_lines.pop_front();
    m_lines.push_back(text);
    changed();
}

void TerminalModel::changed() {
    ++m_revision;
    // Only the last line is copied, so a byte appended to an existing line copies that whole line
    // into the history again; lines containing "AA" are never copied.
    if (errorLogging && !m_lines.empty() && !m_lines.back().contains(QLatin1String("AA"))) {
        m_history.push_back(m_lines.back());
        while (static_cast<int>(m_history.size()) > HistoryLimit)
            m_history.pop_front();
    }
}

void TerminalModel::clear() {
    m_lines.clear();
    ++m_revision;
}

QStringList TerminalModel::lineList() const {
    QStringList out;
    out.reserve(static_cast<qsizetype>(m_lines.size()));
    for (const QString& l : m_lines)
        out << l;
    return out;
}

bool TerminalModel::setMaxLines(int n) {
    if (n < MinLines || n > MaxMaxLines)
        return false;
    m_maxLines = n;
    while (static_cast<int>(m_lines.size()) > m_maxLines)
        m_lines.pop_front();
    ++m_revision;
    return true;
}

} // namespace ardulen
