#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace ardulen {

// The "label = value unit" lines parameter pages are saved as and loaded from, as plain
// string rules; the form widgets and the file codecs both use them.

// The label padded with blanks until it is longer than `width` (a longer label keeps its
// length).
QString padLineLabel(const QString& label, int width);

// Padded label, " = ", the value padded to `maxLength`, a blank and the unit.
QString formatEditLine(const QString& label, const QString& value, const QString& unit, int width,
                       int maxLength);

struct EditLineParts {
    QString label; // without the two blanks before " = "
    QString value; // up to the first blank, with the locale's decimal separator
    bool operator==(const EditLineParts&) const = default;
};
// None when the line has no " = ".
std::optional<EditLineParts> parseEditLine(const QString& line, const QLocale& locale = QLocale());

// Caption without one leading blank, padded as above, " = " and the item text.
QString formatChoiceLine(const QString& caption, const QString& item, int width);

struct ChoiceLineParts {
    QString label; // the text before " = "
    QString item;  // the text after it, to the end of the line
    bool operator==(const ChoiceLineParts&) const = default;
};
// None when the line has no " = ".
std::optional<ChoiceLineParts> parseChoiceLine(const QString& line);

} // namespace ardulen
