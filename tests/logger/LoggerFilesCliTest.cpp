// `logger read` and `logger convert` in-process: what a script sees of a recording file, the
// file saved again, and the refusals.
#include "cli/CommandLine.h"
#include "core/AtomicWrite.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;
using namespace ardulen::cli;

namespace {

// code is the exit code, out the non-empty stdout lines, err the whole stderr text, and error the
// message set by the parser or the command.
struct Outcome {
    ExitCode code = ExitCode::Ok;
    QStringList out;
    QString err;
    QString error;
};

// Parses the arguments as the program does and runs the command without a device, capturing stdout
// and stderr. A parse that does not reach Run becomes BadArgument with the parser's error, so
// parse refusals and run refusals are checked the same way.
Outcome runCli(const QStringList& args) {
    const CommandLine cl = parseCommandLine(args);
    if (cl.outcome != CommandLine::Outcome::Run)
        return {ExitCode::BadArgument, {}, {}, cl.error};
    // read and convert work on files only, so the command must not ask for a device before run
    // receives nullptr.
    EXPECT_FALSE(cl.command->needsDeviceFor(cl.args));
    Outcome o;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    o.code = cl.command->run(nullptr, cl.args, o.error);
    o.out = QString::fromStdString(::testing::internal::GetCapturedStdout())
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    o.err = QString::fromStdString(::testing::internal::GetCapturedStderr());
    return o;
}

// A recording with CRLF line ends: a title, the date pattern, then a tab-separated header where
// the leading '.' of .Brenner marks a digital signal. Two good rows follow, with German decimal
// commas and an empty cell for a missing value, and then a row whose time cannot be read.
const QByteArray Saved = "Datenaufzeichnung 01.02.2025 10:15:00\r\n"
                         "dd.MM.yyyy\r\n"
                         "\t\t.Brenner\tTemperatur\t\r\n"
                         "01.02.2025  \t10:15:02,500\t1\t\t\r\n"
                         "01.02.2025  \t10:15:03,700\t0\t-4,0\t\r\n"
                         "01.02.2025  \tx\t0\t-4,0\t\r\n";

// The files in a folder of their own, and the German locale the program writes for.
class LoggerFilesCli : public ::testing::Test {
protected:
    // The German locale makes ',' the decimal point the program writes. TearDown restores
    // previous, which holds the default captured when the fixture was built.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { QLocale::setDefault(previous); }
    // Writes the input through writeFileAtomically and returns its path, so a test can create a
    // file in one expression.
    QString file(const QString& name, const QByteArray& bytes) {
        EXPECT_TRUE(writeFileAtomically(path(name), bytes));
        return path(name);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // An unreadable or missing file gives an empty array, so the comparisons fail instead of the
    // test stopping.
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QLocale previous;
};

// read prints ISO time stamps and '.' decimals whatever the locale, and '-' for an empty cell. The
// damaged sixth line is skipped and reported on stderr as path:6.
TEST_F(LoggerFilesCli, ReadPrintsTitleSignalsAndRowsWithRemarksOnStderr) {
    const QString log = file(QStringLiteral("a.LOG"), Saved);
    const Outcome o = runCli({QStringLiteral("logger"), QStringLiteral("read"), log});
    EXPECT_EQ(o.code, ExitCode::Ok) << o.error.toStdString();
    EXPECT_EQ(o.out, QStringList({"title: Datenaufzeichnung 01.02.2025 10:15:00",
                                  "signal: 1 digital .Brenner", "signal: 2 analog Temperatur",
                                  "row: 2025-02-01T10:15:02.500 1 -",
                                  "row: 2025-02-01T10:15:03.700 0 -4.0"}));
    EXPECT_TRUE(o.err.contains(log + QStringLiteral(":6: unreadable time stamp")))
        << o.err.toStdString();
}

// With no options the row comes back as written. --interval 1000 drops the milliseconds.
// --relative writes times from zero on the date 30.12.1899, and CSV writes ISO or relative seconds
// with '.' decimals.
TEST_F(LoggerFilesCli, ConvertSavesAgainInTheChosenForm) {
    const QString in = file(QStringLiteral("a.LOG"), Saved);
    struct Case {
        QStringList options;
        QByteArray firstRow; // the file's fourth line
    };
    const Case cases[] = {
        {{}, "01.02.2025  \t10:15:02,500\t1\t\t"},
        {{"--interval", "1000"}, "01.02.2025  \t10:15:02\t1\t\t"},
        {{"--relative", "--interval", "500"}, "30.12.1899  \t00:00:00,000\t1\t\t"},
        {{"--csv"}, "2025-02-01T10:15:03.700,0,-4"},
        {{"--csv", "--relative"}, "1.200,0,-4"},
    };
    for (const Case& c : cases) {
        const QString out = path(QStringLiteral("b.out"));
        const Outcome o = runCli(
            QStringList{QStringLiteral("logger"), QStringLiteral("convert"), in, out} + c.options);
        EXPECT_EQ(o.code, ExitCode::Ok) << o.error.toStdString();
        const QList<QByteArray> lines = contents(out).split('\n');
        ASSERT_GT(lines.size(), 3) << c.options.join(' ').toStdString();
        // In the CSV output, index 2 holds the 10:15:03,700 row; with --relative that row is 1.200
        // s after the first.
        const QByteArray row = lines[c.options.contains("--csv") ? 2 : 3];
        // The split is on '\n' only, so each line keeps its '\r'.
        EXPECT_EQ(row, c.firstRow + "\r") << c.options.join(' ').toStdString();
    }
    // Without the damaged row, the file comes back byte for byte.
    const QByteArray clean = Saved.left(Saved.lastIndexOf("01.02.2025  \tx"));
    const QString cleanIn = file(QStringLiteral("c.LOG"), clean);
    // Without options a clean file is rewritten byte for byte, so the default form is the one the
    // program saves.
    EXPECT_EQ(runCli({"logger", "convert", cleanIn, path("d.LOG")}).code, ExitCode::Ok);
    EXPECT_EQ(contents(path("d.LOG")), clean);
}

// Each case must give BadArgument and a message. They cover missing arguments, a missing or
// header-only input, --interval without a value or with 0, an unknown option and an output folder
// that does not exist.
TEST_F(LoggerFilesCli, Refusals) {
    const QString in = file(QStringLiteral("a.LOG"), Saved);
    const QString shortFile = file(QStringLiteral("short.LOG"), "title\r\n");
    const QStringList refused[] = {
        {"logger", "read"},
        {"logger", "read", path("missing.LOG")},
        {"logger", "read", shortFile},
        {"logger", "convert", in},
        {"logger", "convert", in, path("b.LOG"), "--interval"},
        {"logger", "convert", in, path("b.LOG"), "--interval", "0"},
        {"logger", "convert", in, path("b.LOG"), "--fast"},
        {"logger", "convert", in, path("no/such/folder/b.LOG")},
        {"logger", "convert", shortFile, path("b.LOG")},
    };
    for (const QStringList& args : refused) {
        const Outcome o = runCli(args);
        EXPECT_EQ(o.code, ExitCode::BadArgument) << args.join(' ').toStdString();
        EXPECT_FALSE(o.error.isEmpty()) << args.join(' ').toStdString();
    }
    // No refused convert may leave b.LOG behind.
    EXPECT_FALSE(QFile::exists(path("b.LOG")));
}

} // namespace
