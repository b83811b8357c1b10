// End to end: the command line talks to the simulator through a pseudo-terminal, each in its
// own process, exactly as to a USB adapter.
#include "E2eProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <future>
#include <gtest/gtest.h>
#include <vector>

using ardulen::e2e::cli;
using ardulen::e2e::Devsim;
using ardulen::e2e::Result;

namespace {

// The built-in image: EEPROM byte i is (7 i + i / 256) mod 256, except the variant bytes.
int demoEeprom(int i) {
    // Bytes 121 and 122 are fixed to 0 and 1; every other byte follows the formula. For example, i
    // = 299 gives 2093 + 1 = 2094, and 2094 & 0xFF = 46.
    return i == 121 ? 0 : i == 122 ? 1 : (i * 7 + (i >> 8)) & 0xFF;
}

// The two argument lists must agree on protocol, baud, echo and Bluetooth, or the command line and
// the simulator cannot talk to each other.
struct Transport {
    const char* name;
    QStringList devsimArgs;
    QStringList cliArgs;
};

// Lets gtest print a parameter by its name in failure messages.
void PrintTo(const Transport& t, std::ostream* os) {
    *os << t.name;
}

class CliDevsim : public ::testing::TestWithParam<Transport> {};

TEST_P(CliDevsim, ReadWriteRoundTrip) {
    const Transport t = GetParam();
    Devsim sim(t.devsimArgs);
    ASSERT_TRUE(sim.ready()) << "simulator did not start";
    const QStringList port = QStringList{"--port", sim.link()} + t.cliArgs;

    // Each output line is "address value". Taking the value as a character code spells out the
    // identity; the first byte 48 is the ASCII digit '0'.
    Result id = cli(port + QStringList{"read", "C", "239", "248"});
    ASSERT_EQ(id.exitCode, 0) << id.err.toStdString();
    QString identity;
    for (const QString& line : id.out)
        identity += QChar(line.section(' ', 1).toInt());
    EXPECT_EQ(identity, "0001AA240A");
    EXPECT_EQ(id.out.value(0), "239 48");

    // Address 0x12C is 300, and the values may be given in hex as well. A successful write prints
    // nothing on either stream.
    const Result w = cli(port + QStringList{"write", "W", "0x12C", "1", "0x22", "255"});
    ASSERT_EQ(w.exitCode, 0) << w.err.toStdString();
    EXPECT_TRUE(w.out.isEmpty());
    EXPECT_TRUE(w.err.isEmpty()) << w.err.toStdString();

    const Result r = cli(port + QStringList{"read", "R", "299", "303"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Addresses 300–302 hold the three written bytes, while 299 and 303 still hold the built-in
    // image, so the write touched exactly three bytes.
    EXPECT_EQ(r.out, (QStringList{QString("299 %1").arg(demoEeprom(299)), "300 1", "301 34",
                                  "302 255", QString("303 %1").arg(demoEeprom(303))}));

    // RAM too, through its own letters.
    ASSERT_EQ(cli(port + QStringList{"write", "S", "16", "171"}).exitCode, 0);
    EXPECT_EQ(cli(port + QStringList{"read", "D", "16"}).out, QStringList{"16 171"});
}

// Each transport runs the same round trip. The lambda turns the transport's name into the test's
// name.
INSTANTIATE_TEST_SUITE_P(
    Protocols, CliDevsim,
    ::testing::Values(Transport{"vira2",
                                {"--protocol", "vira2", "--baud", "19200"},
                                {"--protocol", "vira2", "--baud", "19200"}},
                      Transport{"vira2_no_echo",
                                {"--protocol", "vira2", "--baud", "19200", "--no-echo"},
                                {"--protocol", "vira2", "--baud", "19200", "--no-echo"}},
                      Transport{"vira2_bluetooth",
                                {"--protocol", "vira2", "--bluetooth"},
                                {"--protocol", "vira2", "--bluetooth"}},
                      Transport{"vozuzor",
                                {"--protocol", "vozuzor", "--baud", "19200"},
                                {"--protocol", "vozuzor", "--baud", "19200"}},
                      Transport{"vozuzor_bluetooth",
                                {"--protocol", "vozuzor", "--bluetooth"},
                                {"--protocol", "vozuzor", "--bluetooth"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The argument rules are tested in-process (tests/cli); here only that a refused command
// line reaches the script as one line and exit 2, with nothing sent.
// Another master's telegrams overheard on the line land inside ours. A read or write may
// fail (exit 1), but one that exits 0 carries only what the device sent and confirmed. After
// every burst the PC waits for a quiet line, so five simulators run side by side.
struct ForeignLane {
    // Successful commands are counted, and every mismatch or unexpected exit is gathered as text
    // for the caller to report.
    int reads = 0, writes = 0;
    QStringList faults;
};

ForeignLane foreignLane(int lane, int reads, int writes) {
    ForeignLane out;
    const QStringList baud{"--protocol", "vira2", "--baud", "19200"};
    // Each lane seeds its simulator with 40 + lane, so the lanes differ from one another while
    // each stays repeatable.
    Devsim sim(baud + QStringList{"--faults", "foreign=150", "--seed", QString::number(40 + lane)});
    if (!sim.ready()) {
        out.faults << QStringLiteral("simulator did not start");
        return out;
    }
    const QStringList port = QStringList{"--port", sim.link()} + baud;
    auto fault = [&](const QString& what, const Result& r) {
        out.faults << QStringLiteral("lane %1: %2 (exit %3, %4)")
                          .arg(lane)
                          .arg(what)
                          .arg(r.exitCode)
                          .arg(r.err.trimmed());
    };
    for (int n = 0; n < reads; ++n) {
        const Result r = cli(port + QStringList{"read", "R", "0", "31"});
        // Exit 1 is an accepted failure under foreign traffic. Any other non-zero exit is recorded
        // as a fault.
        if (r.exitCode != 0) {
            if (r.exitCode != 1)
                fault(QStringLiteral("read ended oddly"), r);
            continue;
        }
        ++out.reads;
        QStringList want;
        for (int i = 0; i < 32; ++i)
            want << QStringLiteral("%1 %2").arg(i).arg(demoEeprom(i));
        // A read that exits 0 must match the image exactly for addresses 0–31.
        if (r.out != want)
            fault(QStringLiteral("read reported values the device did not send"), r);
    }
    for (int n = 0; n < writes; ++n) {
        // Lanes write eight addresses apart and do at most three writes each, so no two lanes
        // share an address. For example, lane 2 with n = 1 writes 170 at 417.
        const QString addr = QString::number(400 + 8 * lane + n);
        const QString value = QString::number((lane * 61 + n * 37 + 11) & 0xFF);
        const Result w = cli(port + QStringList{"write", "W", addr, value});
        if (w.exitCode != 0) {
            if (w.exitCode != 1)
                fault(QStringLiteral("write ended oddly"), w);
            continue;
        }
        ++out.writes;
        Result r;
        // The read-back is retried while the last exit code is non-zero, up to five attempts. Only
        // a read-back that succeeds with a different value counts as a fault.
        for (int attempt = 0; attempt < 5 && r.exitCode != 0; ++attempt)
            r = cli(port + QStringList{"read", "R", addr});
        if (r.exitCode == 0 && r.out != QStringList{addr + ' ' + value})
            fault(QStringLiteral("write of %1 at %2 reported done, device holds %3")
                      .arg(value, addr, r.out.value(0)),
                  w);
    }
    return out;
}

TEST(CliForeignTraffic, NoWrongValueReported) {
    std::vector<std::future<ForeignLane>> lanes;
    for (int lane = 0; lane < 5; ++lane)
        lanes.push_back(std::async(std::launch::async, foreignLane, lane, 6, 3));
    int reads = 0, writes = 0;
    for (auto& f : lanes) {
        const ForeignLane l = f.get();
        reads += l.reads;
        writes += l.writes;
        for (const QString& fault : l.faults)
            ADD_FAILURE() << fault.toStdString();
    }
    EXPECT_GT(reads, 15) << "foreign traffic slows the line, it does not stop it";
    EXPECT_GT(writes, 7);
}

TEST(CliErrors, BadInputSendsNothingAndSaysWhy) {
    Devsim sim({});
    ASSERT_TRUE(sim.ready());
    // The command is rejected with exit 2 and exactly one stderr line. The simulator's stop report
    // shows that no PC bytes reached it.
    const Result r = cli({"--port", sim.link(), "write", "W", "2047", "1", "2"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("out-of-range address")) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(sim.stop().contains("pc-bytes=0 ")) << "bytes were sent on bad input";
}

// A controller the scan finds at slave 248 (master 243) is read and written there.
TEST(CliEBus, DeviceAtSlave248) {
    Devsim sim({"--protocol", "ebus", "--ebus-slave", "248"});
    ASSERT_TRUE(sim.ready());
    const QStringList port{"--port", sim.link(), "--protocol", "ebus", "--slave", "248"};
    const Result r = cli(port + QStringList{"read", "R", "299", "300"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, (QStringList{QString("299 %1").arg(demoEeprom(299)),
                                  QString("300 %1").arg(demoEeprom(300))}));
    // Writes go to the device's master address; it acknowledges them from there.
    const Result w = cli(port + QStringList{"write", "W", "300", "0x5A"});
    ASSERT_EQ(w.exitCode, 0) << w.err.toStdString();
    const Result back = cli(port + QStringList{"read", "R", "300"});
    // 0x5A reads back as the decimal 90.
    EXPECT_EQ(back.out, QStringList{"300 90"}) << back.err.toStdString();
}

TEST(CliErrors, SilentDeviceIsNoAnswer) {
    // A device that never answers makes the command exit 1 with a single "no answer" line.
    Devsim sim({"--faults", "silent", "--baud", "19200"});
    ASSERT_TRUE(sim.ready());
    const Result r = cli({"--port", sim.link(), "--baud", "19200", "read", "R", "0"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("no answer")) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
}

TEST(CliOffline, ChecksumsWithoutADevice) {
    // These commands need no port and print one hexadecimal result each. Invalid hex ("0G") and an
    // unknown check kind ("crc32") exit with 2.
    const Result crc = cli({"crc8", "01", "02", "03"});
    EXPECT_EQ(crc.exitCode, 0);
    EXPECT_EQ(crc.out, QStringList{"FC"});
    const Result ebus = cli({"check", "ebus", "31", "04", "07", "04", "00"});
    EXPECT_EQ(ebus.exitCode, 0);
    EXPECT_EQ(ebus.out, QStringList{"6F"});
    EXPECT_EQ(cli({"check", "vozuzor", "04", "21", "80", "10"}).out, QStringList{"83"});
    // A single run of hex digits gives the same bytes as separate arguments would.
    EXPECT_EQ(cli({"check", "vozuzor", "616263"}).out, QStringList{"C3"});
    EXPECT_EQ(cli({"check", "ebus-payload", "61", "62", "63"}).out, QStringList{"77"});
    EXPECT_EQ(cli({"crc8", "0G"}).exitCode, 2);
    EXPECT_EQ(cli({"check", "crc32", "00"}).exitCode, 2);
}

TEST(DevsimLink, RemovedWhenStoppedAndRefusesToReplaceAFile) {
    QString link;
    {
        Devsim sim({});
        ASSERT_TRUE(sim.ready());
        link = sim.link();
        sim.stop();
        EXPECT_FALSE(QFileInfo::exists(link));
        EXPECT_FALSE(QFileInfo(link).isSymLink());
    }
    QFile plain(link);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QProcess p;
    // With a regular file already at the link path, the simulator must exit non-zero and leave the
    // file untouched. It is given at most ten seconds to do so.
    p.start(QStringLiteral(ARDULEN_DEVSIM), {"--link", link});
    ASSERT_TRUE(p.waitForFinished(10'000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(QFileInfo(link).isFile());
    QFile::remove(link);
}

} // namespace

TEST(CliScan, IdentifiesEachProtocolsDevice) {
    struct Case {
        QStringList devsimArgs, cliArgs;
        const char* identityPrefix;
        const char* displayLine;
    } cases[] = {
        {{"--firmware", "kld400", "--baud", "19200"},
         {"--baud", "19200"},
         "identity: 0001AA240A",
         "display-name: KLD400 VELDOR -Fw01"},
        {{"--firmware", "rgt760", "--protocol", "vozuzor", "--baud", "19200"},
         {"--protocol", "vozuzor", "--baud", "19200"},
         "identity: QS01AA700A",
         "display-name: RGT 760 Fw 01"},
        {{"--firmware", "kld400", "--protocol", "ebus"},
         {"--protocol", "ebus"},
         "identity: KLD40",
         "display-name: KLD40 $50 SW 01.02 HW 03.04"},
    };
    for (const Case& c : cases) {
        Devsim sim(c.devsimArgs);
        ASSERT_TRUE(sim.ready());
        // Scanning must print five lines. The identity is compared only by prefix, and the second
        // line is the display name.
        const Result r = cli(QStringList{"--port", sim.link()} + c.cliArgs + QStringList{"scan"});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        ASSERT_EQ(r.out.size(), 5) << r.out.join('|').toStdString();
        EXPECT_TRUE(r.out[0].startsWith(c.identityPrefix)) << r.out[0].toStdString();
        EXPECT_EQ(r.out[1], c.displayLine);
    }
}

TEST(CliScan, OtherProtocolIsNamed) {
    Devsim sim({"--firmware", "rgt760", "--protocol", "vozuzor", "--baud", "19200"});
    ASSERT_TRUE(sim.ready());
    // Scanning with the default protocol against a vozuzor device fails with exit 1, and the
    // message names the protocol to use.
    const Result r = cli({"--port", sim.link(), "--baud", "19200", "scan"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("try --protocol vozuzor")) << r.err.toStdString();
}

TEST(CliClassify, PrintsTheKeysOfScan) {
    // classify needs no device and prints the same five keys as scan. An identity as short as
    // "short" is rejected with exit 2.
    const Result r = cli({"classify", "QS01AA700A01"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, (QStringList{"identity: QS01AA700A01", "display-name: RGT 700 -Fw01",
                                  "window-name: frmKLD_RGT700", "type-name: RGT 700",
                                  "symbol-base: QS01700"}));
    EXPECT_EQ(cli({"classify", "short"}).exitCode, 2);
}
