// The serial protocols against the simulated devices (written from the device's side), in
// virtual time on a line with baud-rate timing.
#include "comm/serial/SComProtocol.h"
#include "comm/serial/VozuZorProtocol.h"
#include "sim/core/SimRig.h"
#include "sim/core/SimSerialLine.h"
#include "sim/runtime/SimRuntime.h"
#include "support/HostRig.h"
#include "support/MessageRecorder.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

using namespace ardulen;
using namespace ardulen::sim;

namespace {

// Each vira2 or vozuzor call replaces rig and the host's protocol with new ones for the given
// options.
struct SimProtocol : ::testing::Test, test::HostRig {
    std::unique_ptr<SimRig> rig;
    std::vector<std::unique_ptr<TXChgBytes>> owned;

    void SetUp() override {}
    // Cancels each exchange this fixture made, then removes the protocol from the host before the
    // rig member is destroyed.
    void TearDown() override {
        for (auto& x : owned)
            if (host.CurrentProtocol())
                host.CurrentProtocol()->Cancel(x.get());
        host.setProtocol(nullptr);
    }
    // Copies the rig's baud, echo and Bluetooth choices into the settings, so the protocol side
    // matches the simulated device.
    SComSettings settings(const RigOptions& o) const {
        SComSettings s;
        s.Device = QStringLiteral("/dev/sim");
        s.BaudRate = o.baud;
        s.Echo = o.echo;
        s.Bluetooth = o.bluetooth;
        return s;
    }
    TSComProtocol* vira2(RigOptions o) {
        o.protocol = WireProtocol::Vira2;
        host.setProtocol(nullptr); // its port lives on the old rig's line
        rig = std::make_unique<SimRig>(rt, o);
        // A polled port is made only for a Bluetooth rig; otherwise nullptr is passed.
        auto p = std::make_unique<TSComProtocol>(host, rig->makeSerialLine(),
                                                 o.bluetooth ? rig->makePolledPort() : nullptr);
        TSComProtocol* raw = p.get();
        host.setProtocol(std::move(p));
        EXPECT_TRUE(raw->OpenWithSettings(true, settings(o)));
        return raw;
    }
    TVozuZorProtocol* vozuzor(RigOptions o) {
        o.protocol = WireProtocol::VozuZor;
        host.setProtocol(nullptr);
        rig = std::make_unique<SimRig>(rt, o);
        auto p = std::make_unique<TVozuZorProtocol>(host, rig->makeSerialLine(),
                                                    o.bluetooth ? rig->makePolledPort() : nullptr);
        TVozuZorProtocol* raw = p.get();
        host.setProtocol(std::move(p));
        EXPECT_TRUE(raw->OpenWithSettings(true, settings(o)));
        return raw;
    }
    // Builds count consecutive items from first, item i carrying value + i, so a write of 3 from
    // 0x40 carries 0x40, 0x41 and 0x42; both casts wrap on overflow.
    TXChgBytes* exchange(char cmd, std::uint16_t first, int count, std::uint8_t value = 0) {
        owned.push_back(std::make_unique<TXChgBytes>(services, &window));
        TXChgBytes* x = owned.back().get();
        for (int i = 0; i < count; ++i)
            x->Add(cmd, static_cast<std::uint16_t>(first + i),
                   static_cast<std::uint8_t>(value + i));
        x->NotifyWindow = &window;
        x->SetRange(0, 0);
        x->ScheduleIn(0);
        return x;
    }
    // Clears the window, queues x and runs until a done or failed message appears or limitMs
    // passes; returns true only for exactly one done and no failure.
    bool run(TBusProtocol* p, TXChgBytes* x, std::uint32_t limitMs = 20000) {
        window.clear();
        EXPECT_TRUE(p->Enqueue(x));
        rt.runUntil(
            [&] {
                return window.count(MsgId::ExchangeDone) + window.count(MsgId::ExchangeFailed) > 0;
            },
            limitMs);
        // Five more ticks let a late second message show up before the counts are read.
        rt.runFor(5);
        return window.count(MsgId::ExchangeDone) == 1 && window.count(MsgId::ExchangeFailed) == 0;
    }
    // Reads the simulated EEPROM directly, without going through the protocol.
    std::uint8_t eeprom(std::uint16_t a) {
        return rig->memory().read(DeviceMemory::Space::Eeprom, a);
    }
};

RigOptions options(std::uint32_t baud, bool echo, bool bluetooth = false) {
    RigOptions o;
    o.baud = baud;
    o.echo = echo;
    o.bluetooth = bluetooth;
    return o;
}

} // namespace

TEST_F(SimProtocol, Vira2WritesAndReadsBackAcrossEepromPages) {
    // Each echo setting gets its own rig and protocol.
    for (bool echo : {true, false}) {
        SCOPED_TRACE(echo);
        TSComProtocol* p = vira2(options(2400, echo));
        // Across the page boundary 255/256 and up to the top of the EEPROM.
        for (std::uint16_t first : {std::uint16_t{254}, std::uint16_t{2045}}) {
            // Three bytes from 254 cover 254, 255 and 256, so one exchange spans two pages; from
            // 2045 it covers 2045 to 2047.
            ASSERT_TRUE(run(p, exchange('W', first, 3, 0x40)));
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(eeprom(static_cast<std::uint16_t>(first + i)), 0x40 + i);
            TXChgBytes* r = exchange('R', first, 3);
            ASSERT_TRUE(run(p, r));
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(r->at(i)->Value, 0x40 + i);
        }
    }
}

TEST_F(SimProtocol, Vira2SubstituteEchoAndDirectAddressCommands) {
    RigOptions o = options(9600, true);
    o.vira2.substituteEcho = true;
    o.vira2.address = 3;
    TSComProtocol* p = vira2(o);
    TXChgBytes* r = exchange('R', 10, 2);
    ASSERT_TRUE(run(p, r));
    EXPECT_EQ(r->at(0)->Value, eeprom(10));
    // ':' with 0x80 plus the device address reaches the device at that address; address 3 answers
    // 255 - 3 = 252.
    EXPECT_EQ(p->DirectExchange(':', 0x80 + 3, nullptr, 0), 255 - 3);
    EXPECT_EQ(p->DirectExchange(':', 0x80 + 4, nullptr, 0), -2); // nobody there
    // A direct 'R' returns the EEPROM byte itself.
    EXPECT_EQ(p->DirectExchange('R', 300, nullptr, 0), eeprom(300));
}

TEST_F(SimProtocol, Vira2AgainstAVozuZorDeviceReportsTheOtherProtocol) {
    RigOptions o = options(9600, true);
    // The rig speaks VozuZor while the host runs the Vira2 protocol, so the read must end in one
    // failure and no success.
    o.protocol = WireProtocol::VozuZor;
    rig = std::make_unique<SimRig>(rt, o);
    auto made = std::make_unique<TSComProtocol>(host, rig->makeSerialLine());
    TSComProtocol* p = made.get();
    host.setProtocol(std::move(made));
    ASSERT_TRUE(p->OpenWithSettings(true, settings(o)));
    // The result of run is not used; the counts after ten more ticks decide.
    run(p, exchange('R', 1, 1), 10000);
    rt.runFor(10);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 0);
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
}

TEST_F(SimProtocol, Vira2OverTheBluetoothAdapter) {
    // A Bluetooth rig without echo, with frames carried by the rig's polled port.
    TSComProtocol* p = vira2(options(9600, false, true));
    ASSERT_TRUE(run(p, exchange('W', 700, 2, 0x11)));
    EXPECT_EQ(eeprom(700), 0x11);
    EXPECT_EQ(eeprom(701), 0x12);
    TXChgBytes* r = exchange('R', 700, 2);
    ASSERT_TRUE(run(p, r));
    EXPECT_EQ(r->at(1)->Value, 0x12);
    EXPECT_EQ(p->DirectExchange('R', 701, nullptr, 0), 0x12);
}

TEST_F(SimProtocol, VozuZorPackedReadsAndWrites) {
    for (bool echo : {true, false}) {
        SCOPED_TRACE(echo);
        TVozuZorProtocol* p = vozuzor(options(2400, echo));
        ASSERT_TRUE(run(p, exchange('W', 0x1FD, 7, 0x70))); // crosses a page: three telegrams
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(eeprom(static_cast<std::uint16_t>(0x1FD + i)), 0x70 + i);
        TXChgBytes* r = exchange('R', 0x1FD, 7);
        ASSERT_TRUE(run(p, r));
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(r->at(i)->Value, 0x70 + i);
        // The simulated device must report no bad checks for either echo setting.
        EXPECT_EQ(rig->vozuzor()->badChecks, 0);
    }
}

TEST_F(SimProtocol, VozuZorNotReadyAndBluetooth) {
    TVozuZorProtocol* p = vozuzor(options(9600, true));
    // Two not-ready answers still let the read of four finish; ten make the next read fail.
    rig->vozuzor()->setNotReadyCount(2);
    TXChgBytes* r = exchange('D', 0x20, 4);
    ASSERT_TRUE(run(p, r));
    rig->vozuzor()->setNotReadyCount(10);
    EXPECT_FALSE(run(p, exchange('D', 0x20, 1)));

    // A second vozuzor call replaces rig and protocol, this time over Bluetooth without echo.
    TVozuZorProtocol* bt = vozuzor(options(9600, false, true));
    ASSERT_TRUE(run(bt, exchange('S', 0x30, 3, 5)));
    TXChgBytes* back = exchange('D', 0x30, 3);
    ASSERT_TRUE(run(bt, back));
    // Values 5, 6 and 7 were written from 0x30, so the third read back is 7.
    EXPECT_EQ(back->at(2)->Value, 7);
}

TEST_F(SimProtocol, VozuZorRawTelegramFromAVira2DeviceIsTheOtherProtocol) {
    RigOptions o = options(9600, true);
    // The device speaks Vira2 while the host sends a raw VozuZor telegram.
    o.protocol = WireProtocol::Vira2;
    rig = std::make_unique<SimRig>(rt, o);
    auto made = std::make_unique<TVozuZorProtocol>(host, rig->makeSerialLine());
    TVozuZorProtocol* p = made.get();
    host.setProtocol(std::move(made));
    ASSERT_TRUE(p->OpenWithSettings(true, settings(o)));
    // The raw exchange is owned here, not in owned, so it is cancelled by hand at the end.
    auto x = std::make_unique<TXChgBytes_CCom>(services, &window);
    InitRaw(*x, &window);
    x->RawTelegram = QByteArray("\x04\x21\x80\x10", 4);
    // Checksum appends the check byte before the telegram is queued.
    Checksum(x->RawTelegram);
    x->ScheduleIn(0);
    run(p, x.get(), 10000);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 0);
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
    p->Cancel(x.get());
}

TEST_F(SimProtocol, PulledAdapterFailsTheRunningExchangeAndReportsClosed) {
    TSComProtocol* p = vira2(options(2400, true));
    // The port is cast to the simulated line so the test can pull it.
    auto* port = dynamic_cast<SimSerialLine*>(&p->comPort());
    ASSERT_NE(port, nullptr);
    TXChgBytes* x = exchange('R', 0, 20);
    window.clear();
    ASSERT_TRUE(p->Enqueue(x));
    rt.runFor(50);
    // The port is removed 50 ticks after the 20-item read was queued.
    port->setPresent(false);
    rt.runFor(10000);
    EXPECT_FALSE(p->IsOpen());
    EXPECT_EQ(p->StatusText(), "SCom - Offline");
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 0);
    // Once closed, the protocol refuses new exchanges.
    EXPECT_FALSE(p->Enqueue(exchange('R', 0, 1)));
}
