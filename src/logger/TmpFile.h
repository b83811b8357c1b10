#pragma once

#include "logger/LogFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace ardulen {

// The header of DL.tmp: the title, an empty line and the signal titles.
QByteArray tmpFileHeader(const Recording& recording);
// The row of the newest pass: the newest time-base point with each signal's newest point at
// or before it (an empty field for a signal without one), always with milliseconds. None
// before the first time-base point.
std::optional<QString> tmpFileRow(const Recording& recording, const LogFormat& format);

// Writes the running recording into DL.tmp, so a crash loses at most one block of rows. Rows
// are collected and appended in one write per flush. A write that fails is reported once
// (takeError) and tried again at the next flush; meanwhile the rows wait, at most MaxPending
// of them (the oldest are given up first). A file that vanished starts again with its header.
class TmpFileWriter {
public:
    static constexpr int MaxPending = 1000;

    explicit TmpFileWriter(QString path);

    const QString& path() const { return m_path; }
    // DL.bak beside DL.tmp.
    QString backupPath() const;

    // A new recording: an old file that holds rows is kept as DL.bak, then the header is
    // written. When that fails, the next flush tries again before appending.
    bool start(const QByteArray& header);
    // Rows per flush (the sample rate's FlushCount); append() flushes when that many wait.
    void setFlushCount(int count) { m_flushCount = count < 1 ? 1 : count; }
    void append(const QString& row);
    // Appends every waiting row (CR LF after each) in one write.
    bool flush();

    int pending() const { return int(m_rows.size()); }
    std::int64_t droppedRows() const { return m_dropped; }
    bool failing() const { return m_failing; }
    // The message of a new run of failures, once; none otherwise.
    std::optional<QString> takeError();

private:
    bool writeHeader();
    bool appendRows();
    void fail(const QString& why);

    QString m_path;
    QByteArray m_headerBytes;
    std::optional<QByteArray> m_header; // still to be written
    QStringList m_rows;
    int m_flushCount = 1;
    std::int64_t m_dropped = 0;
    bool m_failing = false;
    std::optional<QString> m_error;
};

} // namespace ardulen
