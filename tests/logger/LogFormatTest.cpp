// The spelling of dates, times and values in recording files.
#include "logger/LogFormat.h"

#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// logFormatFor always yields a numeric month and a four-digit year in the expected patterns, even
// for locales whose own short format differs. The time and decimal separators follow the locale:
// fi_FI gets '.' between time fields and ',' before decimals.
TEST(LogFormat, LocalePatternsHaveNumericMonthAndFourDigitYear) {
    struct Case {
        const char* locale;
        const char* pattern;
        char time;
        char decimal;
    };
    const Case cases[] = {
        {"de_DE", "dd.MM.yyyy", ':', ','}, // Qt says dd.MM.yy
        {"en_US", "M/d/yyyy", ':', '.'},
        {"en_GB", "dd/MM/yyyy", ':', '.'},
        {"fi_FI", "d.M.yyyy", '.', ','},
        {"C", "d MM yyyy", ':', '.'},      // month name becomes its number
        {"bg_BG", "dd.MM.yyyy", ':', ','}, // quoted text: our default
        {"ar_EG", "dd.MM.yyyy", ':', '.'}, // separators Windows-1252 cannot hold
        {"ko_KR", "yyyy. M. d.", ':', '.'},
    };
    // The locale name goes with each failed expectation, so the broken case is named in the
    // output.
    for (const Case& c : cases) {
        const LogFormat f = logFormatFor(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(f.datePattern, QString::fromLatin1(c.pattern)) << c.locale;
        EXPECT_EQ(f.timeSeparator, QLatin1Char(c.time)) << c.locale;
        EXPECT_EQ(f.decimalPoint, QLatin1Char(c.decimal)) << c.locale;
    }
}

// isDatePattern wants one day, one month and one year field, in any order and separated by
// non-letters; lower-case m counts as month. It refuses a missing field, a text month MMM, fields
// run together, a three-letter year, a repeated field, an extra time field, and quoted or plain
// text.
TEST(LogFormat, DatePatternsOfLineTwo) {
    for (const char* good : {"dd.MM.yyyy", "dd.mm.yyyy", "M/d/yy", "yyyy-MM-dd", "yyyy. M. d."})
        EXPECT_TRUE(isDatePattern(QString::fromLatin1(good))) << good;
    for (const char* bad : {"", "dd.MM", "dd.MMM.yyyy", "ddMMyyyy", "dd.MM.yyy", "hh:mm:ss",
                            "dd.MM.yyyy hh", "dd.dd.yyyy", "'d'.MM.yyyy", "Datum"})
        EXPECT_FALSE(isDatePattern(QString::fromLatin1(bad))) << bad;
}

// parseLogDate takes the order of the fields from the pattern, but not their separators or widths.
// A two-digit year 00 to 49 lands in the 2000s and 50 to 99 in the 1900s, whatever the pattern's
// year width. An impossible day, a missing or extra field, a five-digit year or year zero gives no
// value.
TEST(LogFormat, DatesReadInThePatternsOrder) {
    struct Case {
        const char* text;
        const char* pattern;
        QDate date; // invalid: refused
    };
    const Case cases[] = {
        {"01.02.2025", "dd.MM.yyyy", QDate(2025, 2, 1)},
        {"2/1/2025", "M/d/yyyy", QDate(2025, 2, 1)},
        {"2025-02-01", "yyyy-MM-dd", QDate(2025, 2, 1)},
        {"01.02.25", "dd.MM.yy", QDate(2025, 2, 1)}, // not 1925
        {"31.12.49", "dd.MM.yy", QDate(2049, 12, 31)},
        {"01.01.50", "dd.MM.yy", QDate(1950, 1, 1)},
        {"01.01.25", "dd.MM.yyyy", QDate(2025, 1, 1)}, // a short year under a long pattern
        {"30.12.1899", "dd.MM.yyyy", QDate(1899, 12, 30)},
        {"01/02/2025", "dd.MM.yyyy", QDate(2025, 2, 1)}, // any separator, as before
        {"31.02.2025", "dd.MM.yyyy", QDate()},
        {"01.02", "dd.MM.yyyy", QDate()},
        {"01.02.2025.7", "dd.MM.yyyy", QDate()},
        {"01.02.20255", "dd.MM.yyyy", QDate()},
        {"01.02.0000", "dd.MM.yyyy", QDate()},
        {"", "dd.MM.yyyy", QDate()},
    };
    // value_or(QDate()) lets a refused case compare equal to the invalid QDate in the table.
    for (const Case& c : cases) {
        const auto d = parseLogDate(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern));
        EXPECT_EQ(d.value_or(QDate()), c.date) << c.text << " as " << c.pattern;
    }
    // formatLogDate keeps the pattern's widths: d and M drop leading zeros, and yyyy pads year 812
    // to 0812.
    EXPECT_EQ(formatLogDate(QDate(2025, 2, 1), QStringLiteral("d.M.yyyy")), "1.2.2025");
    EXPECT_EQ(formatLogDate(QDate(812, 2, 1), QStringLiteral("dd.MM.yyyy")), "01.02.0812");
}

// parseLogTime takes hours and minutes, optional seconds and one to three fraction digits, with
// ':' or '.' between fields, and trims outer spaces. The fraction is a count of milliseconds, not
// a decimal, so ',5' is 5 ms and ',050' is 50 ms. Four fraction digits, out-of-range fields,
// AM/PM, three-digit hours or a lone hour are refused.
TEST(LogFormat, TimesWithAndWithoutMilliseconds) {
    struct Case {
        const char* text;
        QTime time; // invalid: refused
        bool millis;
    };
    const Case cases[] = {
        {"10:15:02,500", QTime(10, 15, 2, 500), true},
        {"10:15:02,5", QTime(10, 15, 2, 5), true}, // the digits after the seconds
        {"10:15:02.050", QTime(10, 15, 2, 50), true},
        {"10.15.02", QTime(10, 15, 2), false},
        {"9:05", QTime(9, 5), false},
        {" 23:59:59,999 ", QTime(23, 59, 59, 999), true},
        {"10:15:02,5000", QTime(), false},
        {"24:00:00", QTime(), false},
        {"10:61:00", QTime(), false},
        {"10:15:02 PM", QTime(), false},
        {"100:15:02", QTime(), false},
        {"10", QTime(), false},
        {"", QTime(), false},
    };
    for (const Case& c : cases) {
        bool millis = false;
        const auto t = parseLogTime(QString::fromLatin1(c.text), &millis);
        EXPECT_EQ(t.value_or(QTime()), c.time) << c.text;
        // The millis flag is only checked for accepted times; for refused ones it carries nothing.
        if (t) {
            EXPECT_EQ(millis, c.millis) << c.text;
        }
    }
    // formatLogTime pads each field to two digits and writes the milliseconds as three digits
    // after a comma, whatever separator is passed for the fields.
    EXPECT_EQ(formatLogTime(QTime(7, 5, 3, 40), QLatin1Char(':'), true), "07:05:03,040");
    EXPECT_EQ(formatLogTime(QTime(7, 5, 3, 40), QLatin1Char('.'), false), "07.05.03");
}

// formatLogValue always writes one decimal: 17.25 comes out as '17,3' and -3 as '-3.0'.
TEST(LogFormat, Values) {
    EXPECT_EQ(formatLogValue(17.25, QLatin1Char(',')), "17,3");
    EXPECT_EQ(formatLogValue(-3, QLatin1Char('.')), "-3.0");
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // parseLogValue accepts ',' or '.' as the decimal point, an exponent and surrounding spaces.
    // It refuses thousands separators, several commas, inf, nan, hex, trailing letters and values
    // too large for a double.
    const Case cases[] = {{"17,3", 17.3},  {"17.3", 17.3}, {" -2 ", -2.0}, {"1e3", 1000.0},
                          {"1,234.5", {}}, {"1,2,3", {}},  {"inf", {}},    {"nan", {}},
                          {"0x10", {}},    {"", {}},       {"12a", {}},    {"1e999", {}}};
    for (const Case& c : cases)
        EXPECT_EQ(parseLogValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

} // namespace
