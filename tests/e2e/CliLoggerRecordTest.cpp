// End to end: ardulen-cli logger record identifies the simulated boiler controller over
// VozuZor and records the signals its DL.INI section ticks, as separate processes.
#include "E2eProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ardulen::e2e::cli;
using ardulen::e2e::Devsim;

TEST(CliLoggerRecord, RecordsTheTickedSignalsOfTheIdentifiedDevice) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("DL.INI");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only the entries whose legend ends in '+' show up in the header checked below: Sollwert
        // has no '+' and is left out, and cKesselTemp comes back as Kessel-Temp.
        f.write("[DataLogger]\r\nAbtastrate=0\r\n"
                "[RGT7xx]\r\nDatenAuswahlCount=-1\r\nDatenK1=3\r\n"
                "Legend0=cKesselTemp+\r\nTelAdr0=1\r\nDataTyp0=UChar\r\n"
                "Legend1=Sollwert\r\nTelAdr1=2\r\nDataTyp1=UChar\r\n"
                "Legend2=.Brenner+\r\nTelAdr2=6\r\nDataTyp2=UMask\r\nMask2=1\r\n");
    }
    Devsim sim({"--protocol", "vozuzor", "--baud", "19200", "--firmware", "rgt760"});
    ASSERT_TRUE(sim.ready()) << "simulator did not start";
    const QString out = dir.filePath("boiler.log");
    // Each pass adds one data row, so three passes give the three rows counted after the three
    // header lines.
    const auto r = cli({"--port", sim.link(), "--protocol", "vozuzor", "--baud", "19200", "logger",
                        "record", "--ini", ini, "--passes", "3", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("RGT7xx")) << r.err.toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty piece left after the final CRLF, so only real lines are
    // counted.
    const QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3 + 3) << lines.join('|').toStdString();
    EXPECT_TRUE(lines[0].startsWith("Datenaufzeichnung "));
    // The two leading tabs stand for the row's first two unnamed fields, and the trailing tab
    // leaves an empty last field, so every data row splits into 5 fields, with the values at 2 and
    // 3.
    EXPECT_EQ(lines[2], "\t\tKessel-Temp.\t.Brenner\t");
    for (int i = 3; i < 6; ++i) {
        const QStringList fields = lines[i].split('\t');
        ASSERT_EQ(fields.size(), 5) << lines[i].toStdString();
        // Whole degrees around the setpoint of 50, and the burner as 0 or 1.
        const double temperature = QString(fields[2]).replace(',', '.').toDouble();
        EXPECT_GE(temperature, 40) << lines[i].toStdString();
        EXPECT_LE(temperature, 60) << lines[i].toStdString();
        EXPECT_TRUE(fields[3] == "0" || fields[3] == "1") << lines[i].toStdString();
    }
    // The running file beside DL.INI holds the same rows after its header.
    QFile tmp(dir.filePath("DL.tmp"));
    ASSERT_TRUE(tmp.open(QIODevice::ReadOnly));
    // Without SkipEmptyParts the trailing CRLF leaves one empty element, hence 3 + 3 + 1.
    const QStringList tmpLines = QString::fromLatin1(tmp.readAll()).split("\r\n");
    ASSERT_EQ(tmpLines.size(), 3 + 3 + 1) << tmpLines.join('|').toStdString();
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(tmpLines[i].section('\t', 2), lines[i].section('\t', 2));
}
