/*
 * Implements "param check FILE". For a KPX patch it compares the stored file checksum with the one
 * computed from the patch. For an EPX listing, parsing alone is the check unless --symbols is
 * given. With symbols, it derives the checksum blocks from the symbols and, for each block whose
 * addresses are all listed, compares the listed CRC byte with a CRC8 computed over the listing's
 * values. A mismatch gives exit Different; an unreadable or malformed file gives BadArgument.
 */
#include "cli/ParamCommands.h"
#include "cli/ParamSupport.h"
#include "core/Crc8.h"
#include "symbols/BusDevice.h"

#include <cstdio>
#include <map>

// param check FILE [--symbols SYMFILE]: the checksums a file carries.
namespace ardulen::cli {

namespace {

const QString Usage = QStringLiteral("bad argument: param check FILE.epx|FILE.kpx [--symbols "
                                     "SYMFILE]");

// A checksum-protected block of the EEPROM by the firmware's symbols.
struct Block {
    QString name;
    AreaRange range;
};

// The blocks the special-access window shows checksums of that are not a page's area.
struct BlockSymbols {
    const char* name;
    const char* first;
    const char* crc;
};
// Each entry names a block and the constant symbols that give its first address and its CRC
// address.
constexpr BlockSymbols OtherBlocks[] = {
    {"menu", "EEAEPMANF", "EEAEPMCRC"},
    {"test", "EEA_PRUEF_LOW", "EEA_PRUEF_CRC"},
    {"ion1", "EEAEPIANF", "EEAEPICRC"},
    {"ion2", "EEAEPIFANF", "EEAEPIFCRC"},
};

// Each page's area and its second copy ("fs", "fs2", ...), then the other blocks.
std::vector<Block> blocksOf(const SymbolFile& symbols) {
    // Blocks come in page order FS, NFS, MR, BCC, each page's copy right after it, then the listed
    // other blocks; pages with no usable area are skipped.
    std::vector<Block> out;
    for (ParamPage page : {ParamPage::FS, ParamPage::NFS, ParamPage::MR, ParamPage::BCC}) {
        const ParamArea area = symbols.area(page);
        if (!area.usable())
            continue;
        out.push_back({pageKey(page), area.primary});
        if (area.copy)
            out.push_back({pageKey(page) + QLatin1Char('2'), *area.copy});
    }
    const TSymbsColl& consts = symbols.device->Symbols.Const;
    for (const BlockSymbols& b : OtherBlocks) {
        // A missing symbol reads 0, which never starts or ends one of these blocks.
        const int first = consts.Lookup(QLatin1String(b.first));
        const int crc = consts.Lookup(QLatin1String(b.crc));
        // A block is kept only when its CRC address lies after its first address and inside the
        // parameter image.
        if (first > 0 && crc > first && crc < ParamImageSize)
            out.push_back({QLatin1String(b.name), {first, crc}});
    }
    return out;
}

// `lines` holds the raw file text; `symbols` is set only when --symbols was given.
struct CheckPlan {
    QString file;
    ParamFileKind kind = ParamFileKind::Other;
    QStringList lines;
    std::optional<SymbolFile> symbols;
};

std::optional<CheckPlan> parse(const QStringList& args, QString& error) {
    SubArgs sub;
    if (!splitSubArgs(args, {QStringLiteral("--symbols")}, sub, error))
        return std::nullopt;
    if (sub.positional.size() != 1) {
        error = Usage;
        return std::nullopt;
    }
    CheckPlan plan;
    plan.file = sub.positional[0];
    plan.kind = paramFileKind(plan.file);
    if (plan.kind != ParamFileKind::Epx && plan.kind != ParamFileKind::Kpx) {
        error = Usage;
        return std::nullopt;
    }
    if (const auto sym = sub.option(QStringLiteral("--symbols"))) {
        auto loaded = loadSymbolFile(*sym, error);
        if (!loaded)
            return std::nullopt;
        plan.symbols = std::move(*loaded);
    }
    auto lines = readTextLines(plan.file, error);
    if (!lines)
        return std::nullopt;
    plan.lines = std::move(*lines);
    return plan;
}

// Only the argument shape is tested here. The file kind, the symbols and the file itself are
// checked in `run`, so a wrong extension passes `check` and fails at run time with Usage.
ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    SubArgs sub;
    if (!splitSubArgs(args, {QStringLiteral("--symbols")}, sub, error))
        return ExitCode::BadArgument;
    if (sub.positional.size() != 1) {
        error = Usage;
        return ExitCode::BadArgument;
    }
    return ExitCode::Ok;
}

void print(const QString& line) {
    std::printf("%s\n", line.toLocal8Bit().constData());
}

ExitCode checkKpx(const CheckPlan& plan, QString& error) {
    FileError fe;
    const auto kpx = parseKpx(plan.lines, fe);
    if (!kpx) {
        error = fe.text(plan.file);
        return ExitCode::BadArgument;
    }
    const std::uint8_t computed = kpxComputedCrc(*kpx);
    print(QStringLiteral("file-crc stored %1 computed %2 %3")
              .arg(hex2(kpx->fileCrc), hex2(computed),
                   kpx->fileCrc == computed ? QStringLiteral("ok") : QStringLiteral("mismatch")));
    // The line is printed before the mismatch is reported, so stdout shows both values either way.
    if (kpx->fileCrc != computed) {
        error = plan.file + QStringLiteral(": CRC-error in file");
        return ExitCode::Different;
    }
    return ExitCode::Ok;
}

ExitCode checkEpx(const CheckPlan& plan, QString& error) {
    FileError fe;
    const auto epx = parseEpx(plan.lines, fe);
    if (!epx) {
        error = fe.text(plan.file);
        return ExitCode::BadArgument;
    }
    if (!plan.symbols)
        return ExitCode::Ok; // the parse was the check
    // The value an address has in the listing is that of its first line, as a write takes it.
    std::map<int, std::uint8_t> values;
    // `try_emplace` keeps the first line of a repeated address and ignores later ones.
    for (const ListingLine& l : epx->lines)
        values.try_emplace(l.address, static_cast<std::uint8_t>(l.value));
    QStringList differing;
    for (const Block& b : blocksOf(*plan.symbols)) {
        // The image starts zeroed and only the block's bytes are filled in. The loop stops at the
        // first unlisted address, and such a partly listed block is skipped without output.
        ParamImage image{};
        bool whole = true;
        for (int a = b.range.first; a <= b.range.crc && whole; ++a) {
            const auto it = values.find(a);
            whole = it != values.end();
            if (whole)
                image[static_cast<std::size_t>(a)] = it->second;
        }
        if (!whole)
            continue;
        const std::uint8_t stored = image[static_cast<std::size_t>(b.range.crc)];
        // `stored` is the listed value at the block's CRC address, and `computed` is the CRC8 that
        // CalcCrc8 derives from the image bytes from the block's first address up to that address.
        const std::uint8_t computed = CalcCrc8(image, b.range.first, b.range.crc, false, nullptr);
        print(crcLine(b.name, stored, computed));
        if (stored != computed)
            differing << b.name;
    }
    if (!differing.isEmpty()) {
        // Every mismatching block is named, comma-separated, in the order checked.
        error = plan.file + QStringLiteral(": checksum mismatch in ") +
                differing.join(QStringLiteral(", "));
        return ExitCode::Different;
    }
    return ExitCode::Ok;
}

ExitCode run(CliContext*, const QStringList& args, QString& error) {
    const auto plan = parse(args, error);
    if (!plan)
        return ExitCode::BadArgument;
    const ExitCode result =
        plan->kind == ParamFileKind::Kpx ? checkKpx(*plan, error) : checkEpx(*plan, error);
    std::fflush(stdout);
    return result;
}

} // namespace

const Command ParamCheckCmd{
    "check",
    "FILE [--symbols SYMFILE]",
    "KPX: \"file-crc stored HH computed HH ok|mismatch\"; EPX with --symbols: \"crc BLOCK stored "
    "HH computed HH ok|mismatch\" per checksum block wholly listed (exit 3 on a mismatch)",
    false,
    &check,
    &run};

} // namespace ardulen::cli
