/*
 * Gives the param subcommands their shared plumbing: classifying files by extension, loading
 * symbol files, and reading and writing Windows-1252 text files within size limits. It also splits
 * subcommand arguments and moves EEPROM bytes. readEeprom and writeEeprom each build one
 * TXChgBytes of 'R' or 'W' items and run it through the CLI context; verifyWritten reads back
 * through readEeprom and compares. Failures come back as false or none with a message, most
 * starting with the path.
 */
#include "cli/ParamSupport.h"

#include "comm/XChgBytes.h"
#include "core/AtomicWrite.h"
#include "core/ConsoleUserInterface.h"
#include "core/Cp1252.h"
#include "symbols/BusDevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <map>

namespace ardulen::cli {

namespace {

// Far more than any listing of a 2 KB EEPROM or any page file needs: a bigger file is
// something else, and is not read into memory.
constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;
// A file with more lines than this is refused at the first line past it.
constexpr qsizetype MaxLines = 65536;

} // namespace

ParamFileKind paramFileKind(const QString& path) {
    // Only the text after the last dot counts, with case ignored, so a.ebp and B.EBP both give
    // Ebp.
    const QString suffix = QFileInfo(path).suffix().toUpper();
    if (suffix == QLatin1String("EPX"))
        return ParamFileKind::Epx;
    if (suffix == QLatin1String("KPX"))
        return ParamFileKind::Kpx;
    if (suffix == QLatin1String("EBP"))
        return ParamFileKind::Ebp;
    if (suffix == QLatin1String("EKP"))
        return ParamFileKind::Ekp;
    if (suffix == QLatin1String("EMR"))
        return ParamFileKind::Emr;
    return ParamFileKind::Other;
}

std::optional<ParamPage> pageOfFileKind(ParamFileKind kind) {
    switch (kind) {
    case ParamFileKind::Ebp:
        return ParamPage::FS;
    case ParamFileKind::Ekp:
        return ParamPage::NFS;
    case ParamFileKind::Emr:
        return ParamPage::MR;
    default:
        return std::nullopt;
    }
}

ParamArea SymbolFile::area(ParamPage page) const {
    return findArea(device->Symbols, page, mapFile);
}

std::optional<SymbolFile> loadSymbolFile(const QString& path, QString& error) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        error = path + QStringLiteral(": cannot be read");
        return std::nullopt;
    }
    ConsoleUserInterface ui{"ardulen-cli"};
    QString loadError;
    SymbolFile out;
    out.device = TBusDevice::Create(QStringLiteral("Entwicklung"), path,
                                    BusDeviceContext{&ui, QString(), 0}, &loadError);
    if (!out.device) {
        error = path + QStringLiteral(": ") + loadError;
        return std::nullopt;
    }
    // As the EEPROM window: a compiled list must carry its firmware's name, and any other kind
    // of file is no symbol file.
    if (!out.device->Loaded) {
        error = path + QStringLiteral(": Not valid");
        return std::nullopt;
    }
    // Any path containing .MAP in any case counts as a map file, the folder part included.
    out.mapFile = path.toUpper().contains(QLatin1String(".MAP"));
    return out;
}

std::optional<QStringList> readTextLines(const QString& path, QString& error) {
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": cannot be read");
        return std::nullopt;
    }
    // Size is checked before reading. The read then asks for one byte past the limit, so a file
    // that grew after the check is still caught.
    if (f.size() > MaxFileBytes) {
        error = path + QStringLiteral(": too large for a parameter file");
        return std::nullopt;
    }
    const QByteArray content = f.read(MaxFileBytes + 1);
    if (content.size() > MaxFileBytes) {
        error = path + QStringLiteral(": too large for a parameter file");
        return std::nullopt;
    }
    QStringList lines;
    qsizetype pos = 0;
    while (pos < content.size()) {
        if (lines.size() >= MaxLines) {
            error = QStringLiteral("%1:%2: too many lines for a parameter file")
                        .arg(path)
                        .arg(lines.size() + 1);
            return std::nullopt;
        }
        // Splits on LF and drops one CR before it, so CR LF and LF both end a line. A final line
        // without LF still counts, a trailing LF adds no empty line, and an empty file gives no
        // lines.
        const qsizetype nl = content.indexOf('\n', pos);
        qsizetype end = nl < 0 ? content.size() : nl;
        const qsizetype next = nl < 0 ? content.size() : nl + 1;
        if (end > pos && content[end - 1] == '\r')
            --end;
        lines << fromCp1252(content.mid(pos, end - pos));
        pos = next;
    }
    return lines;
}

bool writeTextLines(const QString& path, const QStringList& lines, QString& error) {
    QByteArray data;
    for (const QString& line : lines)
        data += toCp1252(line) + "\r\n";
    QString why;
    if (!writeFileAtomically(path, data, &why)) {
        error = path + QStringLiteral(": ") + why;
        return false;
    }
    return true;
}

QString outputPathError(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return path + QStringLiteral(": is a folder");
    // Only the parent folder's existence and write access are checked, not an existing file at the
    // path.
    const QFileInfo dir(info.absolutePath());
    if (!dir.isDir() || !dir.isWritable())
        return path + QStringLiteral(": folder missing or not writable");
    return {};
}

QString hex2(std::uint8_t value) {
    // Width 2 with zero fill, then upper-cased: 10 gives "0A".
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString crcLine(const QString& name, std::uint8_t stored, std::uint8_t computed) {
    return QStringLiteral("crc %1 stored %2 computed %3 %4")
        .arg(name, hex2(stored), hex2(computed),
             stored == computed ? QStringLiteral("ok") : QStringLiteral("mismatch"));
}

std::optional<QString> SubArgs::option(const QString& name) const {
    for (const auto& [key, value] : options)
        if (key == name)
            return value;
    return std::nullopt;
}

bool splitSubArgs(const QStringList& args, const QStringList& allowed, SubArgs& out,
                  QString& error) {
    // out starts empty on every call; on refusal it holds what was split before the bad option.
    out = {};
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--"))) {
            out.positional << a;
            continue;
        }
        if (!allowed.contains(a)) {
            error = QStringLiteral("bad argument: unknown option %1").arg(a);
            return false;
        }
        if (i + 1 >= args.size()) {
            error = QStringLiteral("bad argument: %1 needs a value").arg(a);
            return false;
        }
        if (out.option(a)) {
            error = QStringLiteral("bad argument: %1 given twice").arg(a);
            return false;
        }
        // The next argument is taken whatever it looks like, so "--out --x" sets --out to "--x".
        out.options.emplace_back(a, args[++i]);
    }
    return true;
}

std::optional<std::vector<std::uint8_t>>
readEeprom(CliContext& ctx, const std::vector<int>& addresses, QString& error) {
    // No addresses means no exchange and an empty result.
    if (addresses.empty())
        return std::vector<std::uint8_t>{};
    TXChgBytes x(ctx.services(), ctx.owner());
    for (int a : addresses)
        x.Add('R', static_cast<std::uint16_t>(a), 0, ctx.itemAddress());
    x.SetRange(0, 0); // all items
    if (!ctx.run(x, error))
        return std::nullopt;
    std::vector<std::uint8_t> values;
    values.reserve(addresses.size());
    // Values come from each item's Value in the order the addresses were added, one per item.
    for (int i = 0; i < x.Count(); ++i)
        values.push_back(x.at(i)->Value);
    return values;
}

bool writeEeprom(CliContext& ctx, const std::vector<WriteRequest>& requests, QString& error) {
    // An empty exchange would end at once and read as success.
    if (requests.empty()) {
        error = QStringLiteral("nothing to write");
        return false;
    }
    TXChgBytes x(ctx.services(), ctx.owner());
    for (const WriteRequest& r : requests)
        x.Add('W', static_cast<std::uint16_t>(r.address), r.value, ctx.itemAddress());
    x.SetRange(0, 0);
    return ctx.run(x, error);
}

ExitCode verifyWritten(CliContext& ctx, const std::vector<WriteRequest>& requests, QString& error) {
    std::map<int, std::uint8_t> last; // ascending addresses, the last value written to each
    // Writing 5 to 10, then 7 to 10, then 1 to 3 reads back addresses 3 and 10 and expects 1 and
    // 7.
    for (const WriteRequest& r : requests)
        last[r.address] = r.value;
    std::vector<int> addresses;
    addresses.reserve(last.size());
    for (const auto& [address, value] : last)
        addresses.push_back(address);
    // Each distinct address is read once, in ascending map order, so the index i walks the read
    // values in step with `last`.
    const auto read = readEeprom(ctx, addresses, error);
    if (!read) {
        error = QStringLiteral("read-back failed: ") + error;
        return ExitCode::Failed;
    }
    int differing = 0;
    std::size_t i = 0;
    for (const auto& [address, wrote] : last) {
        const std::uint8_t got = (*read)[i++];
        if (got != wrote) {
            std::printf("verify %d wrote %u read %u\n", address, unsigned{wrote}, unsigned{got});
            ++differing;
        }
    }
    if (differing == 0)
        std::printf("verify %zu ok\n", last.size());
    // stdout is flushed before returning, so the verify lines are out before the caller reports
    // anything.
    std::fflush(stdout);
    if (differing == 0)
        return ExitCode::Ok;
    error =
        QStringLiteral("read back differently: %1 of %2 addresses").arg(differing).arg(last.size());
    return ExitCode::Different;
}

} // namespace ardulen::cli
