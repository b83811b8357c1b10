// `param read|write|check|diff|kpx` in-process: every refusal a script sees before anything is
// sent, and the commands that need no device, on the generated EEPROM firmware's symbols.
#include "cli/CommandLine.h"
#include "core/AtomicWrite.h"
#include "core/Crc8.h"
#include "sim/firmware/FirmwareFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;
using namespace ardulen::cli;

namespace {

// out holds stdout split into lines with empty ones dropped, so a trailing newline adds no entry.
struct Outcome {
    ExitCode code = ExitCode::Ok;
    QStringList out;
    QString error;
};

// Parses as main does; a command that needs no device runs.
Outcome runCli(const QStringList& args) {
    const CommandLine cl = parseCommandLine(args);
    if (cl.outcome != CommandLine::Outcome::Run)
        return {ExitCode::BadArgument, {}, cl.error};
    // A command that would open the port is counted as a test failure, and the default Outcome
    // (Ok, no output) is returned without running it.
    if (cl.command->needsDeviceFor(cl.args)) {
        ADD_FAILURE() << "would open the port";
        return {};
    }
    Outcome o;
    ::testing::internal::CaptureStdout();
    // Only stdout is captured here, and any stderr goes to the test log.
    o.code = cl.command->run(nullptr, cl.args, o.error);
    o.out = QString::fromStdString(::testing::internal::GetCapturedStdout())
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return o;
}

// A temporary folder with the `eeprom` firmware's symbol file and files written by the tests.
class ParamCli : public ::testing::Test {
protected:
    // Only the .syc file of the eeprom firmware is written. If no such file is generated, sym
    // stays empty and the last assertion stops the test.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const auto fw = sim::builtinFirmware(QStringLiteral("eeprom"));
        ASSERT_TRUE(fw);
        for (const sim::GeneratedFile& f : sim::generateFiles(*fw))
            if (f.name.endsWith(QLatin1String(".syc"))) {
                sym = dir.filePath(f.name);
                ASSERT_TRUE(writeFileAtomically(sym, f.bytes));
            }
        ASSERT_FALSE(sym.isEmpty());
    }
    // Joins the lines with CRLF, adds a final CRLF and writes them as Latin-1. The path is
    // returned even if the write failed, since that is only an EXPECT.
    QString file(const QString& name, const QStringList& lines) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(
            writeFileAtomically(path, lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n"));
        return path;
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QString sym;
};

// "ADDR   VAL  NAME" as the listings write it.
QString listingLine(int address, int value, const QString& name = {}) {
    // Each number is right-aligned in three characters: listingLine(16, 5) gives " 16     5  ",
    // with two trailing spaces when there is no name.
    return QStringLiteral("%1   %2  %3").arg(address, 3).arg(value, 3).arg(name);
}

QString hex(std::uint8_t v) {
    // Two uppercase hex digits, zero-padded, so 10 becomes "0A".
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

// The failsafe constants 16..26 with a right checksum at 26.
std::vector<std::uint8_t> fsValues() {
    // Ten values for addresses 16..25, followed by their Crc8Of at index 10, which is address 26.
    std::vector<std::uint8_t> values = {5, 129, 30, 50, 44, 1, 3, 232, 3, 15};
    values.push_back(Crc8Of(values));
    return values;
}

QStringList fsListing() {
    const std::vector<std::uint8_t> values = fsValues();
    // The first line is the symbol file's name, followed by one line per address from 16 to 26.
    QStringList lines{QStringLiteral("0004240.syc")};
    for (std::size_t i = 0; i < values.size(); ++i)
        lines << listingLine(16 + static_cast<int>(i), values[i]);
    return lines;
}

TEST_F(ParamCli, RefusedBeforeAnythingIsSent) {
    const QString good = file("good.epx", fsListing());
    const QString badValue =
        file("bad.epx", {"0004240.syc", listingLine(16, 5), QStringLiteral(" 17   300  MB_0004")});
    // The header claims 16..26 but the file holds a single data line for 18. The appended " xx
    // 99" is the stored file checksum, reported below in hex as 63 against the CRC of {31}.
    QStringList kpxLines{"0004240.syc", "StartAdr= 16", "EndAdr= 26", "CRC=1", listingLine(18, 31)};
    const QString badKpx = file("bad.kpx", kpxLines + QStringList{" xx    99"});
    const QString ebp = file("fs.ebp", {"0004240.syc 1.1.2026 10:00:00", "", "FS-Byte=5",
                                        "FS-Byte2=129", "epFsZuend=300   "});
    const QString ebpByte = file("byte.ebp", {"caption", "", "FS-Byte=256", "epFsZuend=3"});
    const QString missing = path("missing.syc");
    // Even with a port given, the parser's checks refuse each of these rows before the command
    // could open it.
    const QStringList port{"--port", "/tmp/ardulen-cli-test"};
    // The read rows cover page names, the address bound 0..2047, the order of FIRST and LAST, the
    // --copy rules, and the --out extension matching the page read. The write rows cover bad
    // values, missing lines, file checksums, page files and options.
    const std::pair<QStringList, QString> rows[] = {
        {{"param", "read", sym},
         "bad argument: param read SYMFILE (PAGE [--copy 2] | FIRST LAST) [--out FILE]; PAGE "
         "fs|nfs|mr|bcc"},
        {{"param", "read", sym, "xx"}, "bad argument: unknown page xx (fs nfs mr bcc)"},
        {{"param", "read", sym, "0", "2048"},
         "out-of-range address: the EEPROM has addresses 0..2047"},
        {{"param", "read", sym, "5", "4"}, "bad argument: LAST 4 is below FIRST 5"},
        {{"param", "read", sym, "fs", "--copy", "3"}, "bad argument: --copy 1 or --copy 2"},
        {{"param", "read", sym, "0", "9", "--copy", "2"}, "bad argument: --copy needs a PAGE"},
        {{"param", "read", sym, "bcc", "--copy", "2", "--copy", "2"},
         "bad argument: --copy given twice"},
        {{"param", "read", sym, "nfs", "--out", path("x.ebp")},
         "bad argument: " + path("x.ebp") + ": a EBP file holds page fs"},
        {{"param", "read", sym, "0", "9", "--out", path("x.emr")},
         "bad argument: " + path("x.emr") + ": a EMR file holds page mr"},
        {{"param", "read", sym, "fs", "--out", path("x.txt")},
         "bad argument: " + path("x.txt") +
             ": --out takes an EPX listing or a page file (EBP fs, EKP nfs, EMR mr)"},
        {{"param", "read", sym, "fs", "--out", path("no/x.epx")},
         path("no/x.epx") + ": folder missing or not writable"},
        {{"param", "read", missing, "fs"}, missing + ": cannot be read"},
        // Listings: values, lines of the range, the file checksum.
        {{"param", "write", badValue},
         badValue + ":3: Folgender Parameter außerhalb des gültigen Bereichs : 17 : 300"},
        {{"param", "write", good, "15", "20"}, good + ": Keine Zeile für Adresse : 15"},
        {{"param", "write", good, "20", "0x10"},
         "bad argument: FIRST LAST must be addresses 0..2047 with FIRST <= LAST: 20 0x10"},
        {{"param", "write", badKpx},
         badKpx + ":6: CRC-error in file (stored 63 computed " +
             hex(Crc8Of(std::vector<std::uint8_t>{31})) + ")"},
        {{"param", "write", badKpx, "16", "26"},
         "bad argument: FIRST LAST only with an EPX listing"},
        {{"param", "write", good, "--frob", "1"}, "bad argument: unknown option --frob"},
        {{"param", "write", path("x.txt")},
         "bad argument: param write FILE [FIRST LAST] [--symbols SYMFILE] (FILE .epx .kpx .ebp "
         ".ekp .emr)"},
        {{"param", "write", path("gone.epx")}, path("gone.epx") + ": cannot be read"},
        // Page files: the symbols name the rows; every value is checked against its row.
        {{"param", "write", ebp}, "bad argument: " + ebp + ": a page file needs --symbols SYMFILE"},
        {{"param", "write", ebp, "--symbols", sym},
         ebp + ":5: epFsZuend=300: 0...255 Value out of limits!"},
        {{"param", "write", ebpByte, "--symbols", sym}, ebpByte + ":3: Wrong format of file"},
    };
    for (const auto& [args, error] : rows) {
        SCOPED_TRACE(args.join(' ').toStdString());
        // Only the parser is called, and nothing is run.
        const CommandLine cl = parseCommandLine(port + args);
        EXPECT_EQ(cl.outcome, CommandLine::Outcome::BadArgument);
        EXPECT_EQ(cl.error, error);
    }
}

TEST_F(ParamCli, KpxFromListingThenChecked) {
    // Insert index 4 lands just after the line for 18, since index 0 is the header and indexes
    // 1..11 are addresses 16..26. The expected output below keeps only the first line for 18.
    QStringList listing = fsListing();
    // A second line for 18 is not what a write takes, nor is a line outside the range.
    listing.insert(4, listingLine(18, 77));
    // Address 300 and the status line lie outside 16..26 and must not appear in the KPX.
    listing << listingLine(300, 1) << QStringLiteral("Daten wurden übertragen! 00:00:05");
    const QString epx = file("fs.epx", listing);
    const QString kpx = path("fs.kpx");

    // The arguments are the listing, FIRST, LAST, a number that ends up in the header as CRC=1,
    // and the output path.
    Outcome o = runCli({"param", "kpx", epx, "16", "26", "1", kpx});
    ASSERT_EQ(o.code, ExitCode::Ok) << o.error.toStdString();
    QFile f(kpx);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList written = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // The expected file is the range header, the eleven data lines, a " xx" line with the decimal
    // CRC right-aligned in three, and an empty string left by splitting after the final CRLF.
    QStringList want{"0004240.syc", "StartAdr= 16", "EndAdr= 26", "CRC=1"};
    want += fsListing().mid(1);
    const std::vector<std::uint8_t> values = fsValues();
    want << QStringLiteral(" xx   %1").arg(Crc8Of(values), 3) << QString();
    EXPECT_EQ(written, want);
    // The three files are fs.epx, fs.kpx and the .syc from SetUp, so any extra file would be a
    // leftover from the atomic write.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "a temporary file was left behind";

    o = runCli({"param", "check", kpx});
    EXPECT_EQ(o.code, ExitCode::Ok);
    const QString crc = hex(Crc8Of(values));
    // check prints the stored and computed CRC in hex. When they are equal, it prints "ok" and
    // exits Ok.
    EXPECT_EQ(o.out, QStringList{"file-crc stored " + crc + " computed " + crc + " ok"});

    // An edited data line fails the file check.
    QStringList edited = want.mid(0, want.size() - 1);
    // edited is want without its trailing empty string. Index 6 is address 18 (header at 0..3, 16
    // at 4), and its value changes from 30 to 31.
    edited[6] = listingLine(18, 31);
    o = runCli({"param", "check", file("edited.kpx", edited)});
    // A checksum mismatch gives Different, not BadArgument.
    EXPECT_EQ(o.code, ExitCode::Different);
    ASSERT_EQ(o.out.size(), 1);
    EXPECT_TRUE(o.out[0].startsWith("file-crc stored " + crc + " computed "));
    EXPECT_TRUE(o.out[0].endsWith(" mismatch"));

    // A range the listing does not cover wholly, and a range that is none.
    o = runCli({"param", "kpx", epx, "10", "26", "1", path("x.kpx")});
    EXPECT_EQ(o.code, ExitCode::BadArgument);
    // Addresses 10..15 have no line, and the first missing one, 10, is named.
    EXPECT_EQ(o.error, epx + ": Keine Zeile für Adresse : 10");
    EXPECT_EQ(runCli({"param", "kpx", epx, "26", "26", "0", path("x.kpx")}).code,
              ExitCode::BadArgument);
    EXPECT_EQ(runCli({"param", "kpx", epx, "16", "26", "0", path("x.epx")}).error,
              "bad argument: OUT must end in .kpx: " + path("x.epx"));
    // None of the refused calls may leave x.kpx behind.
    EXPECT_FALSE(QFileInfo::exists(path("x.kpx")));
}

// Without symbols, check tests only the form. With --symbols, the fs area 16..26 is taken from the
// symbol file, and the byte at 26 is compared with the CRC of 16..25.
TEST_F(ParamCli, ListingChecksumsByTheSymbols) {
    QStringList listing = fsListing();
    const QString epx = file("fs.epx", listing);
    // Without symbols only the form is checked; the copy at 32..42 is not listed.
    Outcome o = runCli({"param", "check", epx});
    EXPECT_EQ(o.code, ExitCode::Ok);
    EXPECT_TRUE(o.out.isEmpty());
    o = runCli({"param", "check", epx, "--symbols", sym});
    EXPECT_EQ(o.code, ExitCode::Ok) << o.error.toStdString();
    const QString h = hex(fsValues().back());
    EXPECT_EQ(o.out, QStringList{"crc fs stored " + h + " computed " + h + " ok"});

    // Index 4 is address 19, and its value changes from 50 to 51, so the computed CRC no longer
    // matches the stored byte at 26.
    listing[4] = listingLine(19, 51);
    o = runCli({"param", "check", file("changed.epx", listing), "--symbols", sym});
    EXPECT_EQ(o.code, ExitCode::Different);
    ASSERT_EQ(o.out.size(), 1);
    EXPECT_TRUE(o.out[0].startsWith("crc fs stored " + h + " computed "));
    EXPECT_TRUE(o.out[0].endsWith(" mismatch"));

    listing << QStringLiteral(" 27   abc");
    o = runCli({"param", "check", file("broken.epx", listing)});
    EXPECT_EQ(o.code, ExitCode::BadArgument);
    EXPECT_EQ(o.error,
              path("broken.epx") + ":13: Format von folgendem Parameter fehlerhaft : 27 : abc");
}

// diff prints "ADDR A B [NAME]" for each address whose values differ, with "-" where one side has
// no line. Equal address 16 and the differing first lines are not reported.
TEST_F(ParamCli, DiffListingsAndPageFiles) {
    const QString a = file("a.epx", {"x.syc", listingLine(16, 5, "MB_0003"), listingLine(17, 1),
                                     listingLine(18, 30, "epFsZuend")});
    const QString b = file("b.epx", {"y.syc", listingLine(16, 5, "MB_0003"), listingLine(17, 2),
                                     listingLine(19, 4, "epFsSZA")});
    Outcome o = runCli({"param", "diff", a, b});
    EXPECT_EQ(o.code, ExitCode::Different);
    // The name is taken from whichever side has one.
    EXPECT_EQ(o.out, (QStringList{"17 1 2", "18 30 - epFsZuend", "19 - 4 epFsSZA"}));
    EXPECT_EQ(runCli({"param", "diff", a, a}).code, ExitCode::Ok);

    // In page files, rows are matched by name whatever their order and trailing spaces. The
    // differing captions are not reported, so only FS-Byte 5 against 7 is listed.
    const QString p = file("p.ebp", {"cap 1", "", "FS-Byte=5", "epFsZuend=30    ", "UI x=1000"});
    const QString q = file("q.ebp", {"cap 2", "", "FS-Byte=7", "UI x=1000  ", "epFsZuend=30"});
    o = runCli({"param", "diff", p, q});
    EXPECT_EQ(o.code, ExitCode::Different);
    EXPECT_EQ(o.out, QStringList{"FS-Byte 5 7"});
    EXPECT_EQ(runCli({"param", "diff", p,
                      file("r.ebp", {"cap", "", "FS-Byte=5", "UI x=1000", "epFsZuend=30"})})
                  .code,
              ExitCode::Ok);
    // An EBP file cannot be compared with an EKP file.
    EXPECT_EQ(runCli({"param", "diff", p, file("n.ekp", {"cap", "", "NFS-Byte=0"})}).code,
              ExitCode::BadArgument);
    o = runCli({"param", "diff", a, file("bad.epx", {"x.syc", "16 5"})});
    EXPECT_EQ(o.code, ExitCode::BadArgument);
    EXPECT_EQ(o.error, path("bad.epx") + ":2: Adresse fehlerhaft : 16 5");
}

} // namespace
