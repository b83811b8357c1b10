/*
 * Implements the logger command, which hands its arguments to one of four subcommands through the
 * shared subcommand helpers.
 */
#include "cli/Commands.h"
#include "cli/LoggerCommands.h"
#include "cli/Subcommands.h"

namespace ardulen::cli {

std::span<const Command> loggerSubcommands() {
    // Built once, on the first call. The span refers to this static vector, so it stays valid for
    // the whole run.
    static const std::vector<Command> table =
        commandList({LoggerSignalsCmd, LoggerReadCmd, LoggerConvertCmd, LoggerRecordCmd});
    return table;
}

namespace {

// Whether a device is needed depends on the subcommand named in args.
bool deviceFor(const QStringList& args) {
    return subcommandNeedsDevice(loggerSubcommands(), args);
}

ExitCode check(const GlobalOptions& options, const QStringList& args, QString& error) {
    return checkSubcommand(loggerSubcommands(), "logger", options, args, error);
}

ExitCode run(CliContext* ctx, const QStringList& args, QString& error) {
    return runSubcommand(loggerSubcommands(), "logger", ctx, args, error);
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
