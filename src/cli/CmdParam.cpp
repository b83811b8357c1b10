/*
 * The "param" command forwards to its six subcommands, held in one table. `check`, `run` and the
 * device query each hand the arguments and that table to the shared subcommand helpers, which
 * receive "param" as the command name.
 */
#include "cli/Commands.h"
#include "cli/ParamCommands.h"
#include "cli/Subcommands.h"

namespace ardulen::cli {

std::span<const Command> paramSubcommands() {
    // Built once, on first call, and returned as a span over the same static vector every time.
    static const std::vector<Command> table = commandList(
        {ParamAreasCmd, ParamReadCmd, ParamWriteCmd, ParamCheckCmd, ParamDiffCmd, ParamKpxCmd});
    return table;
}

namespace {

bool deviceFor(const QStringList& args) {
    return subcommandNeedsDevice(paramSubcommands(), args);
}

ExitCode check(const GlobalOptions& options, const QStringList& args, QString& error) {
    return checkSubcommand(paramSubcommands(), "param", options, args, error);
}

ExitCode run(CliContext* ctx, const QStringList& args, QString& error) {
    return runSubcommand(paramSubcommands(), "param", ctx, args, error);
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
