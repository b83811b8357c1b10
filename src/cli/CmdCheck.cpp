/*
 * Implements the check command, which prints one check byte over hex bytes given on the command
 * line; the first argument picks the kind of check.
 */
#include "cli/Commands.h"
#include "comm/ebus/EBusCrc.h"
#include "comm/serial/VozuZorTelegram.h"

#include <cstdio>

namespace ardulen::cli {

namespace {

ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    static const QStringList kinds{QStringLiteral("vozuzor"), QStringLiteral("ebus"),
                                   QStringLiteral("ebus-payload")};
    // Kinds match case-sensitively, and at least one hex argument must follow.
    if (args.size() < 2 || !kinds.contains(args[0]) || !parseHexBytes(args.mid(1))) {
        error = QStringLiteral("bad argument: check vozuzor|ebus|ebus-payload HEX...");
        return ExitCode::BadArgument;
    }
    return ExitCode::Ok;
}

ExitCode run(CliContext*, const QStringList& args, QString& error) {
    // run checks again by itself with default options, so it does not rely on check having been
    // called.
    if (check({}, args, error) != ExitCode::Ok)
        return ExitCode::BadArgument;
    const auto bytes = *parseHexBytes(args.mid(1));
    std::uint8_t c = 0;
    if (args[0] == QLatin1String("vozuzor"))
        c = CComCheck(bytes);
    else if (args[0] == QLatin1String("ebus"))
        c = eBusCrc(bytes); // the link CRC of a telegram
    else
        c = eBusPayloadCheck(bytes); // the memory service's check in front of its payload
    // The byte always prints as two uppercase hex digits: 5 prints "05".
    std::printf("%02X\n", unsigned{c});
    return ExitCode::Ok;
}

} // namespace

const Command CmdCheck{"check",
                       "vozuzor|ebus|ebus-payload HEX...",
                       "the telegram or eBus payload check byte over the bytes",
                       false,
                       &check,
                       &run};

} // namespace ardulen::cli
