// DL.tmp while recording: its header and rows, one append per flush, the previous recording
// kept as DL.bak, and a failed write reported once and tried again.
#include "logger/TmpFile.h"
#include "core/Cp1252.h"
#include "logger/LogFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

const LogFormat German{QStringLiteral("dd.MM.yyyy"), QLatin1Char(':'), QLatin1Char(',')};

WallMs at(int h, int m, int s, int ms = 0) {
    return wallMsOf(QDate(2025, 2, 1), QTime(h, m, s, ms));
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

Recording running() {
    Recording rec =
        makeRecording(QStringLiteral("Datenaufzeichnung 01.02.2025 10:15:00"), at(10, 15, 0), true);
    addSignal(rec, LineRole::Digital, QStringLiteral(".Brenner"), -2);
    addSignal(rec, LineRole::Analogue, QStringLiteral("Temperatur"));
    return rec;
}

TEST(TmpFile, HeaderAndRowsOfTheNewestPass) {
    Recording rec = running();
    EXPECT_EQ(tmpFileHeader(rec),
              "Datenaufzeichnung 01.02.2025 10:15:00\r\n\r\n\t\t.Brenner\tTemperatur\t\r\n");
    EXPECT_FALSE(tmpFileRow(rec, German));

    const auto s = rec.signalLines();
    rec.timeBase()->points.push_back({at(10, 15, 2, 500), 0});
    rec.lines[s[0]].points.push_back({at(10, 15, 2, 400), -1});
    // A signal without a point yet leaves its field empty instead of losing the row.
    EXPECT_EQ(tmpFileRow(rec, German), "01.02.2025  \t10:15:02,500\t1\t\t");
    rec.lines[s[1]].points.push_back({at(10, 15, 2, 450), 17.25});
    rec.lines[s[1]].points.push_back({at(10, 15, 2, 600), 99}); // the next pass has begun
    EXPECT_EQ(tmpFileRow(rec, German), "01.02.2025  \t10:15:02,500\t1\t17,3\t");
}

class TmpFileWriting : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name = QStringLiteral("DL.tmp")) const {
        return dir.filePath(name);
    }
    QTemporaryDir dir;
};

TEST_F(TmpFileWriting, AppendsOneBlockPerFlushAndReadsBackAsARecording) {
    TmpFileWriter w(path());
    const QByteArray header = tmpFileHeader(running());
    ASSERT_TRUE(w.start(header));
    EXPECT_EQ(contents(path()), header);
    w.setFlushCount(2);
    w.append(QStringLiteral("01.02.2025  \t10:15:02,500\t1\t17,3\t"));
    EXPECT_EQ(w.pending(), 1);
    EXPECT_EQ(contents(path()), header); // nothing written before the block is full
    w.append(QStringLiteral("01.02.2025  \t10:15:03,500\t0\t17,4\t"));
    EXPECT_EQ(w.pending(), 0);
    w.append(QStringLiteral("01.02.2025  \t10:15:04,500\t0\t17,5\t"));
    EXPECT_TRUE(w.flush()); // at stop
    const auto r = readLogFile(contents(path()), German);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->warnings.empty());
    EXPECT_EQ(r->recording.timeBase()->points.size(), 3u);
    EXPECT_FALSE(w.takeError());
}

TEST_F(TmpFileWriting, KeepsTheLastRecordingWithRowsAsBak) {
    const QByteArray old = "old\r\n\r\n\t\tA\t\r\n01.02.2025  \t10:00:00,000\t1,0\t\r\n";
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(old);
    f.close();
    TmpFileWriter w(path());
    EXPECT_EQ(w.backupPath(), path(QStringLiteral("DL.bak")));
    ASSERT_TRUE(w.start("new\r\n\r\n\t\t\r\n"));
    EXPECT_EQ(contents(path(QStringLiteral("DL.bak"))), old);
    EXPECT_EQ(contents(path()), "new\r\n\r\n\t\t\r\n");

    // A file of only its header is not worth keeping: the older DL.bak stays.
    ASSERT_TRUE(w.start("newer\r\n\r\n\t\t\r\n"));
    EXPECT_EQ(contents(path(QStringLiteral("DL.bak"))), old);
    EXPECT_EQ(contents(path()), "newer\r\n\r\n\t\t\r\n");
}

TEST_F(TmpFileWriting, FailedWriteIsReportedOnceAndTriedAgain) {
    TmpFileWriter w(path());
    ASSERT_TRUE(w.start("h\r\n\r\n\t\t\r\n"));
    // DL.tmp becomes something no row can be appended to.
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("DL.tmp")));
    w.append(QStringLiteral("row 1"));
    EXPECT_FALSE(w.flush());
    EXPECT_TRUE(w.failing());
    const auto error = w.takeError();
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("DL.tmp")));
    w.append(QStringLiteral("row 2"));
    EXPECT_FALSE(w.flush());
    EXPECT_FALSE(w.takeError()); // said once
    EXPECT_EQ(w.pending(), 2);

    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("DL.tmp")));
    EXPECT_TRUE(w.flush());
    EXPECT_FALSE(w.failing());
    // The file was gone: it starts again with its header, then every waiting row.
    EXPECT_EQ(contents(path()), "h\r\n\r\n\t\t\r\nrow 1\r\nrow 2\r\n");
}

TEST_F(TmpFileWriting, WaitingRowsAreBoundedAndTheHeaderIsRetried) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("DL.tmp")));
    TmpFileWriter w(path());
    EXPECT_FALSE(w.start("h\r\n\r\n\t\t\r\n"));
    EXPECT_TRUE(w.takeError());
    w.setFlushCount(10);
    for (int i = 0; i < TmpFileWriter::MaxPending + 5; ++i)
        w.append(QStringLiteral("row %1").arg(i));
    EXPECT_EQ(w.pending(), TmpFileWriter::MaxPending);
    EXPECT_EQ(w.droppedRows(), 5);
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("DL.tmp")));
    EXPECT_TRUE(w.flush());
    const QList<QByteArray> lines = contents(path()).split('\n');
    EXPECT_EQ(lines[0], "h\r");
    EXPECT_EQ(lines[3], "row 5\r"); // the oldest were given up
    EXPECT_EQ(lines.size(), 3 + TmpFileWriter::MaxPending + 1);
}

} // namespace
