/*
 * Implements logger read, which loads a recording file and prints it to stdout. It prints the
 * title, one numbered line per signal, then one line per row from RecordingRows.
 */
#include "cli/LoggerCommands.h"
#include "cli/LoggerFiles.h"
#include "logger/CsvExport.h"
#include "logger/RecordingRows.h"

#include <cstdio>

// logger read FILE: a protocol file or DL.tmp as the program reads it.
namespace ardulen::cli {

namespace {

ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    if (args.size() != 1) {
        error = QStringLiteral("bad argument: logger read FILE");
        return ExitCode::BadArgument;
    }
    return ExitCode::Ok;
}

void print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
}

ExitCode run(CliContext*, const QStringList& args, QString& error) {
    if (check({}, args, error) != ExitCode::Ok)
        return ExitCode::BadArgument;
    // A file that cannot be loaded exits with BadArgument, not Failed.
    const auto read = loadRecordingFile(args[0], error);
    if (!read)
        return ExitCode::BadArgument;
    const Recording& rec = read->recording;
    print(QStringLiteral("title: ") + rec.title);
    const auto signalLines = rec.signalLines();
    // Signals are numbered from 1 in signalLines order, and signalLines maps each one to its entry
    // in rec.lines.
    for (std::size_t s = 0; s < signalLines.size(); ++s) {
        const RecordingLine& line = rec.lines[signalLines[s]];
        print(QStringLiteral("signal: %1 %2 %3")
                  .arg(s + 1)
                  .arg(line.role == LineRole::Digital ? QStringLiteral("digital")
                                                      : QStringLiteral("analog"),
                       line.title));
    }
    RecordingRows rows(rec);
    while (rows.next()) {
        QString row = QStringLiteral("row: ") + isoTime(rows.time());
        // Row values are matched to signals by position, so values()[s] belongs to signalLines[s].
        for (std::size_t s = 0; s < rows.values().size(); ++s) {
            const auto& v = rows.values()[s];
            row += QLatin1Char(' ');
            // A missing value prints "-", and a digital one prints the number bitOf returns. An
            // analog one prints with one decimal, so 12.34 prints "12.3".
            if (!v)
                row += QLatin1Char('-');
            else if (rec.lines[signalLines[s]].role == LineRole::Digital)
                row += QString::number(bitOf(*v));
            else
                row += QString::number(*v, 'f', 1);
        }
        print(row);
    }
    // Writes out everything printed to stdout before the command returns.
    std::fflush(stdout);
    return ExitCode::Ok;
}

} // namespace

const Command LoggerReadCmd{"read",
                            "FILE",
                            "a protocol file or DL.tmp: \"title: T\", \"signal: N analog|digital "
                            "T\", then per row \"row: ISO-TIME V...\" (- where a signal has no "
                            "point); remarks on damaged lines on stderr",
                            false,
                            &check,
                            &run};

} // namespace ardulen::cli
