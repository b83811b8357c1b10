/*
 * Writes and reads page files of "label=value" lines for the EEPROM pages. formatPageFile emits a
 * caption with date and time, a blank line, the optional byte line or lines and one padded line
 * per model row. parsePageFile checks a text against the same PageFileModel and returns one
 * optional value per model row, in model order, or the first bad line. The caption and blank line
 * are never read back.
 */
#include "PageFile.h"

#include "core/Normalize.h"
#include "params/FileLines.h"
#include "params/ParamFileTexts.h"

namespace ardulen {

namespace {

// One "=" line of the file: the label as written, the value trimmed, and its 1-based line number
// for errors.
struct FileLine {
    QString label;
    QString value;
    int number = 0; // 1-based
};

// "LABEL=0..255".
std::optional<int> byteLine(const QString& line, const QString& label) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // The label is compared trimmed, so "FS-Byte = 12" gives 12.
    if (eq < 0 || line.left(eq).trimmed() != label)
        return std::nullopt;
    return parseListingNumber(line.mid(eq + 1), 255);
}

} // namespace

QString secondByteLabel() {
    return QStringLiteral("FS-Byte2");
}

QStringList formatPageFile(const PageFileModel& page, const QString& caption, const QDateTime& when,
                           const QLocale& locale) {
    QStringList out;
    out << caption + QLatin1Char(' ') + locale.toString(when.date(), QLocale::ShortFormat) +
               QLatin1Char(' ') + TimeText(when, locale)
        << QString();
    if (!page.byteLabel.isEmpty()) {
        out << page.byteLabel + QLatin1Char('=') + QString::number(page.byteValue);
        if (page.secondByte)
            out << secondByteLabel() + QLatin1Char('=') + QString::number(*page.secondByte);
    }
    for (const PageFileRow& row : page.rows)
        out << row.label + QLatin1Char('=') +
                   row.value.leftJustified(std::max(row.maxLength, 0), QLatin1Char(' '));
    return out;
}

std::optional<PageFileValues> parsePageFile(const QStringList& lines, const PageFileModel& page,
                                            FileError& error) {
    const auto fail = [&error](qsizetype line) -> std::optional<PageFileValues> {
        error = {static_cast<int>(line), ParamFileTexts::wrongFormat()};
        return std::nullopt;
    };
    const qsizetype count = withoutTrailingBlankLines(lines);
    PageFileValues values;
    qsizetype next = 2;
    if (!page.byteLabel.isEmpty()) {
        if (count < 3 || !(values.byteValue = byteLine(lines[2], page.byteLabel)))
            return fail(3);
        next = 3;
        if (count > 3 && lines[3].startsWith(secondByteLabel() + QLatin1Char('='))) {
            if (!(values.secondByte = byteLine(lines[3], secondByteLabel())))
                return fail(4);
            next = 4;
        }
    } else if (count < 1) {
        return fail(1);
    }

    std::vector<FileLine> collected;
    for (qsizetype i = next; i < count; ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const qsizetype eq = lines[i].indexOf(QLatin1Char('='));
        if (eq < 0)
            return fail(i + 1);
        collected.push_back(
            {lines[i].left(eq), lines[i].mid(eq + 1).trimmed(), static_cast<int>(i + 1)});
    }
    values.rows.reserve(page.rows.size());
    for (const PageFileRow& row : page.rows) {
        // The first line with a row's label wins; later duplicates and labels no row has are
        // ignored.
        const auto it = std::find_if(collected.begin(), collected.end(), [&row](const FileLine& l) {
            return l.label.trimmed() == row.label.trimmed();
        });
        if (it == collected.end()) {
            values.rows.emplace_back();
            continue;
        }
        // A value longer than a positive maxLength, or one that fails isEditValueText, is blamed
        // on its own line.
        if ((row.maxLength > 0 && it->value.size() > row.maxLength) || !isEditValueText(it->value))
            return fail(it->number);
        values.rows.emplace_back(it->value);
    }
    return values;
}

} // namespace ardulen
