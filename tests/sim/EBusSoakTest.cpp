// The eBus protocol on the simulated bus, through our link layer, against the controller with
// its faults and beside another master, in virtual time: every exchange ends exactly once, and
// what is reported done is what the device holds.
#include "comm/ProtocolHost.h"
#include "comm/XChgBytes.h"
#include "comm/ebus/EBusProtocol.h"
#include "sim/DeviceMemory.h"
#include "sim/ebus/EBusBus.h"
#include "sim/ebus/EBusDevice.h"
#include "sim/ebus/EBusForeignMaster.h"
#include "sim/ebus/SimEBusDriver.h"
#include "sim/runtime/SimRuntime.h"
#include "support/MessageRecorder.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace ardulen;

namespace {

#ifdef ARDULEN_SOAK_EXCHANGES
// The build may set the number of exchanges; 1000 otherwise.
constexpr int Exchanges = ARDULEN_SOAK_EXCHANGES;
#else
constexpr int Exchanges = 1000;
#endif

// How many completion and failure notifications one exchange received.
struct Outcome {
    int done = 0, failed = 0;
};

} // namespace

TEST(EBusSoak, EveryExchangeEndsOnceAndDoneMeansRight) {
    SimRuntime rt{1000};
    test::RecordingUserInterface ui;
    Services services{rt, ui};
    sim::EBusBus bus{rt};
    sim::DeviceMemory memory;
    // The controller answers at address 0x03, and another master shares the bus at 0x10.
    sim::EBusDevice device{bus, memory, 0x03};
    sim::EBusForeignMaster other{bus, 0x10};
    ProtocolHost host{services};
    test::MessageRecorder window{&rt};
    bus.setSynGenerator(true, 40);
    auto owned =
        std::make_unique<TeBusProtocol>(host, std::make_unique<sim::SimEBusDriver>(rt, bus));
    // Kept as a raw pointer because ownership moves into the host below.
    TeBusProtocol* proto = owned.get();
    proto->Settings.Port = 5;
    proto->Settings.StopCounter = 1;
    host.setProtocol(std::move(owned));
    ASSERT_TRUE(proto->Open());

    // Keyed by the lParam of each notification, which exchangeParam gives for an exchange.
    std::map<std::intptr_t, Outcome> outcomes;
    window.onMessage = [&](const Message& m) {
        if (m.id == MsgId::ExchangeDone)
            ++outcomes[m.lParam].done;
        else if (m.id == MsgId::ExchangeFailed)
            ++outcomes[m.lParam].failed;
    };
    EBusAddress controller{0, 0x03, 0x08};
    // A fixed seed makes the faults, addresses and values repeat from run to run.
    std::mt19937 rng(51);
    // True for percent of the values 0 to 99, so chance(3) is true about three times in a hundred.
    auto chance = [&rng](int percent) { return static_cast<int>(rng() % 100) < percent; };
    int done = 0, silent = 0, twice = 0, wrongReads = 0, lostWrites = 0;
    for (int n = 0; n < Exchanges; ++n) {
        // Faults of the controller for this exchange, and another master's broadcast.
        device.nakCommands = chance(3);
        device.corruptAnswers = chance(3);
        device.busyAnswers = chance(2);
        device.shortReads = chance(2);
        if (chance(10))
            other.sendBroadcast(0x07, 0x00, {static_cast<std::uint8_t>(rng())});
        const bool write = rng() % 2;
        // count is 1 to 6 and first is below 2048 - count: with count 6, first is at most 2041 and
        // the last address 2046.
        const int count = 1 + static_cast<int>(rng() % 6);
        const auto first = static_cast<std::uint16_t>(rng() % (2048 - count));
        auto x = std::make_unique<TXChgBytes>(services, &window);
        std::vector<std::uint8_t> values;
        for (int i = 0; i < count; ++i) {
            values.push_back(static_cast<std::uint8_t>(rng()));
            // Reads carry a random value too; only the byte read back is checked later.
            x->Add(write ? 'W' : 'R', static_cast<std::uint16_t>(first + i), values.back(),
                   &controller);
        }
        x->SetRange(0, 0);
        x->NotifyWindow = &window;
        x->ScheduleIn(0);
        ASSERT_TRUE(proto->Enqueue(x.get())) << "exchange " << n;
        const std::intptr_t key = exchangeParam(x.get());
        // Creates the entry with zero counts before the runtime can deliver anything.
        outcomes[key];
        // Runs virtual time until a done or failed message arrives, giving up after 120000;
        // failing here stops the whole test.
        ASSERT_TRUE(rt.runUntil(
            [&] {
                const Outcome& o = outcomes[key];
                return o.done + o.failed > 0;
            },
            120'000))
            << "exchange " << n << " never ended";
        rt.runFor(50); // a second message would come now
        const Outcome o = outcomes[key];
        silent += o.done + o.failed == 0;
        twice += o.done + o.failed > 1;
        // Only exchanges reported done exactly once are checked against memory; failures are
        // allowed under the injected faults.
        if (o.done != 1)
            continue;
        ++done;
        for (int i = 0; i < count; ++i) {
            const std::uint8_t held = memory.eeprom[static_cast<std::size_t>(first + i)];
            if (write && held != values[static_cast<std::size_t>(i)]) {
                ++lostWrites;
                ADD_FAILURE() << "exchange " << n << ": write reported done, EEPROM " << first + i
                              << " holds " << int(held);
                // One mismatch per exchange is enough to report.
                break;
            }
            if (!write && x->at(i)->Value != held) {
                ++wrongReads;
                ADD_FAILURE() << "exchange " << n << ": read reported done, EEPROM " << first + i
                              << " gave " << int(x->at(i)->Value) << " not " << int(held);
                break;
            }
        }
        outcomes.erase(key); // the next exchange may live at the same address
    }
    EXPECT_EQ(silent, 0);
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(lostWrites, 0);
    EXPECT_EQ(wrongReads, 0);
    // More than half must succeed despite the faults and broadcasts.
    EXPECT_GT(done, Exchanges / 2) << "the bus is disturbed, not dead";
    std::printf("ebus: %d of %d done, %d broadcasts of another master\n", done, Exchanges,
                other.sent());
    proto->Close();
}
