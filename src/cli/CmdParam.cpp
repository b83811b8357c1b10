#include "cli/Commands.h"
#include "cli/ParamCommands.h"

#include <array>
#include <functional>

namespace ardulen::cli {

std::span<const Command> paramSubcommands() {
    static const std::array<std::reference_wrapper<const Command>, 6> refs = {
        ParamAreasCmd, ParamReadCmd, ParamWriteCmd, ParamCheckCmd, ParamDiffCmd, ParamKpxCmd};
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
    for (const Command& c : paramSubcommands())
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
        // The names only: the help text gives each one's arguments.
        QStringList names;
        for (const Command& c : paramSubcommands())
            names << QLatin1String(c.name);
        error =
            (args.isEmpty() ? QStringLiteral("bad argument: param ")
                            : QStringLiteral("bad argument: unknown param subcommand %1; param ")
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

const Command CmdParam{"param",
                       "SUBCOMMAND ARGS...",
                       "parameter memory: the param subcommands below",
                       false,
                       &check,
                       &run,
                       &deviceFor};

} // namespace ardulen::cli
