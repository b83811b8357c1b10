#pragma once

#include <QLocale>
#include <QString>

namespace ardulen {

class Editgroup;
class Rgroup;

// The "label = value unit" lines parameter pages are saved as and loaded from.

// Label padded with blanks until it is longer than `width` (a longer label keeps its length),
// " = ", the value padded to the group's maximum length, a blank and the unit.
QString FormatEditLine(const Editgroup& group, int row, int width);
// Sets the row's value (the text after " = " up to the first blank, its decimal separator made
// the locale's) and its label. A line without " = " changes nothing.
void ParseEditLine(Editgroup& group, int row, const QString& line,
                   const QLocale& locale = QLocale());
// Caption without one leading blank, padded as above, " = " and the selected item's text;
// selects the first item when none is selected.
QString FormatChoiceLine(Rgroup& group, int width);
// Selects the item named after " = "; the first item when there is none of that name.
void ParseChoiceLine(Rgroup& group, const QString& line);

} // namespace ardulen
