/*
 * Implements "param diff A B". `check` accepts either two EPX listings or two page files of the
 * same kind. Listings are compared by address, using the first line of each address, and rows come
 * out in ascending address order. Page files are compared by label, with A's labels first in file
 * order, then the labels found only in B. Each differing row is printed with "-" for a side that
 * lacks it; any difference gives exit Different with a summary in `error`.
 */
#include "cli/ParamCommands.h"
#include "cli/ParamSupport.h"
#include "params/FileLines.h"
#include "params/ParamFileTexts.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <map>

// param diff A B: two EPX listings by address, or two page files of one kind by label.
namespace ardulen::cli {

namespace {

const QString Usage = QStringLiteral("bad argument: param diff A B (two EPX listings, or two "
                                     "page files of one kind: EBP, EKP or EMR)");
const QString Missing = QStringLiteral("-");

ExitCode check(const GlobalOptions&, const QStringList& args, QString& error) {
    if (args.size() != 2) {
        error = Usage;
        return ExitCode::BadArgument;
    }
    const ParamFileKind a = paramFileKind(args[0]);
    const ParamFileKind b = paramFileKind(args[1]);
    const bool listings = a == ParamFileKind::Epx && b == ParamFileKind::Epx;
    // Two page files must be of the same kind as well as a page kind.
    const bool pages = pageOfFileKind(a) && a == b;
    if (!listings && !pages) {
        error = Usage;
        return ExitCode::BadArgument;
    }
    return ExitCode::Ok;
}

// One compared entry: its key, its value in A and B ("-" where missing), and a note.
struct Row {
    QString key;
    QString a = Missing;
    QString b = Missing;
    QString note;
};

// Address -> value and name of the first line of each address.
std::optional<std::map<int, ListingLine>> listingOf(const QString& file, QString& error) {
    // Read and parse errors both name the file.
    const auto lines = readTextLines(file, error);
    if (!lines)
        return std::nullopt;
    FileError fe;
    const auto epx = parseEpx(*lines, fe);
    if (!epx) {
        error = fe.text(file);
        return std::nullopt;
    }
    std::map<int, ListingLine> out;
    for (const ListingLine& l : epx->lines)
        out.try_emplace(l.address, l);
    return out;
}

// Label -> value of a page file: the byte line(s) and every "label=value" line after the
// caption and the empty line; the first line of a label counts, as loading takes it.
using LabelValues = std::vector<std::pair<QString, QString>>;
std::optional<LabelValues> pageFileOf(const QString& file, QString& error) {
    const auto lines = readTextLines(file, error);
    if (!lines)
        return std::nullopt;
    LabelValues out;
    const qsizetype count = withoutTrailingBlankLines(*lines);
    // Index 2 skips the caption and the empty line after it. `count` leaves out trailing blank
    // lines, and blank lines inside the file are skipped.
    for (qsizetype i = 2; i < count; ++i) {
        const QString& line = (*lines)[i];
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            // A non-blank line without "=" is an error reported with its 1-based line number, i +
            // 1.
            error = FileError{static_cast<int>(i + 1), ParamFileTexts::wrongFormat()}.text(file);
            return std::nullopt;
        }
        const QString label = line.left(eq).trimmed();
        // A linear search keeps only the first value of a repeated label.
        const bool seen = std::any_of(out.begin(), out.end(),
                                      [&label](const auto& lv) { return lv.first == label; });
        if (!seen)
            out.emplace_back(label, line.mid(eq + 1).trimmed());
    }
    return out;
}

std::optional<std::vector<Row>> listingRows(const QStringList& args, QString& error) {
    const auto a = listingOf(args[0], error);
    // B is read only if A succeeded, so `error` holds the first failure.
    const auto b = a ? listingOf(args[1], error) : std::nullopt;
    if (!b)
        return std::nullopt;
    std::map<int, Row> rows;
    // A is merged before B. The note comes from A's name if that is non-empty, otherwise from B's;
    // an address only in B keeps "-" for A.
    for (const auto* side : {&*a, &*b})
        for (const auto& [address, line] : *side) {
            Row& r = rows[address];
            r.key = QString::number(address);
            (side == &*a ? r.a : r.b) = QString::number(line.value);
            if (r.note.isEmpty())
                r.note = line.name.trimmed();
        }
    std::vector<Row> out;
    // `std::map` yields the rows by ascending address.
    for (auto& [address, row] : rows)
        out.push_back(std::move(row));
    return out;
}

std::optional<std::vector<Row>> pageRows(const QStringList& args, QString& error) {
    const auto a = pageFileOf(args[0], error);
    const auto b = a ? pageFileOf(args[1], error) : std::nullopt;
    if (!b)
        return std::nullopt;
    std::vector<Row> out;
    for (const auto* side : {&*a, &*b})
        for (const auto& [label, value] : *side) {
            // A linear search finds the label's row; labels new in B are appended after A's.
            auto it = std::find_if(out.begin(), out.end(),
                                   [&label](const Row& r) { return r.key == label; });
            if (it == out.end()) {
                out.emplace_back();
                out.back().key = label;
                it = out.end() - 1;
            }
            (side == &*a ? it->a : it->b) = value;
        }
    return out;
}

ExitCode run(CliContext*, const QStringList& args, QString& error) {
    if (check({}, args, error) != ExitCode::Ok)
        return ExitCode::BadArgument;
    // `check` has already ensured both files are of one kind, so the first decides.
    const bool listings = paramFileKind(args[0]) == ParamFileKind::Epx;
    const auto rows = listings ? listingRows(args, error) : pageRows(args, error);
    if (!rows)
        return ExitCode::BadArgument;
    int differing = 0;
    for (const Row& r : *rows) {
        // Values are compared as text: listing values are formatted by QString::number, while page
        // values are compared as trimmed strings, so "01" and "1" count as different.
        if (r.a == r.b)
            continue;
        ++differing;
        QString line = r.key + QLatin1Char(' ') + r.a + QLatin1Char(' ') + r.b;
        if (!r.note.isEmpty())
            line += QLatin1Char(' ') + r.note;
        std::printf("%s\n", line.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    if (differing == 0)
        return ExitCode::Ok;
    // For example: "a.epx and b.epx differ: 2 differing address(es)".
    error = QStringLiteral("%1 and %2 differ: %3 differing %4")
                .arg(QFileInfo(args[0]).fileName(), QFileInfo(args[1]).fileName())
                .arg(differing)
                .arg(listings ? QStringLiteral("address(es)") : QStringLiteral("label(s)"));
    return ExitCode::Different;
}

} // namespace

const Command ParamDiffCmd{"diff",
                           "A B",
                           "two EPX listings: \"ADDR A B [NAME]\" per differing address; two "
                           "page files: \"LABEL A B\"; \"-\" where one lacks it (exit 3 if any)",
                           false,
                           &check,
                           &run};

} // namespace ardulen::cli
