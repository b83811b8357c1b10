/*
 * Runs TeBusProtocol over a SimEBusDriver on a simulated eBus, against a simulated device whose
 * memory the fixture fills. Each test opens the protocol, queues one exchange through start and
 * advances virtual time until the MessageRecorder sees ExchangeDone or ExchangeFailed. The driver
 * logs each library call as text, and the bus keeps a byte trace, so tests check both what was
 * called and what went over the wire. The device's knobs (busy answers, delayed or missing
 * acknowledgements, short reads) drive the retry and failure paths.
 */
#include "comm/ebus/EBusCrc.h"
#include "comm/ebus/EBusPayload.h"
#include "comm/ebus/EBusProtocol.h"
#include "sim/DeviceMemory.h"
#include "sim/ebus/EBusBus.h"
#include "sim/ebus/EBusDevice.h"
#include "sim/ebus/SimEBusDriver.h"
#include "sim/runtime/SimRuntime.h"
#include "support/MessageRecorder.h"
#include "support/RecordingUserInterface.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace ardulen;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The protocol on the simulated bus, through our link layer, against a simulated controller
// with master address 0x03 (slave 0x08). Everything in virtual time.
struct EBusProtocolTest : ::testing::Test {
    SimRuntime rt{1000};
    test::RecordingUserInterface ui;
    Services services{rt, ui};
    sim::EBusBus bus{rt};
    sim::DeviceMemory memory;
    sim::EBusDevice device{bus, memory, 0x03};
    ProtocolHost host{services};
    test::MessageRecorder window{&rt};
    // These two point into objects that host owns after SetUp, so they stay valid only while host
    // keeps this protocol.
    sim::SimEBusDriver* driver = nullptr;
    TeBusProtocol* proto = nullptr;
    EBusAddress controller{0, 0x03, 0x08};
    // Keeps every exchange alive to the end of the test, because the protocol and the recorded
    // messages hold them only by raw pointer.
    std::vector<std::unique_ptr<TXChgBytes>> owned;

    // The eeprom pattern gives each address a value that can be predicted, e.g. 0x10 holds 16*7+1
    // = 113. The RAM byte 0x55 tells a 'D' answer apart from an eeprom one.
    void SetUp() override {
        bus.setSynGenerator(true, 40);
        auto d = std::make_unique<sim::SimEBusDriver>(rt, bus);
        driver = d.get();
        auto p = std::make_unique<TeBusProtocol>(host, std::move(d));
        proto = p.get();
        proto->Settings.Port = 5;
        proto->Settings.StopCounter = 1; // no waiting for other masters between telegrams
        host.setProtocol(std::move(p));
        for (int i = 0; i < 2048; ++i)
            memory.eeprom[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 + 1);
        memory.ram[0x05] = 0x55;
    }
    // The exchange is created with window as its owner argument. The downcast holds because the
    // object was just made as X.
    template <class X = TXChgBytes>
    X* exchange() {
        owned.push_back(std::make_unique<X>(services, &window));
        X* x = static_cast<X*>(owned.back().get());
        x->NotifyWindow = &window;
        return x;
    }
    // The order is fixed: set the range, schedule, then enqueue. Each step must succeed, or the
    // helper stops with a fatal assertion.
    void start(TXChgBytes* x) {
        x->SetRange(0, 0);
        ASSERT_TRUE(x->ScheduleIn(0));
        ASSERT_TRUE(proto->Enqueue(x));
    }
    // The limit counts virtual milliseconds. Tests expecting several payloads or resends pass
    // larger limits.
    bool runUntilEnded(std::uint32_t limitMs = 5000) {
        return rt.runUntil(
            [&] {
                return window.count(MsgId::ExchangeDone) + window.count(MsgId::ExchangeFailed) > 0;
            },
            limitMs);
    }
    // Matches whole call strings exactly, such as "ConnectAdapter(5)", so the port number is part
    // of the check.
    bool called(const std::string& call) const {
        return std::find(driver->calls.begin(), driver->calls.end(), call) != driver->calls.end();
    }
};

} // namespace

// Type 0 connects through ConnectVxD with the port, type 1 through ConnectAdapter with the port,
// and type 3 through Connect with no port. Every open allocates handle 255, which shows as $FF in
// the status, and every close unloads. The call log is cleared so that each case checks only its
// own calls.
TEST_F(EBusProtocolTest, OpenConnectsByConnectionTypeWithTheConfiguredPort) {
    struct Case {
        int type;
        const char* call;
        const char* text;
    };
    for (const Case& c : {Case{0, "ConnectVxD(5)", "VXD-Treiber (Win-9x)"},
                          Case{1, "ConnectAdapter(5)", "Adapter (direkt)"},
                          Case{3, "Connect()", "Adapter (direkt)"}}) {
        SCOPED_TRACE(c.call);
        proto->Settings.ConnectionType = c.type;
        driver->config.connectType = 10;
        ASSERT_TRUE(proto->Open());
        EXPECT_TRUE(called(c.call));
        EXPECT_TRUE(called("AllocHandle(255)"));
        EXPECT_EQ(proto->StatusText(), "eBus (Adr=$FF)");
        EXPECT_EQ(TeBusProtocol::ConnectionText(proto), c.text);
        EXPECT_TRUE(proto->Close());
        EXPECT_TRUE(called("Unload"));
        EXPECT_EQ(proto->StatusText(), "eBus - Offline");
        driver->calls.clear();
    }
    EXPECT_EQ(TeBusProtocol::ConnectionText(nullptr), "- ? -");
}

TEST_F(EBusProtocolTest, FailedConnectionIsReportedAndLeavesItClosed) {
    driver->connectFails = true;
    EXPECT_FALSE(proto->Open());
    EXPECT_FALSE(proto->IsOpen());
    EXPECT_EQ(ui.messages, QStringList{"Connecting error!"});
}

// With the library already connected, Open issues no connect call of its own. It copies port 4 and
// type code 20 from the driver's config, and the out-of-range stop counter -10 reaches the driver
// as 25.
TEST_F(EBusProtocolTest, ExistingConnectionTakesPortAndTypeFromTheLibrary) {
    driver->alreadyConnected = true;
    driver->config = EBusLibraryConfig{0, 4, 20};
    proto->Settings.StopCounter = -10; // an old settings file
    ASSERT_TRUE(proto->Open());
    EXPECT_EQ(proto->Settings.Port, 4);
    EXPECT_EQ(proto->Settings.ConnectionType, 0);
    EXPECT_EQ(proto->connectionTypeCode(), 20);
    EXPECT_EQ(driver->stopCounterSet, 25);
    EXPECT_FALSE(called("ConnectAdapter(5)"));
}

// The payload is the check byte followed by the 4-byte body. The header's length byte 0x05 counts
// those 5 bytes. The expected telegram is escaped first, because the bus trace holds escaped
// bytes.
TEST_F(EBusProtocolTest, ReadPacksItemsIntoOnePayloadToTheSlaveAddress) {
    ASSERT_TRUE(proto->Open());
    TXChgBytes* x = exchange();
    x->AddRange('R', 0x10, 0x12, &controller);
    x->Add('D', 0x05, 0, &controller);
    start(x);
    ASSERT_TRUE(runUntilEnded());
    ASSERT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 4);
    const Bytes body{0x22, 0x10, 0x01, 0x05};
    Bytes payload{eBusPayloadCheck(body)};
    payload.insert(payload.end(), body.begin(), body.end());
    EXPECT_EQ(proto->payload(), payload);
    // On the bus: QQ ZZ PB SB NN payload, to the slave address.
    Bytes telegram{0xFF, 0x08, 0x50, 0x00, 0x05};
    telegram.insert(telegram.end(), payload.begin(), payload.end());
    const Bytes wire = sim::simEBusEscape(telegram);
    EXPECT_NE(std::search(bus.trace().begin(), bus.trace().end(), wire.begin(), wire.end()),
              bus.trace().end());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(x->at(i)->Value, memory.eeprom[0x10u + static_cast<unsigned>(i)]);
    EXPECT_EQ(x->at(3)->Value, 0x55);
}

// Addresses 0xF8 to 0x117 are 32 items that cross the page at 0x100. With at most 12 values per
// answer, this needs at least 3 reads (12 + 12 + 8).
TEST_F(EBusProtocolTest, LongReadTakesSeveralPayloadsAcrossPages) {
    ASSERT_TRUE(proto->Open());
    TXChgBytes* x = exchange();
    x->AddRange('R', 0xF8, 0x117, &controller);
    start(x);
    ASSERT_TRUE(runUntilEnded(20000));
    ASSERT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 32);
    for (int i = 0; i < 32; ++i)
        ASSERT_EQ(x->at(i)->Value, memory.eeprom[0xF8u + static_cast<unsigned>(i)]) << i;
    EXPECT_GE(device.stats().reads, 3);
}

TEST_F(EBusProtocolTest, BusyAnswerWaits700MsAndAsksAgain) {
    ASSERT_TRUE(proto->Open());
    device.busyAnswers = 1;
    TXChgBytes* x = exchange();
    x->Add('R', 0x10, 0, &controller);
    start(x);
    // The protocol waits inside its own call, so watch the bus for when each read arrives.
    std::vector<Tick> readAt;
    // Runs on every bus byte and stamps the time at which the device's read count first goes up,
    // giving one entry per read.
    const int watcher = bus.attach([&](std::uint8_t) {
        if (device.stats().reads > static_cast<int>(readAt.size()))
            readAt.push_back(rt.now());
    });
    ASSERT_TRUE(runUntilEnded());
    bus.detach(watcher);
    ASSERT_EQ(readAt.size(), 2u);
    const std::uint32_t gap = readAt[1] - readAt[0];
    EXPECT_GE(gap, 700u);
    EXPECT_LT(gap, 900u); // the wait, the next SYN and one telegram
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 1);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(x->at(0)->Value, memory.eeprom[0x10]);
}

// Memory already holds both values before any item is answered. The answers come only after the
// 300 ms delayed acknowledgement, with wParam giving the item index in order.
TEST_F(EBusProtocolTest, WriteIsReportedOnlyAfterTheDevicesAcknowledgement) {
    ASSERT_TRUE(proto->Open());
    device.writeAckDelayMs = 300;
    TXChgBytes* x = exchange();
    x->Add('W', 0x20, 1, &controller);
    x->Add('W', 0x21, 2, &controller);
    start(x);
    ASSERT_TRUE(rt.runUntil([&] { return device.stats().writes == 1; }, 2000));
    const Tick written = rt.now();
    EXPECT_EQ(proto->payload(), withPayloadCheck({0x12, 0x20, 0x01, 0x02}));
    EXPECT_EQ(memory.eeprom[0x20], 1);
    EXPECT_EQ(memory.eeprom[0x21], 2);
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 0);
    ASSERT_TRUE(runUntilEnded());
    const auto answered = window.of(MsgId::ItemAnswered);
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0].msg.wParam, 0);
    EXPECT_EQ(answered[1].msg.wParam, 1);
    EXPECT_GE(answered[0].at - written, 300u);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(device.stats().writes, 1);
}

// Without acknowledgements the write goes out about every 5 s: the first send and three resends, 4
// in all. Then the exchange fails once with status "TimeOut", and 12 s more bring no further
// sends. Restarting the same exchange starts a fresh count, which brings the total to 8.
TEST_F(EBusProtocolTest, UnacknowledgedWriteIsResentEvery5sThenFails) {
    ASSERT_TRUE(proto->Open());
    device.acknowledgeWrites = false;
    TXChgBytes* x = exchange();
    x->Add('W', 0x20, 9, &controller);
    start(x);
    ASSERT_TRUE(rt.runUntil([&] { return device.stats().writes == 1; }, 2000));
    const Tick first = rt.now();
    ASSERT_TRUE(rt.runUntil([&] { return device.stats().writes == 2; }, 6000));
    EXPECT_NEAR(static_cast<double>(rt.now() - first), 5000.0, 200.0);
    ASSERT_TRUE(runUntilEnded(20000));
    EXPECT_EQ(device.stats().writes, 4); // the first and three resends
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 0);
    EXPECT_EQ(ui.status[3], "TimeOut");
    EXPECT_TRUE(x->FailReported);
    rt.runFor(12000);
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
    EXPECT_EQ(device.stats().writes, 4);

    // The next write has resends of its own.
    window.clear();
    start(x);
    ASSERT_TRUE(runUntilEnded(25000));
    EXPECT_EQ(device.stats().writes, 8);
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
}

// A master-to-slave raw exchange sets RawRxLen to the number of bytes actually received, here the
// device's identification. The same request to the empty address 0x18 fails, and a broadcast
// completes without any answer.
TEST_F(EBusProtocolTest, RawExchangesByKind) {
    ASSERT_TRUE(proto->Open());
    auto* scan = exchange<TXChgBytes_eBus>();
    scan->IsRaw = true;
    scan->Add('R', 0);
    scan->RawKind = TXChgBytes_eBus::MasterToSlave;
    scan->RawPrimary = 0x07;
    scan->RawSecondary = 0x04;
    scan->RawRxLen = 11;
    scan->RawSlave = 0x08;
    start(scan);
    ASSERT_TRUE(runUntilEnded());
    ASSERT_EQ(window.count(MsgId::ExchangeDone), 1);
    ASSERT_EQ(scan->RawRxLen, device.identification.size());
    EXPECT_TRUE(std::equal(device.identification.begin(), device.identification.end(),
                           scan->RawRx.begin()));

    window.clear(); // nobody at 0x18
    scan->RawSlave = 0x18;
    start(scan);
    ASSERT_TRUE(runUntilEnded());
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);

    window.clear();
    auto* broadcast = exchange<TXChgBytes_eBus>();
    broadcast->IsRaw = true;
    broadcast->Add('R', 0);
    broadcast->RawKind = TXChgBytes_eBus::ToBroadcast;
    broadcast->RawPrimary = 0x07;
    broadcast->RawSecondary = 0xFE;
    start(broadcast);
    ASSERT_TRUE(runUntilEnded());
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
}

// With no exchange DirectExchange returns -1. With one, it returns the byte and also stores it in
// the item, and it leaves no current exchange. The ItemAnswered message arrives only after time
// advances 1 ms.
TEST_F(EBusProtocolTest, DirectExchangeReturnsTheByte) {
    ASSERT_TRUE(proto->Open());
    TXChgBytes* x = exchange();
    x->Add('R', 0x123, 0, &controller);
    EXPECT_EQ(proto->DirectExchange('R', 0, nullptr, 0), -1);
    EXPECT_EQ(proto->DirectExchange(':', 0, x, 0), memory.eeprom[0x123]);
    EXPECT_EQ(x->at(0)->Value, memory.eeprom[0x123]);
    EXPECT_EQ(proto->current(), nullptr);
    rt.runFor(1);
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 1);
}

TEST_F(EBusProtocolTest, UnknownLetterFailsInsteadOfPretendingSuccess) {
    ASSERT_TRUE(proto->Open());
    TXChgBytes* x = exchange();
    x->Add('H', 0x10, 0, &controller);
    start(x);
    ASSERT_TRUE(runUntilEnded());
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 0);
}

// 8 writes need two payloads, 5 values and then 3, and the device counts one write per payload.
TEST_F(EBusProtocolTest, LongWriteGoesOutPayloadByPayloadEachAcknowledged) {
    ASSERT_TRUE(proto->Open());
    TXChgBytes* x = exchange();
    for (std::uint16_t a = 0x40; a < 0x48; ++a)
        x->Add('W', a, static_cast<std::uint8_t>(0xA0 + a), &controller);
    start(x);
    ASSERT_TRUE(runUntilEnded(10000));
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 8);
    EXPECT_EQ(device.stats().writes, 2); // 5 values fit the first payload, 3 the second
    for (std::uint16_t a = 0x40; a < 0x48; ++a)
        EXPECT_EQ(memory.eeprom[a], static_cast<std::uint8_t>(0xA0 + a)) << a;
}

// After Cancel, the first write's acknowledgement arrives while the 60-item read is running. Every
// answer recorded belongs to the read, and the read still completes.
TEST_F(EBusProtocolTest, CancelledWriteIgnoresTheLateAcknowledgement) {
    ASSERT_TRUE(proto->Open());
    device.writeAckDelayMs = 500;
    TXChgBytes* x = exchange();
    x->Add('W', 0x50, 1, &controller);
    start(x);
    ASSERT_TRUE(rt.runUntil([&] { return device.stats().writes == 1; }, 2000));
    proto->Cancel(x);
    // A long read, so that the acknowledgement arrives while it runs.
    TXChgBytes* next = exchange();
    next->AddRange('R', 0x00, 0x3B, &controller);
    start(next);
    Tick ackAt = 0;
    const int watcher = bus.attach([&](std::uint8_t) {
        if (!ackAt && device.stats().acksSent == 1)
            ackAt = rt.now();
    });
    ASSERT_TRUE(runUntilEnded(10000));
    bus.detach(watcher);
    ASSERT_NE(ackAt, 0u);
    const auto answered = window.of(MsgId::ItemAnswered);
    ASSERT_EQ(answered.size(), 60u); // only the read's own items
    EXPECT_LT(answered.front().at, ackAt);
    EXPECT_GT(answered.back().at, ackAt);
    for (const auto& a : answered)
        EXPECT_EQ(exchangeOf(a.msg), next);
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 0);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    for (int i = 0; i < next->Count(); ++i)
        ASSERT_EQ(next->at(i)->Value, memory.eeprom[static_cast<std::size_t>(i)]) << i;
}

// Two short answers cost two extra reads, 3 in all. A device that always answers short gets
// MaxUnusableAnswers more reads before the exchange fails.
TEST_F(EBusProtocolTest, ShortAnswersAreAskedAgainButNotForEver) {
    ASSERT_TRUE(proto->Open());
    device.shortReads = 2;
    TXChgBytes* x = exchange();
    x->AddRange('R', 0x10, 0x11, &controller);
    start(x);
    ASSERT_TRUE(runUntilEnded());
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(device.stats().reads, 3);
    EXPECT_EQ(x->at(1)->Value, memory.eeprom[0x11]);

    window.clear();
    device.shortReads = 1000; // a device that never answers in full
    start(x);
    ASSERT_TRUE(runUntilEnded(60000));
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
    EXPECT_EQ(device.stats().reads, 3 + TeBusProtocol::MaxUnusableAnswers);
}

// When disconnect is refused, Close returns false, the protocol stays open and the library stays
// loaded, so a later Close can still succeed.
TEST_F(EBusProtocolTest, RefusedDisconnectKeepsHandleAndLibrary) {
    ASSERT_TRUE(proto->Open());
    driver->disconnectFails = true;
    EXPECT_FALSE(proto->Close());
    EXPECT_TRUE(proto->IsOpen());
    EXPECT_FALSE(called("Unload"));
    EXPECT_EQ(ui.messages, QStringList{"funktion \"eBUS_DisConnect\" war erfolglos ???"});
    driver->disconnectFails = false;
    EXPECT_TRUE(proto->Close());
    EXPECT_TRUE(called("Unload"));
}

TEST_F(EBusProtocolTest, ProtocolFreedDuringALibraryCallIsLeftAlone) {
    ASSERT_TRUE(proto->Open());
    TXChgBytes* x = exchange();
    x->AddRange('R', 0x10, 0x13, &controller);
    start(x);
    // A handler that runs inside the blocking call switches the protocol off.
    rt.callAfter(20, [this] { host.setProtocol(nullptr); });
    rt.runFor(500);
    EXPECT_EQ(host.CurrentProtocol(), nullptr);
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 0);
    EXPECT_EQ(x->State, XchgState::Idle);
}
