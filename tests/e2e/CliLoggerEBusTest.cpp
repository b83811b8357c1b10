// End to end: ardulen-cli logger record finds the simulated boiler controller on the eBus and
// records the numbered values its DL.INI section ticks, with their types and gains.
#include "E2eProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ardulen::e2e::cli;
using ardulen::e2e::Devsim;

TEST(CliLoggerRecord, RecordsTheTickedValuesOfAnEBusController) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("DL.INI");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[DataLogger]\r\nAbtastrate=0\r\n"
                "[BRG20]\r\nDatenAuswahlCount=4\r\n"
                "Legend0=Vorlauf+\r\nVarname0=1\r\nGain0=0.1\r\n"
                "Legend1=Vorlauf-Soll\r\nVarname1=2\r\nGain1=0.1\r\n"
                "Legend2=Aussen+\r\nVarname2=3\r\nDataTyp2=SInt\r\nGain2=0.1\r\nMin2=-30\r\n"
                "Legend3=.Brenner+\r\nVarname3=5\r\n");
    }
    Devsim sim({"--protocol", "ebus", "--ebus-controller", "boiler"});
    ASSERT_TRUE(sim.ready()) << "simulator did not start";
    const QString out = dir.filePath("boiler.log");
    const auto r = cli({"--port", sim.link(), "--protocol", "ebus", "logger", "record", "--ini",
                        ini, "--passes", "2", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("[BRG20]")) << r.err.toStdString();

    const auto read = cli({"logger", "read", out});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    // The controller's table: flow 45.2 degrees, outside -3.0 (a signed word), burner on.
    const QStringList expected{"signal: 1 analog Vorlauf", "signal: 2 analog Aussen",
                               "signal: 3 digital .Brenner"};
    ASSERT_EQ(read.out.size(), 1 + 3 + 2) << read.out.join('|').toStdString();
    EXPECT_EQ(read.out.mid(1, 3), expected);
    for (int i = 4; i < 6; ++i)
        EXPECT_TRUE(read.out[i].endsWith(" 45.2 -3.0 1")) << read.out[i].toStdString();
}
