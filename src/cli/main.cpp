// ardulen-cli: the scripting front end on the program's core, protocols and queue.
#include "cli/CommandLine.h"

#include <QCoreApplication>

using namespace ardulen::cli;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The program name is dropped; parseCommandLine chooses between help, a bad argument and a
    // command to run.
    const CommandLine cl = parseCommandLine(app.arguments().mid(1));
    switch (cl.outcome) {
    case CommandLine::Outcome::Help:
        printUsage(stderr);
        return int(cl.helpExit);
    case CommandLine::Outcome::BadArgument:
        CliContext::fail(cl.error);
        return int(ExitCode::BadArgument);
    case CommandLine::Outcome::Run:
        break;
    }
    QString error;
    ExitCode result = ExitCode::Ok;
    // Only commands that need the device get a context and an opened port; the others run with a
    // null context.
    if (cl.command->needsDeviceFor(cl.args)) {
        CliContext ctx(cl.options);
        if (!ctx.open(error)) {
            // An open failure with an empty error prints nothing here but still exits with Failed.
            if (!error.isEmpty())
                CliContext::fail(error);
            return int(ExitCode::Failed);
        }
        result = cl.command->run(&ctx, cl.args, error);
    } else {
        result = cl.command->run(nullptr, cl.args, error);
    }
    if (result != ExitCode::Ok && !error.isEmpty())
        CliContext::fail(error);
    return int(result);
}
