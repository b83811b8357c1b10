/*
 * Implements write: parse checks the letter for the protocol, the start address and each byte
 * value, and that all the values fit inside the space from ADDR on. run queues one item per byte
 * at consecutive addresses and runs them in one exchange.
 */
#include "cli/Commands.h"
#include "cli/MemorySpace.h"
#include "comm/XChgBytes.h"

#include <vector>

namespace ardulen::cli {

namespace {

struct Request {
    char letter;
    std::uint32_t addr;
    std::vector<std::uint8_t> values;
};

std::optional<Request> parse(const GlobalOptions& o, const QStringList& args, QString& error) {
    // SPACE, ADDR and at least one value are required.
    if (args.size() < 3) {
        error = QStringLiteral("bad argument: write SPACE ADDR VALUE...");
        return std::nullopt;
    }
    const auto space = writeSpace(args[0], o.protocol);
    if (!space) {
        error = QStringLiteral("unknown letter: %1 (write letters are W S Y P)").arg(args[0]);
        return std::nullopt;
    }
    const auto addr = parseNumber(args[1], 0xFFFFFFFFu);
    if (!addr) {
        error = QStringLiteral("bad argument: not a number: %1").arg(args[1]);
        return std::nullopt;
    }
    Request r{space->letter, *addr, {}};
    for (qsizetype i = 2; i < args.size(); ++i) {
        // Each value must parse to 0..255.
        const auto v = parseNumber(args[i], 255);
        if (!v) {
            error = QStringLiteral("bad argument: not a byte value: %1").arg(args[i]);
            return std::nullopt;
        }
        r.values.push_back(static_cast<std::uint8_t>(*v));
    }
    // end is one past the last address, computed in 64 bits so that a large ADDR plus the count
    // cannot wrap; e.g. size 256, ADDR 254 and three values give end 257, which fails.
    const std::uint64_t end = std::uint64_t{r.addr} + r.values.size();
    if (end > space->size) {
        error = QStringLiteral("out-of-range address: %1 has addresses 0..%2")
                    .arg(QChar(space->letter))
                    .arg(space->size - 1);
        return std::nullopt;
    }
    return r;
}

ExitCode check(const GlobalOptions& o, const QStringList& args, QString& error) {
    return parse(o, args, error) ? ExitCode::Ok : ExitCode::BadArgument;
}

ExitCode run(CliContext* ctx, const QStringList& args, QString& error) {
    const auto r = parse(ctx->options(), args, error);
    if (!r)
        return ExitCode::BadArgument;
    TXChgBytes x(ctx->services(), ctx->owner());
    for (std::size_t i = 0; i < r->values.size(); ++i)
        x.Add(r->letter, static_cast<std::uint16_t>(r->addr + i), r->values[i], ctx->itemAddress());
    x.SetRange(0, 0); // all items
    // Only success or failure is reported; nothing is read back or printed.
    return ctx->run(x, error) ? ExitCode::Ok : ExitCode::Failed;
}

} // namespace

const Command CmdWrite{
    "write", "SPACE ADDR VALUE...", "write consecutive bytes from ADDR (W S Y P)", true, &check,
    &run};

} // namespace ardulen::cli
