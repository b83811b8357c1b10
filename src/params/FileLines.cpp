/*
 * Small text rules the page-file readers share: counting lines before trailing blank ones, testing
 * what an edit field may be loaded with, taking a "(Pnn)" tag out of a label, and matching a file
 * line's label to a row.
 */
#include "FileLines.h"

#include <QRegularExpression>

namespace ardulen {

qsizetype withoutTrailingBlankLines(const QStringList& lines) {
    qsizetype n = lines.size();
    while (n > 0 && lines[n - 1].trimmed().isEmpty())
        --n;
    return n;
}

bool isEditValueText(const QString& value) {
    if (value.isEmpty() || value == QLatin1String("#"))
        return true;
    // One leading sign is allowed. For example, "-1,5" passes, while "1.2.3" (two separators) and
    // "+" (no digit) do not.
    qsizetype i = value.startsWith(QLatin1Char('-')) || value.startsWith(QLatin1Char('+')) ? 1 : 0;
    int digits = 0;
    int separators = 0;
    for (; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.') || c == QLatin1Char(','))
            ++separators;
        else
            return false;
    }
    return digits > 0 && separators <= 1;
}

QString parameterTag(const QString& label) {
    static const QRegularExpression tag(QStringLiteral("\\(P\\d+\\)"));
    // Only the first tag counts, and captured() on a failed match gives the empty string.
    return tag.match(label).captured();
}

bool labelMatches(const QString& fileLabel, const QString& label, const QStringList& otherLabels) {
    const QString text = fileLabel.trimmed();
    if (text == label.trimmed())
        return true;
    for (const QString& other : otherLabels)
        if (text == other.trimmed())
            return true;
    const QString tag = parameterTag(label);
    // The tag fallback needs a tag in the row's label, so untagged labels match by text only.
    return !tag.isEmpty() && parameterTag(text) == tag;
}

} // namespace ardulen
