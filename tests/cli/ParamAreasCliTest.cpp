// `param areas` on the generated symbol files of the simulated firmwares, in-process: the
// lines a script reads and the exit code.
#include "cli/CommandLine.h"
#include "core/AtomicWrite.h"
#include "sim/firmware/FirmwareFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;
using namespace ardulen::cli;

namespace {

// The same outcome as in the other CLI tests, without stderr: it is captured only to keep it out
// of the test log and is then discarded.
struct Outcome {
    ExitCode code = ExitCode::Ok;
    std::string out;
    QString error;
};

Outcome runCli(const QStringList& args) {
    const CommandLine cl = parseCommandLine(args);
    if (cl.outcome != CommandLine::Outcome::Run)
        return {ExitCode::BadArgument, {}, cl.error};
    EXPECT_FALSE(cl.command->needsDeviceFor(cl.args));
    Outcome o;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    o.code = cl.command->run(nullptr, cl.args, o.error);
    o.out = ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
    return o;
}

// Writes the firmware's files and returns its symbol file.
QString generate(const char* name, const QTemporaryDir& dir) {
    // An unknown firmware name fails the check and yields an empty path.
    const auto fw = sim::builtinFirmware(QLatin1String(name));
    EXPECT_TRUE(fw) << name;
    if (!fw)
        return {};
    QString symbolFile;
    // Every generated file is written into the folder, so the symbol file sits beside the others.
    // The symbol file is taken to be the one not ending in .P, .PV or .img, and if several
    // qualify, the last one wins.
    for (const sim::GeneratedFile& f : sim::generateFiles(*fw)) {
        EXPECT_TRUE(writeFileAtomically(dir.filePath(f.name), f.bytes));
        if (!f.name.endsWith(QLatin1String(".P")) && !f.name.endsWith(QLatin1String(".PV")) &&
            !f.name.endsWith(QLatin1String(".img")))
            symbolFile = dir.filePath(f.name);
    }
    return symbolFile;
}

struct AreasRow {
    const char* firmware;
    const char* out;
};

// Each expected line gives a page, then a symbol name with addresses, or "none". For eeprom, "fs
// const 16 26 32 42" is the range 16..26 and its copy 32..42, as ParamCliTest's listings use them,
// and the rows with two addresses have a single range. The eeprom variants differ only in the mr
// line, and rgt760 has no areas at all.
const AreasRow AreasRows[] = {
    {"eeprom", "fs const 16 26 32 42\nnfs k 48 56 64 72\nmr mr 80 88 96 104\n"
               "bcc id 208 210 211 213\n"},
    {"eeprom_hw", "fs const 16 26 32 42\nnfs k 48 56 64 72\nmr hw 112 118 120 126\n"
                  "bcc id 208 210 211 213\n"},
    {"eeprom_analog", "fs const 16 26 32 42\nnfs k 48 56 64 72\nmr analog 128 136 144 152\n"
                      "bcc id 208 210 211 213\n"},
    {"eeprom_nokcrc", "fs const 16 26 32 42\nnfs k 48 56 64 72\nmr mr 80 88 96 104\n"
                      "bcc id 208 210 211 213\n"},
    {"kld400", "fs const 1 9 10 18\nnfs v 20 28\nmr none\nbcc id 140 142 143 145\n"},
    // The map file: block 1A and 2A, kept once.
    {"workbench", "fs fs1a 16 20\nnfs fs2a 32 36\nmr none\nbcc none\n"},
    {"rgt760", "fs none\nnfs none\nmr none\nbcc none\n"},
};

} // namespace

// Each firmware gets a fresh temporary folder, so files generated for one firmware cannot be
// picked up for the next.
TEST(ParamAreasCli, GeneratedSymbolFiles) {
    for (const AreasRow& row : AreasRows) {
        SCOPED_TRACE(row.firmware);
        QTemporaryDir dir;
        const Outcome o = runCli({"param", "areas", generate(row.firmware, dir)});
        EXPECT_EQ(o.code, ExitCode::Ok) << o.error.toStdString();
        EXPECT_EQ(o.out, row.out);
    }
}

TEST(ParamAreasCli, RefusedFiles) {
    QTemporaryDir dir;
    const QString good = generate("eeprom", dir);
    // The copy has the same bytes as the good symbol file and differs only in its name, yet it is
    // refused below as "Not valid".
    const QString renamed = dir.filePath(QStringLiteral("0009999.syc"));
    ASSERT_TRUE(QFile::copy(good, renamed));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(writeFileAtomically(text, "hello\n"));
    const QString missing = dir.filePath(QStringLiteral("missing.syc"));
    const std::pair<QStringList, QString> rows[] = {
        {{"param", "areas"}, "bad argument: param areas SYMFILE"},
        {{"param", "areas", good, good}, "bad argument: param areas SYMFILE"},
        {{"param"}, "bad argument: param areas|read|write|check|diff|kpx ... (see --help)"},
        {{"param", "frob"},
         "bad argument: unknown param subcommand frob; param areas|read|write|check|diff|kpx ... "
         "(see --help)"},
        {{"param", "areas", missing}, missing + ": cannot be read"},
        // A compiled list under another firmware's name, and no symbol file at all.
        {{"param", "areas", renamed}, renamed + ": Not valid"},
        {{"param", "areas", text}, text + ": Not valid"},
    };
    // Usage errors and file errors share the BadArgument exit code, and neither prints anything on
    // stdout.
    for (const auto& [args, error] : rows) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Outcome o = runCli(args);
        EXPECT_EQ(o.code, ExitCode::BadArgument);
        EXPECT_EQ(o.error, error);
        EXPECT_EQ(o.out, "");
    }
}
