/*
 * Implements read: parse checks the space letter for the chosen protocol and an inclusive
 * FIRST..LAST range inside that space. run queues one exchange item per address, runs them all in
 * a single exchange and prints each item's address and value in queue order.
 */
#include "cli/Commands.h"
#include "cli/MemorySpace.h"
#include "comm/XChgBytes.h"

#include <cstdio>

namespace ardulen::cli {

namespace {

// An inclusive address range in the space named by letter; first equals last for a single byte.
struct Range {
    char letter;
    std::uint32_t first, last;
};

std::optional<Range> parse(const GlobalOptions& o, const QStringList& args, QString& error) {
    if (args.size() < 2 || args.size() > 3) {
        error = QStringLiteral("bad argument: read SPACE FIRST [LAST]");
        return std::nullopt;
    }
    // readSpace is given the protocol, so which letters it accepts is its decision.
    const auto space = readSpace(args[0], o.protocol);
    if (!space) {
        error = QStringLiteral("unknown letter: %1 (read letters are R D X G C)").arg(args[0]);
        return std::nullopt;
    }
    const auto first = parseNumber(args[1], 0xFFFFFFFFu);
    // Without LAST the range is the single address FIRST.
    const auto last = args.size() == 3 ? parseNumber(args[2], 0xFFFFFFFFu) : first;
    if (!first || !last) {
        error = QStringLiteral("bad argument: not a number: %1").arg(!first ? args[1] : args[2]);
        return std::nullopt;
    }
    // Both ends must be below the space size; e.g. size 256 allows 0..255.
    if (*first >= space->size || *last >= space->size) {
        error = QStringLiteral("out-of-range address: %1 has addresses 0..%2")
                    .arg(QChar(space->letter))
                    .arg(space->size - 1);
        return std::nullopt;
    }
    if (*last < *first) {
        error = QStringLiteral("bad argument: LAST %1 is below FIRST %2").arg(*last).arg(*first);
        return std::nullopt;
    }
    return Range{space->letter, *first, *last};
}

ExitCode check(const GlobalOptions& o, const QStringList& args, QString& error) {
    return parse(o, args, error) ? ExitCode::Ok : ExitCode::BadArgument;
}

ExitCode run(CliContext* ctx, const QStringList& args, QString& error) {
    const auto r = parse(ctx->options(), args, error);
    if (!r)
        return ExitCode::BadArgument;
    TXChgBytes x(ctx->services(), ctx->owner());
    for (std::uint32_t a = r->first; a <= r->last; ++a)
        x.Add(r->letter, static_cast<std::uint16_t>(a), 0, ctx->itemAddress());
    x.SetRange(0, 0); // all items
    if (!ctx->run(x, error))
        return ExitCode::Failed;
    // The items hold the values the exchange returned, in the order they were queued.
    for (int i = 0; i < x.Count(); ++i)
        std::printf("%u %u\n", unsigned{x.at(i)->Addr}, unsigned{x.at(i)->Value});
    std::fflush(stdout);
    return ExitCode::Ok;
}

} // namespace

const Command CmdRead{"read",
                      "SPACE FIRST [LAST]",
                      "read bytes (R D X G C) through one exchange; prints \"ADDR VALUE\"",
                      true,
                      &check,
                      &run};

} // namespace ardulen::cli
