/*
 * Tests the input normalizers that swap a typed separator for the one the given locale expects,
 * for decimal numbers, dates and times, and tests the time text formatter.
 */
#include "core/Normalize.h"

#include <gtest/gtest.h>

using namespace ardulen;

TEST(Normalize, DecimalSwapsOnlyTheFirstForeignSeparator) {
    const QLocale point(QLocale::English, QLocale::UnitedStates);
    const QLocale comma(QLocale::German, QLocale::Germany);
    struct Case {
        const QLocale* locale;
        const char* in;
        const char* out;
    } cases[] = {
        {&point, "12,5", "12.5"}, {&point, "1,2,3", "1.2,3"}, {&point, "12.5", "12.5"},
        {&comma, "12.5", "12,5"}, {&comma, "12,5", "12,5"},   {&comma, "1.000.5", "1,000.5"},
        {&point, "", ""},
    };
    // Only the first separator foreign to the locale is swapped: "1,2,3" under a point locale
    // becomes "1.2,3", and "1.000.5" under a comma locale becomes "1,000.5".
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeDecimal(QString::fromLatin1(c.in), *c.locale),
                  QString::fromLatin1(c.out))
            << c.in;
}

TEST(Normalize, DateAndTimeSeparators) {
    const QLocale de(QLocale::German, QLocale::Germany);
    // Slashes and dashes in a date become the locale's dot, and dots and semicolons in a time
    // become colons; a blank is not treated as a separator.
    EXPECT_EQ(NormalizeDate("12/03-2024", de), "12.03.2024");
    EXPECT_EQ(NormalizeTime("12.30;45", de), "12:30:45");
    EXPECT_EQ(NormalizeTime("12 30", de), "12 30"); // blanks stay
}

TEST(Normalize, TimeTextHasNoZoneAndNoMilliseconds) {
    const QLocale de(QLocale::German, QLocale::Germany);
    // The 123 ms are dropped and every field is padded to two digits.
    const QDateTime t(QDate(2024, 3, 12), QTime(7, 5, 9, 123));
    EXPECT_EQ(TimeText(t, de), "07:05:09");
}
