/*
 * Implements logger convert, which loads a recording and writes it again as a log file or as CSV.
 * parse turns the arguments into a Plan, and both check and run call it. Every argument error,
 * including an unusable output path, is therefore found before any file is read. run then loads
 * IN, encodes it and replaces OUT atomically.
 */
#include "cli/LoggerCommands.h"
#include "cli/LoggerFiles.h"
#include "cli/ParamSupport.h"
#include "core/AtomicWrite.h"
#include "logger/CsvExport.h"

// logger convert IN OUT [--relative] [--interval MS] [--csv]: a recording saved again.
namespace ardulen::cli {

namespace {

const QString Usage =
    QStringLiteral("bad argument: logger convert IN OUT [--relative] [--interval MS] [--csv]");

struct Plan {
    QString in;
    QString out;
    bool relative = false;
    bool csv = false;
    std::optional<int> interval; // ms; picks the time format
};

std::optional<Plan> parse(const QStringList& args, QString& error) {
    Plan plan;
    QStringList positional;
    // Flags may come before, between or after the two file names.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--relative")) {
            plan.relative = true;
        } else if (a == QLatin1String("--csv")) {
            plan.csv = true;
        } else if (a == QLatin1String("--interval")) {
            // The value must follow --interval and lie in 1..86,400,000 ms. A missing value
            // reports the usage line, and a bad one is named in the error.
            const auto ms =
                i + 1 < args.size() ? parseNumber(args[i + 1], 86'400'000) : std::nullopt;
            if (!ms || *ms == 0) {
                error = i + 1 < args.size()
                            ? QStringLiteral("bad argument: --interval %1: milliseconds 1 to "
                                             "86400000")
                                  .arg(args[i + 1])
                            : Usage;
                return std::nullopt;
            }
            plan.interval = int(*ms);
            ++i;
        } else if (a.startsWith(QLatin1String("--"))) {
            // mid(14) cuts the leading "bad argument: " from Usage, giving e.g. "bad argument:
            // unknown option --x; logger convert IN OUT ...".
            error = QStringLiteral("bad argument: unknown option %1; ").arg(a) + Usage.mid(14);
            return std::nullopt;
        } else {
            positional << a;
        }
    }
    if (positional.size() != 2) {
        error = Usage;
        return std::nullopt;
    }
    plan.in = positional[0];
    plan.out = positional[1];
    if (const QString why = outputPathError(plan.out); !why.isEmpty()) {
        error = QStringLiteral("bad argument: ") + why;
        return std::nullopt;
    }
    return plan;
}

ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    return parse(args, error) ? ExitCode::Ok : ExitCode::BadArgument;
}

ExitCode run(CliContext*, const QStringList& args, QString& error) {
    const auto plan = parse(args, error);
    if (!plan)
        return ExitCode::BadArgument;
    const auto read = loadRecordingFile(plan->in, error);
    // An input that cannot be loaded counts as a bad argument, with `error` as loadRecordingFile
    // left it.
    if (!read)
        return ExitCode::BadArgument;
    QByteArray bytes;
    if (plan->csv) {
        // The CSV path uses only --relative, so --interval has no effect here.
        bytes = writeCsv(read->recording, plan->relative);
    } else {
        LogWriteOptions options{commandLineLogFormat(), plan->relative,
                                plan->interval ? millisecondsFor(*plan->interval)
                                               : read->milliseconds};
        QString why;
        const auto written = writeLogFile(read->recording, options, &why);
        if (!written) {
            error = plan->in + QStringLiteral(": ") + why;
            return ExitCode::Failed;
        }
        bytes = *written;
    }
    QString why;
    if (!writeFileAtomically(plan->out, bytes, &why)) {
        // Falls back to a generic message when writeFileAtomically gave no reason.
        error = why.isEmpty() ? plan->out + QStringLiteral(": cannot be written") : why;
        return ExitCode::Failed;
    }
    return ExitCode::Ok;
}

} // namespace

const Command LoggerConvertCmd{
    "convert",
    "IN OUT [--relative] [--interval MS] [--csv]",
    "a protocol file or DL.tmp saved again as a protocol file in this locale's format (times "
    "with milliseconds when MS is below 1000; without MS as IN has them), or with --csv as "
    "UTF-8 CSV with ISO 8601 times; --relative: times since the first row",
    false,
    &check,
    &run};

} // namespace ardulen::cli
