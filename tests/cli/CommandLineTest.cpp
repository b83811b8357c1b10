// Arguments are checked in-process: a row is an argument list and either the options it
// gives or the one line and exit code a script sees. Nothing here opens a port.
#include "cli/CommandLine.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace ardulen::cli;

namespace {

// One row holds the arguments that follow the fixed --port and the exact error expected for them.
struct ErrorRow {
    QStringList args;
    QString error; // exactly, after "ardulen-cli: "
};

// Lets gtest name a failing row by its joined arguments.
void PrintTo(const ErrorRow& r, std::ostream* os) {
    *os << r.args.join(' ').toStdString();
}

class BadArguments : public ::testing::TestWithParam<ErrorRow> {};

TEST_P(BadArguments, ExitTwoWithOneLine) {
    const ErrorRow& row = GetParam();
    // Every row gets a port, so only the row's own arguments can cause the error; each must give
    // BadArgument with a message on a single line.
    const CommandLine cl =
        parseCommandLine(QStringList{"--port", "/tmp/ardulen-cli-test"} + row.args);
    EXPECT_EQ(cl.outcome, CommandLine::Outcome::BadArgument);
    EXPECT_EQ(cl.error, row.error);
    EXPECT_FALSE(cl.error.contains('\n'));
}

// R and W accept addresses 0..2047, so a read at 2048 fails, and a two-byte write from 2047 would
// reach 2048. LAST may not be below FIRST, "0x" with no digits is not a number, and 256 is not a
// byte. For eBus, 3, 0xA9, 0xAA and 0xFE are not slave addresses. Slave 9 implies master 9 - 5 =
// 4, which is not a master address. Addresses are checked even when the command ignores them.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadArguments,
    ::testing::Values(
        // Commands and their arguments.
        ErrorRow{{"read", "Z", "1"}, "unknown letter: Z (read letters are R D X G C)"},
        ErrorRow{{"read", "R", "2048"}, "out-of-range address: R has addresses 0..2047"},
        ErrorRow{{"read", "R", "5", "4"}, "bad argument: LAST 4 is below FIRST 5"},
        ErrorRow{{"read", "R", "0x"}, "bad argument: not a number: 0x"},
        ErrorRow{{"write", "W", "2047", "1", "2"}, "out-of-range address: W has addresses 0..2047"},
        ErrorRow{{"write", "W", "0", "256"}, "bad argument: not a byte value: 256"},
        ErrorRow{{"write", "R", "0", "1"}, "unknown letter: R (write letters are W S Y P)"},
        ErrorRow{{"--baud", "187500", "read", "R", "0"},
                 "bad argument: baud rate 187500 is not supported"},
        ErrorRow{{"frobnicate"}, "bad argument: unknown command frobnicate"},
        ErrorRow{{"--protocol", "morse", "read", "R", "0"}, "bad argument: unknown protocol morse"},
        ErrorRow{{}, "bad argument: no command"},
        ErrorRow{{"--frob", "read", "R", "0"}, "bad argument: unknown option --frob"},
        ErrorRow{{"check", "crc32", "00"}, "bad argument: check vozuzor|ebus|ebus-payload HEX..."},
        ErrorRow{{"check", "ebus-payload"}, "bad argument: check vozuzor|ebus|ebus-payload HEX..."},
        ErrorRow{{"check", "ebus-payload", "0G"},
                 "bad argument: check vozuzor|ebus|ebus-payload HEX..."},
        ErrorRow{{"crc8", "0G"}, "bad argument: crc8 HEX... (bytes in hexadecimal)"},
        // The eBus device addresses.
        ErrorRow{{"--protocol", "ebus", "--slave"}, "bad argument: --slave needs a value"},
        ErrorRow{{"--slave", "248", "read", "R", "0"},
                 "bad argument: --slave needs --protocol ebus"},
        ErrorRow{{"--protocol", "vozuzor", "--master", "3", "read", "R", "0"},
                 "bad argument: --master needs --protocol ebus"},
        ErrorRow{{"--protocol", "ebus", "--slave", "256", "read", "R", "0"},
                 "bad argument: slave address 256"},
        ErrorRow{{"--protocol", "ebus", "--slave", "0x1G", "read", "R", "0"},
                 "bad argument: slave address 0x1G"},
        ErrorRow{{"--protocol", "ebus", "--slave", "-8", "read", "R", "0"},
                 "bad argument: slave address -8"},
        ErrorRow{{"--protocol", "ebus", "--slave", "3", "read", "R", "0"},
                 "bad argument: 3 is not an eBus slave address"},
        ErrorRow{{"--protocol", "ebus", "--slave", "0xAA", "read", "R", "0"},
                 "bad argument: 0xAA is not an eBus slave address"},
        ErrorRow{{"--protocol", "ebus", "--slave", "0xA9", "read", "R", "0"},
                 "bad argument: 0xA9 is not an eBus slave address"},
        ErrorRow{{"--protocol", "ebus", "--slave", "0xFE", "read", "R", "0"},
                 "bad argument: 0xFE is not an eBus slave address"},
        ErrorRow{{"--protocol", "ebus", "--slave", "9", "read", "R", "0"},
                 "bad argument: slave 9 - 5 = 4 is not an eBus master address; give --master"},
        ErrorRow{{"--protocol", "ebus", "--master", "0x12", "read", "R", "0"},
                 "bad argument: 0x12 is not an eBus master address"},
        ErrorRow{{"--protocol", "ebus", "--master", "256", "read", "R", "0"},
                 "bad argument: 256 is not an eBus master address"},
        // The addresses are checked even for commands that do not use them.
        ErrorRow{{"--protocol", "ebus", "--slave", "3", "crc8", "00"},
                 "bad argument: 3 is not an eBus slave address"}));

// The slave and master addresses expected once a row's arguments are parsed.
struct AddressRow {
    QStringList args;
    int slave;
    int master;
};

TEST(CommandLine, EBusAddressesFollowEachOther) {
    // The default pair is slave 8 and master 3. A lone slave gives master = slave - 5 (248 gives
    // 243, 4 wraps to 0xFF), and a lone master gives slave = master + 5 (0x10 gives 0x15). A given
    // pair is kept in either order.
    const AddressRow rows[] = {
        {{}, 8, 3},
        {{"--slave", "248"}, 248, 243},
        {{"--slave", "0xF8"}, 248, 0xF3},
        {{"--slave", "4"}, 4, 0xFF}, // wraps as on the bus
        {{"--master", "0x10"}, 0x15, 0x10},
        {{"--slave", "9", "--master", "0x10"}, 9, 0x10},
        {{"--master", "0x33", "--slave", "248"}, 248, 0x33},
    };
    for (const AddressRow& row : rows) {
        // Names the row's arguments in any failure inside this iteration.
        SCOPED_TRACE(row.args.join(' ').toStdString());
        // --protocol after the addresses: they are checked once all options are read.
        const CommandLine cl =
            parseCommandLine(row.args + QStringList{"--protocol", "ebus", "read", "R", "0"});
        ASSERT_EQ(cl.outcome, CommandLine::Outcome::Run) << cl.error.toStdString();
        EXPECT_EQ(cl.options.ebusSlave, row.slave);
        EXPECT_EQ(cl.options.ebusMaster, row.master);
        EXPECT_EQ(cl.options.protocol, CliProtocol::EBus);
    }
}

TEST(CommandLine, CommandsAndTheirArguments) {
    // Options come before the command, whose own arguments are kept as given; --no-echo turns echo
    // off, and without --protocol the protocol is Vira2.
    const CommandLine read =
        parseCommandLine({"--port", "/dev/x", "--baud", "19200", "--no-echo", "read", "C", "0x10"});
    ASSERT_EQ(read.outcome, CommandLine::Outcome::Run) << read.error.toStdString();
    EXPECT_STREQ(read.command->name, "read");
    EXPECT_EQ(read.args, (QStringList{"C", "0x10"}));
    EXPECT_EQ(read.options.port, "/dev/x");
    EXPECT_EQ(read.options.baud, 19200u);
    EXPECT_FALSE(read.options.echo);
    EXPECT_EQ(read.options.protocol, CliProtocol::Vira2);

    const CommandLine payload = parseCommandLine({"check", "ebus-payload", "61", "6263"});
    ASSERT_EQ(payload.outcome, CommandLine::Outcome::Run) << payload.error.toStdString();
    EXPECT_STREQ(payload.command->name, "check");

    // An empty line shows help but exits as a bad argument, while --help and -h show help with
    // exit Ok.
    EXPECT_EQ(parseCommandLine({}).outcome, CommandLine::Outcome::Help);
    EXPECT_EQ(parseCommandLine({}).helpExit, ExitCode::BadArgument);
    EXPECT_EQ(parseCommandLine({"--help"}).outcome, CommandLine::Outcome::Help);
    EXPECT_EQ(parseCommandLine({"-h"}).helpExit, ExitCode::Ok);
}

// A port that is not there is a failure at run time (exit 1), found before anything is sent.
TEST(CommandLine, MissingPortIsNamed) {
    const QString missing = QDir::temp().filePath("ardulen-cli-test-missing");
    const CommandLine cl = parseCommandLine({"--port", missing, "read", "R", "0"});
    ASSERT_EQ(cl.outcome, CommandLine::Outcome::Run);
    CliContext ctx(cl.options);
    QString error;
    // Parsing accepts any path; only opening the context finds the port missing and names it.
    EXPECT_FALSE(ctx.open(error));
    EXPECT_EQ(error, "port missing: " + missing);
}

TEST(CommandLine, EBusItemsNameTheChosenDevice) {
    const CommandLine ebus =
        parseCommandLine({"--protocol", "ebus", "--slave", "248", "read", "R", "0"});
    // Under eBus, itemAddress carries the slave 248 as target and the derived master 243 as
    // source; the default serial protocol has no item address.
    CliContext ctx(ebus.options);
    ASSERT_NE(ctx.itemAddress(), nullptr);
    EXPECT_EQ(ctx.itemAddress()->target, 248);
    EXPECT_EQ(ctx.itemAddress()->source, 243);
    CliContext serial(parseCommandLine({"read", "R", "0"}).options);
    EXPECT_EQ(serial.itemAddress(), nullptr);
}

} // namespace
