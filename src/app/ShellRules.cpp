/*
 * Small pure rules for the main window: splash scaling, file names, captions, parameter menu
 * visibility and the clock text.
 */
#include "ShellRules.h"

#include <algorithm>
#include <cmath>

namespace ardulen {

QSize splashPictureSize(QSize picture) {
    if (picture.width() <= 0 || picture.height() <= 0)
        return {0, 0};
    if (picture.width() <= 320 && picture.height() <= 150)
        return picture;
    // 640 x 150 gives f = max(2, 1) = 2 and so 320 x 75; the limiting side comes out exactly at
    // its bound.
    const double f = std::max(picture.width() / 320.0, picture.height() / 150.0);
    return {static_cast<int>(std::lround(picture.width() / f)),
            static_cast<int>(std::lround(picture.height() / f))};
}

QString saveBitmapFileName(const QString& caption, const QString& longTimeText) {
    QString time = longTimeText;
    // "12:34:56" becomes "12_34_56".
    for (QChar& c : time)
        if (!c.isDigit())
            c = QLatin1Char('_');
    // A caption may hold a path separator; it must not lead out of the start directory.
    QString name = caption;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name + QLatin1Char('_') + time + QStringLiteral(".bmp");
}

QString linkCaption(const QString& caption) {
    QString c = caption;
    // Every "&" goes, so a doubled "&&" leaves no ampersand either.
    c.remove(QLatin1Char('&'));
    return c;
}

bool sameFormName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

ParameterMenus parameterMenusOf(bool pwPara, bool hwPara, const QString& logo) {
    const bool qxv = logo == QLatin1String("QXV");
    // A "QXV" logo hides the adjustable entries and the device submenu; the fixed entries follow
    // PWPara alone, and the expert entries follow HWPara alone.
    return {pwPara && !qxv, pwPara, hwPara, pwPara && !qxv};
}

QString withoutTimeZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            // A quote toggles quoting and is kept, so "'t'" stays literal text.
            quoted = !quoted;
            out += c;
            continue;
        }
        if (quoted || c != QLatin1Char('t')) {
            out += c;
            continue;
        }
        // A run such as "tttt" is dropped as one field.
        while (i + 1 < format.size() && format[i + 1] == QLatin1Char('t'))
            ++i;
        // The blank that joined the zone to the time goes with it.
        while (!out.isEmpty() && out.back().isSpace())
            out.chop(1);
        // A zone at the very start also drops the blanks after it, so "t HH:mm" gives "HH:mm";
        // "HH:mm:ss t" loses the blank before the zone and gives "HH:mm:ss".
        while (i + 1 < format.size() && format[i + 1].isSpace() && out.isEmpty())
            ++i;
    }
    return out.trimmed();
}

QString clockText(const QTime& time, const QLocale& locale) {
    return locale.toString(time, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace ardulen
