#pragma once

#include "cli/CliArgs.h"
#include "cli/CliContext.h"

#include <QStringList>
#include <span>

namespace ardulen::cli {

// One command of the command line. Commands that talk to a device get an opened context;
// the others get none. Either way they check their arguments before anything is sent.
struct Command {
    const char* name;
    const char* usage;   // arguments, for the help text
    const char* summary; // one line
    bool needsDevice;
    // Checks the arguments only: BadArgument with `error`, or Ok. Runs before the port opens.
    ExitCode (*check)(const GlobalOptions& options, const QStringList& args, QString& error);
    // Runs the command; `ctx` is null for commands without a device.
    ExitCode (*run)(CliContext* ctx, const QStringList& args, QString& error);
    // Where the arguments decide (a command with subcommands): whether these need a device.
    // Null: `needsDevice` holds for every argument list.
    bool (*deviceFor)(const QStringList& args) = nullptr;

    bool needsDeviceFor(const QStringList& args) const {
        return deviceFor ? deviceFor(args) : needsDevice;
    }
};

// Every command, in the order the help lists them (CommandTable.cpp).
std::span<const Command> commandTable();

} // namespace ardulen::cli
