/*
 * Writes the terminal pane's lines to a CP1252 file with CRLF endings. start creates the file with
 * a dated header, and each tick appends the kept lines. Every TicksPerFile ticks, the file is
 * renamed to the next free numbered name and a fresh one is begun. finish appends a last batch and
 * stops; tick and finish do nothing while not running.
 */
#include "TerminalLog.h"

#include "core/Cp1252.h"

#include <QDir>
#include <QFile>

namespace ardulen {

TerminalLog::TerminalLog(QString directory) : m_dir(std::move(directory)) {}

QString TerminalLog::currentPath() const {
    return QDir(m_dir).filePath(QStringLiteral("terminal.tmp"));
}

QString TerminalLog::rotatedName(int number) {
    return QStringLiteral("Telegrams_") + QString::number(number) + QStringLiteral(".tmp");
}

// Lines containing either marker are left out of the file.
bool TerminalLog::keepLine(const QString& line) {
    return !line.contains(QLatin1String("Rx from S8")) &&
           !line.contains(QLatin1String("AA From CoCo"));
}

bool TerminalLog::createWithHeader(const QDateTime& now) {
    QFile f(currentPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString header = QStringLiteral("Terminal file ") +
                           now.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
                           QStringLiteral("\r\n");
    return f.write(toCp1252(header)) >= 0;
}

bool TerminalLog::append(const QStringList& lines) {
    QFile f(currentPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QByteArray out;
    for (const QString& line : lines)
        if (keepLine(line))
            out += toCp1252(line) + "\r\n";
    // Success means every kept byte was written; an empty list writes nothing and still counts as
    // success.
    return f.write(out) == out.size();
}

bool TerminalLog::start(const QStringList& lines, const QDateTime& now) {
    m_ticks = 0;
    if (!createWithHeader(now) || !append(lines))
        return false;
    m_running = true;
    return true;
}

bool TerminalLog::finish(const QStringList& lines) {
    if (!m_running)
        return false;
    m_running = false;
    return append(lines);
}

bool TerminalLog::tick(const QStringList& lines, const QDateTime& now) {
    if (!m_running)
        return false;
    if (++m_ticks >= TicksPerFile) {
        // A number in use is skipped: an older log is never overwritten.
        QDir dir(m_dir);
        while (dir.exists(rotatedName(m_rotation)))
            ++m_rotation;
        // When the rename fails, the tick count stays at or above the limit, so the next tick
        // tries again, and the lines go on into the same file.
        if (QFile::rename(currentPath(), dir.filePath(rotatedName(m_rotation)))) {
            createWithHeader(now);
            ++m_rotation;
            m_ticks = 0;
        }
    }
    return append(lines);
}

} // namespace ardulen
