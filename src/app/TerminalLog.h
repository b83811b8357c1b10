#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace ardulen {

// The terminal's log file: "terminal.tmp" in the start directory, appended every save tick and
// renamed to "Telegrams_<n>.tmp" after 60 ticks. File errors never stop the display.
class TerminalLog {
public:
    static constexpr int TicksPerFile = 60;
    static constexpr int TickMs = 60000;

    explicit TerminalLog(QString directory);

    QString currentPath() const;
    static QString rotatedName(int number);
    // Whether a pane line goes into the file.
    static bool keepLine(const QString& line);

    // Creates the file with its header and the pane's lines. False when it cannot be created
    // (the pane then keeps its lines).
    bool start(const QStringList& lines, const QDateTime& now);
    void stop() { m_running = false; }
    // The terminal closes: the lines since the last tick go into the file, then logging ends.
    bool finish(const QStringList& lines);
    bool running() const { return m_running; }

    // One save tick: rotates after TicksPerFile ticks, then appends the lines. False when
    // they could not be written (the pane then keeps them).
    bool tick(const QStringList& lines, const QDateTime& now);

    int rotation() const { return m_rotation; }

private:
    bool createWithHeader(const QDateTime& now);
    bool append(const QStringList& lines);

    QString m_dir;
    bool m_running = false;
    int m_ticks = 0;
    int m_rotation = 1;
};

} // namespace ardulen
