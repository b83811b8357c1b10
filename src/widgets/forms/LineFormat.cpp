#include "LineFormat.h"

#include "core/Normalize.h"
#include "widgets/forms/Editgroup.h"
#include "widgets/forms/Rgroup.h"

namespace ardulen {

namespace {

const QString Separator = QStringLiteral(" = ");

QString padLabel(const QString& label, int width) {
    return label.leftJustified(std::max<qsizetype>(label.size(), width + 1), QLatin1Char(' '));
}

} // namespace

QString FormatEditLine(const Editgroup& group, int row, int width) {
    return padLabel(group.label(row), width) + Separator +
           group.text(row).leftJustified(group.maxLength(), QLatin1Char(' ')) + QLatin1Char(' ') +
           group.unit(row);
}

void ParseEditLine(Editgroup& group, int row, const QString& line, const QLocale& locale) {
    const qsizetype at = line.indexOf(Separator);
    if (at < 0)
        return;
    // Writers pad the label; the two blanks before " = " are not part of it. A label written
    // without padding keeps all of its characters.
    QString label = line.left(at);
    for (int i = 0; i < 2 && label.endsWith(QLatin1Char(' ')); ++i)
        label.chop(1);
    QString value = line.mid(at + Separator.size());
    const qsizetype blank = value.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        value.truncate(blank);
    group.setText(row, NormalizeDecimal(value, locale));
    group.setLabel(row, label);
}

QString FormatChoiceLine(Rgroup& group, int width) {
    QString caption = group.title();
    if (caption.startsWith(QLatin1Char(' ')))
        caption.remove(0, 1);
    if (group.index() < 0)
        group.setIndex(0);
    return padLabel(caption, width) + Separator + group.itemText(group.index());
}

void ParseChoiceLine(Rgroup& group, const QString& line) {
    const qsizetype at = line.indexOf(Separator);
    const QString item = at >= 0 ? line.mid(at + Separator.size()) : QString();
    for (int i = 0; i < group.count(); ++i)
        if (at >= 0 && group.itemText(i) == item) {
            group.setIndex(i);
            return;
        }
    group.setIndex(0);
}

} // namespace ardulen
