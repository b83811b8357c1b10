/*
 * Drives the simulated serial line from the PC end with raw bytes through RigFixture. It checks
 * byte timing, the adapter echo, the serial port wrapper's events and presence, seeded fault
 * injection, and device silence and resets. Each test calls make before talking, and may call it
 * again to start over with new options.
 */
#include "RigFixture.h"
#include "sim/core/SimSerialLine.h"

using namespace ardulen;
using namespace ardulen::sim;
using namespace ardulen::sim::test;

namespace {

struct LineTest : RigFixture {};

TEST_F(LineTest, BytesTakeTenBitTimesOneAfterTheOther) {
    // At 9600 baud a byte of ten bits takes 10/9600 s, about 1041.7 us, which shows up here as
    // 1042.
    make(rigOptions(WireProtocol::Vira2, 9600, true));
    std::vector<std::pair<SimLine::Dir, std::uint64_t>> seen;
    rig->line().onDelivered = [&](SimLine::Dir d, std::uint8_t, std::uint64_t us) {
        seen.emplace_back(d, us);
    };
    rig->pcWrite(Bytes{'#', '#'});
    rt.runFor(10);
    // 1042 us per byte at 9600 baud; the echo comes as the byte leaves, each "#" earns a "?".
    ASSERT_GE(seen.size(), 4u);
    // At the same instant, the echo back to the PC is delivered before the byte reaches the
    // device.
    EXPECT_EQ(seen[0], std::make_pair(SimLine::Dir::ToPc, std::uint64_t{1042}));
    EXPECT_EQ(seen[1], std::make_pair(SimLine::Dir::ToDevice, std::uint64_t{1042}));
    // The second byte starts only when the first has left, so it arrives at twice 1042 us.
    EXPECT_EQ(seen[2].second, 2084u);
    EXPECT_EQ(rx, (Bytes{'#', '#', '?', '?'}));
}

TEST_F(LineTest, NoEchoWithoutTheOption) {
    make(rigOptions(WireProtocol::Vira2, 2400, false));
    EXPECT_EQ(talk({'#'}), Bytes{'?'});
}

TEST_F(LineTest, SerialPortReportsArrivalsAndHonoursPresence) {
    make(rigOptions(WireProtocol::Vira2, 19200, false));
    auto port = rig->makeSerialLine();
    int events = 0;
    port->onReceive = [&](int) { ++events; };
    ASSERT_TRUE(port->open("/dev/sim", 19200));
    EXPECT_EQ(rig->line().baud(), 19200u);
    port->write(QByteArray("#"));
    rt.runFor(5);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(port->read(10), QByteArray("?"));

    // makeSerialLine hands out the base type; the cast reaches setPresent, which pulls the device
    // away.
    auto* sim = static_cast<SimSerialLine*>(port.get());
    bool lost = false;
    port->onLost = [&] { lost = true; };
    // onLost fires inside setPresent itself, so the flag is already set when it is checked.
    sim->setPresent(false);
    EXPECT_TRUE(lost);
    EXPECT_FALSE(port->isOpen());
    EXPECT_FALSE(port->open("/dev/sim", 9600));
    EXPECT_FALSE(port->errorText().isEmpty());
}

TEST_F(LineTest, FaultsRepeatWithTheSeed) {
    auto run = [this](std::uint32_t seed) {
        FaultPlan f{.seed = seed,
                    .drop = 0.1,
                    .corrupt = 0.1,
                    .duplicate = 0.1,
                    .insert = 0.1,
                    .foreignEveryMs = 50};
        // make builds a fresh rig on each run, so the second run with seed 7 starts from the same
        // state as the first.
        make(rigOptions(WireProtocol::Vira2, 9600, false).withFaults(f));
        Bytes all;
        for (int i = 0; i < 200; ++i) {
            Bytes got = talk({'#'}, 5);
            all.insert(all.end(), got.begin(), got.end());
        }
        const auto s = rig->line().stats();
        EXPECT_GT(s.dropped + s.corrupted + s.duplicated + s.inserted, 0u);
        EXPECT_GT(s.foreign, 0u);
        return all;
    };
    const Bytes a = run(7);
    EXPECT_EQ(run(7), a);
    EXPECT_NE(run(8), a);
}

TEST_F(LineTest, SilentDeviceAndOpticalLoopBack) {
    RigOptions o = rigOptions(WireProtocol::Vira2, 9600, true).withOpticalHead(true);
    o.faults.silentDevice = true;
    make(o);
    EXPECT_EQ(talk({'#'}), Bytes{'#'});        // only the adapter's echo
    EXPECT_EQ(talk({239}), (Bytes{239, 239})); // echo, then the head's loop-back
    o.faults.silentDevice = false;
    // The rig is rebuilt with the same echo and optical head; only the device now answers.
    make(o);
    EXPECT_EQ(talk({239}), Bytes{239}); // a device is listening: no loop-back
}

TEST_F(LineTest, DeviceResetMidTelegramForgetsIt) {
    RigOptions o = rigOptions(WireProtocol::Vira2, 9600, false);
    o.faults.deviceReset = 1.0;
    make(o);
    EXPECT_EQ(talk({'R'}), Bytes{'R'});
    // At probability 1.0 the reset strikes on the first byte inside a telegram: the R opened one
    // and was echoed, and the address draws the reset.
    EXPECT_EQ(talk({5}), Bytes{}); // reset instead of the address echo
    EXPECT_EQ(rig->line().stats().resets, 1u);
    EXPECT_FALSE(rig->device().midTelegram());
    rt.runFor(50); // boot time over
    // A byte outside any telegram draws no reset, so the resync answer comes back.
    EXPECT_EQ(talk({'#'}), Bytes{'?'});
}

} // namespace
