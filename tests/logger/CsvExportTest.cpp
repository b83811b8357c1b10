// The CSV export: UTF-8, ISO 8601, a decimal point, empty cells before a signal's first point.
#include "logger/CsvExport.h"

#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// Wall time on one fixed day, so the expected rows carry a known date.
WallMs at(int h, int m, int s, int ms = 0) {
    return wallMsOf(QDate(2025, 2, 1), QTime(h, m, s, ms));
}

// No temperature point precedes the first row, so its cell is empty; the point at 1.000 fills the
// 1.250 row. The quoted name tests CSV quoting. The digital values -3 and -4, with -4 given to
// addSignal, are written as 1 and 0.
Recording sample() {
    Recording rec = makeRecording(QStringLiteral("r"), at(10, 0, 0), true);
    rec.timeBase()->points = {{at(10, 0, 0), 0}, {at(10, 0, 1, 250), 0}};
    const std::size_t t =
        addSignal(rec, LineRole::Analogue, QStringLiteral("Temperatur [°C], Kessel"));
    rec.lines[t].points = {{at(10, 0, 1), 17.25}};
    const std::size_t b = addSignal(rec, LineRole::Digital, QStringLiteral(".Brenner \"B\""), -4);
    rec.lines[b].points = {{at(10, 0, 0), -3}, {at(10, 0, 1), -4}};
    return rec;
}

TEST(CsvExport, IsoTimesPointDecimalsAndEmptyCells) {
    EXPECT_EQ(writeCsv(sample()),
              QStringLiteral("time,\"Temperatur [°C], Kessel\",\".Brenner \"\"B\"\"\"\r\n"
                             "2025-02-01T10:00:00.000,,1\r\n"
                             "2025-02-01T10:00:01.250,17.25,0\r\n")
                  .toUtf8());
    // With true, the third line starts with seconds since the first row; splitting on '\n' leaves
    // the '\r'.
    EXPECT_EQ(writeCsv(sample(), true).split('\n')[2], "1.250,17.25,0\r");
}

} // namespace
