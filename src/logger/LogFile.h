#pragma once

#include "logger/LogFormat.h"
#include "logger/Recording.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace ardulen {

// Protocol files (".LOG") and the temporary recording "DL.tmp" share one layout, Windows-1252
// with CR LF: line 1 the title, line 2 the date pattern (empty in DL.tmp), line 3 two tabs and
// every signal's title followed by a tab, then one row per time-base point: date, two
// blanks, tab, time, tab, and per signal its value and a tab (digital 0 or 1, analogue one
// decimal, empty where the signal has no point yet).

// A remark on one line of a file that was read anyway (1-based line, 0 the whole file).
struct LogWarning {
    int line = 0;
    QString why;
    // "FILE:LINE: why" (without LINE when 0).
    QString text(const QString& fileName) const;
};

struct LogReadResult {
    Recording recording;       // time base, right-axis carrier, the signals and their zero lines
    QString datePattern;       // what the rows were read with: line 2 when usable, else ours
    bool milliseconds = false; // a row's time carried milliseconds
    std::vector<LogWarning> warnings;
};

// Reads a protocol file or DL.tmp. Rows whose time stamp cannot be read are skipped, values
// beyond the titles ignored, and a value that is not a number ends its row, each with a
// warning. None (with `error`) only when the file has no title line (fewer than 3 lines).
std::optional<LogReadResult> readLogFile(const QByteArray& bytes, const LogFormat& ours,
                                         LogWarning* error = nullptr);

struct LogWriteOptions {
    LogFormat format;
    // Row times as the span since the first row, dated from 30.12.1899 as older files are.
    bool relative = false;
    // ",zzz" after the seconds: for sample intervals below one second.
    bool milliseconds = true;
};
inline bool millisecondsFor(int sampleIntervalMs) {
    return sampleIntervalMs < 1000;
}

// One row per time-base point (see RecordingRows). None (with `error`) when a row's date
// would fall outside the years 1..9999.
std::optional<QByteArray> writeLogFile(const Recording& recording, const LogWriteOptions& options,
                                       QString* error = nullptr);

// The chart picture saved beside a protocol file: its name without the last extension,
// and ".svg".
QString pictureNameFor(const QString& logFileName);

// Pieces the temporary file shares with the protocol file.
QString logTitleLine(const Recording& recording);
QString logSignalTitlesLine(const Recording& recording);
// "DATE  \tTIME\t" and per signal its field and a tab; `digital` per signal. Relative times
// are passed already moved onto relativeTimeBase(). Empty when the date falls outside the
// years 1..9999.
QString logRowLine(WallMs time, const std::vector<std::optional<double>>& values,
                   const std::vector<bool>& digital, const LogWriteOptions& options);
std::vector<bool> digitalColumns(const Recording& recording);
// The base date of relative times, 30.12.1899 00:00.
WallMs relativeTimeBase();

} // namespace ardulen
