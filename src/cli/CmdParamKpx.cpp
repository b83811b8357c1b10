/*
 * Implements "param kpx". `parseArgs` checks the five arguments: an EPX listing, START, END, the
 * CRC flag, and an output name ending in .kpx. `run` parses the listing and takes every address of
 * START..END as a write of that range would. It then writes a KPX patch carrying the listing's
 * symbol file name, the range, the flag, the data, and a file checksum computed over the finished
 * patch.
 */
#include "cli/ParamCommands.h"
#include "cli/ParamSupport.h"

// param kpx EPX START END CRC OUT: a patch of START..END from a listing.
namespace ardulen::cli {

namespace {

const QString Usage = QStringLiteral("bad argument: param kpx EPX START END CRC OUT.kpx");

struct KpxArgs {
    int start = 0;
    int end = 0;
    int crcFlag = 0;
};

std::optional<KpxArgs> parseArgs(const QStringList& args, QString& error) {
    if (args.size() != 5 || paramFileKind(args[0]) != ParamFileKind::Epx) {
        error = Usage;
        return std::nullopt;
    }
    if (paramFileKind(args[4]) != ParamFileKind::Kpx) {
        // Write and check tell a patch by its extension.
        error = QStringLiteral("bad argument: OUT must end in .kpx: %1").arg(args[4]);
        return std::nullopt;
    }
    // The 0xFFFFFFF limit keeps every parsed value within int, so the casts below cannot overflow.
    const auto start = parseNumber(args[1], 0xFFFFFFF);
    const auto end = parseNumber(args[2], 0xFFFFFFF);
    const auto crc = parseNumber(args[3], 0xFFFFFFF);
    // The error names the first argument that failed, checked in the order START, END, CRC.
    if (!start || !end || !crc) {
        error = QStringLiteral("bad argument: not a number: %1")
                    .arg(!start ? args[1]
                         : !end ? args[2]
                                : args[3]);
        return std::nullopt;
    }
    // The range is validated before the output path.
    if (const QString why = kpxRangeError(static_cast<int>(*start), static_cast<int>(*end));
        !why.isEmpty()) {
        error = QStringLiteral("bad argument: ") + why;
        return std::nullopt;
    }
    if (const QString why = outputPathError(args[4]); !why.isEmpty()) {
        error = why;
        return std::nullopt;
    }
    return KpxArgs{static_cast<int>(*start), static_cast<int>(*end), static_cast<int>(*crc)};
}

ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    return parseArgs(args, error) ? ExitCode::Ok : ExitCode::BadArgument;
}

ExitCode run(CliContext*, const QStringList& args, QString& error) {
    const auto a = parseArgs(args, error);
    if (!a)
        return ExitCode::BadArgument;
    const QString& epxFile = args[0];
    const auto lines = readTextLines(epxFile, error);
    if (!lines)
        return ExitCode::BadArgument;
    FileError fe;
    const auto epx = parseEpx(*lines, fe);
    if (!epx) {
        error = fe.text(epxFile);
        return ExitCode::BadArgument;
    }
    // Every address of the range from the listing, as a write of that range would take them.
    QString why;
    const auto data = epxWriteLines(*epx, a->start, a->end, &why);
    if (!data) {
        error = FileError{0, why}.text(epxFile);
        return ExitCode::BadArgument;
    }
    KpxFile kpx;
    kpx.symbolFile = epx->symbolFile;
    kpx.start = a->start;
    kpx.end = a->end;
    kpx.crcFlag = a->crcFlag;
    kpx.data = *data;
    // The file checksum is computed last, once every other field is set, since it is computed from
    // the filled patch.
    kpx.fileCrc = kpxComputedCrc(kpx);
    // A write failure ends as Failed rather than BadArgument.
    return writeTextLines(args[4], formatKpx(kpx), error) ? ExitCode::Ok : ExitCode::Failed;
}

} // namespace

const Command ParamKpxCmd{"kpx",
                          "EPX START END CRC OUT",
                          "a KPX patch of START..END (END the checksum byte) from a listing; "
                          "CRC 1: the write recomputes the range's checksum",
                          false,
                          &check,
                          &run};

} // namespace ardulen::cli
