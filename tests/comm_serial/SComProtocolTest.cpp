/*
 * Checks the paged address mapping of SComPages and the queued handshake of the SCom protocol
 * against MiniVira2. In the mapping, an EEPROM address up to 2047 is split into a page letter and
 * a low byte and restored afterwards. The protocol tests expect the line bytes and message times
 * that follow from echo or no echo, substitute echoes, refused values, wrong address echoes,
 * silence and foreign traffic. Resynchronisation goes out as '#'. Failures must end in exactly one
 * ExchangeFailed rather than an endless loop. The window always sees the item's own command and
 * address, never the wire form.
 */
#include "SComTestFixture.h"
#include "comm/serial/SComPages.h"

using namespace ardulen;
using namespace ardulen::test;

namespace {

QByteArray bytes(std::initializer_list<int> list) {
    QByteArray out;
    for (int b : list)
        out.append(static_cast<char>(b));
    return out;
}

using SCom = SComFixture;

} // namespace

TEST(SComPages, MapAndUnmapEveryPage) {
    struct Row {
        char cmd;
        std::uint16_t addr;
        char wireCmd;
        std::uint16_t wireAddr;
        char backCmd;
        std::uint16_t backAddr;
    };
    // Page = address / 256 picks the letter and the low byte goes on the wire. For example, 1300 =
    // 5 * 256 + 20 gives the sixth read letter 'H' with 20, and write 600 = 2 * 256 + 88 gives 'N'
    // with 88.
    const Row rows[] = {
        {'R', 0, 'R', 0, 'R', 0},
        {'R', 255, 'R', 255, 'R', 255},
        {'R', 300, 'T', 44, 'R', 300},
        {'R', 512, 'M', 0, 'R', 512},
        {'R', 1023, 'E', 255, 'R', 1023},
        {'R', 1024, 'K', 0, 'R', 1024},
        {'R', 1300, 'H', 20, 'R', 1300},
        {'R', 1536, 'Q', 0, 'R', 1536},
        {'R', 2047, 'A', 255, 'R', 2047},
        {'W', 256, 'Z', 0, 'W', 256},
        {'W', 600, 'N', 88, 'W', 600},
        {'W', 800, 'F', 32, 'W', 800},
        {'W', 1100, 'L', 76, 'W', 1100},
        {'W', 1400, 'J', 120, 'W', 1400},
        {'W', 1700, 'V', 164, 'W', 1700},
        {'W', 2047, 'B', 255, 'W', 2047},
        // Beyond the EEPROM only the low byte survives; other spaces are never paged.
        {'R', 2048, 'R', 0, 'R', 0},
        {'X', 300, 'X', 44, 'X', 44},
        {'D', 0x1FF, 'D', 0xFF, 'D', 0xFF},
    };
    for (const Row& r : rows) {
        char c = r.cmd;
        std::uint16_t a = r.addr;
        MapCommand(c, a);
        EXPECT_EQ(c, r.wireCmd) << r.cmd << r.addr;
        EXPECT_EQ(a, r.wireAddr) << r.cmd << r.addr;
        UnmapCommand(c, a);
        EXPECT_EQ(c, r.backCmd) << r.cmd << r.addr;
        EXPECT_EQ(a, r.backAddr) << r.cmd << r.addr;
    }
    // Page letters count as read letters; write letters and ':' do not.
    EXPECT_TRUE(isSComReadLetter('T'));
    EXPECT_TRUE(isSComReadLetter('A'));
    EXPECT_FALSE(isSComReadLetter('Z'));
    EXPECT_FALSE(isSComReadLetter(':'));
}

TEST_F(SCom, ReadOnPageOneGoesOutAsTAndTheWindowSeesItsOwnItem) {
    openSerial();
    dev->eeprom[300] = 0x5C;
    TXChgBytes* x = exchange({{'R', 300}, {'R', 301}});
    // Set after the exchange is built but before start, so the value is read only when the item
    // runs.
    dev->eeprom[301] = 0x11;
    std::vector<std::pair<char, std::uint16_t>> seen;
    window.onMessage = [&](const Message& m) {
        if (m.id == MsgId::ItemAnswered) {
            const TXChgByte* item = exchangeOf(m)->at(static_cast<int>(m.wParam));
            // Collects what the window sees as (Cmd, Addr). This must be ('R', 300) and not the
            // wire form ('T', 44).
            seen.push_back({item->Cmd, item->Addr});
        }
    };
    start(x);
    rt.runFor(200);
    // Each read goes out as command, address, address again to request the value, and the value
    // echoed to close it.
    EXPECT_EQ(line->writtenBytes(), bytes({'T', 44, 44, 0x5C, 'T', 45, 45, 0x11}));
    ASSERT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(x->at(0)->Value, 0x5C);
    EXPECT_EQ(x->at(1)->Value, 0x11);
    EXPECT_EQ(seen, (std::vector<std::pair<char, std::uint16_t>>{{'R', 300}, {'R', 301}}));
    EXPECT_EQ(proto->handshakeState(), SComState::Free);
}

TEST_F(SCom, WriteAtTopOfEepromGoesOutAsB255) {
    openSerial();
    TXChgBytes* x = exchange({{'W', 2047, 0xA5}});
    start(x);
    rt.runFor(200);
    // 2047 = 7 * 256 + 255 selects the last write letter 'B'. The PC closes with 6, and only on 6
    // does the device store the value.
    EXPECT_EQ(line->writtenBytes(), bytes({'B', 255, 0xA5, 6}));
    EXPECT_EQ(dev->eeprom[2047], 0xA5);
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 1);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(x->at(0)->Cmd, 'W');
    // Mapping is undone on the item: it still reads 'W' 2047.
    EXPECT_EQ(x->at(0)->Addr, 2047);
}

TEST_F(SCom, WorksWithAndWithoutLineEcho) {
    for (bool echo : {true, false}) {
        SCOPED_TRACE(echo);
        openSerial(echo);
        line->written.clear();
        window.clear();
        dev->ram[0x20] = 0x42;
        TXChgBytes* x = exchange({{'D', 0x20}});
        start(x);
        rt.runFor(200);
        EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
        EXPECT_EQ(x->at(0)->Value, 0x42);
        // Only the first four bytes are compared, and they must be the same with and without echo.
        EXPECT_EQ(line->writtenBytes(), bytes({'D', 0x20, 0x20, 0x42, 6}).left(4));
        proto->Close();
    }
}

TEST_F(SCom, SubstituteEchoIsAcceptedForReadsOnly) {
    openSerial();
    dev->mangle = [](int state, std::uint8_t answer) -> std::uint8_t {
        // The device answers 'w' in place of the command echo.
        return state == 0 ? 'w' : answer;
    };
    dev->ram[5] = 0x77;
    TXChgBytes* rx = exchange({{'D', 5}});
    start(rx);
    rt.runFor(200);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(rx->at(0)->Value, 0x77);

    // A write answered "w" resynchronises: "#" after 500 ms.
    line->written.clear();
    TXChgBytes* wx = exchange({{'S', 5, 1}});
    const Tick t0 = start(wx);
    rt.runFor(400);
    EXPECT_EQ(line->writtenBytes(), bytes({'S'}));
    rt.runFor(200);
    ASSERT_GE(line->written.size(), 2u);
    EXPECT_EQ(line->written[1].byte, '#');
    EXPECT_EQ(line->written[1].at, t0 + 1 + 2 + 500); // echo, answer, then 500 ms
}

// Silence makes the PC send the command again at 1000 ms and then every 400 ms until 2600 ms, fail
// once at 3000 ms, and then send nothing more during the remaining 17 seconds.
TEST_F(SCom, SilentDeviceFailsOnceAfter3000msAndTheLineFallsQuiet) {
    openSerial();
    dev->silent = true;
    TXChgBytes* x = exchange({{'R', 7}});
    const Tick t0 = start(x);
    rt.runFor(20000);
    const auto failed = window.of(MsgId::ExchangeFailed);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].at, t0 + 3000);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 0);
    std::vector<Tick> at;
    for (const auto& s : line->written)
        at.push_back(s.at - t0);
    EXPECT_EQ(at, (std::vector<Tick>{0, 1000, 1400, 1800, 2200, 2600}));
    EXPECT_EQ(line->writtenBytes(), QByteArray(6, 'R'));
}

TEST_F(SCom, RejectedWriteIsRepeatedTwiceThenResynchronised) {
    openSerial();
    dev->mangle = [](int state, std::uint8_t answer) -> std::uint8_t {
        // The value echo comes back inverted, so the PC closes with 21 instead of 6 and the device
        // never stores.
        return state == 2 ? static_cast<std::uint8_t>(~answer) : answer;
    };
    TXChgBytes* x = exchange({{'W', 9, 0x30}});
    start(x);
    rt.runFor(700);
    const QByteArray one = bytes({'W', 9, 0x30, 21});
    // Three tries of the same four bytes are made, then '#' to resynchronise.
    EXPECT_EQ(line->writtenBytes().left(13), one + one + one + "#");
    EXPECT_EQ(dev->eeprom[9], 0);
    // A device that keeps refusing ends in a failure instead of an endless loop.
    rt.runFor(60000);
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 0);
}

TEST_F(SCom, WrongAddressEchoResynchronisesAndTheItemRestarts) {
    openSerial();
    bool once = true;
    dev->mangle = [&](int state, std::uint8_t answer) -> std::uint8_t {
        if (state == 1 && once) {
            once = false;
            return answer ^ 0x01;
        }
        return answer;
    };
    dev->ram[0x40] = 0x99;
    TXChgBytes* x = exchange({{'D', 0x40}});
    start(x);
    rt.runFor(1000);
    // The device echoes 0x41 for 0x40 once: the PC sends '#', then starts the item again from the
    // command.
    EXPECT_EQ(line->writtenBytes(), bytes({'D', 0x40, '#', 'D', 0x40, 0x40, 0x99, 6}).left(7));
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(x->at(0)->Value, 0x99);
}

TEST_F(SCom, ForeignTrafficPausesUntil500msOfSilence) {
    openSerial();
    bool foreign = true;
    dev->intercept = [&](std::uint8_t, int state) {
        if (state != 0 || !foreign)
            return false;
        foreign = false;
        // Foreign bytes arrive 2, 202 and 402 ms after the command reaches the device, which is 1
        // ms after t0, so the last one lands at t0 + 403.
        for (std::uint32_t after : {2u, 202u, 402u})
            line->deliver(bytes({0x55}), after);
        return true;
    };
    dev->ram[1] = 3;
    TXChgBytes* x = exchange({{'D', 1}});
    const Tick t0 = start(x);
    rt.runFor(2000);
    ASSERT_GE(line->written.size(), 2u);
    EXPECT_EQ(line->written[1].byte, 'D');
    // The command is repeated only after 500 ms without a byte, counted from the last foreign
    // byte.
    EXPECT_EQ(line->written[1].at, t0 + 403 + 500);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(x->at(0)->Value, 3);
}

TEST_F(SCom, AbortAndOtherProtocolAnswersToTheCommand) {
    struct Row {
        std::uint8_t answer;
        int failed;
        int other;
    };
    // 0xF0 only fails the exchange, while 0x82 also reports OtherProtocol. In both cases nothing
    // more is sent after the command.
    for (const Row& r : {Row{0xF0, 1, 0}, Row{0x82, 1, 1}}) {
        SCOPED_TRACE(r.answer);
        window.clear();
        openSerial();
        // A fresh device resets its handshake state and mangle for each row.
        dev = std::make_unique<MiniVira2>(*line);
        dev->mangle = [&](int state, std::uint8_t a) -> std::uint8_t {
            return state == 0 ? r.answer : a;
        };
        start(exchange({{'R', 1}}));
        rt.runFor(5000);
        EXPECT_EQ(window.count(MsgId::ExchangeFailed), r.failed);
        EXPECT_EQ(window.count(MsgId::OtherProtocol), r.other);
        EXPECT_EQ(line->written.size(), 1u); // nothing repeated after the answer
        line->written.clear();
        proto->Close();
    }
}

TEST_F(SCom, CancelInMidTelegramResynchronisesOnTheNextByte) {
    openSerial();
    dev->silent = true;
    TXChgBytes* x = exchange({{'R', 1}});
    start(x);
    rt.runFor(10);
    proto->Cancel(x);
    EXPECT_EQ(x->State, XchgState::Idle);
    // A byte arriving after Cancel finds no open item and is answered by resynchronising with '#',
    // but no failure is reported.
    line->deliver(bytes({'R'}), 1);
    rt.runFor(600);
    EXPECT_EQ(line->writtenBytes(), bytes({'R', '#'}));
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 0);
}

TEST_F(SCom, TelegramErrorForAPositionOutOfRange) {
    openSerial();
    TXChgBytes* x = exchange({{'R', 1}});
    // First beyond Last is a position range that cannot be sent.
    x->First = 5;
    x->Last = 0;
    start(x);
    rt.runFor(10);
    EXPECT_EQ(ui.messages, QStringList{"Telegramm error"});
    EXPECT_TRUE(line->written.empty());
    // The error text goes to the UI and the exchange fails without writing a byte.
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1); // the queue is not held forever
}

TEST_F(SCom, WindowThatRequeuesOnFailureGetsACleanSecondRun) {
    openSerial();
    dev->silent = true;
    TXChgBytes* x = exchange({{'R', 7}});
    window.onMessage = [&](const Message& m) {
        if (m.id == MsgId::ExchangeFailed && window.count(MsgId::ExchangeFailed) < 2) {
            // Requeues only after the first failure. The failure count rises to 2 before the
            // second call, so the second failure is not requeued.
            x->ScheduleIn(1000);
            proto->Enqueue(x); // from inside the failure message, as device windows do
        }
    };
    const Tick t0 = start(x);
    rt.runFor(12000);
    const auto failed = window.of(MsgId::ExchangeFailed);
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[0].at, t0 + 3000);
    // The first run fails at 3000 ms. With 1000 ms scheduled, the second run starts at 4000 ms and
    // fails 3000 ms later at 7000 ms.
    EXPECT_EQ(failed[1].at, t0 + 7000);
    // Six sends per run, as in the silent-device test.
    ASSERT_EQ(line->written.size(), 12u);
    EXPECT_EQ(line->written[6].at, t0 + 4000);
}

TEST_F(SCom, SilentDeviceDuringResynchronisationIsGivenUp) {
    openSerial();
    dev->mangle = [&](int state, std::uint8_t a) -> std::uint8_t {
        if (state == 1)
            dev->silent = true; // wrong address echo, then nothing more
        return state == 1 ? static_cast<std::uint8_t>(a ^ 1) : a;
    };
    const Tick t0 = start(exchange({{'D', 2}}));
    rt.runFor(20000);
    // After the wrong echo, each attempt to resynchronise sends one more '#'; six go out before
    // the PC gives up.
    EXPECT_EQ(line->writtenBytes(), QByteArray("D\x02######", 8));
    const auto failed = window.of(MsgId::ExchangeFailed);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].at, t0 + 6 + 3500); // the wrong echo came 6 ms after the command
}

TEST_F(SCom, DevicesThatNeverLetAnItemThroughEndInAFailure) {
    struct Row {
        const char* what;
        std::function<std::uint8_t(int, std::uint8_t)> mangle;
    };
    const Row rows[] = {
        {"read value always refused",
         [](int st, std::uint8_t a) -> std::uint8_t { return st == 3 ? 21 : a; }},
        {"command always answered with noise",
         [](int st, std::uint8_t a) -> std::uint8_t { return st == 0 ? 0x55 : a; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        window.clear();
        openSerial();
        dev = std::make_unique<MiniVira2>(*line);
        dev->mangle = r.mangle;
        start(exchange({{'D', 1}}));
        rt.runFor(120000);
        EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
        EXPECT_EQ(window.count(MsgId::ExchangeDone), 0);
        proto->Close();
    }
}

// Another master's bytes arrive while the PC waits for the value: one is taken as the value and
// echoed, the next looks like the closing ACK. The device's own bytes come right after and
// show that the item did not close: it is read again, and only the device's value is reported.
TEST_F(SCom, ForeignValueAndAckBeforeTheDevicesBytesAreNotReported) {
    for (bool echo : {true, false}) {
        SCOPED_TRACE(echo);
        window.clear();
        openSerial(echo);
        line->written.clear();
        dev = std::make_unique<MiniVira2>(*line);
        dev->eeprom[10] = 0x0A;
        dev->eeprom[11] = 0x0B;
        bool once = false;
        dev->intercept = [&](std::uint8_t, int state) {
            if (state == 2 && !once) {
                once = true;
                // The foreign value and ACK arrive 1 ms later, ahead of the device's own value.
                line->deliver(bytes({0x12, TSComProtocol::ACK}), 1);
            }
            return false;
        };
        TXChgBytes* x = exchange({{'R', 10}, {'R', 11}});
        start(x);
        rt.runFor(3000);
        ASSERT_EQ(window.count(MsgId::ExchangeDone), 1);
        EXPECT_EQ(window.count(MsgId::ExchangeFailed), 0);
        EXPECT_EQ(x->at(0)->Value, 0x0A);
        EXPECT_EQ(x->at(1)->Value, 0x0B);
        const auto answered = window.of(MsgId::ItemAnswered);
        ASSERT_EQ(answered.size(), 2u);
        // Each item is reported exactly once and in order, so the foreign bytes added no report.
        EXPECT_EQ(answered[0].msg.wParam, 0);
        EXPECT_EQ(answered[1].msg.wParam, 1);
        // The first item went out twice.
        EXPECT_EQ(line->writtenBytes().count(QByteArray("R\x0A\x0A", 3)), 2);
        proto->Close();
    }
}

// The last item of an exchange is reported only after a short wait in which the device could
// still refuse it; a quiet line then completes the exchange.
TEST_F(SCom, LastItemCountsAfterAShortQuietWait) {
    openSerial();
    dev->eeprom[5] = 0x55;
    TXChgBytes* x = exchange({{'R', 5}});
    // The start tick is the base for the completion bounds below.
    const Tick t0 = start(x);
    rt.runFor(200);
    const auto done = window.of(MsgId::ExchangeDone);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(x->at(0)->Value, 0x55);
    // Four bytes each way at 2 ms per answer, then the wait: two bytes at 2400 Bd and 20 ms.
    EXPECT_GE(done[0].at - t0, 20u);
    EXPECT_LT(done[0].at - t0, 60u);
}
