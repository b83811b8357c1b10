/*
 * Writes a Recording as protocol-file text and encodes it as Windows-1252. It emits the title
 * line, the date pattern, and the signal-title line, then one row line per step of RecordingRows.
 * The line builders are exported so that the temporary file is written with the same layout. With
 * relative times, the first row is moved onto 30.12.1899 00:00 and the later rows keep their
 * distance from it.
 */
#include "LogFile.h"

#include "core/Cp1252.h"
#include "logger/RecordingRows.h"

namespace ardulen {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QChar Tab = QLatin1Char('\t');

// A title must not break its line; a signal's title must not add a column either.
QString oneLine(QString text, bool column) {
    // Newlines always become blanks. Tabs are replaced only in signal titles, where a tab
    // separates columns; the title line keeps them.
    for (QChar& c : text)
        if (c == QLatin1Char('\n') || (column && c == Tab))
            c = QLatin1Char(' ');
    return text;
}

} // namespace

QString LogWarning::text(const QString& fileName) const {
    return line > 0 ? QStringLiteral("%1:%2: %3").arg(fileName, QString::number(line), why)
                    : QStringLiteral("%1: %2").arg(fileName, why);
}

WallMs relativeTimeBase() {
    return wallMsOf(QDate(1899, 12, 30), QTime(0, 0));
}

QString logTitleLine(const Recording& recording) {
    return oneLine(recording.title, false);
}

QString logSignalTitlesLine(const Recording& recording) {
    // The two leading tabs stand over the date and time columns. Example: signals "A" and "B" give
    // "\t\tA\tB\t".
    QString line = QStringLiteral("\t\t");
    for (std::size_t i : recording.signalLines())
        line += oneLine(recording.lines[i].title, true) + Tab;
    return line;
}

std::vector<bool> digitalColumns(const Recording& recording) {
    std::vector<bool> digital;
    for (std::size_t i : recording.signalLines())
        digital.push_back(recording.lines[i].role == LineRole::Digital);
    return digital;
}

QString logRowLine(WallMs time, const std::vector<std::optional<double>>& values,
                   const std::vector<bool>& digital, const LogWriteOptions& options) {
    const QDate date = wallDate(time);
    // An empty result tells writeLogFile to give up on the whole file.
    if (date.year() < 1 || date.year() > 9999)
        return {};
    QString line =
        formatLogDate(date, options.format.datePattern) + QStringLiteral("  \t") +
        formatLogTime(wallTime(time), options.format.timeSeparator, options.milliseconds) + Tab;
    for (std::size_t s = 0; s < values.size(); ++s) {
        // A missing value still gets its tab, so the later columns stay aligned. A signal beyond
        // `digital` is written as analogue.
        if (values[s])
            line += s < digital.size() && digital[s]
                        ? QString::number(bitOf(*values[s]))
                        : formatLogValue(*values[s], options.format.decimalPoint);
        line += Tab;
    }
    return line;
}

std::optional<QByteArray> writeLogFile(const Recording& recording, const LogWriteOptions& options,
                                       QString* error) {
    QString text = logTitleLine(recording) + CrLf + options.format.datePattern + CrLf +
                   logSignalTitlesLine(recording) + CrLf;
    const std::vector<bool> digital = digitalColumns(recording);
    RecordingRows rows(recording);
    std::optional<WallMs> first;
    while (rows.next()) {
        if (!first)
            first = rows.time();
        // Example: rows at 10:00:00 and 10:00:05 are written as 30.12.1899 00:00:00 and 00:00:05.
        const WallMs time =
            options.relative ? rows.time() - *first + relativeTimeBase() : rows.time();
        const QString line = logRowLine(time, rows.values(), digital, options);
        // One bad row yields no bytes at all, never a partial file.
        if (line.isEmpty()) {
            if (error)
                *error = QStringLiteral("a row's time lies outside the years 1 to 9999");
            return std::nullopt;
        }
        text += line + CrLf;
    }
    return toCp1252(text);
}

QString pictureNameFor(const QString& logFileName) {
    const qsizetype slash = logFileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = logFileName.lastIndexOf(QLatin1Char('.'));
    // A dot that starts the name (".LOG") is no extension.
    const QString base = dot > slash + 1 ? logFileName.left(dot) : logFileName;
    return base + QStringLiteral(".svg");
}

} // namespace ardulen
