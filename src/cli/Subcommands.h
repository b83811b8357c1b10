#pragma once

#include "cli/Command.h"

#include <functional>
#include <initializer_list>
#include <vector>

// Commands made of subcommands ("param read ...", "logger signals ..."): the first argument
// names the subcommand, which gets the rest.
namespace ardulen::cli {

// Copies of the commands, in this order, for a table that outlives the call.
std::vector<Command> commandList(std::initializer_list<std::reference_wrapper<const Command>> refs);

const Command* findSubcommand(std::span<const Command> subs, const QStringList& args);
bool subcommandNeedsDevice(std::span<const Command> subs, const QStringList& args);
// An unknown or missing subcommand is a bad argument naming the group's subcommands.
ExitCode checkSubcommand(std::span<const Command> subs, const char* group,
                         const GlobalOptions& options, const QStringList& args, QString& error);
ExitCode runSubcommand(std::span<const Command> subs, const char* group, CliContext* ctx,
                       const QStringList& args, QString& error);

} // namespace ardulen::cli
