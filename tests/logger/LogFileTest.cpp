// Protocol files and DL.tmp as bytes: what a recording writes, what a file reads into, and
// that a read file saves back unchanged.
#include "logger/LogFile.h"
#include "core/Cp1252.h"
#include "logger/RecordingRows.h"

#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// Day-first date pattern, colon between time parts and comma as decimal separator, matching the
// rows of Saved.
const LogFormat German{QStringLiteral("dd.MM.yyyy"), QLatin1Char(':'), QLatin1Char(',')};

// Joins the lines with CRLF, adds one more CRLF at the end, and encodes the result as
// Windows-1252.
QByteArray fileOf(const QStringList& lines) {
    return toCp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Gives the wall time in milliseconds for a clock time on the date used by the sample rows, unless
// another date is given.
WallMs at(int h, int m, int s, int ms = 0, QDate date = QDate(2025, 2, 1)) {
    return wallMsOf(date, QTime(h, m, s, ms));
}

// One digital and one analogue signal, as a saved file has them.
const QStringList Saved = {
    QStringLiteral("Datenaufzeichnung 01.02.2025 10:15:00"),
    QStringLiteral("dd.MM.yyyy"),
    QStringLiteral("\t\t.Brenner\tTemperatur\t"),
    QStringLiteral("01.02.2025  \t10:15:02,500\t1\t17,3\t"),
    QStringLiteral("01.02.2025  \t10:15:03,700\t0\t-4,0\t"),
    QStringLiteral("02.02.2025  \t00:00:00,000\t1\t0,0\t"),
};

// Fails the test with the reason when the file is refused, then returns an empty result so the
// caller can continue.
LogReadResult read(const QByteArray& bytes, const LogFormat& ours = German) {
    LogWarning error;
    auto r = readLogFile(bytes, ours, &error);
    EXPECT_TRUE(r) << error.why.toStdString();
    return r ? *r : LogReadResult{};
}

// relative writes times counted from the first row, and millis adds the ',mmm' part. An error
// fails the test and yields empty bytes.
QByteArray write(const Recording& r, bool relative = false, bool millis = true) {
    QString error;
    const auto bytes = writeLogFile(r, LogWriteOptions{German, relative, millis}, &error);
    EXPECT_TRUE(bytes) << error.toStdString();
    return bytes.value_or(QByteArray());
}

TEST(LogFile, ReadsTitleSignalsAndRows) {
    const LogReadResult r = read(fileOf(Saved));
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_EQ(r.datePattern, "dd.MM.yyyy");
    EXPECT_TRUE(r.milliseconds);
    const Recording& rec = r.recording;
    EXPECT_EQ(rec.title, "Datenaufzeichnung 01.02.2025 10:15:00");
    EXPECT_EQ(rec.start, at(10, 15, 2, 500));
    EXPECT_TRUE(rec.hasRightAxis());
    const auto signalLines = rec.signalLines();
    ASSERT_EQ(signalLines.size(), 2u);
    const RecordingLine& digital = rec.lines[signalLines[0]];
    const RecordingLine& analogue = rec.lines[signalLines[1]];
    EXPECT_EQ(digital.role, LineRole::Digital);
    EXPECT_EQ(digital.title, ".Brenner");
    // Digital lines sit at negative levels. The first is at -2, so a 1 in the file becomes -1
    // (level+1) and a 0 becomes -2 (the level).
    EXPECT_EQ(digital.level, -2);
    // Each digital signal gets an empty zero line titled "ZL " plus its own title.
    ASSERT_NE(rec.zeroLineOf(digital), nullptr);
    EXPECT_EQ(rec.zeroLineOf(digital)->title, "ZL .Brenner");
    EXPECT_TRUE(rec.zeroLineOf(digital)->points.empty());
    const std::vector<RecordingPoint> levels = {
        {at(10, 15, 2, 500), -1}, {at(10, 15, 3, 700), -2}, {at(0, 0, 0, 0, {2025, 2, 2}), -1}};
    EXPECT_EQ(digital.points, levels);
    EXPECT_EQ(analogue.role, LineRole::Analogue);
    ASSERT_EQ(analogue.points.size(), 3u);
    EXPECT_DOUBLE_EQ(analogue.points[1].value, -4.0);
    // The time base holds one point per row, including the row after midnight.
    EXPECT_EQ(rec.timeBase()->points.size(), 3u);
    EXPECT_EQ(rec.lastTime(), at(0, 0, 0, 0, {2025, 2, 2}));
}

TEST(LogFile, ReadFileSavesBackByteForByte) {
    const QByteArray bytes = fileOf(Saved);
    // Reading and writing again with default options reproduces Saved exactly, including the CRLFs
    // and the date padding.
    EXPECT_EQ(write(read(bytes).recording), bytes);

    // Without milliseconds, and times already relative (dated 30.12.1899) stay as they are.
    const QByteArray relative = fileOf(
        {QStringLiteral("Datenaufzeichnung"), QStringLiteral("dd.MM.yyyy"),
         QStringLiteral("\t\tTemperatur\t"), QStringLiteral("30.12.1899  \t00:00:00\t20,0\t"),
         QStringLiteral("30.12.1899  \t23:59:59\t21,5\t"),
         QStringLiteral("31.12.1899  \t00:00:09\t22,0\t")});
    const LogReadResult r = read(relative);
    // No row has a ',mmm' part, so the file counts as without milliseconds, and writing with
    // millis off restores it.
    EXPECT_FALSE(r.milliseconds);
    EXPECT_EQ(write(r.recording, false, false), relative);
}

TEST(LogFile, RelativeTimeCountsFromTheFirstRowDatedAsOlderFiles) {
    // Relative writing subtracts the first row's time. The third row, one day later at
    // 00:00:00,000, therefore shows 24 h minus 10:15:02,500, which is 13:44:57,500.
    const QByteArray bytes = write(read(fileOf(Saved)).recording, true);
    const QStringList lines = fromCp1252(bytes).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[3], "30.12.1899  \t00:00:00,000\t1\t17,3\t");
    EXPECT_EQ(lines[4], "30.12.1899  \t00:00:01,200\t0\t-4,0\t");
    EXPECT_EQ(lines[5], "30.12.1899  \t13:44:57,500\t1\t0,0\t");

    // A span that would reach before the year 1 is refused instead of written garbled.
    Recording far = makeRecording(QStringLiteral("x"), 0, false);
    // Points this far apart cannot be written as relative times, but writing the same points as
    // absolute times succeeds.
    far.timeBase()->points = {{at(0, 0, 0, 0, {9999, 1, 1}), 0}, {at(0, 0, 0, 0, {1, 1, 1}), 0}};
    QString error;
    EXPECT_FALSE(writeLogFile(far, LogWriteOptions{German, true, true}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(writeLogFile(far, LogWriteOptions{German, false, true}));
}

TEST(LogFile, TmpFileWithEmptyLineTwoReadsWithOurPattern) {
    QStringList tmp = Saved;
    tmp[1].clear();
    const LogReadResult r = read(fileOf(tmp));
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_EQ(r.datePattern, German.datePattern);
    EXPECT_EQ(write(r.recording), fileOf(Saved)); // saved, line 2 names the pattern

    // A file's own pattern rules its rows; the save writes ours.
    const QByteArray american =
        fileOf({QStringLiteral("t"), QStringLiteral("M/d/yy"), QStringLiteral("\t\tA\t"),
                QStringLiteral("2/1/25  \t10:15:02\t1.5\t")});
    // The file's M/d/yy pattern parses its row, and the save rewrites that row in our form with a
    // decimal comma.
    const LogReadResult us = read(american);
    EXPECT_EQ(us.recording.start, at(10, 15, 2));
    EXPECT_EQ(fromCp1252(write(us.recording, false, false)).split(QStringLiteral("\r\n"))[3],
              "01.02.2025  \t10:15:02\t1,5\t");

    // Line 2 that is no date pattern is not used.
    QStringList odd = Saved;
    odd[1] = QStringLiteral("hh:mm");
    const LogReadResult o = read(fileOf(odd));
    EXPECT_EQ(o.datePattern, German.datePattern);
    ASSERT_EQ(o.warnings.size(), 1u);
    EXPECT_EQ(o.warnings[0].line, 2);
    EXPECT_EQ(o.recording.timeBase()->points.size(), 3u);
}

TEST(LogFile, FirstColumnDigitalStillGivesOneRowPerTimeStamp) {
    const QByteArray bytes =
        fileOf({QStringLiteral("t"), QStringLiteral("dd.MM.yyyy"), QStringLiteral("\t\t.A\t.B\t"),
                QStringLiteral("01.02.2025  \t10:00:00\t0\t1\t"),
                QStringLiteral("01.02.2025  \t10:00:01\t1\t1\t"),
                QStringLiteral("01.02.2025  \t10:00:02\t0\t0\t")});
    const LogReadResult r = read(bytes);
    // Rows are counted by the time base, not by changes in the first column, so three rows with
    // repeated digital values still give three points.
    EXPECT_EQ(r.recording.timeBase()->points.size(), 3u);
    const auto s = r.recording.signalLines();
    EXPECT_EQ(r.recording.lines[s[0]].level, -2);
    // The second digital signal sits two levels below the first, at -4, so its value 1 becomes -3.
    EXPECT_EQ(r.recording.lines[s[1]].level, -4);
    EXPECT_EQ(r.recording.lines[s[1]].points.front().value, -3);
    EXPECT_EQ(write(r.recording, false, false), bytes);
}

// Rows follow the time base: every point gives a row (the last one too), and each signal
// shows its newest point at or before the row's time, never one measured after it.
TEST(LogFile, SaveWritesEachSignalsNewestPointAtOrBeforeEveryRow) {
    Recording rec = makeRecording(QStringLiteral("r"), at(10, 0, 0), true);
    // T is measured half a second after each row time, so the 10:00:00 row has no T yet and each
    // later row shows the previous T. B is on before the first row and off from 10:00:01.
    rec.timeBase()->points = {{at(10, 0, 0), 0}, {at(10, 0, 1), 0}, {at(10, 0, 2), 0}};
    const std::size_t temp = addSignal(rec, LineRole::Analogue, QStringLiteral("T"));
    rec.lines[temp].points = {
        {at(10, 0, 0, 500), 1.0}, {at(10, 0, 1, 500), 2.0}, {at(10, 0, 2, 500), 3.0}};
    const std::size_t burner = addSignal(rec, LineRole::Digital, QStringLiteral(".B"), -2);
    rec.lines[burner].points = {{at(9, 59, 59), -1}, {at(10, 0, 1), -2}};
    const QStringList lines = fromCp1252(write(rec, false, false)).split(QStringLiteral("\r\n"));
    // Splitting after the final CRLF leaves one empty last element.
    ASSERT_EQ(lines.size(), 7); // three header lines, three rows, the end
    EXPECT_EQ(lines[3], "01.02.2025  \t10:00:00\t\t1\t");
    EXPECT_EQ(lines[4], "01.02.2025  \t10:00:01\t1,0\t0\t");
    EXPECT_EQ(lines[5], "01.02.2025  \t10:00:02\t2,0\t0\t");
}

TEST(LogFile, PointsAtTheSameMillisecondAreSharedOutOnePerRow) {
    const QByteArray bytes =
        fileOf({QStringLiteral("t"), QStringLiteral("dd.MM.yyyy"), QStringLiteral("\t\tA\t"),
                QStringLiteral("01.02.2025  \t10:00:00\t1,0\t"),
                QStringLiteral("01.02.2025  \t10:00:00\t2,0\t"),
                QStringLiteral("01.02.2025  \t10:00:01\t3,0\t"),
                QStringLiteral("01.02.2025  \t09:00:00\t4,0\t")}); // the clock went back
    // Rows sharing a millisecond, and a row whose time goes backwards, stay separate rows in file
    // order, so the round trip is exact.
    EXPECT_EQ(write(read(bytes).recording, false, false), bytes);
}

// Signal columns are the analogue and digital lines in their order, whatever else the
// recording holds and wherever it stands.
TEST(LogFile, ColumnsFollowTheLinesRolesNotTheirPositions) {
    auto build = [](bool rightAxis, bool baseLast) {
        Recording rec = makeRecording(QStringLiteral("r"), 0, rightAxis);
        // The time base is taken out and put back first or last, so its position changes while the
        // columns must stay A then .D.
        RecordingLine base = rec.lines.front();
        base.points = {{at(10, 0, 0), 0}};
        rec.lines.erase(rec.lines.begin());
        const std::size_t a = addSignal(rec, LineRole::Analogue, QStringLiteral("A"));
        rec.lines[a].points = {{at(10, 0, 0), 5}};
        const std::size_t d = addSignal(rec, LineRole::Digital, QStringLiteral(".D"), -2);
        rec.lines[d].points = {{at(10, 0, 0), -1}};
        rec.lines.insert(baseLast ? rec.lines.end() : rec.lines.begin(), base);
        return rec;
    };
    const QByteArray expected =
        fileOf({QStringLiteral("r"), QStringLiteral("dd.MM.yyyy"), QStringLiteral("\t\tA\t.D\t"),
                QStringLiteral("01.02.2025  \t10:00:00\t5,0\t1\t")});
    // All four combinations of right axis and time-base position must give the same bytes.
    for (bool rightAxis : {false, true})
        for (bool baseLast : {false, true})
            EXPECT_EQ(write(build(rightAxis, baseLast), false, false), expected)
                << rightAxis << baseLast;
}

// Damaged rows cost only themselves, and every remark names its line.
TEST(LogFile, DamagedRowsAreSkippedWithTheirLineNumber) {
    const QByteArray bytes = fileOf({
        QStringLiteral("t"), QStringLiteral("dd.MM.yyyy"), QStringLiteral("\t\tA\t.D\t"),
        QStringLiteral("01.02.2025  \t10:00:00,250\t1,0\t1\t"),   // 4 fine
        QStringLiteral("01.02.2025  \t1O:00:01\t2,0\t0\t"),       // 5 letter O in the time
        QStringLiteral("31.02.2025  \t10:00:02\t2,0\t0\t"),       // 6 no such day
        QStringLiteral("01.02.2025\t10:00:03\t2,0\t0\t"),         // 7 no time stamp
        QStringLiteral("01.02.2025  \t10:00:04\t3,0\t1\t7\t8\t"), // 8 two values too many
        QStringLiteral("01.02.2025  \t10:00:05\tx\t1\t"),         // 9 not a number
        QStringLiteral(""),                                       // 10 blank: quietly skipped
        QStringLiteral("01.02.2025  \t10:00:06\t\t0\t"),          // 11 no point of A
        QStringLiteral("01.02.2025  \t10:00:07,5\t4,0\t0"),       // 12 5 ms, no last tab
        QStringLiteral("\xff\x01 garbage"),                       // 13
    });
    const LogReadResult r = read(bytes);
    std::vector<int> lines;
    for (const LogWarning& w : r.warnings)
        lines.push_back(w.line);
    EXPECT_EQ(lines, (std::vector<int>{5, 6, 7, 8, 9, 13}));
    // A warning renders as the file name, the line number and the reason.
    EXPECT_EQ(r.warnings[3].text(QStringLiteral("a.LOG")),
              "a.LOG:8: 2 values beyond the 2 titles ignored");

    const Recording& rec = r.recording;
    std::vector<WallMs> times;
    for (const RecordingPoint& p : rec.timeBase()->points)
        times.push_back(p.time);
    EXPECT_EQ(times, (std::vector<WallMs>{at(10, 0, 0, 250), at(10, 0, 4), at(10, 0, 5),
                                          at(10, 0, 6), at(10, 0, 7, 5)}));
    const auto s = rec.signalLines();
    const std::vector<RecordingPoint> a = {
        {at(10, 0, 0, 250), 1}, {at(10, 0, 4), 3}, {at(10, 0, 7, 5), 4}};
    EXPECT_EQ(rec.lines[s[0]].points, a);
    EXPECT_EQ(rec.lines[s[1]].points.size(), 4u); // line 9 lost its value after "x"
}

TEST(LogFile, RefusesOnlyAFileWithoutTitleLines) {
    LogWarning error;
    // Two lines leave no title line of signals, so the file is refused with a reason.
    EXPECT_FALSE(readLogFile(QByteArray("title\r\ndd.MM.yyyy\r\n"), German, &error));
    EXPECT_FALSE(error.why.isEmpty());
    // LF alone ends lines too; no signals and no rows is still a recording.
    const auto r = readLogFile(QByteArray("t\n\n\t\t\n"), German);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->recording.signalLines().empty());
}

TEST(LogFile, PictureNameReplacesTheLastExtension) {
    // Only an extension after the last dot of the file name, not of a directory, is replaced by
    // .svg. A name that is only a dot part, like .LOG, keeps it and gains .svg.
    const std::pair<const char*, const char*> cases[] = {
        {"/data/Brenner.LOG", "/data/Brenner.svg"},
        {"/data/Brenner.log1", "/data/Brenner.svg"}, // not its last four characters
        {"/data/v1.2/Brenner", "/data/v1.2/Brenner.svg"},
        {"Brenner.2025.LOG", "Brenner.2025.svg"},
        {"/data/.LOG", "/data/.LOG.svg"},
    };
    for (const auto& [log, svg] : cases)
        EXPECT_EQ(pictureNameFor(QString::fromLatin1(log)), QString::fromLatin1(svg)) << log;
}

} // namespace
