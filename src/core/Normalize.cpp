/*
 * Rewrites typed decimal, date and time text to use the locale's separators, and formats a time of
 * day. Each normalizer copies the text and replaces characters in place, so the length never
 * changes.
 */
#include "Normalize.h"

namespace ardulen {

namespace {

// First character of a format that is not a format letter.
QChar separatorIn(const QString& format, QChar fallback) {
    for (QChar c : format)
        if (!c.isLetter() && !c.isSpace())
            return c;
    return fallback;
}

} // namespace

QChar DateSeparator(const QLocale& locale) {
    return separatorIn(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('.'));
}

QChar TimeSeparator(const QLocale& locale) {
    return separatorIn(locale.timeFormat(QLocale::LongFormat), QLatin1Char(':'));
}

QString NormalizeDecimal(const QString& text, const QLocale& locale) {
    const QString sep = locale.decimalPoint();
    QString out = text;
    // Only the first foreign separator changes. With '.' as the decimal point, '1,5' becomes
    // '1.5', but '1,000,5' becomes '1.000,5'. Any other decimal point leaves the text as it is.
    if (sep == QLatin1String(".")) {
        const auto i = out.indexOf(QLatin1Char(','));
        if (i >= 0)
            out[i] = QLatin1Char('.');
    } else if (sep == QLatin1String(",")) {
        const auto i = out.indexOf(QLatin1Char('.'));
        if (i >= 0)
            out[i] = QLatin1Char(',');
    }
    return out;
}

QString NormalizeDate(const QString& text, const QLocale& locale) {
    const QChar sep = DateSeparator(locale);
    QString out = text;
    // With '.' as the separator, '1/2-2024' becomes '1.2.2024'; letters become separators too.
    for (QChar& c : out)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != sep)
            c = sep;
    return out;
}

QString NormalizeTime(const QString& text, const QLocale& locale) {
    const QChar sep = TimeSeparator(locale);
    QString out = text;
    // Blanks are kept, so with ':' as the separator '12h30 00' becomes '12:30 00'.
    for (QChar& c : out)
        if (c != QLatin1Char(' ') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != sep)
            c = sep;
    return out;
}

QString TimeText(const QDateTime& when, const QLocale& locale) {
    // Qt's long format adds the time zone; the service texts never showed one.
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Removes every 't' (the zone field) and then the '.zzz' milliseconds field; trimmed() drops
    // the blank left behind.
    format.remove(QLatin1Char('t'));
    format.remove(QStringLiteral(".zzz"));
    return locale.toString(when.time(), format.trimmed());
}

} // namespace ardulen
