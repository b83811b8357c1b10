// `logger record` arguments in-process: what is refused before the port opens.
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

using namespace ardulen;
using namespace ardulen::cli;

// Record needs a device, so the good command line is only parsed and never run. Every bad row must
// be refused by the parser itself.
TEST(LoggerRecordCli, ArgumentsAreCheckedBeforeThePortOpens) {
    // These device options come before the subcommand and are prefixed to every row.
    const QStringList device{"--port", "/dev/null", "--protocol", "vozuzor", "logger", "record"};
    const CommandLine good = parseCommandLine(
        device + QStringList{"--ini", "DL.INI", "--rate", "11", "--seconds", "5", "--lang", "eng"});
    ASSERT_EQ(good.outcome, CommandLine::Outcome::Run) << good.error.toStdString();
    // Unlike `logger signals`, record reports that it needs the device for these arguments.
    EXPECT_TRUE(good.command->needsDeviceFor(good.args));

    const struct {
        QStringList args;
        const char* error;
    } bad[] = {
        {{}, "bad argument: logger record --ini INI"},
        {{"DL.INI"}, "bad argument: logger record --ini INI"},
        {{"--ini"}, "bad argument: --ini needs a value"},
        {{"--ini", "DL.INI", "--rate", "12"}, "bad argument: --rate 12: 0..11"},
        {{"--ini", "DL.INI", "--passes", "0"}, "bad argument: --passes 0: 1 to"},
        {{"--ini", "DL.INI", "--seconds", "x"}, "bad argument: --seconds x: 1 to"},
        {{"--ini", "DL.INI", "--passes", "2", "--seconds", "3"},
         "bad argument: --passes and --seconds exclude each other"},
        {{"--ini", "DL.INI", "--lang", "XX"}, "bad argument: --lang XX"},
        {{"--ini", "DL.INI", "--fast"}, "bad argument: unknown option --fast"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CommandLine cl = parseCommandLine(device + c.args);
        EXPECT_EQ(cl.outcome, CommandLine::Outcome::BadArgument);
        // Only a prefix is compared, so messages such as "--passes 0: 1 to" may go on with an
        // upper bound that this test does not fix.
        EXPECT_TRUE(cl.error.startsWith(QLatin1String(c.error))) << cl.error.toStdString();
    }
}
