/*
 * Implements "logger record". `parse` turns the arguments into a Plan, and `check` calls that same
 * `parse`, so the argument rules are identical before and during the run. `run` scans the line to
 * identify the device and attaches the device's symbols when the working directory holds them. It
 * then drives a DataLoggerCore through a view that shows nothing. Recording runs either for the
 * given number of seconds or until the time base has the requested number of passes, bounded by a
 * timeout. After stopping the core, `run` writes the recording as CSV or as a protocol file, to
 * the named file or to stdout.
 */
#include "cli/CliScan.h"
#include "cli/LoggerCommands.h"
#include "cli/LoggerFiles.h"
#include "cli/ParamSupport.h"
#include "comm/BusProtocol.h"
#include "core/AtomicWrite.h"
#include "identify/DeviceTableView.h"
#include "logger/CsvExport.h"
#include "logger/DataLoggerCore.h"
#include "logger/DataLoggerRegistry.h"
#include "logger/DataLoggerView.h"
#include "logger/LoggerCatalogue.h"
#include "symbols/BusDeviceList.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

// logger record --ini INI [--lang CODE] [--rate N] [--passes N|--seconds S] [--out FILE]:
// identifies the device on the line and records the signals its DL.INI section ticks.
namespace ardulen::cli {

namespace {

const QString Usage = QStringLiteral("bad argument: logger record --ini INI [--lang CODE] "
                                     "[--rate 0..11] [--passes N|--seconds S] [--out FILE]");

constexpr std::uint32_t DefaultPasses = 10;
// Upper bound for --passes and --seconds; it also keeps the seconds-to-milliseconds products below
// well within 32 bits.
constexpr std::uint32_t MaxCount = 10'000'000;
// A pass that does not come within this much beyond the rate's pause is taken as no answer;
// the failure retries and the watchdog lie well inside.
constexpr std::uint32_t PassSlackMs = 30000;

// Defaults: German, ten passes, and no rate, so the core keeps its own. When `seconds` is empty
// the run counts passes instead; when `out` is empty the recording goes to stdout.
struct Plan {
    QString ini;
    QString language = QStringLiteral("DEU");
    std::optional<int> rate;
    std::uint32_t passes = DefaultPasses;
    std::optional<std::uint32_t> seconds;
    QString out;
};

std::optional<Plan> parse(const QStringList& args, QString& error) {
    SubArgs sub;
    if (!splitSubArgs(args,
                      {QStringLiteral("--ini"), QStringLiteral("--lang"), QStringLiteral("--rate"),
                       QStringLiteral("--passes"), QStringLiteral("--seconds"),
                       QStringLiteral("--out")},
                      sub, error))
        return std::nullopt;
    const auto ini = sub.option(QStringLiteral("--ini"));
    // Positional arguments are rejected, and --ini is the only required option.
    if (!sub.positional.isEmpty() || !ini) {
        error = Usage;
        return std::nullopt;
    }
    Plan plan;
    plan.ini = *ini;
    if (const auto code = sub.option(QStringLiteral("--lang"))) {
        // The code is checked, then stored back in its canonical form, so `plan.language` holds a
        // code string, not the language number.
        const auto language = languageOfLoggerCode(*code);
        if (!language) {
            error =
                QStringLiteral("bad argument: --lang %1: DEU|ENG|ENU|FRA|ESP|ITA|CSY").arg(*code);
            return std::nullopt;
        }
        plan.language = loggerLanguageCode(*language);
    }
    if (const auto rate = sub.option(QStringLiteral("--rate"))) {
        // The rate is an index below SampleRateCount; the message assumes that count is 12.
        const auto n = parseNumber(*rate, SampleRateCount - 1);
        if (!n) {
            error = QStringLiteral("bad argument: --rate %1: 0..11 (1 \"1 s\", 11 \"Auto\")")
                        .arg(*rate);
            return std::nullopt;
        }
        plan.rate = int(*n);
    }
    const auto passes = sub.option(QStringLiteral("--passes"));
    const auto seconds = sub.option(QStringLiteral("--seconds"));
    if (passes && seconds) {
        error = QStringLiteral("bad argument: --passes and --seconds exclude each other");
        return std::nullopt;
    }
    // Shared check for --passes and --seconds: zero and values above MaxCount both fail. For
    // example, "--passes 0" gives "bad argument: --passes 0: 1 to 10000000".
    const auto count = [&error](const char* name, const QString& value) {
        const auto n = parseNumber(value, MaxCount);
        if (!n || *n == 0)
            error = QStringLiteral("bad argument: %1 %2: 1 to %3")
                        .arg(QLatin1String(name), value)
                        .arg(MaxCount);
        return n && *n > 0 ? n : std::nullopt;
    };
    if (passes) {
        const auto n = count("--passes", *passes);
        if (!n)
            return std::nullopt;
        plan.passes = *n;
    }
    if (seconds) {
        plan.seconds = count("--seconds", *seconds);
        if (!plan.seconds)
            return std::nullopt;
    }
    // A non-empty reason from outputPathError rejects the path before any recording starts.
    if (const auto out = sub.option(QStringLiteral("--out"))) {
        if (const QString why = outputPathError(*out); !why.isEmpty()) {
            error = QStringLiteral("bad argument: ") + why;
            return std::nullopt;
        }
        plan.out = *out;
    }
    return plan;
}

// Validates only the arguments; whether the INI exists is tested in `run`.
ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    return parse(args, error) ? ExitCode::Ok : ExitCode::BadArgument;
}

// The sampling shows nothing on the command line; the recording is printed at the end.
class SilentView final : public DataLoggerView {
public:
    void recordingChanged(const Recording&) override {}
    void pointsAdded(const Recording&) override {}
    void setPanel(LoggerPanel, const QString&) override {}
    void setTimeAxis(WallMs, WallMs) override {}
    void setAxes(const AxisSettings&) override {}
    void setCommands(const LoggerCommands&) override {}
};

// The number of passes taken so far is the number of points on the time-base line; it is 0 until
// that line exists.
std::size_t passesOf(const DataLoggerCore& core) {
    const RecordingLine* base = core.recording().timeBase();
    return base ? base->points.size() : 0;
}

ExitCode run(CliContext* ctx, const QStringList& args, QString& error) {
    const auto plan = parse(args, error);
    if (!plan)
        return ExitCode::BadArgument;
    // The INI is tested before the scan, so a missing file causes no bus traffic.
    if (!QFileInfo(plan->ini).isFile()) {
        error = plan->ini + QStringLiteral(": cannot be read");
        return ExitCode::BadArgument;
    }
    Runtime& rt = ctx->services().rt;

    DeviceTable table;
    const CliScanResult shell = RunCliScan(*ctx, table);
    // `identified` is the table index of the identified device; 0 means nothing answered in this
    // protocol.
    if (shell.otherProtocol || shell.identified == 0) {
        error = shell.otherProtocol ? QStringLiteral("the device answers in the other serial "
                                                     "protocol")
                                    : QStringLiteral("no answer");
        return ExitCode::Failed;
    }

    // The device's symbols, when the working directory has them, as the main window loads them.
    DeviceTableRef view(table);
    BusDeviceList devices;
    std::unique_ptr<TBusDevice> device;
    const DeviceEntry& entry = table[shell.identified];
    // Symbols come from SymbolBase + ".syc" in the working directory. If the entry names none, or
    // the load fails, recording goes on without a device attached to the view.
    if (!entry.SymbolBase.isEmpty()) {
        device = devices.Create(entry.DisplayName,
                                QDir::current().filePath(entry.SymbolBase + QStringLiteral(".syc")),
                                nullptr);
        if (device && device->Loaded) {
            device->Address.source = entry.SourceAddress;
            device->Address.target = entry.TargetAddress;
            view.setEntryDevice(shell.identified, device.get());
        }
    }
    std::fprintf(stderr, "ardulen-cli: recording %s [%s]\n", entry.DisplayName.toUtf8().constData(),
                 entry.TypeName.toUtf8().constData());

    DataLoggerRegistry registry;
    SilentView silent;
    // The core's scratch file DL.tmp lives beside the INI.
    const QString tmp = QFileInfo(plan->ini).dir().filePath(QStringLiteral("DL.tmp"));
    DataLoggerCore core(
        DataLoggerContext{ctx->host(), view, registry, plan->ini, tmp, plan->language, {}, {}, {}},
        silent);
    // The rate is set before Start so that the first pass already uses it.
    if (plan->rate)
        core.setSampleRate(*plan->rate);
    if (!core.Start()) {
        // The sampling has said why on stderr.
        return ExitCode::Failed;
    }
    bool complete = false;
    // In seconds mode the run counts as complete whatever waitUntil returns. The timeout is one
    // second longer than the duration, so the predicate normally ends the wait.
    if (plan->seconds) {
        const Tick start = rt.now();
        complete = true;
        rt.waitUntil([&] { return tickElapsed(rt.now(), start) >= *plan->seconds * 1000; },
                     *plan->seconds * 1000 + 1000);
    } else {
        // The limit is computed in 64 bits and clamped to the 32-bit timeout. For example, 10
        // passes at a 1000 ms delay give 10 × 31000 + 30000 = 340000 ms. Ten million passes would
        // overflow 32 bits.
        const std::uint64_t limit =
            std::uint64_t{plan->passes} * (core.passDelay() + PassSlackMs) + PassSlackMs;
        complete = rt.waitUntil([&] { return passesOf(core) >= plan->passes; },
                                static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                    limit, std::numeric_limits<std::uint32_t>::max())));
    }
    // Stopping first keeps the recording unchanged while it is written out.
    core.Stop();

    // Only an ".csv" name, in any case, selects CSV; stdout and every other name get the protocol
    // format.
    const bool csv = plan->out.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    QByteArray bytes;
    if (csv) {
        bytes = writeCsv(core.recording());
    } else {
        const LogWriteOptions options{commandLineLogFormat(), false,
                                      millisecondsFor(int(core.passDelay()))};
        const auto written = writeLogFile(core.recording(), options, &error);
        if (!written)
            return ExitCode::Failed;
        bytes = *written;
    }
    // The recording is written even when passes are missing, so partial data is kept before the
    // failure is reported.
    if (plan->out.isEmpty()) {
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
        std::fflush(stdout);
    } else if (!writeFileAtomically(plan->out, bytes, &error)) {
        return ExitCode::Failed;
    }
    if (!complete) {
        // For example: "no answer: 7 of 10 passes".
        error = QStringLiteral("no answer: %1 of %2 passes").arg(passesOf(core)).arg(plan->passes);
        return ExitCode::Failed;
    }
    return ExitCode::Ok;
}

} // namespace

// Table entry that registers `check` and `run` under "record".
const Command LoggerRecordCmd{
    "record",
    "--ini INI [--lang CODE] [--rate N] [--passes N|--seconds S] [--out FILE]",
    "identify the device and record the signals its DL.INI section ticks (default 10 passes); "
    "the recording as a protocol file (FILE.csv: CSV) or on stdout",
    true,
    &check,
    &run};

} // namespace ardulen::cli
