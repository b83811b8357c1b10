// `logger signals` in-process: the lines a script reads from a DL.INI section, in the
// language asked for, and the refusals.
#include "cli/CommandLine.h"
#include "core/AtomicWrite.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;
using namespace ardulen::cli;

namespace {

// Collects what one in-process command produced: the exit code, captured stdout and stderr, and
// the error text that the command filled in.
struct Outcome {
    ExitCode code = ExitCode::Ok;
    std::string out;
    std::string err;
    QString error;
};

// Parses as the command line would be. A parse that does not end in Run returns BadArgument with
// the parser's error and empty streams, and nothing is run.
Outcome runCli(const QStringList& args) {
    const CommandLine cl = parseCommandLine(args);
    if (cl.outcome != CommandLine::Outcome::Run)
        return {ExitCode::BadArgument, {}, {}, cl.error};
    // A failure here is recorded but the run still goes ahead, since gtest's ASSERT cannot be used
    // in a function that returns a value.
    EXPECT_FALSE(cl.command->needsDeviceFor(cl.args));
    Outcome o;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The null first argument stands where the device would go. This is allowed only because the
    // check above found that the command needs no device.
    o.code = cl.command->run(nullptr, cl.args, o.error);
    o.out = ::testing::internal::GetCapturedStdout();
    o.err = ::testing::internal::GetCapturedStderr();
    return o;
}

// CRLF INI text with four sections. KLD40 holds four legends, and Legend3ENG overrides Legend3
// under --lang eng. RGM asks for 900 signals through DatenK1. TRV counts one signal but has no
// legends of its own. KAT exists only to serve as TRV's catalog.
const QByteArray Ini = "[KLD40]\r\nDatenAuswahlCount=4\r\n"
                       "Legend0=cFlammenstrom+\r\nLegend1=CZUENDUNG#$01\r\n"
                       "Legend2=Eigener Text+\r\nLegend3=cRTH\r\nLegend3ENG=Room+\r\n"
                       "[RGM]\r\nDatenAuswahlCount=-1\r\nDatenK1=900\r\n"
                       "[TRV]\r\nDatenAuswahlCount=1\r\n[KAT]\r\nLegend0=cDruck+\r\n";

} // namespace

// The same section is read in four languages. Each expected stdout line is the signal index, a '+'
// or '-' flag, and the text, separated by tabs. The user-written Legend2 text comes out unchanged
// in every language.
TEST(LoggerCli, SignalsInTheLanguageAsked) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("DL.INI");
    ASSERT_TRUE(writeFileAtomically(ini, Ini));
    struct Row {
        QStringList extra;
        const char* out;
    };
    // In the eng row, signal 3 takes the section's own Legend3ENG, "Room" with '+', instead of a
    // translation of cRTH.
    const Row rows[] = {
        {{}, "0\t+\tFlammenstrom\n1\t-\t.Zündung#$01\n2\t+\tEigener Text\n3\t-\t.Raumthermostat\n"},
        {{"--lang", "eng"},
         "0\t+\tFlame current\n1\t-\t.Ignition#$01\n2\t+\tEigener Text\n3\t+\tRoom\n"},
        {{"--lang", "FRA"},
         "0\t+\tCourant de flamme\n1\t-\t.Allumage#$01\n2\t+\tEigener Text\n"
         "3\t-\t.Thermostat d'ambiance\n"},
        // The translation of the run before is gone again.
        {{"--lang", "DEU"},
         "0\t+\tFlammenstrom\n1\t-\t.Zündung#$01\n2\t+\tEigener Text\n3\t-\t.Raumthermostat\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.extra.join(' ').toStdString());
        // The language options come after the positional INI path and SECTION.
        const Outcome o = runCli(QStringList{"logger", "signals", ini, "KLD40"} + r.extra);
        EXPECT_EQ(o.code, ExitCode::Ok) << o.error.toStdString();
        EXPECT_EQ(o.out, r.out);
        EXPECT_EQ(o.err, "");
    }

    // TRV declares one signal, and --catalog KAT supplies Legend0=cDruck+, which prints as "+
    // Druck".
    const Outcome trv = runCli({"logger", "signals", ini, "TRV", "--catalog", "KAT"});
    EXPECT_EQ(trv.out, "0\t+\tDruck\n");
    // A count beyond the bound is read up to it and named on stderr.
    const Outcome rgm = runCli({"logger", "signals", ini, "RGM"});
    EXPECT_EQ(rgm.code, ExitCode::Ok);
    // 900 are asked for and 256 lines are printed, one per signal up to the bound. The exit code
    // stays Ok.
    EXPECT_EQ(std::count(rgm.out.begin(), rgm.out.end(), '\n'), 256);
    EXPECT_EQ(rgm.err, "ardulen-cli: DL.INI [RGM]: DatenK1=900 ist mehr als 256, nur 256 "
                       "Messgrößen gelesen\n");
}

// Every row must fail with BadArgument and print nothing. Usage errors start with "bad argument:",
// while file errors start with the path.
TEST(LoggerCli, Refusals) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("DL.INI");
    ASSERT_TRUE(writeFileAtomically(ini, Ini));
    struct Row {
        QStringList args;
        QString error;
    };
    // A language name outside the listed codes, such as "Deutsch", gets the full usage text rather
    // than a message of its own.
    const Row rows[] = {
        {{"logger"}, "bad argument: logger signals|read|convert|record ... (see --help)"},
        {{"logger", "show"},
         "bad argument: unknown logger subcommand show; logger signals|read|convert|record ... "
         "(see --help)"},
        {{"logger", "signals", ini},
         "bad argument: logger signals INI SECTION [--lang DEU|ENG|ENU|FRA|ESP|ITA|CSY] "
         "[--catalog SECTION]"},
        {{"logger", "signals", ini, "KLD40", "--lang", "Deutsch"},
         "bad argument: logger signals INI SECTION [--lang DEU|ENG|ENU|FRA|ESP|ITA|CSY] "
         "[--catalog SECTION]"},
        {{"logger", "signals", dir.filePath("fehlt.ini"), "KLD40"},
         dir.filePath("fehlt.ini") + ": cannot be read"},
        {{"logger", "signals", ini, "KLD99"}, ini + ": no section [KLD99]"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.args.join(' ').toStdString());
        const Outcome o = runCli(r.args);
        EXPECT_EQ(o.code, ExitCode::BadArgument);
        EXPECT_EQ(o.error, r.error);
        EXPECT_EQ(o.out, "");
    }
}
