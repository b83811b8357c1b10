#pragma once

#include <QChar>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace ardulen {

// Turns the first foreign decimal separator into the locale's one.
QString NormalizeDecimal(const QString& text, const QLocale& locale = QLocale());
// Every character that is neither a digit nor the date separator becomes the date separator.
QString NormalizeDate(const QString& text, const QLocale& locale = QLocale());
// Every character that is neither blank, digit nor time separator becomes the time separator.
QString NormalizeTime(const QString& text, const QLocale& locale = QLocale());
// Time of day in the locale's long time format, without milliseconds.
QString TimeText(const QDateTime& when, const QLocale& locale = QLocale());

QChar DateSeparator(const QLocale& locale);
QChar TimeSeparator(const QLocale& locale);

} // namespace ardulen
