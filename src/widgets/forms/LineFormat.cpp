/*
 * Bridges the group widgets and the line formatting in core: rows and choices are turned into text
 * lines, and lines are parsed back into the widgets.
 */
#include "LineFormat.h"

#include "core/LineFormat.h"
#include "widgets/forms/Editgroup.h"
#include "widgets/forms/Rgroup.h"

namespace ardulen {

QString FormatEditLine(const Editgroup& group, int row, int width) {
    return formatEditLine(group.label(row), group.text(row), group.unit(row), width,
                          group.maxLength());
}

void ParseEditLine(Editgroup& group, int row, const QString& line, const QLocale& locale) {
    const std::optional<EditLineParts> parts = parseEditLine(line, locale);
    // A line that does not parse leaves the row as it was.
    if (!parts)
        return;
    group.setText(row, parts->value);
    group.setLabel(row, parts->label);
}

QString FormatChoiceLine(Rgroup& group, int width) {
    // Formatting selects the first item when none is chosen, so it changes the group.
    if (group.index() < 0)
        group.setIndex(0);
    return formatChoiceLine(group.title(), group.itemText(group.index()), width);
}

void ParseChoiceLine(Rgroup& group, const QString& line) {
    const std::optional<ChoiceLineParts> parts = parseChoiceLine(line);
    for (int i = 0; parts && i < group.count(); ++i)
        if (group.itemText(i) == parts->item) {
            group.setIndex(i);
            return;
        }
    // A line that does not parse, or names no item, falls back to the first item.
    group.setIndex(0);
}

} // namespace ardulen
