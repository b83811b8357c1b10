#include "ebuslink/LinkLayer.h"
#include "SimBusRig.h"
#include "sim/DeviceMemory.h"
#include "sim/ebus/EBusBus.h"
#include "sim/ebus/EBusDevice.h"
#include "sim/ebus/EBusForeignMaster.h"
#include "sim/ebus/SimEBusDriver.h"
#include "sim/runtime/SimRuntime.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace ebuslink;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr std::uint64_t ByteUs = 4167;

// The link layer alone on a scripted bus: the test plays every other participant, and the
// bus echoes what the layer writes, one byte at a time.
struct Scripted {
    LinkLayer link;
    std::uint64_t t = 1'000'000;
    Bytes bus; // everything that was on the bus

    void feed(std::uint8_t b) {
        t += ByteUs;
        bus.push_back(b);
        link.onByte(b, t);
    }
    void feed(const Bytes& bytes) {
        for (std::uint8_t b : bytes)
            feed(b);
    }
    // Echoes until the layer has nothing more to say.
    void echo() {
        for (Bytes out = link.takeOutput(); !out.empty(); out = link.takeOutput())
            feed(out);
    }
    void idle(std::uint64_t us) {
        t += us;
        link.onTime(t);
    }
};

Bytes wireOf(const Bytes& logical) {
    Bytes wire = escape(logical);
    appendEscaped(wire, crcOfWire(wire));
    return wire;
}

Request readRequest(Bytes data = {0x01}) {
    return Request{Kind::MasterSlave, 0xFF, 0x08, 0x50, 0x00, std::move(data)};
}

std::size_t count(const Bytes& hay, const Bytes& needle) {
    std::size_t n = 0;
    for (std::size_t i = 0; i + needle.size() <= hay.size(); ++i)
        n += std::equal(needle.begin(), needle.end(), hay.begin() + static_cast<long>(i));
    return n;
}

} // namespace

TEST(LinkLayer, MasterSlaveExchangeOnTheWire) {
    Scripted s;
    ASSERT_EQ(s.link.submit(readRequest(), s.t), Result::Ok);
    s.feed(Syn);
    s.echo(); // arbitration won, command sent byte by byte
    const Bytes command = wireOf({0xFF, 0x08, 0x50, 0x00, 0x01, 0x01});
    EXPECT_EQ(Bytes(s.bus.begin() + 1, s.bus.end()), command);
    EXPECT_FALSE(s.link.takeCompletion());
    s.feed(Ack);
    s.feed(wireOf({0x02, 0x00, 0x42})); // slave: NN, data, CRC
    EXPECT_EQ(s.link.takeOutput(), (Bytes{Ack, Syn}));
    const auto done = s.link.takeCompletion();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->result, Result::Ok);
    EXPECT_EQ(done->answer, (Bytes{0x00, 0x42}));
}

TEST(LinkLayer, CrcThatMustBeEscapedGoesOutEscaped) {
    // Find a command whose CRC is ESC and an answer whose CRC is SYN.
    Bytes data;
    for (int x = 0; x < 256 && data.empty(); ++x)
        if (crcOfLogical(Bytes{0xFF, 0x08, 0x50, 0x00, 0x01, static_cast<std::uint8_t>(x)}) == Esc)
            data = {static_cast<std::uint8_t>(x)};
    Bytes answer;
    for (int x = 0; x < 256 && answer.empty(); ++x)
        if (crcOfLogical(Bytes{0x01, static_cast<std::uint8_t>(x)}) == Syn)
            answer = {0x01, static_cast<std::uint8_t>(x)};
    ASSERT_FALSE(data.empty());
    ASSERT_FALSE(answer.empty());

    Scripted s;
    ASSERT_EQ(s.link.submit(readRequest(data), s.t), Result::Ok);
    s.feed(Syn);
    s.echo();
    ASSERT_GE(s.bus.size(), 2u);
    EXPECT_EQ(Bytes(s.bus.end() - 2, s.bus.end()), (Bytes{Esc, 0x00}));
    s.feed(Ack);
    const Bytes answerWire = wireOf(answer);
    EXPECT_EQ(Bytes(answerWire.end() - 2, answerWire.end()), (Bytes{Esc, 0x01}));
    s.feed(answerWire);
    const auto done = s.link.takeCompletion();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->result, Result::Ok);
    EXPECT_EQ(done->answer, Bytes{answer[1]});
}

TEST(LinkLayer, NakMeansOneRepetitionThenFailure) {
    const Bytes command = wireOf({0xFF, 0x08, 0x50, 0x00, 0x01, 0x01});
    for (int naks : {1, 2}) {
        SCOPED_TRACE(naks);
        Scripted s;
        s.link.submit(readRequest(), s.t);
        s.feed(Syn);
        s.echo();
        s.feed(Nak);
        s.echo(); // the repetition, from QQ on and without a new SYN
        EXPECT_EQ(count(s.bus, command), 2u);
        EXPECT_EQ(count(s.bus, Bytes{Syn}), 1u);
        if (naks == 1) {
            s.feed(Ack);
            s.feed(wireOf({0x01, 0x07}));
            s.echo();
            EXPECT_EQ(s.link.takeCompletion()->result, Result::Ok);
        } else {
            s.feed(Nak);
            EXPECT_EQ(s.link.takeOutput(), Bytes{Syn}); // gives the bus back
            EXPECT_EQ(s.link.takeCompletion()->result, Result::Nak);
            s.echo();
            EXPECT_EQ(count(s.bus, command), 2u); // no third try
        }
    }
}

TEST(LinkLayer, BadAnswerIsRefusedOnceThenGivenUp) {
    Scripted s;
    s.link.submit(readRequest(), s.t);
    s.feed(Syn);
    s.echo();
    s.feed(Ack);
    Bytes bad = wireOf({0x01, 0x07});
    bad.back() ^= 0x01;
    s.feed(bad);
    EXPECT_EQ(s.link.takeOutput(), Bytes{Nak});
    s.feed(Nak); // its echo
    s.feed(bad); // the slave repeats, still corrupt
    EXPECT_EQ(s.link.takeOutput(), Bytes{Syn});
    EXPECT_EQ(s.link.takeCompletion()->result, Result::CrcError);
}

TEST(LinkLayer, BroadcastEndsWithoutAcknowledge) {
    Scripted s;
    ASSERT_EQ(s.link.submit(Request{Kind::Broadcast, 0xFF, Broadcast, 0x07, 0xFE, {}}, s.t),
              Result::Ok);
    s.feed(Syn);
    for (Bytes out = s.link.takeOutput(); !out.empty() && out.back() != Syn;
         out = s.link.takeOutput())
        s.feed(out);
    const auto done = s.link.takeCompletion();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->result, Result::Ok);
    EXPECT_EQ(Bytes(s.bus.begin() + 1, s.bus.end()), wireOf({0xFF, 0xFE, 0x07, 0xFE, 0x00}));
}

TEST(LinkLayer, LostArbitrationReadsTheWinnerAndRetriesAtTheNextSyn) {
    Scripted s;
    s.link.addOwnAddress(0xFF);
    s.link.submit(readRequest(), s.t);
    s.feed(Syn);
    EXPECT_EQ(s.link.takeOutput(), Bytes{0xFF});
    // A master of class 0 sent 0x10 at the same time; the bus shows the AND of both.
    const Bytes winner = wireOf({0x10, 0xFF, 0xB5, 0x01, 0x01, 0x33}); // to us
    s.feed(winner);
    EXPECT_EQ(s.link.takeOutput(), Bytes{Ack}); // we acknowledge the winner's telegram
    s.feed(Ack);
    const auto got = s.link.takeReceived();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].source, 0x10);
    EXPECT_EQ(got[0].data, Bytes{0x33});
    EXPECT_FALSE(s.link.takeCompletion()); // still waiting for its turn
    s.feed(Syn);
    EXPECT_EQ(s.link.takeOutput(), Bytes{0xFF}); // second round
}

TEST(LinkLayer, GarbageBetweenSynsIsIgnored) {
    Scripted s;
    s.link.addOwnAddress(0xFF);
    s.feed(Syn);
    s.feed({0x12, 0xA9, 0x05, 0xFF, 0x00, 0x10, 0xFF, 0xFF}); // no telegram
    s.feed(Syn);
    s.feed({0x10, 0xFF, 0xA9}); // cut short by SYN
    s.feed(Syn);
    EXPECT_TRUE(s.link.takeOutput().empty());
    EXPECT_TRUE(s.link.takeReceived().empty());
    s.feed(wireOf({0x10, 0xFF, 0x50, 0x02, 0x01, 0x00}));
    EXPECT_EQ(s.link.takeOutput(), Bytes{Ack});
    EXPECT_EQ(s.link.takeReceived().size(), 1u);
}

TEST(LinkLayer, CorruptTelegramToUsIsRefusedAndTheRepetitionTaken) {
    Scripted s;
    s.link.addOwnAddress(0xFF);
    s.feed(Syn);
    Bytes bad = wireOf({0x03, 0xFF, 0x50, 0x02, 0x01, 0x00});
    bad.back() ^= 0x10;
    s.feed(bad);
    EXPECT_EQ(s.link.takeOutput(), Bytes{Nak});
    s.feed(Nak);
    s.feed(wireOf({0x03, 0xFF, 0x50, 0x02, 0x01, 0x00}));
    EXPECT_EQ(s.link.takeOutput(), Bytes{Ack});
    EXPECT_EQ(s.link.takeReceived().size(), 1u);
}

TEST(LinkLayer, TimeOutsEndEveryRequest) {
    { // no SYN at all
        Scripted s;
        s.link.submit(readRequest(), s.t);
        s.idle(249'000);
        EXPECT_FALSE(s.link.takeCompletion());
        s.idle(2'000);
        EXPECT_EQ(s.link.takeCompletion()->result, Result::NoSignal);
    }
    { // nobody acknowledges: the bus is given back
        Scripted s;
        s.link.submit(readRequest(), s.t);
        s.feed(Syn);
        s.echo();
        s.idle(40'000);
        EXPECT_EQ(s.link.takeOutput(), Bytes{Syn});
        EXPECT_EQ(s.link.takeCompletion()->result, Result::Timeout);
    }
    { // another SYN while we wait for the answer
        Scripted s;
        s.link.submit(readRequest(), s.t);
        s.feed(Syn);
        s.echo();
        s.feed(Ack);
        s.feed(0x02);
        s.feed(Syn);
        EXPECT_EQ(s.link.takeCompletion()->result, Result::Timeout);
    }
}

TEST(LinkLayer, LockCounterAndAutoSyn) {
    Scripted s;
    s.link.setStopCounter(2);
    s.link.submit(Request{Kind::Broadcast, 0xFF, Broadcast, 0x07, 0xFE, {}}, s.t);
    s.feed(Syn);
    s.echo();
    ASSERT_EQ(s.link.takeCompletion()->result, Result::Ok);
    s.link.submit(Request{Kind::Broadcast, 0xFF, Broadcast, 0x07, 0xFE, {}}, s.t);
    s.feed(Syn);
    s.feed(Syn);
    EXPECT_TRUE(s.link.takeOutput().empty()); // two SYNs for the others
    s.feed(Syn);
    EXPECT_EQ(s.link.takeOutput(), Bytes{0xFF});

    Scripted gen;
    gen.link.setAutoSyn(true, 50);
    gen.idle(0);
    gen.idle(49'000);
    EXPECT_TRUE(gen.link.takeOutput().empty());
    gen.idle(1'000);
    EXPECT_EQ(gen.link.takeOutput(), Bytes{Syn});
}

TEST(LinkLayer, RefusesInvalidRequests) {
    LinkLayer link;
    EXPECT_EQ(link.submit(Request{Kind::MasterSlave, 0x02, 0x08, 0, 0, {}}, 0),
              Result::BadArgument); // 0x02 is no master
    EXPECT_EQ(link.submit(Request{Kind::MasterSlave, 0xFF, 0x03, 0, 0, {}}, 0),
              Result::BadArgument); // a master as slave
    EXPECT_EQ(link.submit(Request{Kind::Broadcast, 0xFF, 0x08, 0, 0, {}}, 0), Result::BadArgument);
    EXPECT_EQ(link.submit(Request{Kind::MasterSlave, 0xFF, 0x08, 0, 0, Bytes(256, 0)}, 0),
              Result::BadArgument);
    EXPECT_FALSE(link.busy());
}

// The same layer on the simulated bus, against devices written from their own side.
struct OnSimBus : ::testing::Test, ardulen::test::SimBusRig {
    void SetUp() override {
        connect();
        pc.link().setStopCounter(1);
    }
};

TEST_F(OnSimBus, IdentificationAndRepetitions) {
    Bytes answer;
    ASSERT_TRUE(identify(answer));
    EXPECT_EQ(answer, device.identification);

    device.nakCommands = 1;
    ASSERT_TRUE(identify(answer));
    EXPECT_EQ(answer, device.identification);

    device.corruptAnswers = 1;
    ASSERT_TRUE(identify(answer));
    EXPECT_EQ(answer, device.identification);

    device.corruptAnswers = 2;
    EXPECT_FALSE(identify(answer));
    EXPECT_EQ(device.stats().identifications, 4);
    ASSERT_TRUE(identify(answer)); // the bus is usable again
}

TEST_F(OnSimBus, ArbitrationLostToHigherPriorityAndRetried) {
    ardulen::sim::EBusForeignMaster other(bus, 0x10);
    rt.runFor(100);
    other.sendBroadcast(0x07, 0xFE, {});
    bus.clearTrace();
    Bytes answer;
    ASSERT_TRUE(identify(answer));
    EXPECT_EQ(other.sent(), 1);
    // At the same SYN both wrote their address; the bus carried 0x10, the class-0 master.
    const Bytes& trace = bus.trace();
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0], Syn);
    EXPECT_EQ(trace[1], 0x10);
    EXPECT_EQ(answer, device.identification);
}

TEST_F(OnSimBus, DeviceAcknowledgesAWriteLaterWithItsOwnTelegram) {
    std::vector<std::uint32_t> arrived;
    pc.onReceive = [&](std::uint32_t m) { arrived.push_back(m); };
    device.writeAckDelayMs = 50;
    const Bytes payload{0x00, 0x02, 0x20, 0x07}; // check byte wrong on purpose
    ASSERT_TRUE(pc.sendMasterToMaster(handle, 0x03, 0x50, 0x01, payload));
    rt.runUntil([&] { return !arrived.empty(); }, 2000);
    rt.runFor(50);
    ASSERT_EQ(arrived.size(), 1u);
    const auto m = pc.getDataFromMaster(arrived[0]);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->source, 0x03);
    EXPECT_EQ(m->primary, 0x50);
    EXPECT_EQ(m->secondary, 0x02);
    EXPECT_EQ(m->data, Bytes{0x01}); // refused: the payload check was wrong
    EXPECT_EQ(memory.eeprom[0x20], 0);
    EXPECT_EQ(device.stats().acksSent, 1);
    EXPECT_FALSE(pc.getDataFromMaster(arrived[0])); // read once
}

TEST(LinkLayer, RandomBytesNeverBreakIt) {
    Scripted s;
    s.link.addOwnAddress(0xFF);
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::uint8_t>(seed >> 16);
    };
    int completions = 0;
    for (int i = 0; i < 200'000; ++i) {
        if (!s.link.busy() && i % 997 == 0)
            s.link.submit(readRequest(Bytes(static_cast<std::size_t>(i % 17), 0xAA)), s.t);
        // Noise, with more SYN, ESC and ACK than chance would give.
        const std::uint8_t r = next();
        s.feed(r < 16 ? Syn : r < 32 ? Esc : r < 40 ? Ack : next());
        if (i % 50 == 0)
            s.idle(30'000);
        s.link.takeOutput();
        completions += s.link.takeCompletion().has_value();
        s.link.takeReceived();
    }
    EXPECT_GT(completions, 100); // every request ended one way or another
    s.link.cancel();
    s.link.takeCompletion();
    s.feed(Syn);
    s.feed(wireOf({0x10, 0xFF, 0x50, 0x02, 0x01, 0x00}));
    EXPECT_EQ(s.link.takeReceived().size(), 1u); // and it still reads a clean telegram
}

TEST_F(OnSimBus, NoiseOnTheBusDoesNotStopTheDevice) {
    Bytes noise;
    for (int i = 0; i < 2000; ++i)
        noise.push_back(static_cast<std::uint8_t>((i * 37 + 11) ^ (i >> 3)));
    bus.inject(noise);
    rt.runFor(10'000);
    Bytes answer;
    ASSERT_TRUE(identify(answer));
    EXPECT_EQ(answer, device.identification);
}

TEST_F(OnSimBus, WithoutAGeneratorThePcCanBeTheSynGenerator) {
    bus.setSynGenerator(false);
    rt.runFor(500);
    Bytes answer;
    EXPECT_FALSE(identify(answer)); // nobody gives the bus a SYN
    pc.setAutoSynTime(50);
    pc.setAutoSyn(true);
    ASSERT_TRUE(identify(answer));
    EXPECT_EQ(answer, device.identification);
    bus.clearTrace();
    rt.runFor(1000);
    const auto syns = std::count(bus.trace().begin(), bus.trace().end(), Syn);
    EXPECT_GE(syns, 17); // one per 50 ms of silence, plus its own byte time
    EXPECT_LE(syns, 20);
}
