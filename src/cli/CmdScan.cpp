/*
 * Implements scan: check accepts no arguments, and run scans into a DeviceTable, then prints the
 * identity with the names of the identified entry.
 */
#include "cli/CliScan.h"
#include "cli/Commands.h"
#include "cli/IdentityOutput.h"
#include "comm/BusProtocol.h"

namespace ardulen::cli {

namespace {

ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    if (!args.isEmpty()) {
        error = QStringLiteral("bad argument: scan takes no arguments");
        return ExitCode::BadArgument;
    }
    return ExitCode::Ok;
}

ExitCode run(CliContext* ctx, const QStringList&, QString& error) {
    DeviceTable table;
    // The count of printed lines shows whether the scan reported its own failure, so no second
    // message is added.
    const int shownBefore = ctx->ui().linesPrinted();
    const CliScanResult shell = RunCliScan(*ctx, table);
    if (shell.otherProtocol) {
        error =
            QStringLiteral("the device answers in the other serial protocol (try --protocol %1)")
                .arg(ctx->options().protocol == CliProtocol::Vira2 ? "vozuzor" : "vira2");
        return ExitCode::Failed;
    }
    // identified is 0 when nothing was identified; otherwise it is the entry's index in table.
    if (shell.identified == 0) {
        // The scan has said "No device found!" already.
        if (ctx->ui().linesPrinted() == shownBefore)
            error = QStringLiteral("no answer");
        return ExitCode::Failed;
    }
    const DeviceEntry& e = table[shell.identified];
    // The entry's names are copied into a DeviceClass for printIdentity.
    DeviceClass c;
    c.displayName = e.DisplayName;
    c.windowName = e.WindowName;
    c.typeName = e.TypeName;
    c.symbolBase = e.SymbolBase;
    printIdentity(shell.identity, c);
    return ExitCode::Ok;
}

} // namespace

const Command CmdScan{"scan",
                      "",
                      "identify the device on the line; prints identity, display-name, "
                      "window-name, type-name, symbol-base",
                      true,
                      &check,
                      &run};

} // namespace ardulen::cli
