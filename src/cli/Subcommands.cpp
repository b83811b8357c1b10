/*
 * Dispatches a command group to its subcommands. The first argument is matched by exact name, and
 * the remaining arguments go to the matched subcommand's needsDeviceFor, check or run. commandList
 * copies Command values into a vector, so the table does not depend on the referenced objects.
 */
#include "cli/Subcommands.h"

namespace ardulen::cli {

std::vector<Command>
commandList(std::initializer_list<std::reference_wrapper<const Command>> refs) {
    std::vector<Command> table;
    table.reserve(refs.size());
    for (const Command& c : refs)
        table.push_back(c);
    return table;
}

const Command* findSubcommand(std::span<const Command> subs, const QStringList& args) {
    // With no arguments nothing matches; matching is case-sensitive and the first in table order
    // wins.
    if (args.isEmpty())
        return nullptr;
    for (const Command& c : subs)
        if (args[0] == QLatin1String(c.name))
            return &c;
    return nullptr;
}

bool subcommandNeedsDevice(std::span<const Command> subs, const QStringList& args) {
    const Command* sub = findSubcommand(subs, args);
    return sub && sub->needsDeviceFor(args.mid(1));
}

ExitCode checkSubcommand(std::span<const Command> subs, const char* group,
                         const GlobalOptions& options, const QStringList& args, QString& error) {
    const Command* sub = findSubcommand(subs, args);
    if (!sub) {
        // The names only: the help text gives each one's arguments.
        QStringList names;
        for (const Command& c : subs)
            names << QLatin1String(c.name);
        const QString g = QLatin1String(group);
        error =
            (args.isEmpty()
                 ? QStringLiteral("bad argument: %1 ").arg(g)
                 : QStringLiteral("bad argument: unknown %1 subcommand %2; %1 ").arg(g, args[0])) +
            names.join(QLatin1Char('|')) + QStringLiteral(" ... (see --help)");
        return ExitCode::BadArgument;
    }
    return sub->check(options, args.mid(1), error);
}

ExitCode runSubcommand(std::span<const Command> subs, const char* group, CliContext* ctx,
                       const QStringList& args, QString& error) {
    const Command* sub = findSubcommand(subs, args);
    // An unknown name falls back to check with default options, giving BadArgument with the same
    // message.
    if (!sub)
        return checkSubcommand(subs, group, {}, args, error);
    return sub->run(ctx, args.mid(1), error);
}

} // namespace ardulen::cli
