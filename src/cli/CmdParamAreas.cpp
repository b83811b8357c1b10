/*
 * Implements "param areas SYMFILE". It loads a symbol file as a bus device and, for each of the
 * pages FS, NFS, MR and BCC, prints the parameter area found in the symbols as one stdout line. A
 * page without a usable area prints "PAGE none", and the problem goes to stderr.
 */
#include "cli/ParamCommands.h"
#include "core/ConsoleUserInterface.h"
#include "params/ParamAreas.h"
#include "symbols/BusDevice.h"

#include <QFileInfo>
#include <cstdio>

namespace ardulen::cli {

namespace {

ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    if (args.size() != 1) {
        error = QStringLiteral("bad argument: param areas SYMFILE");
        return ExitCode::BadArgument;
    }
    return ExitCode::Ok;
}

// "PAGE AREA FIRST CRC [FIRST2 CRC2]", or "PAGE none" with the reason on stderr.
QString areaLine(const ParamArea& a) {
    // For example, a usable area with a second copy gives "PAGE AREA FIRST CRC FIRST2 CRC2";
    // without a copy the last two fields are left out.
    QString line = pageKey(a.page);
    if (!a.usable())
        return line + QStringLiteral(" none");
    line += QStringLiteral(" %1 %2 %3")
                .arg(areaKindKey(a.kind))
                .arg(a.primary.first)
                .arg(a.primary.crc);
    if (a.copy)
        line += QStringLiteral(" %1 %2").arg(a.copy->first).arg(a.copy->crc);
    return line;
}

ExitCode run(CliContext*, const QStringList& args, QString& error) {
    // `run` checks the arguments again itself rather than relying on an earlier `check`.
    if (check({}, args, error) != ExitCode::Ok)
        return ExitCode::BadArgument;
    const QString& file = args[0];
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable()) {
        error = file + QStringLiteral(": cannot be read");
        return ExitCode::BadArgument;
    }
    ConsoleUserInterface ui{"ardulen-cli"};
    QString loadError;
    // The device is created with the console UI for its messages and an empty string and 0 as the
    // other context values.
    const auto device = TBusDevice::Create(QStringLiteral("Entwicklung"), file,
                                           BusDeviceContext{&ui, QString(), 0}, &loadError);
    if (!device) {
        error = file + QStringLiteral(": ") + loadError;
        return ExitCode::BadArgument;
    }
    // As the EEPROM window: a compiled list must carry its firmware's name, and any other kind
    // of file is no symbol file.
    if (!device->Loaded) {
        error = file + QStringLiteral(": Not valid");
        return ExitCode::BadArgument;
    }
    // ".MAP" anywhere in the upper-cased path counts, not only as the extension; findArea receives
    // the result.
    const bool mapFile = file.toUpper().contains(QLatin1String(".MAP"));
    for (ParamPage page : {ParamPage::FS, ParamPage::NFS, ParamPage::MR, ParamPage::BCC}) {
        const ParamArea area = findArea(device->Symbols, page, mapFile);
        std::printf("%s\n", areaLine(area).toLocal8Bit().constData());
        // The stdout line is printed for unusable pages too, so a loaded file always gives exactly
        // four lines.
        if (!area.usable())
            std::fprintf(stderr, "ardulen-cli: %s none: %s missing or unusable\n",
                         pageKey(page).toLocal8Bit().constData(),
                         area.problem.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    return ExitCode::Ok;
}

} // namespace

const Command ParamAreasCmd{
    "areas", "SYMFILE", "per page: PAGE AREA FIRST CRC [FIRST2 CRC2], or PAGE none",
    false,   &check,    &run};

} // namespace ardulen::cli
