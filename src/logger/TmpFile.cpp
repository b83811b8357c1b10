/*
 * Builds DL.tmp's header and rows from a Recording and writes them. start() replaces the file with
 * a header, first moving an old file that has rows to the backup name. append() collects rows and
 * flushes at the flush count; flush() writes a pending header first, then all waiting rows in one
 * append. Every failure goes through fail(), which keeps only the first message of a run; the run
 * ends at the next successful start or flush.
 */
#include "TmpFile.h"

#include "core/AtomicWrite.h"
#include "core/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace ardulen {

namespace {

// The newest point at or before `time`, searched from the end (where it nearly always is).
std::optional<double> newestAtOrBefore(const RecordingLine& line, WallMs time) {
    // Walks backwards because the wanted point is usually the last; it returns none when every
    // point is later.
    for (auto it = line.points.rbegin(); it != line.points.rend(); ++it)
        if (it->time <= time)
            return it->value;
    return std::nullopt;
}

// Whether a DL.tmp holds more than its three header lines.
bool hasRows(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Skips the first three line ends; any character after them other than CR, LF or space counts
    // as a row.
    int lineEnds = 0;
    char c = 0;
    while (f.getChar(&c)) {
        if (c == '\n' && ++lineEnds == 3)
            break;
    }
    // A file with fewer than three lines holds no rows, so it is overwritten without a backup.
    if (lineEnds < 3)
        return false;
    while (f.getChar(&c))
        if (c != '\r' && c != '\n' && c != ' ')
            return true;
    return false;
}

} // namespace

QByteArray tmpFileHeader(const Recording& recording) {
    return toCp1252(logTitleLine(recording) + QStringLiteral("\r\n\r\n") +
                    logSignalTitlesLine(recording) + QStringLiteral("\r\n"));
}

std::optional<QString> tmpFileRow(const Recording& recording, const LogFormat& format) {
    const RecordingLine* base = recording.timeBase();
    if (!base || base->points.empty())
        return std::nullopt;
    const WallMs time = base->points.back().time;
    std::vector<std::optional<double>> values;
    for (std::size_t i : recording.signalLines())
        values.push_back(newestAtOrBefore(recording.lines[i], time));
    const QString row =
        logRowLine(time, values, digitalColumns(recording), LogWriteOptions{format, false, true});
    // An empty row text is reported as no row, so nothing is appended for it.
    if (row.isEmpty())
        return std::nullopt;
    return row;
}

TmpFileWriter::TmpFileWriter(QString path) : m_path(std::move(path)) {}

QString TmpFileWriter::backupPath() const {
    const QFileInfo info(m_path);
    // "DL.tmp" gives complete base name "DL", so the backup is "DL.bak" in the same folder.
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".bak"));
}

bool TmpFileWriter::start(const QByteArray& header) {
    m_rows.clear();
    // m_headerBytes is kept for the whole recording so a vanished file can get its header again.
    // m_header is only the header still to be written and is cleared once that succeeds.
    m_headerBytes = header;
    m_header = header;
    if (!writeHeader())
        return false;
    m_failing = false;
    return true;
}

void TmpFileWriter::append(const QString& row) {
    // At MaxPending (1000) waiting rows, the oldest is dropped and counted before the new one is
    // added.
    if (m_rows.size() >= MaxPending) {
        m_rows.removeFirst();
        ++m_dropped;
    }
    m_rows.push_back(row);
    // The flush result is not checked here; failures show through failing() and takeError().
    if (m_rows.size() >= m_flushCount)
        flush();
}

bool TmpFileWriter::flush() {
    // A header still pending is written first, so rows never land in a file without one. If the
    // header fails, the rows stay waiting.
    if (m_header && !writeHeader())
        return false;
    if (!m_rows.isEmpty() && !appendRows())
        return false;
    m_failing = false;
    return true;
}

std::optional<QString> TmpFileWriter::takeError() {
    return std::exchange(m_error, std::nullopt);
}

bool TmpFileWriter::writeHeader() {
    if (hasRows(m_path)) {
        const QString backup = backupPath();
        // An existing backup is removed first because QFile::rename does not overwrite an existing
        // target.
        if (QFile::exists(backup) && !QFile::remove(backup)) {
            fail(QStringLiteral("%1: cannot replace the old copy").arg(backup));
            return false;
        }
        if (!QFile::rename(m_path, backup)) {
            fail(QStringLiteral("%1: cannot keep the last recording as %2")
                     .arg(m_path, QFileInfo(backup).fileName()));
            return false;
        }
    }
    QString why;
    // On success the pending header is cleared, so later flushes only append.
    if (!writeFileAtomically(m_path, *m_header, &why)) {
        fail(why.isEmpty() ? QStringLiteral("%1: cannot be written").arg(m_path) : why);
        return false;
    }
    m_header.reset();
    return true;
}

bool TmpFileWriter::appendRows() {
    QByteArray data;
    for (const QString& row : std::as_const(m_rows))
        data += toCp1252(row) + "\r\n";
    // If the file vanished since the header was written, the header goes in front of the rows in
    // the same write.
    if (!QFile::exists(m_path))
        data.prepend(m_headerBytes);
    QFile f(m_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        fail(QStringLiteral("%1: %2").arg(m_path, f.errorString()));
        return false;
    }
    // The size before writing lets a partly written block be cut off, while m_rows keeps the rows
    // for the next flush.
    const qint64 before = f.size();
    if (f.write(data) != data.size() || !f.flush()) {
        const QString why = f.errorString();
        // No half block: the rows are tried again as a whole.
        f.resize(before);
        fail(QStringLiteral("%1: %2").arg(m_path, why));
        return false;
    }
    m_rows.clear();
    return true;
}

void TmpFileWriter::fail(const QString& why) {
    // Only the first failure of a run sets the message; later ones are absorbed until a success
    // clears m_failing.
    if (!m_failing)
        m_error = why;
    m_failing = true;
}

} // namespace ardulen
