#pragma once

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <optional>

namespace ardulen {

// How the rows of a recording file spell dates, times and values. Dates follow the locale's
// short pattern, but always with a numeric month and a four-digit year: a two-digit year
// would read 2025 back as 1925.
struct LogFormat {
    QString datePattern = QStringLiteral("dd.MM.yyyy"); // runs of d, M and y between separators
    QChar timeSeparator = QLatin1Char(':');
    QChar decimalPoint = QLatin1Char(',');
    friend bool operator==(const LogFormat&, const LogFormat&) = default;
};

LogFormat logFormatFor(const QLocale& locale);

// A date pattern a file may name in its line 2: one run each of d (1-2), M or m (1-2) and
// y (2 or 4), with printable ASCII separators between them.
bool isDatePattern(const QString& pattern);

QString formatLogDate(const QDate& date, const QString& pattern);
// Digit groups in the pattern's order of day, month and year; a year of one or two digits
// lies in 1950..2049. Years 1..9999 only.
std::optional<QDate> parseLogDate(const QString& text, const QString& pattern);

// 24-hour "hh:mm:ss", with ",zzz" when `milliseconds`.
QString formatLogTime(const QTime& time, QChar separator, bool milliseconds);
// "h:m[:s[,z]]" with any punctuation between the numbers; the digits after the seconds
// (at most three) are milliseconds. `millis` (when given) says whether they were there.
std::optional<QTime> parseLogTime(const QString& text, bool* millis = nullptr);

// Fixed point with one decimal.
QString formatLogValue(double value, QChar decimalPoint);
// A finite number with "," or "." as decimal separator, blanks around allowed.
std::optional<double> parseLogValue(const QString& text);

} // namespace ardulen
