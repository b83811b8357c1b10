/*
 * Implements crc8, which prints Crc8Of over the hex bytes on the command line.
 */
#include "cli/Commands.h"
#include "core/Crc8.h"

#include <cstdio>

namespace ardulen::cli {

namespace {

ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    // The isEmpty test is needed because parseHexBytes turns an empty list into an empty vector
    // rather than none.
    if (args.isEmpty() || !parseHexBytes(args)) {
        error = QStringLiteral("bad argument: crc8 HEX... (bytes in hexadecimal)");
        return ExitCode::BadArgument;
    }
    return ExitCode::Ok;
}

ExitCode run(CliContext*, const QStringList& args, QString& error) {
    if (check({}, args, error) != ExitCode::Ok)
        return ExitCode::BadArgument;
    std::printf("%02X\n", unsigned{Crc8Of(*parseHexBytes(args))});
    return ExitCode::Ok;
}

} // namespace

const Command CmdCrc8{"crc8", "HEX...", "the parameter checksum over the bytes (hex out)",
                      false,  &check,   &run};

} // namespace ardulen::cli
