/*
 * Implements param write in two phases. parse reads the file and builds a WritePlan by its kind
 * without touching the device: EPX write requests, a KPX patch whose file checksum has been
 * checked, or page edits together with the symbol file's layout. run then completes the plan
 * against the device: a KPX patch with its checksum flag set is applied only if the device range's
 * checksum holds, and a page file is merged into the area as read and sent whole with a recomputed
 * checksum. The requests are written and then verified by verifyWritten; after a verified
 * page-file write to the mr page, the firmware is asked to refresh its second copy.
 */
#include "cli/PageImage.h"
#include "cli/ParamCommands.h"
#include "cli/ParamSupport.h"
#include "comm/XChgBytes.h"
#include "symbols/BusDevice.h"

#include <algorithm>
#include <cstdio>
#include <map>

// param write FILE [FIRST LAST] [--symbols SYMFILE]: an EPX listing, a KPX patch or a page
// file written as its window writes it, then read back.
namespace ardulen::cli {

namespace {

const QString Usage = QStringLiteral("bad argument: param write FILE [FIRST LAST] "
                                     "[--symbols SYMFILE] (FILE .epx .kpx .ebp .ekp .emr)");

// Only the members for the file's kind are filled: epx for EPX, kpx for KPX, and symbols, layout
// and edits for page files. run tests layout to recognise a page file.
struct WritePlan {
    QString file;
    ParamFileKind kind = ParamFileKind::Other;
    std::vector<WriteRequest> epx;     // EPX: what is sent
    std::optional<KpxFile> kpx;        // KPX: the patch
    std::optional<SymbolFile> symbols; // page file
    std::optional<PageLayout> layout;  // page file
    std::vector<PageEdit> edits;       // page file: what it changes in the area
};

// The last line of a patch that is neither blank nor a completion or note line: its checksum.
int checksumLineOf(const QStringList& lines) {
    // Scans from the end and returns a 1-based line number, or 0 when every line is blank, a
    // completion line or a note line.
    for (qsizetype i = lines.size(); i > 0; --i) {
        const QString& l = lines[i - 1];
        if (!l.trimmed().isEmpty() && !isCompletionLine(l) && !isKpxNoteLine(l))
            return static_cast<int>(i);
    }
    return 0;
}

// Every address of the listing once, ascending, with the value of its first line (the line an
// EPX write of that address takes).
std::vector<WriteRequest> wholeListing(const EpxListing& epx) {
    std::map<int, int> firstValue;
    for (const ListingLine& l : epx.lines)
        firstValue.try_emplace(l.address, l.value);
    std::vector<WriteRequest> out;
    for (const auto& [address, value] : firstValue)
        out.push_back({address, static_cast<std::uint8_t>(value)});
    return out;
}

// Without FIRST LAST the whole listing is sent; with them epxWriteLines chooses the lines, and any
// reason for refusing comes back in why.
bool planEpx(WritePlan& plan, const QStringList& lines, const QStringList& range, QString& error) {
    FileError fe;
    const auto epx = parseEpx(lines, fe);
    if (!epx) {
        error = fe.text(plan.file);
        return false;
    }
    if (range.isEmpty()) {
        plan.epx = wholeListing(*epx);
        if (plan.epx.empty()) {
            error = FileError{0, QStringLiteral("no data lines")}.text(plan.file);
            return false;
        }
        return true;
    }
    // parseNumber caps each end at the last image address, so an address that is too large fails
    // the same test as a non-number or a reversed range.
    const auto first = parseNumber(range[0], ParamImageSize - 1);
    const auto last = parseNumber(range[1], ParamImageSize - 1);
    if (!first || !last || *last < *first) {
        error = QStringLiteral("bad argument: FIRST LAST must be addresses 0..%1 with FIRST <= "
                               "LAST: %2 %3")
                    .arg(ParamImageSize - 1)
                    .arg(range[0], range[1]);
        return false;
    }
    QString why;
    const auto chosen =
        epxWriteLines(*epx, static_cast<int>(*first), static_cast<int>(*last), &why);
    if (!chosen) {
        error = FileError{0, why}.text(plan.file);
        return false;
    }
    for (const ListingLine& l : *chosen)
        plan.epx.push_back({l.address, static_cast<std::uint8_t>(l.value)});
    return true;
}

bool planKpx(WritePlan& plan, const QStringList& lines, QString& error) {
    FileError fe;
    auto kpx = parseKpx(lines, fe);
    if (!kpx) {
        error = fe.text(plan.file);
        return false;
    }
    // The file is checked before anything is sent, the device's range afterwards.
    const std::uint8_t computed = kpxComputedCrc(*kpx);
    // The error names the checksum line, so the message points to where the stored value sits in
    // the file.
    if (computed != kpx->fileCrc) {
        error = FileError{checksumLineOf(lines),
                          QStringLiteral("CRC-error in file (stored %1 computed %2)")
                              .arg(hex2(kpx->fileCrc), hex2(computed))}
                    .text(plan.file);
        return false;
    }
    // A patch with no data lines is still accepted when its checksum flag is positive.
    if (kpx->data.empty() && kpx->crcFlag <= 0) {
        error = FileError{0, QStringLiteral("no data lines")}.text(plan.file);
        return false;
    }
    plan.kpx = std::move(*kpx);
    return true;
}

bool planPage(WritePlan& plan, const QStringList& lines, const std::optional<QString>& symPath,
              QString& error) {
    if (!symPath) {
        error =
            QStringLiteral("bad argument: %1: a page file needs --symbols SYMFILE").arg(plan.file);
        return false;
    }
    auto symbols = loadSymbolFile(*symPath, error);
    if (!symbols)
        return false;
    // Reached from parse's default branch, that is for kinds other than Epx, Kpx and Other; the
    // dereference expects a page kind there.
    const ParamPage page = *pageOfFileKind(plan.kind);
    PageLayout layout = pageLayout(*symbols, page);
    if (!layout.area.usable()) {
        error = QStringLiteral("%1: page %2 has no area: %3 missing or unusable")
                    .arg(*symPath, pageKey(page), layout.area.problem);
        return false;
    }
    FileError fe;
    // pageFileEdits turns the file's lines into address/value edits against the layout; the device
    // is not read yet.
    auto edits = pageFileEdits(layout, lines, fe);
    if (!edits) {
        error = fe.text(plan.file);
        return false;
    }
    // The plan is filled only after every step has succeeded.
    plan.symbols = std::move(*symbols);
    plan.layout = std::move(layout);
    plan.edits = std::move(*edits);
    return true;
}

// The file is read and planned here, so a malformed file already fails check, before any port
// opens and with nothing sent.
std::optional<WritePlan> parse(const QStringList& args, QString& error) {
    SubArgs sub;
    if (!splitSubArgs(args, {QStringLiteral("--symbols")}, sub, error))
        return std::nullopt;
    const QStringList& pos = sub.positional;
    // One positional is FILE; three are FILE FIRST LAST.
    if (pos.size() != 1 && pos.size() != 3) {
        error = Usage;
        return std::nullopt;
    }
    WritePlan plan;
    plan.file = pos[0];
    plan.kind = paramFileKind(plan.file);
    if (plan.kind == ParamFileKind::Other) {
        error = Usage;
        return std::nullopt;
    }
    if (pos.size() == 3 && plan.kind != ParamFileKind::Epx) {
        error = QStringLiteral("bad argument: FIRST LAST only with an EPX listing");
        return std::nullopt;
    }
    const auto lines = readTextLines(plan.file, error);
    if (!lines)
        return std::nullopt;
    bool ok = false;
    switch (plan.kind) {
    case ParamFileKind::Epx:
        // pos.mid(1) is either empty or holds FIRST and LAST.
        ok = planEpx(plan, *lines, pos.mid(1), error);
        break;
    case ParamFileKind::Kpx:
        ok = planKpx(plan, *lines, error);
        break;
    default:
        ok = planPage(plan, *lines, sub.option(QStringLiteral("--symbols")), error);
        break;
    }
    if (!ok)
        return std::nullopt;
    return plan;
}

ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    return parse(args, error) ? ExitCode::Ok : ExitCode::BadArgument;
}

// The range includes crc, so the checksum byte is part of every range read.
std::vector<int> addressesOf(const AreaRange& r) {
    std::vector<int> out;
    for (int a = r.first; a <= r.crc; ++a)
        out.push_back(a);
    return out;
}

// Value i lands at address r.first + i; the rest of the image keeps whatever the caller put there.
bool readInto(CliContext& ctx, const AreaRange& r, ParamImage& image, QString& error) {
    const auto values = readEeprom(ctx, addressesOf(r), error);
    if (!values)
        return false;
    for (int a = r.first; a <= r.crc; ++a)
        image[static_cast<std::size_t>(a)] = (*values)[static_cast<std::size_t>(a - r.first)];
    return true;
}

// A patch with its checksum flag set: only onto a range whose checksum holds in the device.
ExitCode planKpxOnDevice(CliContext& ctx, const WritePlan& plan,
                         std::vector<WriteRequest>& requests, QString& error) {
    const KpxFile& kpx = *plan.kpx;
    ParamImage image{};
    // With the flag zero or below, nothing is read and the image stays zeroed.
    if (kpx.crcFlag > 0) {
        // kpx.start..kpx.end is read whole; the byte at kpx.end is the device's stored checksum.
        if (!readInto(ctx, {kpx.start, kpx.end}, image, error))
            return ExitCode::Failed;
        const std::uint8_t stored = image[static_cast<std::size_t>(kpx.end)];
        const std::uint8_t computed = CalcCrc8(image, kpx.start, kpx.end, false, nullptr);
        // A stored 3A against a computed 5C, for example, stops here with Different before any
        // request is built.
        if (stored != computed) {
            error = QStringLiteral("%1: CRC-error in device (%2..%3 stored %4 computed %5); "
                                   "nothing written")
                        .arg(plan.file)
                        .arg(kpx.start)
                        .arg(kpx.end)
                        .arg(hex2(stored), hex2(computed));
            return ExitCode::Different;
        }
    }
    // planKpxWrite builds the requests from the patch and this image.
    requests = planKpxWrite(kpx, image);
    return ExitCode::Ok;
}

// A page file: applied to the area as the device holds it, sent whole with a fresh checksum.
ExitCode planPageOnDevice(CliContext& ctx, const WritePlan& plan,
                          std::vector<WriteRequest>& requests, QString& error) {
    // Only the primary copy is written; the contains test drops edits outside it.
    const AreaRange r = plan.layout->area.primary;
    ParamImage image{};
    if (!readInto(ctx, r, image, error))
        return ExitCode::Failed;
    for (const PageEdit& e : plan.edits)
        if (r.contains(e.address))
            image[static_cast<std::size_t>(e.address)] = e.value;
    // The checksum is recomputed after the edits, so any value an edit placed at r.crc is
    // replaced.
    image[static_cast<std::size_t>(r.crc)] = CalcCrc8(image, r.first, r.crc, false, nullptr);
    // Every address of the range is sent, whether it changed or not.
    for (int a = r.first; a <= r.crc; ++a)
        requests.push_back({a, image[static_cast<std::size_t>(a)]});
    return ExitCode::Ok;
}

// After a verified master reset or hardware write, the firmware refreshes the second copy
// on request, as the window asks it to.
ExitCode requestRedundantCopy(CliContext& ctx, const ParamArea& area, QString& error) {
    // Nothing to do for pages other than mr, or when the area gives no address for the request.
    if (area.page != ParamPage::MR || !area.redundAddress)
        return ExitCode::Ok;
    TXChgBytes x(ctx.services(), ctx.owner());
    // A single 'Y' item that writes redundValue at redundAddress.
    x.Add('Y', *area.redundAddress, area.redundValue, ctx.itemAddress());
    x.SetRange(0, 0);
    if (!ctx.run(x, error)) {
        // The data write has already been verified, so the message says so and keeps ctx.run's
        // error after it.
        error = QStringLiteral("written and verified, but the request to refresh the second "
                               "copy failed: ") +
                error;
        return ExitCode::Failed;
    }
    return ExitCode::Ok;
}

// Plans that need the device run first; Failed or Different from them returns before anything is
// written.
ExitCode run(CliContext* ctx, const QStringList& args, QString& error) {
    auto plan = parse(args, error);
    if (!plan)
        return ExitCode::BadArgument;
    std::vector<WriteRequest> requests;
    ExitCode planned = ExitCode::Ok;
    switch (plan->kind) {
    case ParamFileKind::Epx:
        // EPX requests were completed by parse and need no device read.
        requests = plan->epx;
        break;
    case ParamFileKind::Kpx:
        planned = planKpxOnDevice(*ctx, *plan, requests, error);
        break;
    default:
        planned = planPageOnDevice(*ctx, *plan, requests, error);
        break;
    }
    if (planned != ExitCode::Ok)
        return planned;
    if (!writeEeprom(*ctx, requests, error))
        return ExitCode::Failed;
    // verifyWritten reads back what was sent; a mismatch or a failure ends the run before the
    // refresh request.
    const ExitCode verified = verifyWritten(*ctx, requests, error);
    // layout is set only for page files, so EPX and KPX writes finish after verification.
    if (verified != ExitCode::Ok || !plan->layout)
        return verified;
    return requestRedundantCopy(*ctx, plan->layout->area, error);
}

} // namespace

// Registered as the "write" subcommand; true marks it as needing a device.
const Command ParamWriteCmd{
    "write",
    "FILE [FIRST LAST] [--symbols SYMFILE]",
    "write an EPX listing (all or FIRST..LAST), a KPX patch, or a page file EBP/EKP/EMR "
    "(needs --symbols) with a fresh checksum; then \"verify N ok\" or \"verify ADDR wrote V "
    "read R\" (exit 3)",
    true,
    &check,
    &run};

} // namespace ardulen::cli
