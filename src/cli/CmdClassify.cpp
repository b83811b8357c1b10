/*
 * Implements classify, which classifies an identity text without a device and prints the result
 * through printIdentity.
 */
#include "cli/Commands.h"
#include "cli/IdentityOutput.h"
#include "identify/DeviceClassifier.h"

namespace ardulen::cli {

namespace {

ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    // Needs exactly one argument of at least ten characters; longer texts go unchanged to
    // ClassifyIdentity.
    if (args.size() != 1 || args[0].size() < 10) {
        error = QStringLiteral("bad argument: classify TEXT (ten identity characters, then the "
                               "variant digits)");
        return ExitCode::BadArgument;
    }
    return ExitCode::Ok;
}

ExitCode run(CliContext*, const QStringList& args, QString&) {
    const DeviceClass c = ClassifyIdentity(args[0]);
    printIdentity(args[0], c);
    return ExitCode::Ok;
}

} // namespace

const Command CmdClassify{
    "classify", "TEXT", "classify an identity text; prints the keys of scan, no device",
    false,      &check, &run};

} // namespace ardulen::cli
