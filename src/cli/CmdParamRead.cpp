/*
 * Implements param read: parse turns the arguments into a ReadPlan, always loading the symbol file
 * and, for a named page, its layout and the address range of the chosen copy, or else taking a raw
 * FIRST..LAST range. check runs parse alone, before any port opens; run parses again and reads
 * every address of the range from the EEPROM in one call. It prints each byte with the symbol name
 * found at it and, for a page, compares the stored checksum byte at the range's end with a
 * computed one. The optional output file is written from the same image and lines, as an EPX
 * listing or a page file.
 */
#include "cli/PageImage.h"
#include "cli/ParamCommands.h"
#include "cli/ParamSupport.h"
#include "params/EpxAnnotation.h"
#include "params/EpxDevice.h"
#include "symbols/BusDevice.h"

#include <QDateTime>
#include <QFileInfo>
#include <cstdio>

// param read SYMFILE (PAGE [--copy 2] | FIRST LAST) [--out FILE]
namespace ardulen::cli {

namespace {

const QString Usage = QStringLiteral("bad argument: param read SYMFILE (PAGE [--copy 2] | FIRST "
                                     "LAST) [--out FILE]; PAGE fs|nfs|mr|bcc");

// Everything run needs, built by parse; page is set only for the PAGE form, and outKind stays
// Other when no --out is given.
struct ReadPlan {
    SymbolFile symbols;
    std::optional<PageLayout> page;
    AreaRange range;  // the addresses read: the page's copy, or FIRST..LAST
    QString pageName; // "fs", or "fs2" for the second copy
    QString out;
    ParamFileKind outKind = ParamFileKind::Other;
};

// Checks run in this order: argument shape, page key, --copy, raw range, --out file; the symbol
// file is loaded only after all of them pass. The first failure returns nullopt with error set.
std::optional<ReadPlan> parse(const QStringList& args, QString& error) {
    SubArgs sub;
    if (!splitSubArgs(args, {QStringLiteral("--copy"), QStringLiteral("--out")}, sub, error))
        return std::nullopt;
    const QStringList& pos = sub.positional;
    // Two positionals mean SYMFILE PAGE, three mean SYMFILE FIRST LAST.
    if (pos.size() < 2 || pos.size() > 3) {
        error = Usage;
        return std::nullopt;
    }
    ReadPlan plan;
    // With three positionals the second is never tried as a page key, so it is always taken as
    // FIRST.
    const auto page = pos.size() == 2 ? pageFromKey(pos[1]) : std::nullopt;
    const auto copy = sub.option(QStringLiteral("--copy"));
    if (pos.size() == 2 && !page) {
        error = QStringLiteral("bad argument: unknown page %1 (fs nfs mr bcc)").arg(pos[1]);
        return std::nullopt;
    }
    // --copy is accepted only with a PAGE and only as 1 or 2; "fs --copy 3" gets the first
    // message, "0 10 --copy 2" the second.
    if (copy && (!page || (*copy != QLatin1String("1") && *copy != QLatin1String("2")))) {
        error = page ? QStringLiteral("bad argument: --copy 1 or --copy 2")
                     : QStringLiteral("bad argument: --copy needs a PAGE");
        return std::nullopt;
    }
    if (!page) {
        const auto first = parseNumber(pos[1], 0xFFFFFFFFu);
        const auto last = parseNumber(pos[2], 0xFFFFFFFFu);
        if (!first || !last) {
            error = QStringLiteral("bad argument: not a number: %1").arg(!first ? pos[1] : pos[2]);
            return std::nullopt;
        }
        // Both ends must lie inside the image, because run uses them as indices into ParamImage
        // and the casts to int below depend on it.
        if (*first >= ParamImageSize || *last >= ParamImageSize) {
            error = QStringLiteral("out-of-range address: the EEPROM has addresses 0..%1")
                        .arg(ParamImageSize - 1);
            return std::nullopt;
        }
        if (*last < *first) {
            error =
                QStringLiteral("bad argument: LAST %1 is below FIRST %2").arg(*last).arg(*first);
            return std::nullopt;
        }
        // For a raw range LAST fills the crc end of AreaRange, so run's loop over first..crc
        // covers FIRST..LAST; page stays empty, so no checksum is compared.
        plan.range = {static_cast<int>(*first), static_cast<int>(*last)};
    }

    // paramFileKind picks the format from the file name; an EPX listing suits any read, while a
    // page file must match the page being read.
    if (const auto out = sub.option(QStringLiteral("--out"))) {
        plan.out = *out;
        plan.outKind = paramFileKind(*out);
        const auto filePage = pageOfFileKind(plan.outKind);
        if (plan.outKind != ParamFileKind::Epx && !filePage) {
            error = QStringLiteral("bad argument: %1: --out takes an EPX listing or a page file "
                                   "(EBP fs, EKP nfs, EMR mr)")
                        .arg(*out);
            return std::nullopt;
        }
        // Comparing against an empty page also rejects a page file for a raw FIRST..LAST read;
        // e.g. --out x.ebp with page nfs fails because an EBP file holds fs.
        if (filePage && filePage != page) {
            error = QStringLiteral("bad argument: %1: a %2 file holds page %3")
                        .arg(*out, QFileInfo(*out).suffix().toUpper(), pageKey(*filePage));
            return std::nullopt;
        }
        if (const QString why = outputPathError(*out); !why.isEmpty()) {
            error = why;
            return std::nullopt;
        }
    }

    auto symbols = loadSymbolFile(pos[0], error);
    if (!symbols)
        return std::nullopt;
    plan.symbols = std::move(*symbols);
    if (page) {
        PageLayout layout = pageLayout(plan.symbols, *page);
        const ParamArea& area = layout.area;
        // A page whose area is not usable cannot be read; area.problem names what is missing.
        if (!area.usable()) {
            error = QStringLiteral("%1: page %2 has no area: %3 missing or unusable")
                        .arg(pos[0], pageKey(*page), area.problem);
            return std::nullopt;
        }
        // No --copy and --copy 1 both select the primary copy.
        const bool second = copy && *copy == QLatin1String("2");
        if (second && !area.copy) {
            error = QStringLiteral("%1: page %2 has no second copy").arg(pos[0], pageKey(*page));
            return std::nullopt;
        }
        // range(second) returns the addresses of the chosen copy, its checksum byte last.
        plan.range = area.range(second);
        plan.pageName = pageKey(*page) + (second ? QStringLiteral("2") : QString());
        plan.page = std::move(layout);
    }
    return plan;
}

// Validation only: the same parse run uses, symbol file loading included, with the plan discarded.
ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    return parse(args, error) ? ExitCode::Ok : ExitCode::BadArgument;
}

// EPX output lists the bytes as read, with their names; any other outKind here is a page file,
// which parse allowed only together with a page, so *plan.page is set.
QStringList outputLines(const ReadPlan& plan, const ParamImage& image,
                        const std::vector<ListingLine>& lines) {
    if (plan.outKind == ParamFileKind::Epx)
        return formatEpx({ListingSymbolName(plan.symbols.device.get()), lines});
    // A page file, as the window saves it with its caption, the symbol file's name.
    return formatPageFile(pageModel(*plan.page, image, plan.range),
                          QFileInfo(plan.symbols.device->GivenName).fileName(),
                          QDateTime::currentDateTime());
}

ExitCode run(CliContext* ctx, const QStringList& args, QString& error) {
    auto plan = parse(args, error);
    if (!plan)
        return ExitCode::BadArgument;
    // Addresses run from first to crc inclusive, so a page's checksum byte is read too; the values
    // come back in this order.
    std::vector<int> addresses;
    for (int a = plan->range.first; a <= plan->range.crc; ++a)
        addresses.push_back(a);
    const auto values = readEeprom(*ctx, addresses, error);
    if (!values)
        return ExitCode::Failed;

    const EpxAnnotator annotator(&plan->symbols.device->Symbols);
    // The image starts zeroed; only the addresses just read are filled in.
    ParamImage image{};
    std::vector<ListingLine> lines;
    lines.reserve(addresses.size());
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        const int a = addresses[i];
        const std::uint8_t v = (*values)[i];
        image[static_cast<std::size_t>(a)] = v;
        lines.push_back({a, v, annotator.nameAt(a)});
        const QString& name = lines.back().name;
        // One line per byte: "ADDR VALUE", plus a space and the name when the annotator finds one,
        // e.g. "13 0" for an unnamed address.
        std::printf("%d %u%s\n", a, unsigned{v},
                    name.isEmpty() ? "" : (QLatin1Char(' ') + name).toLocal8Bit().constData());
    }
    ExitCode result = ExitCode::Ok;
    // Only a page read has a checksum: the byte at r.crc is the stored value, and CalcCrc8
    // computes one from the range starting at r.first.
    if (plan->page) {
        const AreaRange r = plan->range;
        const std::uint8_t stored = image[static_cast<std::size_t>(r.crc)];
        const std::uint8_t computed = CalcCrc8(image, r.first, r.crc, false, nullptr);
        std::printf("%s\n", crcLine(plan->pageName, stored, computed).toLocal8Bit().constData());
        // A mismatch sets error and the Different exit code but does not stop the run.
        if (stored != computed) {
            error = QStringLiteral("%1: the stored checksum differs from the computed one")
                        .arg(plan->pageName);
            result = ExitCode::Different;
        }
    }
    // The listing is flushed before the file is written, so the printed lines reach the output
    // even when writing fails.
    std::fflush(stdout);
    // The file is written whatever the checksum says: it records what the device holds.
    if (!plan->out.isEmpty() && !writeTextLines(plan->out, outputLines(*plan, image, lines), error))
        return ExitCode::Failed;
    return result;
}

} // namespace

// Registered as the "read" subcommand; true marks it as needing a device.
const Command ParamReadCmd{"read",
                           "SYMFILE (PAGE [--copy 2] | FIRST LAST) [--out FILE]",
                           "read a page (fs nfs mr bcc) or EEPROM range: \"ADDR VALUE [NAME]\", "
                           "then a page's \"crc PAGE stored HH computed HH ok|mismatch\" "
                           "(exit 3 on mismatch); --out FILE.epx|ebp|ekp|emr",
                           true,
                           &check,
                           &run};

} // namespace ardulen::cli
