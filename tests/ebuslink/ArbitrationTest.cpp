// Arbitration when the host or adapter is slow: a SYN can arrive before the echo of our own
// address, which may then land on the bus after that SYN.
#include "SimBusRig.h"
#include "ebuslink/LinkLayer.h"
#include "sim/DeviceMemory.h"
#include "sim/ebus/EBusBus.h"
#include "sim/ebus/EBusDevice.h"
#include "sim/ebus/EBusForeignMaster.h"
#include "sim/ebus/SimEBusDriver.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace ebuslink;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr std::uint64_t ByteUs = 4167;

Bytes wireOf(const Bytes& logical) {
    Bytes wire = escape(logical);
    appendEscaped(wire, crcOfWire(wire));
    return wire;
}

bool contains(const Bytes& hay, const Bytes& needle) {
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

} // namespace

// The first byte after our address decides: a SYN there is a lost round, and nothing is sent
// at that SYN; the late echo of our address is then just a byte on the bus.
TEST(LinkArbitration, SynBeforeTheEchoOfOurAddressLosesTheRound) {
    for (int lateRounds : {1, 2, 3}) {
        SCOPED_TRACE(lateRounds);
        LinkLayer link;
        std::uint64_t t = 1'000'000;
        auto feed = [&](std::uint8_t b) {
            t += ByteUs;
            link.onByte(b, t);
        };
        ASSERT_EQ(link.submit(Request{Kind::MasterSlave, 0xFF, 0x08, 0x07, 0x04, {}}, t),
                  Result::Ok);
        for (int round = 0; round < lateRounds; ++round) {
            feed(Syn);
            EXPECT_EQ(link.takeOutput(), Bytes{0xFF});
            feed(Syn); // overtook our address
            EXPECT_TRUE(link.takeOutput().empty());
            feed(0xFF); // our address, after that SYN
            EXPECT_TRUE(link.takeOutput().empty());
        }
        if (lateRounds == 3) {
            const auto done = link.takeCompletion();
            ASSERT_TRUE(done);
            EXPECT_EQ(done->result, Result::ArbitrationLost);
            feed(Syn);
            EXPECT_TRUE(link.takeOutput().empty());
            continue;
        }
        EXPECT_FALSE(link.takeCompletion());
        feed(Syn);
        Bytes sent;
        for (Bytes out = link.takeOutput(); !out.empty(); out = link.takeOutput())
            for (std::uint8_t b : out) {
                sent.push_back(b);
                feed(b); // the bus echoes it
            }
        EXPECT_EQ(sent, wireOf({0xFF, 0x08, 0x07, 0x04, 0x00}));
        feed(Ack);
        for (std::uint8_t b : wireOf({0x01, 0x42}))
            feed(b);
        const auto done = link.takeCompletion();
        ASSERT_TRUE(done);
        EXPECT_EQ(done->result, Result::Ok);
        EXPECT_EQ(done->answer, Bytes{0x42});
    }
}

// The PC on the simulated bus behind a host that wakes up late for the SYN it arbitrates at,
// and an adapter that takes 3 ms to put a byte on the bus.
struct SlowHost : ::testing::Test, ardulen::test::SimBusRig {
    int lateWakeUps = 0; // SYNs the host reads 39 ms late
    int synsWhileBusy = 0;

    void SetUp() override {
        connect();
        pc.writeDelayUs = 3000;
        // Every other SYN while a request waits: the one after a late one is read in time.
        pc.readDelayUs = [this](std::uint8_t b) -> std::uint64_t {
            if (b != Syn || !pc.link().busy() || synsWhileBusy++ % 2 != 0 || lateWakeUps <= 0)
                return 0;
            --lateWakeUps;
            return 39'000;
        };
        rt.runFor(100);
        bus.clearTrace();
    }
    bool identify(Bytes& answer) {
        synsWhileBusy = 0;
        return SimBusRig::identify(answer);
    }
};

TEST_F(SlowHost, LateSynCostsOneRoundAndTheTelegramGoesThrough) {
    lateWakeUps = 1;
    Bytes answer;
    ASSERT_TRUE(identify(answer));
    EXPECT_EQ(answer, device.identification);
    EXPECT_EQ(device.stats().identifications, 1);
    // Our late address alone after the SYN it missed; never sent twice in a row.
    EXPECT_TRUE(contains(bus.trace(), {Syn, Syn, 0xFF, Syn, 0xFF, 0x08}));
    EXPECT_FALSE(contains(bus.trace(), {0xFF, 0xFF}));
}

TEST_F(SlowHost, EveryRoundLateEndsAsLostWithoutABrokenTelegram) {
    lateWakeUps = 3;
    Bytes answer;
    EXPECT_FALSE(identify(answer));
    EXPECT_EQ(device.stats().identifications, 0);
    EXPECT_FALSE(contains(bus.trace(), {0xFF, 0xFF}));
    EXPECT_FALSE(contains(bus.trace(), {0xFF, 0x08}));
    ASSERT_TRUE(identify(answer)); // in time again
    EXPECT_EQ(answer, device.identification);
}

// Losing to a master of the same priority class: the loser tries again at the SYN that ends
// the winner's telegram, with no SYN in between.
TEST(LinkArbitration, LoserOfTheSameClassTriesAtTheNextSyn) {
    ardulen::SimRuntime rt;
    ardulen::sim::EBusBus bus{rt};
    ardulen::sim::DeviceMemory memory;
    ardulen::sim::EBusDevice device{bus, memory, 0x03};
    ardulen::sim::SimEBusDriver pc{rt, bus};
    bus.setSynGenerator(true, 40);
    pc.connectAdapter(1);
    const std::uint32_t handle = pc.allocHandle(0xFF);
    ardulen::sim::EBusForeignMaster other(bus, 0x0F); // class F, as 0xFF
    rt.runFor(100);
    other.sendBroadcast(0x07, 0xFE, {});
    bus.clearTrace();
    Bytes answer;
    ASSERT_TRUE(pc.sendMasterToSlave(handle, 0x08, 0x07, 0x04, {}, answer));
    EXPECT_EQ(answer, device.identification);
    EXPECT_EQ(other.sent(), 1);
    Bytes broadcast = wireOf({0x0F, 0xFE, 0x07, 0xFE, 0x00});
    const Bytes expected = [&] {
        Bytes e{Syn};
        e.insert(e.end(), broadcast.begin(), broadcast.end());
        e.push_back(Syn);
        for (std::uint8_t b : wireOf({0xFF, 0x08, 0x07, 0x04, 0x00}))
            e.push_back(b);
        return e;
    }();
    ASSERT_GE(bus.trace().size(), expected.size());
    EXPECT_EQ(Bytes(bus.trace().begin(), bus.trace().begin() + expected.size()), expected);
}
