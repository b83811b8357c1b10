// End to end: `param` reads, writes and checks the EEPROM of the simulated firmware with every
// parameter area, through a pseudo-terminal as through a USB adapter.
#include "E2eProcess.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ardulen::e2e::cli;
using ardulen::e2e::Devsim;
using ardulen::e2e::Result;

namespace {

const QString Sym = QStringLiteral(ARDULEN_FIRMWARE_DIR "/0004240.syc");
const QStringList Baud{"--baud", "19200"};

QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

void writeLines(const QString& path, const QStringList& lines) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
}

// Sets the value field of the listing line of `address`, keeping the rest of the line.
void setListingValue(QStringList& lines, int address, int value) {
    for (QString& line : lines) {
        const qsizetype gap =
            line.indexOf(QStringLiteral("   "), line.indexOf(QRegularExpression("\\S")));
        if (gap < 0 || line.left(gap).trimmed() != QString::number(address))
            continue;
        line = line.left(gap + 3) + QStringLiteral("%1").arg(value, 3) + line.mid(gap + 6);
        return;
    }
    ADD_FAILURE() << "no line for " << address;
}

std::string why(const Result& r) {
    return (r.out.join('|') + " / " + r.err).toStdString();
}

class CliParam : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

// A page and its checksum line; a listing written back verifies; a stuck cell is named; a
// page file lands in the area with a fresh checksum and the firmware refreshes the copy.
TEST_F(CliParam, ReadWriteVerifyAndPageFile) {
    Devsim sim(Baud + QStringList{"--firmware", "eeprom", "--faults", "stuck=20"});
    ASSERT_TRUE(sim.ready());
    const QStringList port = QStringList{"--port", sim.link()} + Baud;

    Result r = cli(port + QStringList{"param", "read", Sym, "fs", "--out", path("fs.epx")});
    ASSERT_EQ(r.exitCode, 0) << why(r);
    ASSERT_EQ(r.out.size(), 12) << why(r);
    EXPECT_EQ(r.out[0], "16 5 MB_0003");
    EXPECT_EQ(r.out[7], "23 232"); // the low byte of a 16-bit row has no name of its own
    EXPECT_EQ(r.out[11], "crc fs stored 63 computed 63 ok");
    QStringList listing = readLines(path("fs.epx"));
    ASSERT_EQ(listing.size(), 12);
    EXPECT_EQ(listing[0], "0004240.syc");
    EXPECT_EQ(listing[1], " 16     5  MB_0003");

    r = cli(port + QStringList{"param", "write", path("fs.epx")});
    EXPECT_EQ(r.exitCode, 0) << why(r);
    EXPECT_EQ(r.out, QStringList{"verify 11 ok"});

    setListingValue(listing, 20, 7);
    writeLines(path("stuck.epx"), listing);
    r = cli(port + QStringList{"param", "write", path("stuck.epx"), "18", "21"});
    EXPECT_EQ(r.exitCode, 3) << why(r);
    EXPECT_EQ(r.out, QStringList{"verify 20 wrote 7 read 44"});

    r = cli(port + QStringList{"param", "read", Sym, "mr", "--out", path("mr.emr")});
    ASSERT_EQ(r.exitCode, 0) << why(r);
    QStringList page = readLines(path("mr.emr"));
    ASSERT_GE(page.size(), 4);
    EXPECT_EQ(page[3], "epdTVMax=80    ");
    page[3] = "epdTVMax=81";
    writeLines(path("mr.emr"), page);
    r = cli(port + QStringList{"param", "write", path("mr.emr"), "--symbols", Sym});
    EXPECT_EQ(r.exitCode, 0) << why(r);
    EXPECT_EQ(r.out, QStringList{"verify 9 ok"});
    r = cli(port + QStringList{"param", "read", Sym, "mr", "--copy", "2"});
    EXPECT_EQ(r.exitCode, 0) << why(r);
    ASSERT_EQ(r.out.size(), 10) << why(r);
    EXPECT_TRUE(r.out[1].startsWith("97 81")) << why(r);
    EXPECT_TRUE(r.out[9].startsWith("crc mr2 stored ")) << why(r);
    EXPECT_TRUE(r.out[9].endsWith(" ok")) << why(r);
}

// The block the firmware keeps with a wrong checksum: found, refused for a recomputing patch,
// repaired by a patch that carries the right byte; a patch with CRC=1 keeps its block sound.
TEST_F(CliParam, ChecksumsFoundRefusedAndRepaired) {
    Devsim sim(Baud + QStringList{"--firmware", "eeprom"});
    ASSERT_TRUE(sim.ready());
    const QStringList port = QStringList{"--port", sim.link()} + Baud;
    const QStringList readIon = port + QStringList{"param", "read", Sym, "1000", "1015"};

    const Result before = cli(readIon + QStringList{"--out", path("ion.epx")});
    ASSERT_EQ(before.exitCode, 0) << why(before);
    Result r = cli({"param", "check", path("ion.epx"), "--symbols", Sym});
    EXPECT_EQ(r.exitCode, 3) << why(r);
    EXPECT_EQ(r.out, (QStringList{"crc ion1 stored 80 computed 80 ok",
                                  "crc ion2 stored 25 computed DA mismatch"}));

    ASSERT_EQ(
        cli({"param", "kpx", path("ion.epx"), "1008", "1015", "1", path("ion2.kpx")}).exitCode, 0);
    r = cli(port + QStringList{"param", "write", path("ion2.kpx")});
    EXPECT_EQ(r.exitCode, 3) << why(r);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("CRC-error in device")) << why(r);
    EXPECT_EQ(cli(readIon).out, before.out) << "a refused patch wrote something";

    QStringList listing = readLines(path("ion.epx"));
    setListingValue(listing, 1015, 0xDA);
    setListingValue(listing, 1001, 99);
    writeLines(path("fixed.epx"), listing);
    ASSERT_EQ(
        cli({"param", "kpx", path("fixed.epx"), "1008", "1015", "0", path("fix.kpx")}).exitCode, 0);
    // 1007 is the old checksum of 1000..1006: the patch brings its own, CRC=1 replaces it.
    ASSERT_EQ(
        cli({"param", "kpx", path("fixed.epx"), "1000", "1007", "1", path("ion1.kpx")}).exitCode,
        0);
    for (const char* patch : {"fix.kpx", "ion1.kpx"}) {
        r = cli(port + QStringList{"param", "write", path(patch)});
        EXPECT_EQ(r.exitCode, 0) << patch << ": " << why(r);
        EXPECT_EQ(r.out, QStringList{"verify 8 ok"}) << patch;
    }

    r = cli(readIon + QStringList{"--out", path("after.epx")});
    ASSERT_EQ(r.exitCode, 0) << why(r);
    EXPECT_EQ(r.out.value(1), "1001 99 EEA_ION_NULL");
    r = cli({"param", "check", path("after.epx"), "--symbols", Sym});
    EXPECT_EQ(r.exitCode, 0) << why(r);
    ASSERT_EQ(r.out.size(), 2) << why(r);
    EXPECT_TRUE(r.out[0].startsWith("crc ion1 stored ") && r.out[0].endsWith(" ok")) << why(r);
    EXPECT_EQ(r.out[1], "crc ion2 stored DA computed DA ok");
}

// Files that are refused before the port opens: one line each, exit 2, not a byte sent.
TEST_F(CliParam, MalformedFilesSendNothing) {
    Devsim sim(Baud + QStringList{"--firmware", "eeprom"});
    ASSERT_TRUE(sim.ready());
    const QStringList port = QStringList{"--port", sim.link()} + Baud;
    writeLines(path("bad.epx"), {"0004240.syc", " 16     5  MB_0003", " 17   300  MB_0004"});
    writeLines(path("bad.kpx"), {"0004240.syc", "StartAdr=1000", "EndAdr=1007", "CRC=1",
                                 "1001    99  ", " xx     0"});
    writeLines(path("bad.ebp"), {"caption", "", "FS-Byte=5", "epFsZuend=256"});
    const std::pair<QStringList, const char*> rows[] = {
        {{"param", "write", path("bad.epx")}, "bad.epx:3: "},
        {{"param", "write", path("bad.kpx")}, "bad.kpx:6: CRC-error in file"},
        {{"param", "write", path("bad.ebp"), "--symbols", Sym}, "bad.ebp:4: epFsZuend=256"},
    };
    for (const auto& [args, error] : rows) {
        const Result r = cli(port + args);
        EXPECT_EQ(r.exitCode, 2) << why(r);
        EXPECT_TRUE(r.err.contains(error)) << why(r);
        EXPECT_EQ(r.err.count('\n'), 1) << why(r);
    }
    EXPECT_TRUE(sim.stop().contains("pc-bytes=0 ")) << "bytes were sent for a refused file";
}

} // namespace
