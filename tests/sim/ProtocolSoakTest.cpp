// The program's serial protocols against the simulated devices on a disturbed line, in
// virtual time: thousands of mixed reads and writes, each of which must end exactly once.
#include "comm/BusProtocol.h"
#include "comm/ProtocolHost.h"
#include "comm/XChgBytes.h"
#include "comm/serial/SComProtocol.h"
#include "comm/serial/VozuZorProtocol.h"
#include "sim/core/SimRig.h"
#include "sim/runtime/SimRuntime.h"
#include "support/MessageRecorder.h"
#include "support/RecordingUserInterface.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <tuple>

using namespace ardulen;
using namespace ardulen::sim;

namespace {

// Mixed: every fault of the line at once. The foreign classes are strict: foreign bytes never
// excuse a wrong result.
enum class Faults { Mixed, ForeignInItem, AckBeforeNak };

// The soak label builds this file with the long count; the ordinary run keeps each case's own.
#ifdef ARDULEN_SOAK_EXCHANGES
constexpr int SoakExchanges = ARDULEN_SOAK_EXCHANGES;
#else
constexpr int SoakExchanges = 0;
#endif

struct SoakCase {
    const char* name;
    WireProtocol protocol;
    bool echo;
    bool bluetooth;
    std::uint32_t seed;
    int exchanges;
    Faults faults = Faults::Mixed;
};

// Names the case in test listings (the default prints its bytes, pointer included).
void PrintTo(const SoakCase& c, std::ostream* os) {
    *os << c.name;
}

struct Outcome {
    int done = 0, failed = 0;
};

class ProtocolSoak : public ::testing::TestWithParam<SoakCase> {
protected:
    SimRuntime rt{1000};
    test::RecordingUserInterface ui;
    Services services{rt, ui};
    ProtocolHost host{services};
    test::MessageRecorder window{&rt};
    std::map<std::intptr_t, Outcome> outcomes;

    std::unique_ptr<TBusProtocol> makeProtocol(SimRig& rig, const SoakCase& c) {
        SComSettings s;
        s.Device = QStringLiteral("/dev/sim");
        s.BaudRate = 9600;
        s.Echo = c.echo;
        s.Bluetooth = c.bluetooth;
        if (c.protocol == WireProtocol::Vira2) {
            auto p = std::make_unique<TSComProtocol>(host, rig.makeSerialLine(),
                                                     c.bluetooth ? rig.makePolledPort() : nullptr);
            p->OpenWithSettings(true, s);
            return p;
        }
        auto p = std::make_unique<TVozuZorProtocol>(host, rig.makeSerialLine(),
                                                    c.bluetooth ? rig.makePolledPort() : nullptr);
        p->OpenWithSettings(true, s);
        return p;
    }
};

TEST_P(ProtocolSoak, EveryExchangeEndsOnceAndDoneMeansRight) {
    SoakCase c = GetParam();
    if (SoakExchanges > 0)
        c.exchanges = SoakExchanges;
    RigOptions o;
    o.protocol = c.protocol;
    o.baud = 9600;
    o.echo = c.echo;
    o.bluetooth = c.bluetooth;
    o.faults.seed = c.seed;
    switch (c.faults) {
    case Faults::Mixed:
        o.faults.drop = 0.004;
        o.faults.corrupt = 0.004;
        o.faults.duplicate = 0.002;
        o.faults.insert = 0.002;
        o.faults.deviceReset = 0.002;
        o.faults.foreignEveryMs = 3000;
        o.vozuzor.notReady = 0.02;
        break;
    case Faults::ForeignInItem:
        o.faults.foreignInItem = 0.02;
        break;
    case Faults::AckBeforeNak:
        // Every NAK of the device, for a byte spoiled on its way or a foreign value the PC
        // echoed, is overtaken by a foreign ACK. Spoiled bytes are echoed or answered in this
        // handshake, so none of them may lead to a wrong result either.
        o.faults.corrupt = 0.005;
        o.faults.foreignInItem = 0.01;
        o.faults.foreignAckBeforeNak = 1.0;
        break;
    }
    const bool strict = c.faults != Faults::Mixed;
    SimRig rig(rt, o);

    auto proto = makeProtocol(rig, c);
    ASSERT_TRUE(proto);
    TBusProtocol* p = proto.get();
    host.setProtocol(std::move(proto));
    ASSERT_TRUE(p->IsOpen());

    window.onMessage = [this](const Message& m) {
        if (m.id == MsgId::ExchangeDone)
            ++outcomes[m.lParam].done;
        else if (m.id == MsgId::ExchangeFailed)
            ++outcomes[m.lParam].failed;
    };

    const int traceExchange = qEnvironmentVariableIntValue("SOAK_TRACE") - 1;
    int current = -1;
    rig.line().onDelivered = [&](SimLine::Dir d, std::uint8_t b, std::uint64_t us) {
        if (current == traceExchange)
            std::printf("%8llu %s %02X\n", (unsigned long long)us,
                        d == SimLine::Dir::ToPc ? "->PC " : "->DEV", b);
    };
    // Faults that damage or lose bytes between the two ends; foreign bytes come from outside.
    auto damageSoFar = [&rig] {
        const auto& s = rig.line().stats();
        return s.dropped + s.corrupted + s.duplicated + s.inserted + s.resets;
    };
    auto faultsSoFar = [&rig] {
        const auto& s = rig.line().stats();
        return s.dropped + s.corrupted + s.duplicated + s.inserted + s.foreign + s.resets;
    };
    // What the device committed: (space, address, value) in order.
    auto committed = [&rig] {
        std::vector<std::tuple<DeviceMemory::Space, std::uint16_t, std::uint8_t>> out;
        if (rig.vira2())
            for (const auto& w : rig.vira2()->writes)
                out.emplace_back(w.space, w.addr, w.value);
        if (rig.vozuzor())
            for (const auto& w : rig.vozuzor()->writes)
                out.emplace_back(w.space, w.addr, w.value);
        return out;
    };
    // Counted without copying the log: a copy per exchange would make the long run quadratic.
    auto committedCount = [&rig] {
        return (rig.vira2() ? rig.vira2()->writes.size() : 0u) +
               (rig.vozuzor() ? rig.vozuzor()->writes.size() : 0u);
    };
    // A damaged telegram whose 8-bit check still fits is accepted by the device as sent: no
    // protocol can see that. Such results are counted apart; a protocol fault shows as a wrong
    // result without any disturbance, or as more of them than chance allows.
    int undetectable = 0;
    std::mt19937 rng(c.seed);
    std::vector<std::unique_ptr<TXChgBytes>> all;
    int doneWrites = 0, lostWrites = 0, wrongReads = 0, silent = 0;
    for (int n = 0; n < c.exchanges; ++n) {
        current = n;
        const bool write = rng() % 2;
        const int count = 1 + static_cast<int>(rng() % 6);
        const bool eeprom = rng() % 4 != 0;
        std::uint16_t first =
            static_cast<std::uint16_t>(rng() % (eeprom ? 2048 - count : 256 - count));
        // Internal RAM 0 is the device's reset command: the Bluetooth adapter counts it as done
        // whatever it answers, so it is no cell to check a write on.
        if (!eeprom && first == 0)
            first = 1;
        auto x = std::make_unique<TXChgBytes>(services, &window);
        std::vector<std::uint8_t> values;
        for (int i = 0; i < count; ++i) {
            values.push_back(static_cast<std::uint8_t>(rng()));
            x->Add(write ? (eeprom ? 'W' : 'S') : (eeprom ? 'R' : 'D'),
                   static_cast<std::uint16_t>(first + i), values.back());
        }
        x->SetRange(0, 0);
        x->NotifyWindow = &window;
        x->ScheduleIn(0);
        const auto faultsBefore = faultsSoFar();
        const auto foreignBefore = rig.line().stats().foreign;
        const auto damageBefore = damageSoFar();
        const std::size_t committedBefore = committedCount();
        ASSERT_TRUE(p->Enqueue(x.get())) << "exchange " << n;
        const std::intptr_t key = exchangeParam(x.get());
        outcomes[key];
        // Ended: a message came, or the exchange went idle without one (checked below).
        const bool ended = rt.runUntil(
            [&] {
                const Outcome& out = outcomes[key];
                return out.done + out.failed > 0 ||
                       (x->State == XchgState::Idle && p->current() != x.get() &&
                        !rt.nextDueUs().has_value());
            },
            120'000);
        ASSERT_TRUE(ended) << "exchange " << n << " never ended";
        rt.runFor(30); // posted messages, and bytes still on their way to the device
        const Outcome& out = outcomes[key];
        if (out.done + out.failed == 0)
            ++silent;
        // The strict classes excuse only bytes damaged on the line (a bit flipped on the way
        // and flipped back on the echo passes any handshake), never a foreign byte.
        const bool disturbed =
            strict ? damageSoFar() != damageBefore : faultsSoFar() != faultsBefore;
        if (!write && out.done == 1) {
            const auto space = eeprom ? DeviceMemory::Space::Eeprom : DeviceMemory::Space::Ram;
            for (int i = 0; i < count; ++i)
                if (x->at(i)->Value != rig.memory().read(space, std::uint16_t(first + i))) {
                    if (disturbed) {
                        ++undetectable;
                        break;
                    }
                    ++wrongReads;
                    ADD_FAILURE() << "exchange " << n << ": read reported done, "
                                  << (eeprom ? "EEPROM " : "RAM ") << first + i << " gave "
                                  << int(x->at(i)->Value) << " not "
                                  << int(rig.memory().read(space, std::uint16_t(first + i)));
                    break;
                }
        }
        if (write && out.done == 1) {
            ++doneWrites;
            const auto space = eeprom ? DeviceMemory::Space::Eeprom : DeviceMemory::Space::Ram;
            for (int i = 0; i < count; ++i)
                if (rig.memory().read(space, static_cast<std::uint16_t>(first + i)) != values[i]) {
                    // The device took a damaged telegram for ours: it wrote another value here.
                    const auto log = committed();
                    // (or took a damaged address for ours and wrote our value elsewhere).
                    const bool damaged =
                        std::any_of(log.begin() + std::ptrdiff_t(committedBefore), log.end(),
                                    [&](const auto& w) {
                                        const int at = int(std::get<1>(w)) - first;
                                        return std::get<0>(w) != space || at < 0 || at >= count ||
                                               std::get<2>(w) != values[std::size_t(at)];
                                    });
                    // A Bluetooth adapter waiting for a VozuZor answer takes a foreign 0x81 on
                    // the device's side for the acknowledgement; the PC sees only its frame.
                    const bool adapterFooled = c.bluetooth && c.protocol == WireProtocol::VozuZor &&
                                               rig.line().stats().foreign != foreignBefore;
                    if ((damaged || adapterFooled) && disturbed) {
                        ++undetectable;
                        break;
                    }
                    ++lostWrites;
                    ADD_FAILURE() << "exchange " << n << ": write reported done, "
                                  << (eeprom ? "EEPROM " : "RAM ") << first + i << " holds "
                                  << int(rig.memory().read(space, std::uint16_t(first + i)))
                                  << " not " << int(values[i]);
                    break;
                }
        }
        all.push_back(std::move(x));
    }
    // Late messages would show up now.
    rt.runFor(10'000);
    int done = 0, failed = 0, twice = 0;
    for (const auto& [key, out] : outcomes) {
        done += out.done;
        failed += out.failed;
        twice += out.done + out.failed > 1;
    }
    EXPECT_EQ(silent, 0) << "exchanges that ended without 0x8004 or 0x800D";
    EXPECT_EQ(twice, 0) << "exchanges that ended more than once";
    EXPECT_EQ(lostWrites, 0);
    EXPECT_EQ(wrongReads, 0);
    EXPECT_LE(undetectable, c.exchanges / 500) << "more damaged results than chance explains";
    const auto& s = rig.line().stats();
    EXPECT_GT(done, c.exchanges / 2) << "the line is disturbed, not dead";
    if (strict) {
        EXPECT_GT(s.foreign, 0u) << "the fault class never struck";
    }
    std::printf("%s: %d done (%d writes), %d failed, %d undetectable; faults: %llu dropped %llu "
                "corrupted %llu duplicated %llu inserted %llu foreign %llu resets\n",
                c.name, done, doneWrites, failed, undetectable, (unsigned long long)s.dropped,
                (unsigned long long)s.corrupted, (unsigned long long)s.duplicated,
                (unsigned long long)s.inserted, (unsigned long long)s.foreign,
                (unsigned long long)s.resets);
    p->Close();
}

INSTANTIATE_TEST_SUITE_P(
    Serial, ProtocolSoak,
    ::testing::Values(SoakCase{"vira2_echo", WireProtocol::Vira2, true, false, 11, 3000},
                      SoakCase{"vira2_plain", WireProtocol::Vira2, false, false, 12, 1500},
                      SoakCase{"vira2_bt", WireProtocol::Vira2, true, true, 13, 1000},
                      SoakCase{"vozuzor_echo", WireProtocol::VozuZor, true, false, 21, 3000},
                      SoakCase{"vozuzor_plain", WireProtocol::VozuZor, false, false, 22, 1500},
                      SoakCase{"vozuzor_bt", WireProtocol::VozuZor, false, true, 23, 1000},
                      SoakCase{"vira2_echo_foreign_in_item", WireProtocol::Vira2, true, false, 31,
                               1500, Faults::ForeignInItem},
                      SoakCase{"vira2_plain_foreign_in_item", WireProtocol::Vira2, false, false, 32,
                               1500, Faults::ForeignInItem},
                      SoakCase{"vira2_echo_ack_before_nak", WireProtocol::Vira2, true, false, 33,
                               1500, Faults::AckBeforeNak},
                      SoakCase{"vira2_plain_ack_before_nak", WireProtocol::Vira2, false, false, 34,
                               1500, Faults::AckBeforeNak}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
