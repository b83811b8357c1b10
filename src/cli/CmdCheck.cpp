#include "cli/Commands.h"
#include "comm/ebus/EBusCrc.h"
#include "comm/serial/VozuZorTelegram.h"

#include <cstdio>

namespace ardulen::cli {

namespace {

ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    if (args.size() < 2 ||
        (args[0] != QLatin1String("vozuzor") && args[0] != QLatin1String("ebus")) ||
        !parseHexBytes(args.mid(1))) {
        error = QStringLiteral("bad argument: check vozuzor|ebus HEX...");
        return ExitCode::BadArgument;
    }
    return ExitCode::Ok;
}

ExitCode run(CliContext*, const QStringList& args, QString& error) {
    if (check({}, args, error) != ExitCode::Ok)
        return ExitCode::BadArgument;
    const auto bytes = *parseHexBytes(args.mid(1));
    const bool vozuzor = args[0] == QLatin1String("vozuzor");
    std::printf("%02X\n", unsigned{vozuzor ? CComCheck(bytes) : eBusCrc(bytes)});
    return ExitCode::Ok;
}

} // namespace

const Command CmdCheck{
    "check", "vozuzor|ebus HEX...", "the telegram check byte over the bytes", false, &check, &run};

} // namespace ardulen::cli
