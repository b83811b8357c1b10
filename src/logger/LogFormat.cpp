/*
 * Reads and writes the date, time and number fields of recording rows. runsOf splits a date
 * pattern into letter runs and separator runs. validDateRuns then accepts the pattern only with
 * one day, one month and one year run, parted by separators. isDatePattern, formatLogDate and
 * parseLogDate all pass both checks, so a pattern serves both directions or neither. Parsing reads
 * digit groups split at any non-digit, so the separators in a text need not match the pattern.
 */
#include "LogFormat.h"

#include "core/Normalize.h"

#include <cmath>
#include <vector>

namespace ardulen {

namespace {

// logFormatFor uses this whenever the locale's short pattern does not give a valid date pattern.
const QString DefaultPattern = QStringLiteral("dd.MM.yyyy");

bool isAsciiSeparator(QChar c) {
    const char16_t u = c.unicode();
    return u >= 0x20 && u < 0x7F && !c.isLetterOrNumber() && c != QLatin1Char('\'');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A run of one pattern letter ('d', 'M' or 'y'; 'm' counts as 'M'); 0 for a separator.
struct Run {
    char letter = 0;
    int length = 0;
    QString text; // separator text
};

// Example: "d/M/yy" gives d(1), "/", M(1), "/", y(2), and adjacent separators join into one run,
// such as ", ". Any other letter or non-ASCII character makes the whole pattern none, while an
// empty pattern gives an empty list.
std::optional<std::vector<Run>> runsOf(const QString& pattern) {
    std::vector<Run> runs;
    for (QChar c : pattern) {
        char letter = 0;
        if (c == QLatin1Char('d') || c == QLatin1Char('y'))
            letter = char(c.unicode());
        else if (c == QLatin1Char('M') || c == QLatin1Char('m'))
            letter = 'M';
        else if (!isAsciiSeparator(c))
            return std::nullopt;
        if (!runs.empty() && runs.back().letter == letter) {
            if (letter == 0)
                runs.back().text += c;
            else
                ++runs.back().length;
            continue;
        }
        runs.push_back(Run{letter, 1, letter == 0 ? QString(c) : QString()});
    }
    return runs;
}

// Day, month and year runs in their order, or none when the runs do not make a date.
bool validDateRuns(const std::vector<Run>& runs) {
    // Counting every run means a second day run, as in "d.M.y.d", fails the final check even
    // though each run alone is fine; an empty list fails too.
    int d = 0, m = 0, y = 0;
    char previous = 0;
    for (const Run& r : runs) {
        if (r.letter != 0 && previous != 0)
            return false; // two numbers without a separator
        previous = r.letter;
        if (r.letter == 'd') {
            ++d;
            if (r.length > 2)
                return false;
        } else if (r.letter == 'M') {
            ++m;
            if (r.length > 2)
                return false;
        } else if (r.letter == 'y') {
            ++y;
            if (r.length != 2 && r.length != 4)
                return false;
        }
    }
    return d == 1 && m == 1 && y == 1;
}

// The width is a minimum: padded(7, 2) gives "07", while a value wider than `width` keeps all its
// digits.
QString padded(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// The digit groups of a text, split at every other character; none when a group is longer
// than `maxDigits`.
std::optional<std::vector<QString>> digitGroups(const QString& text, int maxDigits) {
    std::vector<QString> groups;
    QString current;
    for (QChar c : text) {
        if (isDigit(c)) {
            current += c;
            if (current.size() > maxDigits)
                return std::nullopt;
        } else if (!current.isEmpty()) {
            groups.push_back(current);
            current.clear();
        }
    }
    if (!current.isEmpty())
        groups.push_back(current);
    return groups;
}

} // namespace

bool isDatePattern(const QString& pattern) {
    const auto runs = runsOf(pattern);
    return runs && validDateRuns(*runs);
}

LogFormat logFormatFor(const QLocale& locale) {
    LogFormat f;
    QString pattern;
    // Rebuilds the locale's short pattern: separators stay, month runs are cut to two letters,
    // every year run becomes "yyyy" and day runs keep their length, so "M/d/yy" becomes
    // "M/d/yyyy". A pattern that runsOf refuses leaves `pattern` empty, which isDatePattern
    // rejects.
    if (const auto runs = runsOf(locale.dateFormat(QLocale::ShortFormat))) {
        for (const Run& r : *runs) {
            if (r.letter == 0)
                pattern += r.text;
            else if (r.letter == 'M')
                pattern += QString(std::min(r.length, 2), QLatin1Char('M'));
            else if (r.letter == 'y')
                pattern += QStringLiteral("yyyy");
            else
                pattern += QString(r.length, QLatin1Char('d'));
        }
    }
    f.datePattern = isDatePattern(pattern) ? pattern : DefaultPattern;
    const QChar sep = TimeSeparator(locale);
    f.timeSeparator = isAsciiSeparator(sep) && sep != QLatin1Char(' ') ? sep : QLatin1Char(':');
    f.decimalPoint =
        locale.decimalPoint() == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
    return f;
}

// Returns an empty string for an invalid pattern or date. Example: 7 March 2025 with "d.M.yy"
// gives "7.3.25", and with "dd.MM.yyyy" it gives "07.03.2025".
QString formatLogDate(const QDate& date, const QString& pattern) {
    const auto runs = runsOf(pattern);
    if (!runs || !validDateRuns(*runs) || !date.isValid())
        return {};
    QString out;
    for (const Run& r : *runs) {
        if (r.letter == 'd')
            out += padded(date.day(), r.length);
        else if (r.letter == 'M')
            out += padded(date.month(), r.length);
        else if (r.letter == 'y')
            out += r.length == 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
        else
            out += r.text;
    }
    return out;
}

// Example with pattern "dd.MM.yyyy": "7/3/25" gives the groups "7", "3" and "25", and so 7 March
// 2025, since only the digit groups and the pattern's letter order count.
std::optional<QDate> parseLogDate(const QString& text, const QString& pattern) {
    const auto runs = runsOf(pattern);
    if (!runs || !validDateRuns(*runs))
        return std::nullopt;
    const auto groups = digitGroups(text, 4);
    if (!groups || groups->size() != 3)
        return std::nullopt;
    int day = 0, month = 0, year = 0;
    std::size_t g = 0;
    for (const Run& r : *runs) {
        if (r.letter == 0)
            continue;
        const QString& digits = (*groups)[g++];
        const int n = digits.toInt();
        // Years of one or two digits are windowed: 49 gives 2049 and 50 gives 1950. Three or four
        // digits are taken as written, so "0025" is year 25.
        if (r.letter == 'd')
            day = n;
        else if (r.letter == 'M')
            month = n;
        else
            year = digits.size() <= 2 ? (n < 50 ? 2000 + n : 1900 + n) : n;
    }
    if (year < 1 || year > 9999)
        return std::nullopt;
    // QDate refuses impossible days such as 31 February, and a month or day of 0.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Each field is padded to two digits and the milliseconds to three, always after ",", whatever
// `separator` is.
QString formatLogTime(const QTime& time, QChar separator, bool milliseconds) {
    QString out = padded(time.hour(), 2) + separator + padded(time.minute(), 2) + separator +
                  padded(time.second(), 2);
    if (milliseconds)
        out += QLatin1Char(',') + padded(time.msec(), 3);
    return out;
}

// Example: "8:05:09,250" gives 08:05:09.250 with `millis` true, and "8.5" gives 08:05:00.
std::optional<QTime> parseLogTime(const QString& text, bool* millis) {
    const QString t = text.trimmed();
    for (QChar c : t)
        if (!isDigit(c) && !isAsciiSeparator(c))
            return std::nullopt;
    const auto groups = digitGroups(t, 3);
    if (!groups || groups->size() < 2 || groups->size() > 4)
        return std::nullopt;
    // Hours, minutes and seconds take at most two digits; only the fourth group may have three.
    // That group is taken as a count, so ",5" means 5 ms, not 500.
    for (std::size_t i = 0; i < std::min<std::size_t>(groups->size(), 3); ++i)
        if ((*groups)[i].size() > 2)
            return std::nullopt;
    const int h = (*groups)[0].toInt();
    const int m = (*groups)[1].toInt();
    const int s = groups->size() > 2 ? (*groups)[2].toInt() : 0;
    const int ms = groups->size() > 3 ? (*groups)[3].toInt() : 0;
    if (!QTime::isValid(h, m, s, ms))
        return std::nullopt;
    if (millis)
        *millis = groups->size() > 3;
    return QTime(h, m, s, ms);
}

// Infinite and NaN values give an empty string. Example: 3.14159 with "," gives "3,1".
QString formatLogValue(double value, QChar decimalPoint) {
    if (!std::isfinite(value))
        return {};
    QString out = QString::number(value, 'f', 1);
    if (decimalPoint != QLatin1Char('.'))
        out.replace(QLatin1Char('.'), decimalPoint);
    return out;
}

std::optional<double> parseLogValue(const QString& text) {
    QString t = text.trimmed();
    // At most one "," or "." in all, so grouped numbers like "1.234,5" are refused rather than
    // misread.
    if (t.isEmpty() || t.count(QLatin1Char(',')) + t.count(QLatin1Char('.')) > 1)
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    for (QChar c : t)
        if (!isDigit(c) && c != QLatin1Char('.') && c != QLatin1Char('-') &&
            c != QLatin1Char('+') && c != QLatin1Char('e') && c != QLatin1Char('E'))
            return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace ardulen
