/*
 * Tests TVozuZorProtocol against a fake serial line, a fake polled port and a scripted MiniVozuZor
 * device, all in virtual time. The checksum and area-code functions are first checked on fixed
 * values. The fixture tests then queue item exchanges or raw telegrams, let the device reply
 * through its answer hook, and inspect the telegrams it received, the send times on the line and
 * the window's messages. Packing of items into telegrams, repeat and time-out counts, refused and
 * foreign answers, Bluetooth framing and replacement of another protocol are covered.
 */
#include "comm/serial/VozuZorProtocol.h"
#include "FakeLines.h"
#include "MiniVozuZor.h"
#include "support/HostRig.h"
#include "support/MessageRecorder.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

using namespace ardulen;
using namespace ardulen::test;

namespace {

QByteArray bytes(std::initializer_list<int> list) {
    QByteArray out;
    for (int b : list)
        out.append(static_cast<char>(b));
    return out;
}

// Appends the check byte to the listed bytes; {0x04, 0x21, 0x80, 0x10} becomes five bytes ending
// in 0x83.
QByteArray withCheck(std::initializer_list<int> list) {
    QByteArray t = bytes(list);
    Checksum(t);
    return t;
}

struct VozuZor : ::testing::Test, test::HostRig {
    FakeSerialLine* line = nullptr;
    FakePolledPort* bt = nullptr;
    TVozuZorProtocol* proto = nullptr;
    std::unique_ptr<MiniVozuZor> dev;
    std::vector<std::unique_ptr<TXChgBytes>> owned;

    void SetUp() override {
        auto l = std::make_unique<FakeSerialLine>(rt);
        auto b = std::make_unique<FakePolledPort>();
        line = l.get();
        bt = b.get();
        auto p = std::make_unique<TVozuZorProtocol>(host, std::move(l), std::move(b));
        proto = p.get();
        host.setProtocol(std::move(p));
        dev = std::make_unique<MiniVozuZor>(*line);
    }
    void TearDown() override {
        for (auto& x : owned)
            if (host.CurrentProtocol())
                host.CurrentProtocol()->Cancel(x.get());
    }
    void open(bool echo = true) {
        CComSettings s;
        s.PortNumber = 4;
        s.Echo = echo;
        line->lineEcho = echo;
        ASSERT_TRUE(proto->OpenWithSettings(true, s));
    }
    struct Item {
        char cmd;
        std::uint16_t addr;
        std::uint8_t value = 0;
    };
    TXChgBytes* exchange(std::initializer_list<Item> items) {
        owned.push_back(std::make_unique<TXChgBytes>(services, &window));
        TXChgBytes* x = owned.back().get();
        for (const Item& i : items)
            x->Add(i.cmd, i.addr, i.value);
        x->NotifyWindow = &window;
        x->SetRange(0, 0);
        x->ScheduleIn(0);
        return x;
    }
    // Builds a raw-telegram exchange with RawMode 9 unless told otherwise, and keeps it in owned
    // so TearDown can cancel it.
    TXChgBytes_CCom* raw(const QByteArray& telegram, std::int32_t mode = 9) {
        auto x = std::make_unique<TXChgBytes_CCom>(services, &window);
        InitRaw(*x, &window);
        x->RawTelegram = telegram;
        x->RawMode = mode;
        x->ScheduleIn(0);
        auto* p = x.get();
        owned.push_back(std::move(x));
        return p;
    }
    // Returns the tick at which x was queued, not the tick of its first byte.
    Tick start(TXChgBytes* x) {
        EXPECT_TRUE(proto->Enqueue(x));
        const Tick t0 = rt.now();
        rt.runFor(0);
        return t0;
    }
    // Bytes written in the same tick count as one burst; the result holds each burst's offset from
    // t0, so one telegram gives one entry.
    std::vector<Tick> sendTimes(Tick t0) const {
        std::vector<Tick> out;
        for (std::size_t i = 0; i < line->written.size(); ++i)
            if (i == 0 || line->written[i].at != line->written[i - 1].at)
                out.push_back(line->written[i].at - t0);
        return out;
    }
};

} // namespace

TEST(CComCheck, KnownValues) {
    EXPECT_EQ(CComCheck(QByteArray("abc")), 0xC3);
    EXPECT_EQ(CComCheck(bytes({0x04, 0x21, 0x80, 0x10})), 0x83);
    EXPECT_EQ(CComCheck(QByteArray()), 0x00);
    QByteArray t = bytes({0x04, 0x21, 0x80, 0x10});
    // Checksum appends the check value to the array in place.
    Checksum(t);
    EXPECT_EQ(t, bytes({0x04, 0x21, 0x80, 0x10, 0x83}));
}

TEST(CComArea, LettersAndPages) {
    // For 'R' and 'W' the area is 0x80 plus the address's high byte, in either case: 0x110 gives
    // 0x81 and 0x7FF gives 0x87.
    EXPECT_EQ(CComArea('R', 0x110), 0x81);
    EXPECT_EQ(CComArea('w', 0x7FF), 0x87);
    EXPECT_EQ(CComArea('X', 0x1234), 0xA2); // 0x90 + 0x12
    EXPECT_EQ(CComArea('Y', 0xFF00), 0x8F); // taken modulo 256
    // 'D' and 's' both give 0xFF, 'G' gives 0xFE and 'C' at 0x100 gives 0xA0.
    EXPECT_EQ(CComArea('D', 0x10), 0xFF);
    EXPECT_EQ(CComArea('s', 0x10), 0xFF);
    EXPECT_EQ(CComArea('G', 0x80), 0xFE);
    EXPECT_EQ(CComArea('C', 0x100), 0xA0);
    // Letters outside the protocol's spaces give a false result.
    EXPECT_FALSE(CComArea('H', 0));
    EXPECT_FALSE(CComArea(':', 0));
}

TEST_F(VozuZor, ConsecutiveReadsArePackedIntoOneTelegram) {
    open();
    dev->memory[0x110] = 1;
    dev->memory[0x111] = 2;
    dev->memory[0x112] = 3;
    TXChgBytes* x = exchange({{'R', 0x110}, {'R', 0x111}, {'R', 0x112}});
    start(x);
    rt.runFor(100);
    ASSERT_EQ(dev->telegrams.size(), 1u);
    // One read telegram for three items: length byte 4, command 0x20 plus the count 3, area 0x81
    // and the low address byte 0x10.
    EXPECT_EQ(dev->telegrams[0], withCheck({0x04, 0x23, 0x81, 0x10}));
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 3);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(x->at(0)->Value, 1);
    EXPECT_EQ(x->at(1)->Value, 2);
    EXPECT_EQ(x->at(2)->Value, 3);
}

TEST_F(VozuZor, SevenWritesGoOutAsFivePlusTwoAndTheAcknowledgeStoresThem) {
    open();
    TXChgBytes* x = exchange({{'W', 0x20, 10},
                              {'W', 0x21, 11},
                              {'W', 0x22, 12},
                              {'W', 0x23, 13},
                              {'W', 0x24, 14},
                              {'W', 0x25, 15},
                              {'W', 0x26, 16}});
    start(x);
    rt.runFor(200);
    ASSERT_EQ(dev->telegrams.size(), 2u);
    // The first byte is the length without the check, 4 header bytes plus 5 values giving 0x09 and
    // plus 2 giving 0x06; the command is 0x30 plus the value count.
    EXPECT_EQ(dev->telegrams[0], withCheck({0x09, 0x35, 0x80, 0x20, 10, 11, 12, 13, 14}));
    EXPECT_EQ(dev->telegrams[1], withCheck({0x06, 0x32, 0x80, 0x25, 15, 16}));
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 7);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(dev->memory[0x20 + static_cast<std::size_t>(i)], 10 + i);
}

TEST_F(VozuZor, PackingStopsAtLetterGapPageAndFifteenItems) {
    open();
    // 0x10 to 0x11 changes the letter, 0x11 to 0x13 leaves a gap, and 0x1FF to 0x200 changes the
    // page, so each of the five items goes alone.
    TXChgBytes* x = exchange({{'R', 0x10}, {'X', 0x11}, {'X', 0x13}, {'X', 0x1FF}, {'X', 0x200}});
    start(x);
    rt.runFor(500);
    ASSERT_EQ(dev->telegrams.size(), 5u);
    EXPECT_EQ(dev->telegrams[0], withCheck({0x04, 0x21, 0x80, 0x10}));
    EXPECT_EQ(dev->telegrams[1], withCheck({0x04, 0x21, 0x90, 0x11}));
    EXPECT_EQ(dev->telegrams[2], withCheck({0x04, 0x21, 0x90, 0x13}));
    EXPECT_EQ(dev->telegrams[3], withCheck({0x04, 0x21, 0x91, 0xFF}));
    EXPECT_EQ(dev->telegrams[4], withCheck({0x04, 0x21, 0x92, 0x00}));
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);

    dev->telegrams.clear();
    owned.push_back(std::make_unique<TXChgBytes>(services, &window));
    TXChgBytes* many = owned.back().get();
    // Twenty items from 0x40 go out as 15 then 5: commands 0x2F and 0x25, the second telegram
    // starting at 0x40 + 15 = 0x4F.
    many->AddRange('D', 0x40, 0x40 + 19, nullptr);
    many->NotifyWindow = &window;
    many->ScheduleIn(0);
    start(many);
    rt.runFor(500);
    ASSERT_EQ(dev->telegrams.size(), 2u);
    EXPECT_EQ(dev->telegrams[0], withCheck({0x04, 0x2F, 0xFF, 0x40}));
    EXPECT_EQ(dev->telegrams[1], withCheck({0x04, 0x25, 0xFF, 0x4F}));
    // Five answers from the first exchange plus twenty, since the window was not cleared in
    // between.
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 5 + 20);
}

TEST_F(VozuZor, ItemsWithUnknownLettersAreSkippedWithoutShiftingAnswers) {
    open();
    dev->memory[0x30] = 0x33;
    TXChgBytes* x = exchange({{'H', 0x05}, {'D', 0x30}});
    x->IsRead = true; // the window reads; "H" is no memory space of this protocol
    start(x);
    rt.runFor(100);
    ASSERT_EQ(dev->telegrams.size(), 1u);
    EXPECT_EQ(x->at(0)->Value, 0);
    EXPECT_EQ(x->at(1)->Value, 0x33);
    // Only the 'D' item is reported, with wParam 1, its index in the exchange; the skipped 'H'
    // item keeps value 0.
    ASSERT_EQ(window.count(MsgId::ItemAnswered), 1);
    EXPECT_EQ(window.of(MsgId::ItemAnswered)[0].msg.wParam, 1);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
}

TEST_F(VozuZor, AcknowledgementFollowedByMoreBytesIsForeignAndTheWriteIsSentAgain) {
    open();
    int seen = 0;
    // The device missed the first telegram; another master's telegram starting with 0x81 came.
    dev->answer = [&](const QByteArray& t) {
        // The first telegram gets an answer starting with 0x81 followed by two more bytes; later
        // ones get the device's regular answer.
        return ++seen == 1 ? QByteArray("\x81\x33\x07", 3) : dev->regular(t);
    };
    start(exchange({{'W', 0x40, 77}}));
    rt.runFor(3000);
    // The write goes out a second time and is stored once.
    EXPECT_EQ(dev->telegrams.size(), 2u);
    EXPECT_EQ(dev->memory[0x40], 77);
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 1);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
}

TEST_F(VozuZor, SilentDeviceRepeatsFiveTimesThenFailsOnce) {
    open();
    dev->answer = [](const QByteArray&) { return QByteArray(); };
    const Tick t0 = start(exchange({{'R', 1}}));
    rt.runFor(20000);
    // One send plus five repeats, 1000 ticks apart, and the single failure 1000 ticks after the
    // last.
    EXPECT_EQ(sendTimes(t0), (std::vector<Tick>{0, 1000, 2000, 3000, 4000, 5000}));
    const auto failed = window.of(MsgId::ExchangeFailed);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].at, t0 + 6000);
}

TEST_F(VozuZor, NotReadyIsRepeatedAfter330msFiveTimesInAll) {
    open();
    int asked = 0;
    dev->answer = [&](const QByteArray& t) {
        // The first two asks get a single 0x00 byte; the third gets the regular answer.
        return ++asked < 3 ? bytes({0x00}) : dev->regular(t);
    };
    dev->memory[1] = 0x44;
    TXChgBytes* x = exchange({{'R', 1}});
    const Tick t0 = start(x);
    rt.runFor(2000);
    // Telegram, echo (5 bytes at 1 ms each are instant here), answer after 2 ms, then 330 ms.
    EXPECT_EQ(sendTimes(t0), (std::vector<Tick>{0, 333, 666}));
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(x->at(0)->Value, 0x44);

    asked = -100; // never ready
    window.clear();
    start(exchange({{'R', 1}}));
    rt.runFor(5000);
    // With asked at -100 every answer is not-ready: 3 telegrams came from the first read and 5
    // more from this one before it fails.
    EXPECT_EQ(dev->telegrams.size(), 3u + 5u);
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
}

TEST_F(VozuZor, RefusedAnswerOnRawAndItemExchanges) {
    open();
    dev->answer = [](const QByteArray&) { return bytes({0x82}); };
    struct Row {
        int command;
        int failed;
        int done;
    };
    // Each row pairs a raw command byte with the failed and done counts expected for a 0x82
    // answer; only 0x21 ends as done.
    for (const Row& r : {Row{0x21, 0, 1}, Row{0x51, 1, 0}, Row{0x65, 1, 0}, Row{0x0F, 1, 0}}) {
        SCOPED_TRACE(r.command);
        window.clear();
        TXChgBytes_CCom* x = raw(withCheck({0x04, r.command, 0x80, 0x00}));
        start(x);
        rt.runFor(100);
        EXPECT_EQ(window.count(MsgId::ExchangeFailed), r.failed);
        EXPECT_EQ(window.count(MsgId::ExchangeDone), r.done);
        EXPECT_EQ(window.count(MsgId::OtherProtocol), 0);
        // The refusal byte is kept in RawAnswer whatever the outcome.
        EXPECT_EQ(x->RawAnswer, bytes({0x82}));
    }
    // An item exchange is repeated by the time-out, then reported failed (not dropped).
    window.clear();
    dev->telegrams.clear();
    start(exchange({{'R', 1}}));
    rt.runFor(10000);
    // Six telegrams: the first send and five time-out repeats.
    EXPECT_EQ(dev->telegrams.size(), 6u);
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 0);
}

TEST_F(VozuZor, AnswerWithoutEchoMeansOtherProtocolForRawOnly) {
    open();
    line->lineEcho = false; // the adapter should echo but does not
    dev->memory[0] = 7;
    TXChgBytes_CCom* x = raw(withCheck({0x04, 0x21, 0x80, 0x00}));
    start(x);
    rt.runFor(100);
    // Without the echo the raw exchange fails first; OtherProtocol follows one tick later, and
    // RawAnswer still holds the device's answer.
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
    rt.runFor(1);
    EXPECT_EQ(window.count(MsgId::OtherProtocol), 1);
    EXPECT_EQ(x->RawAnswer, withCheck({0x02, 0x07}));

    window.clear();
    dev->telegrams.clear();
    TXChgBytes* items = exchange({{'R', 0}});
    start(items);
    rt.runFor(3500);
    // Items ignore the echo-less answer and send again at 0, 1000, 2000 and 3000, four telegrams
    // within 3500 ticks.
    EXPECT_EQ(dev->telegrams.size(), 4u); // ignored, repeated every 1000 ms
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 0);
    EXPECT_EQ(window.count(MsgId::OtherProtocol), 0);
}

TEST_F(VozuZor, ShortOrMalformedAnswersNeverMisplaceValues) {
    open();
    // Three values asked, one answered, then a damaged answer: neither is taken, the
    // repeats get all three.
    int asked = 0;
    dev->answer = [&](const QByteArray& t) {
        if (++asked == 1)
            return withCheck({0x02, 0x55});
        QByteArray reply = dev->regular(t);
        if (asked == 2)
            reply[2] = static_cast<char>(reply[2] ^ 0x10);
        return reply;
    };
    dev->memory[0x10] = 1;
    dev->memory[0x11] = 2;
    dev->memory[0x12] = 3;
    TXChgBytes* x = exchange({{'D', 0x10}, {'D', 0x11}, {'D', 0x12}});
    start(x);
    rt.runFor(2500);
    // Three telegrams: the short first answer and the damaged second are both dropped, and the
    // third answer fills all three values in order.
    EXPECT_EQ(dev->telegrams.size(), 3u);
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 3);
    EXPECT_EQ(x->at(1)->Value, 2);
    EXPECT_EQ(x->at(0)->Value, 1);
    EXPECT_EQ(x->at(2)->Value, 3);
}

TEST_F(VozuZor, BluetoothFramesWrapTheTelegram) {
    CComSettings s;
    s.PortNumber = 5;
    s.Bluetooth = true;
    s.Echo = false;
    ASSERT_TRUE(proto->OpenWithSettings(true, s));
    EXPECT_EQ(proto->PortName(), "COM5");
    int errors = 0;
    bt->onWrite = [&](const QByteArray& frame) {
        const QByteArray telegram = frame.mid(2);
        // errors counts down: while it is still positive the frame gets the adapter's error answer
        // 0x05.
        if (errors-- > 0) {
            bt->pending = bytes({0xFF, 0x10, 0x01, 0x05}); // adapter error answer
            return;
        }
        // Otherwise the adapter header 0xFF 0x10 0x04 0x00 is followed by the checked telegram
        // carrying 0x66.
        bt->pending = bytes({0xFF, 0x10, 0x04, 0x00}) + withCheck({0x02, 0x66});
    };
    errors = 2;
    TXChgBytes* x = exchange({{'D', 0x10}});
    start(x);
    rt.runFor(500);
    ASSERT_EQ(bt->frames.size(), 3u);
    // Each frame is 0xFF 0x10 followed by the checked telegram; the third, sent after two errors,
    // repeats the first exactly.
    EXPECT_EQ(bt->frames[0], bytes({0xFF, 0x10}) + withCheck({0x04, 0x21, 0xFF, 0x10}));
    EXPECT_EQ(bt->frames[2], bt->frames[0]);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(x->at(0)->Value, 0x66);

    errors = 100;
    window.clear();
    bt->frames.clear();
    start(exchange({{'D', 0x10}}));
    rt.runFor(1000);
    // With errors never running out, five frames go out and then the single failure.
    EXPECT_EQ(bt->frames.size(), 5u);
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
}

TEST_F(VozuZor, OpenVozuZorProtReplacesAnotherProtocol) {
    class Other : public TBusProtocol {
    public:
        using TBusProtocol::TBusProtocol;
        bool Open() override { return true; }
        bool IsOpen() const override { return true; }
    };
    ProtocolHost other(services);
    std::vector<FakeSerialLine*> made;
    // Each serial line the host creates is recorded so the test can reach it.
    other.makeSerialLine = [&] {
        auto l = std::make_unique<FakeSerialLine>(rt);
        made.push_back(l.get());
        return l;
    };
    other.setProtocol(std::make_unique<Other>(QStringLiteral("SCom"), other));
    // Replacing a protocol of another kind returns -1 and installs a CCom one on a new line named
    // COM1.
    EXPECT_EQ(OpenVozuZorProt(other), -1);
    ASSERT_TRUE(protocolIs(other.CurrentProtocol(), ProtocolKind::CCom));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->portName(), "COM1");
    // A VozuZor protocol already there is kept and opened again.
    TBusProtocol* same = other.CurrentProtocol();
    made[0]->present = false;
    // With a VozuZor protocol already present and the line missing, it returns 0, keeps the same
    // protocol and shows one open error.
    EXPECT_EQ(OpenVozuZorProt(other), 0);
    EXPECT_EQ(other.CurrentProtocol(), same);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages.value(0).startsWith("Can not open Com-1"));
}

TEST_F(VozuZor, StatusAndScheduleTexts) {
    EXPECT_EQ(proto->StatusText(), "VozuZor offline");
    open();
    EXPECT_EQ(proto->StatusText(), "VozuZor (Com4 2400Baud)");
    EXPECT_EQ(proto->ScheduleText(), "Timer nicht eingeplant !! (Action=0)");
    proto->schedule(CComAction::AfterRefusal, 'W');
    // A planned AfterRefusal with 'W' shows as Action=2 with its character.
    EXPECT_EQ(proto->ScheduleText(), "eingeplant: Action=2 Char=W");
}
