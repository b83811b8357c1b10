/*
 * Turns the raw arguments into a CommandLine before anything opens: help requests first, then
 * global options, then the command looked up in commandTable, then device options when that
 * command needs a device for these arguments, and last the command's own check. printUsage builds
 * the help from the same table, listing the param and logger subcommands under their parent.
 */
#include "cli/CommandLine.h"

#include "cli/LoggerCommands.h"
#include "cli/ParamCommands.h"

#include <cstring>

namespace ardulen::cli {

CommandLine parseCommandLine(const QStringList& args) {
    CommandLine cl;
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
        cl.outcome = CommandLine::Outcome::Help;
        // An empty argument list shows the help but exits BadArgument; an explicit --help or -h
        // exits Ok.
        cl.helpExit = args.isEmpty() ? ExitCode::BadArgument : ExitCode::Ok;
        return cl;
    }
    QStringList rest;
    // On any error outcome stays BadArgument, with error set.
    if (!parseGlobalOptions(args, cl.options, rest, cl.error))
        return cl;
    if (rest.isEmpty()) {
        cl.error = QStringLiteral("bad argument: no command");
        return cl;
    }
    for (const Command& c : commandTable())
        if (rest[0] == QLatin1String(c.name))
            cl.command = &c;
    if (!cl.command) {
        cl.error = QStringLiteral("bad argument: unknown command %1").arg(rest[0]);
        return cl;
    }
    cl.args = rest.mid(1);
    // Device options are checked only when the command, given these arguments, needs a device.
    if (cl.command->needsDeviceFor(cl.args))
        cl.error = CliContext::checkDeviceOptions(cl.options);
    // check runs only when the device options passed, and Run is set only when both succeed.
    if (cl.error.isEmpty() && cl.command->check(cl.options, cl.args, cl.error) == ExitCode::Ok)
        cl.outcome = CommandLine::Outcome::Run;
    return cl;
}

void printUsage(std::FILE* to) {
    std::fprintf(to, "usage: ardulen-cli [--port DEV] [--protocol vira2|vozuzor|ebus] "
                     "[--baud N] [--no-echo] [--bluetooth]\n"
                     "                   [--slave ADDR] [--master ADDR] COMMAND\n");
    for (const Command& c : commandTable()) {
        // %-8s and %-22s pad the name and usage into aligned columns.
        std::fprintf(to, "  %-8s %-22s %s\n", c.name, c.usage, c.summary);
        if (std::strcmp(c.name, "param") == 0)
            for (const Command& sub : paramSubcommands())
                std::fprintf(to, "    param %s %s\n        %s\n", sub.name, sub.usage, sub.summary);
        if (std::strcmp(c.name, "logger") == 0)
            for (const Command& sub : loggerSubcommands())
                std::fprintf(to, "    logger %s %s\n        %s\n", sub.name, sub.usage,
                             sub.summary);
    }
    std::fprintf(to, "Numbers are decimal, or hexadecimal with a 0x prefix.\n"
                     "Exit codes: 0 done, 1 device or run-time failure, 2 bad argument or "
                     "malformed file\n(nothing sent), 3 checked and found different.\n"
                     "--slave/--master: the eBus device read and written (default slave 8); "
                     "the other address\nfollows as master = slave - 5.\n");
}

} // namespace ardulen::cli
