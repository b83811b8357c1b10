// ardulen-cli: the scripting front end on the program's core, protocols and queue.
#include "cli/Command.h"

#include <QCoreApplication>
#include <cstdio>

using namespace ardulen::cli;

namespace {

void usage() {
    std::fprintf(stderr, "usage: ardulen-cli [--port DEV] [--protocol vira2|vozuzor|ebus] "
                         "[--baud N] [--no-echo] [--bluetooth] COMMAND\n");
    for (const Command& c : commandTable())
        std::fprintf(stderr, "  %-8s %-22s %s\n", c.name, c.usage, c.summary);
    std::fprintf(stderr, "Numbers are decimal, or hexadecimal with a 0x prefix.\n");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
        usage();
        return args.isEmpty() ? int(ExitCode::BadArgument) : 0;
    }
    GlobalOptions options;
    QStringList rest;
    QString error;
    if (!parseGlobalOptions(args, options, rest, error)) {
        CliContext::fail(error);
        return int(ExitCode::BadArgument);
    }
    if (rest.isEmpty()) {
        CliContext::fail(QStringLiteral("bad argument: no command"));
        return int(ExitCode::BadArgument);
    }
    const Command* cmd = nullptr;
    for (const Command& c : commandTable())
        if (rest[0] == QLatin1String(c.name))
            cmd = &c;
    if (!cmd) {
        CliContext::fail(QStringLiteral("bad argument: unknown command %1").arg(rest[0]));
        return int(ExitCode::BadArgument);
    }
    const QStringList cmdArgs = rest.mid(1);
    // Arguments are checked before the port opens: nothing is sent on bad input.
    if (cmd->needsDevice)
        error = CliContext::checkDeviceOptions(options);
    if (!error.isEmpty() || cmd->check(options, cmdArgs, error) != ExitCode::Ok) {
        CliContext::fail(error);
        return int(ExitCode::BadArgument);
    }
    ExitCode result = ExitCode::Ok;
    if (cmd->needsDevice) {
        CliContext ctx(options);
        if (!ctx.open(error)) {
            if (!error.isEmpty())
                CliContext::fail(error);
            return int(ExitCode::Failed);
        }
        result = cmd->run(&ctx, cmdArgs, error);
    } else {
        result = cmd->run(nullptr, cmdArgs, error);
    }
    if (result != ExitCode::Ok && !error.isEmpty())
        CliContext::fail(error);
    return int(result);
}
