#pragma once

#include <QString>
#include <QStringList>

namespace ardulen {

// Rules the page-file readers share.

// The number of lines without trailing blank ones.
qsizetype withoutTrailingBlankLines(const QStringList& lines);
// What an edit field may be loaded with: nothing, "#" (one step below the minimum) or a
// decimal number with at most one separator.
bool isEditValueText(const QString& value);
// A file line's label names a row when it equals the row's label in any language (blanks
// around ignored), or carries the same "(Pnn)" tag as the row's label.
bool labelMatches(const QString& fileLabel, const QString& label, const QStringList& otherLabels);
// "(P42)" of "Flammensignalanzeige ständig (P42)"; empty without one.
QString parameterTag(const QString& label);

} // namespace ardulen
