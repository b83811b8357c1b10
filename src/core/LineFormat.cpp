/*
 * Formats and parses "label = value unit" and "caption = item" text lines. The label is padded to
 * a column width, and the first " = " is the only split point.
 */
#include "LineFormat.h"

#include "Normalize.h"

#include <algorithm>

namespace ardulen {

namespace {

const QString Separator = QStringLiteral(" = ");

} // namespace

QString padLineLabel(const QString& label, int width) {
    // Pads to width + 1 characters and never truncates: "Temp" with width 6 becomes "Temp"
    // followed by three blanks.
    return label.leftJustified(std::max<qsizetype>(label.size(), qsizetype{width} + 1),
                               QLatin1Char(' '));
}

QString formatEditLine(const QString& label, const QString& value, const QString& unit, int width,
                       int maxLength) {
    return padLineLabel(label, width) + Separator +
           value.leftJustified(std::max(maxLength, 0), QLatin1Char(' ')) + QLatin1Char(' ') + unit;
}

std::optional<EditLineParts> parseEditLine(const QString& line, const QLocale& locale) {
    const qsizetype at = line.indexOf(Separator);
    if (at < 0)
        return std::nullopt;
    // Writers pad the label; the two blanks before " = " are not part of it. A label written
    // without padding keeps all of its characters.
    QString label = line.left(at);
    for (int i = 0; i < 2 && label.endsWith(QLatin1Char(' ')); ++i)
        label.chop(1);
    QString value = line.mid(at + Separator.size());
    // Only the text up to the first blank is the value; the unit is dropped before normalizing.
    const qsizetype blank = value.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        value.truncate(blank);
    return EditLineParts{label, NormalizeDecimal(value, locale)};
}

QString formatChoiceLine(const QString& caption, const QString& item, int width) {
    QString label = caption;
    // Only one leading blank is removed before padding.
    if (label.startsWith(QLatin1Char(' ')))
        label.remove(0, 1);
    return padLineLabel(label, width) + Separator + item;
}

std::optional<ChoiceLineParts> parseChoiceLine(const QString& line) {
    const qsizetype at = line.indexOf(Separator);
    if (at < 0)
        return std::nullopt;
    // The label comes back with its padding untrimmed.
    return ChoiceLineParts{line.left(at), line.mid(at + Separator.size())};
}

} // namespace ardulen
