/*
 * Checks parseDevsimOptions on a full command line and on bad ones, and the Turnaround statistics
 * of the device's reaction times.
 */
#include "sim/devsim/DevsimOptions.h"
#include "sim/devsim/Turnaround.h"

#include <gtest/gtest.h>

using namespace ardulen::sim;

namespace {

// Runs the parser and copies its error text out only when asked.
std::optional<DevsimOptions> parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string e;
    auto o = parseDevsimOptions(args, e);
    if (error)
        *error = e;
    return o;
}

TEST(DevsimOptions, ParsesEveryOption) {
    // Numbers take 0x too: baud 0x2580 is 9600, and the bare 0x3E8 after stuck=81 adds 1000 to the
    // stuck list, while notready lands in the VozuZor settings.
    const auto o =
        parse({"--protocol", "vozuzor", "--baud", "0x2580", "--link", "/tmp/x", "--no-echo",
               "--bluetooth", "--firmware", "demo", "--address", "5", "--seed", "42", "--faults",
               "drop=0.1,stuck=81,0x3E8,silent,foreign=250,notready=1", "--no-pacing", "--stats",
               "/tmp/s"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->rig.protocol, WireProtocol::VozuZor);
    EXPECT_EQ(o->rig.baud, 9600u);
    EXPECT_EQ(o->link, "/tmp/x");
    EXPECT_FALSE(o->rig.echo);
    EXPECT_TRUE(o->rig.bluetooth);
    EXPECT_EQ(o->firmware, "demo");
    EXPECT_EQ(o->rig.vira2.address, 5);
    EXPECT_EQ(o->rig.faults.seed, 42u);
    EXPECT_DOUBLE_EQ(o->rig.faults.drop, 0.1);
    EXPECT_TRUE(o->rig.faults.silentDevice);
    EXPECT_EQ(o->rig.faults.stuckEeprom, (std::vector<std::uint16_t>{81, 1000}));
    EXPECT_EQ(o->rig.faults.foreignEveryMs, 250u);
    EXPECT_DOUBLE_EQ(o->rig.vozuzor.notReady, 1.0);
    EXPECT_FALSE(o->pacing);
    EXPECT_EQ(o->statsFile, "/tmp/s");
    EXPECT_FALSE(o->help);
    const auto help = parse({"--help"});
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help);
}

TEST(DevsimOptions, RejectsBadInputWithAReason) {
    // Each entry must fail and leave a reason; a bare number after drop is refused, unlike one
    // after stuck.
    const std::vector<std::vector<std::string>> bad = {
        {"--protocol", "morse"},
        {"--baud"},
        {"--baud", "12x"},
        {"--baud", "10"},
        {"--link", ""},
        {"--address", "300"},
        {"--seed", "-1"},
        {"--faults", "drop"},
        {"--faults", "drop=2"},
        {"--faults", "foo=0.1"},
        {"--faults", "foreign=0"},
        {"--faults", "stuck=2048"},
        {"--faults", "stuck"},
        {"--faults", "drop=0.1,5"},
        {"--frobnicate"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parse(args, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(Turnaround, PercentilesIgnoreIdleGapsAndUnansweredWrites) {
    Turnaround t(1000);
    t.fromPc(5); // the PC speaks first: no reaction to measure
    for (std::uint64_t i = 1; i <= 100; ++i) {
        t.toPc(i * 10'000);
        t.fromPc(i * 10'000 + i); // reactions of 1..100 us
    }
    t.toPc(2'000'000);
    t.fromPc(3'000'000); // idle, not a reaction
    // Only the 100 paired reactions count; the long gap before the last fromPc is left out.
    EXPECT_EQ(t.count(), 100u);
    // Over reactions of 1 to 100 the median comes out as 51 and the 99th percentile as 99; an
    // empty Turnaround gives 0.
    EXPECT_EQ(t.percentile(50), 51u);
    EXPECT_EQ(t.percentile(99), 99u);
    EXPECT_EQ(Turnaround().percentile(50), 0u);
}

} // namespace
