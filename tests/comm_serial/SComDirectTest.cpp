/*
 * Runs DirectExchange against the shared fixture, with a MiniVira2 device on a fake line and a
 * simulated clock `rt`, so that time limits can be checked exactly. The tests expect the call to
 * return the byte the device answers, -1 when the answer belongs to another protocol or the call
 * is nested, and -2 when nothing comes. With ':' the call sends one raw byte. When an exchange
 * item is passed, its Value is filled and ItemAnswered is posted one tick later. A queued exchange
 * that is interrupted on the wire still finishes its items.
 */
#include "SComTestFixture.h"

using namespace ardulen;
using namespace ardulen::test;

namespace {

// Builds the bytes from ints one at a time, so that 0 and values above 127 keep their value, which
// a C string literal could not do for 0.
QByteArray bytes(std::initializer_list<int> list) {
    QByteArray out;
    for (int b : list)
        out.append(static_cast<char>(b));
    return out;
}

using SComDirect = SComFixture;

} // namespace

TEST_F(SComDirect, AddressCommandSendsOneByteAndReturnsTheReply) {
    // Echo is off and the intercept swallows every byte, so the device sends nothing beyond the
    // reply the test chooses.
    openSerial(false);
    proto->setEcho(false);
    dev->intercept = [&](std::uint8_t b, int) {
        if (b == 0x81)
            dev->send(255 - 1);
        return true;
    };
    EXPECT_EQ(proto->DirectExchange(':', 0x81, nullptr, 0), 254);
    EXPECT_EQ(line->writtenBytes(), bytes({0x81}));

    // Nobody answers: -2 after 100 ms, still one byte.
    line->written.clear();
    const Tick t0 = rt.now();
    EXPECT_EQ(proto->DirectExchange(':', 240, nullptr, 0), -2);
    EXPECT_EQ(line->writtenBytes(), bytes({240}));
    // Measured on the simulated clock: the -2 comes within about one 100 ms read.
    EXPECT_LE(rt.now() - t0, 101u);
}

TEST_F(SComDirect, ReadWithEchoFillsTheExchangesFirstItem) {
    openSerial();
    dev->eeprom[300] = 0x3C;
    owned.push_back(std::make_unique<TXChgBytes>(services, &window));
    TXChgBytes* x = owned.back().get();
    x->Add('R', 300);
    x->NotifyWindow = &window;
    EXPECT_EQ(proto->DirectExchange('R', 300, x, 0), 0x3C);
    // Address 300 is 256 + 44, so it leaves on page 1 as 'T', 44. The PC then sends the address
    // again, which makes the device send the value, and it echoes the value 0x3C to close the
    // item.
    EXPECT_EQ(line->writtenBytes(), bytes({'T', 44, 44, 0x3C}));
    EXPECT_EQ(x->at(0)->Value, 0x3C);
    // ItemAnswered is posted rather than sent at once, so it is counted only after one simulated
    // millisecond.
    rt.runFor(1);
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 1);
    EXPECT_EQ(x->State, XchgState::Idle);
    // The exchange was used only as a carrier for the value: the direct call leaves it Idle and
    // leaves no current exchange behind.
    EXPECT_EQ(proto->current(), nullptr);
}

TEST_F(SComDirect, WriteClosedByAckSucceeds) {
    openSerial();
    // 'S' is not a page letter, so MiniVira2 writes to `ram`. The call returns the written value
    // once the device closes with ACK.
    EXPECT_EQ(proto->DirectExchange('S', 0x10, nullptr, 0x16), 0x16);
    EXPECT_EQ(dev->ram[0x10], 0x16);
}

TEST_F(SComDirect, SilentDeviceGivesUpWithinBoundsAndReportsNoValue) {
    openSerial();
    dev->silent = true;
    owned.push_back(std::make_unique<TXChgBytes>(services, &window));
    TXChgBytes* x = owned.back().get();
    x->Add('D', 1, 0x77);
    x->NotifyWindow = &window;
    const Tick t0 = rt.now();
    const int r = proto->DirectExchange('D', 1, x, 0);
    EXPECT_LT(r, 0);
    EXPECT_LE(rt.now() - t0, 2500u); // 22 reads of at most 100 ms
    rt.runFor(1);
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 0);
    // A failed read leaves the preset 0x77 in place and posts no ItemAnswered.
    EXPECT_EQ(x->at(0)->Value, 0x77);
}

TEST_F(SComDirect, OtherProtocolAnswerReturnsMinusOne) {
    openSerial();
    // 0x82 replaces the command echo; the call stops after sending only the command.
    dev->mangle = [](int state, std::uint8_t a) -> std::uint8_t { return state == 0 ? 0x82 : a; };
    EXPECT_EQ(proto->DirectExchange('R', 5, nullptr, 0), -1);
    EXPECT_EQ(line->writtenBytes(), bytes({'R'}));
}

TEST_F(SComDirect, NestedCallIsRefusedWithoutSending) {
    openSerial(false);
    proto->setEcho(false);
    proto->TraceWindow = &trace;
    dev->intercept = [&](std::uint8_t, int) {
        dev->send(0x42);
        return true;
    };
    int nested = 0;
    int nestedCalls = 0;
    trace.onMessage = [&](const Message& m) {
        // The trace handler re-enters DirectExchange on the first ByteSent only. The nested call
        // must return -1 and must not put 0x85 on the line.
        if (m.id == MsgId::ByteSent && nestedCalls++ == 0)
            nested = proto->DirectExchange(':', 0x85, nullptr, 0);
    };
    EXPECT_EQ(proto->DirectExchange(':', 0x81, nullptr, 0), 0x42);
    EXPECT_EQ(nestedCalls, 1);
    EXPECT_EQ(nested, -1);
    EXPECT_EQ(line->writtenBytes(), bytes({0x81}));
}

TEST_F(SComDirect, QueueWaitsAndAnInterruptedExchangeResumesItsItem) {
    openSerial();
    dev->eeprom[1] = 11;
    dev->eeprom[2] = 22;
    dev->ram[9] = 99;
    TXChgBytes* queued = exchange({{'R', 1}, {'R', 2}});
    int direct = 0;
    window.onMessage = [&](const Message& m) {
        // After the first item the second is on the wire: interrupt it.
        if (m.id == MsgId::ItemAnswered && exchangeOf(m) == queued && m.wParam == 0 && !direct)
            direct = proto->DirectExchange('D', 9, nullptr, 0);
    };
    start(queued);
    rt.runFor(3000);
    EXPECT_EQ(direct, 99);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 0);
    EXPECT_EQ(queued->at(0)->Value, 11);
    EXPECT_EQ(queued->at(1)->Value, 22);
}
