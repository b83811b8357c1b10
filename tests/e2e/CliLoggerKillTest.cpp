// End to end: ardulen-cli logger record killed with SIGKILL in the middle of a block of rows.
// DL.tmp must end with a whole row, hold whole blocks only, lose no more than the block that
// was still in memory, and read back with logger read.
#include "E2eProcess.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using ardulen::e2e::cli;
using ardulen::e2e::Devsim;

namespace {

// Rows per write of DL.tmp at the rate "Auto".
constexpr int AutoBlock = 600;
constexpr int HeaderLines = 3;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(CliLoggerKill, DlTmpKeepsWholeBlocksAndReadsBack) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("DL.INI");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[DataLogger]\r\n"
                "[RGT7xx]\r\nDatenAuswahlCount=-1\r\nDatenK1=2\r\n"
                "Legend0=cKesselTemp+\r\nTelAdr0=1\r\nDataTyp0=UChar\r\n"
                "Legend1=.Brenner+\r\nTelAdr1=6\r\nDataTyp1=UMask\r\nMask1=1\r\n");
    }
    // Unpaced, a pass takes a few milliseconds: a block is written every few seconds.
    Devsim sim({"--protocol", "vozuzor", "--baud", "19200", "--firmware", "rgt760", "--no-pacing"});
    ASSERT_TRUE(sim.ready()) << "simulator did not start";
    const QString tmp = dir.filePath("DL.tmp");
    QProcess rec;
    rec.start(QStringLiteral(ARDULEN_CLI),
              {"--port", sim.link(), "--protocol", "vozuzor", "--baud", "19200", "logger", "record",
               "--ini", ini, "--rate", "11", "--seconds", "600", "--out",
               dir.filePath("never.log")});
    ASSERT_TRUE(rec.waitForStarted());
    // Until the first block is on disk, then on into the next block before the kill.
    bool firstBlock = false;
    for (int i = 0; i < 600 && !firstBlock && rec.state() == QProcess::Running; ++i) {
        firstBlock = readAll(tmp).count("\r\n") >= HeaderLines + AutoBlock;
        if (!firstBlock)
            QThread::msleep(50);
    }
    ASSERT_TRUE(firstBlock) << rec.readAllStandardError().toStdString();
    QThread::msleep(1500);
    ASSERT_EQ(rec.state(), QProcess::Running);
    rec.kill();
    ASSERT_TRUE(rec.waitForFinished(5000));
    EXPECT_EQ(rec.exitStatus(), QProcess::CrashExit);
    // Every request the simulator answered was one pass (besides the identification).
    const QString summary = sim.stop();
    const auto answered = QRegularExpression("samples=(\\d+)").match(summary);
    ASSERT_TRUE(answered.hasMatch()) << summary.toStdString();

    const QByteArray bytes = readAll(tmp);
    ASSERT_TRUE(bytes.endsWith("\r\n")) << "a row was cut";
    const int rows = int(bytes.count("\r\n")) - HeaderLines;
    EXPECT_GE(rows, AutoBlock);
    EXPECT_EQ(rows % AutoBlock, 0) << rows << " rows: not whole blocks";
    const int passes = answered.captured(1).toInt();
    EXPECT_LE(passes - rows, AutoBlock + 2) << summary.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("never.log")));

    const auto r = cli({"logger", "read", tmp});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_GE(r.out.size(), 3);
    EXPECT_EQ(r.out[1], "signal: 1 analog Kessel-Temp.");
    EXPECT_EQ(r.out[2], "signal: 2 digital .Brenner");
    const QStringList rowLines = r.out.filter(QRegularExpression("^row: "));
    ASSERT_EQ(rowLines.size(), rows);
    // Each row has both values: the temperature with one decimal and the burner as 0 or 1.
    const QRegularExpression row("^row: \\S+ \\d+\\.\\d [01]$");
    for (const QString& line : {rowLines.first(), rowLines.last()})
        EXPECT_TRUE(row.match(line).hasMatch()) << line.toStdString();
}
