#pragma once

#include "cli/CliArgs.h"
#include "cli/Command.h"

#include <QString>
#include <QStringList>
#include <cstdio>

namespace ardulen::cli {

// What the arguments ask for, checked completely before any port opens: a command to run, the
// help text, or a bad argument (exit 2 with one line).
struct CommandLine {
    enum class Outcome { Run, Help, BadArgument };
    Outcome outcome = Outcome::BadArgument;
    ExitCode helpExit = ExitCode::Ok; // no arguments at all is an error that shows the help
    GlobalOptions options;
    const Command* command = nullptr;
    QStringList args; // the command's own
    QString error;
};

CommandLine parseCommandLine(const QStringList& args);

void printUsage(std::FILE* to);

} // namespace ardulen::cli
