#include "cli/Commands.h"
#include "cli/LoggerCommands.h"

#include <array>
#include <functional>

namespace ardulen::cli {

std::span<const Command> loggerSubcommands() {
    static const std::array<std::reference_wrapper<const Command>, 4> refs = {
        LoggerSignalsCmd,
        LoggerReadCmd,
        LoggerConvertCmd,
        LoggerRecordCmd,
    };
    static const auto table = [] {
        std::vector<Command> t;
        for (const Command& c : refs)
            t.push_back(c);
        return t;
    }();
    return table;
}

namespace {

const Command* subcommandOf(const QStringList& args) {
    if (args.isEmpty())
        return nullptr;
    for (const Command& c : loggerSubcommands())
        if (args[0] == QLatin1String(c.name))
            return &c;
    return nullptr;
}

bool deviceFor(const QStringList& args) {
    const Command* sub = subcommandOf(args);
    return sub && sub->needsDeviceFor(args.mid(1));
}

ExitCode check(const GlobalOptions& options, const QStringList& args, QString& error) {
    const Command* sub = subcommandOf(args);
    if (!sub) {
        QStringList names;
        for (const Command& c : loggerSubcommands())
            names << QLatin1String(c.name);
        error =
            (args.isEmpty() ? QStringLiteral("bad argument: logger ")
                            : QStringLiteral("bad argument: unknown logger subcommand %1; logger ")
                                  .arg(args[0])) +
            names.join(QLatin1Char('|')) + QStringLiteral(" ... (see --help)");
        return ExitCode::BadArgument;
    }
    return sub->check(options, args.mid(1), error);
}

ExitCode run(CliContext* ctx, const QStringList& args, QString& error) {
    const Command* sub = subcommandOf(args);
    if (!sub)
        return check({}, args, error);
    return sub->run(ctx, args.mid(1), error);
}

} // namespace

const Command CmdLogger{"logger",
                        "SUBCOMMAND ARGS...",
                        "data logger: the logger subcommands below",
                        false,
                        &check,
                        &run,
                        &deviceFor};

} // namespace ardulen::cli
