/*
 * Implements symbols, which needs no device: it loads the file as a bus device through a console
 * interface and prints the lines listSymbols returns.
 */
#include "cli/Commands.h"
#include "core/ConsoleUserInterface.h"
#include "symbols/BusDevice.h"
#include "symbols/SymbolListing.h"

#include <QFileInfo>
#include <cstdio>

namespace ardulen::cli {

namespace {

ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    if (args.size() != 1) {
        error = QStringLiteral("bad argument: symbols FILE");
        return ExitCode::BadArgument;
    }
    return ExitCode::Ok;
}

ExitCode run(CliContext*, const QStringList& args, QString& error) {
    // run checks the arguments again itself before using args[0].
    if (check({}, args, error) != ExitCode::Ok)
        return ExitCode::BadArgument;
    // A missing file is a run-time failure, not a bad argument.
    if (!QFileInfo(args[0]).isFile()) {
        error = QStringLiteral("no such file: ") + args[0];
        return ExitCode::Failed;
    }
    ConsoleUserInterface ui{"ardulen-cli"};
    QString loadError;
    // Load problems come back in loadError and become the command's error.
    const auto device = TBusDevice::Create(QStringLiteral("cli"), args[0],
                                           BusDeviceContext{&ui, QString(), 0}, &loadError);
    if (!device) {
        error = loadError;
        return ExitCode::Failed;
    }
    for (const QString& line : listSymbols(*device))
        std::printf("%s\n", line.toLocal8Bit().constData());
    return ExitCode::Ok;
}

} // namespace

const Command CmdSymbols{
    "symbols", "FILE", "list a symbol file: LIST NAME VALUE per symbol (lists I B D C X H)",
    false,     &check, &run};

} // namespace ardulen::cli
