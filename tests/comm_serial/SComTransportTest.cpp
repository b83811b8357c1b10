/*
 * Exercises TSComProtocol through the SComFixture in three groups that share it: frames through
 * the Bluetooth adapter's fake polled port, relay mode where items travel as text to a main
 * window, and the plain serial line with a MiniVira2 device. Each test opens the port, scripts the
 * fake side's replies, queues an exchange with start and advances virtual time with rt.runFor. It
 * then checks the written frames or bytes, item values and the window's message counts.
 */
#include "SComTestFixture.h"

using namespace ardulen;
using namespace ardulen::test;

namespace {

// The char cast keeps values above 127 as the same byte, so 0xFF stays 0xFF.
QByteArray bytes(std::initializer_list<int> list) {
    QByteArray out;
    for (int b : list)
        out.append(static_cast<char>(b));
    return out;
}

using SComBt = SComFixture;
using SComRelay = SComFixture;
using SComLine = SComFixture;

} // namespace

TEST_F(SComBt, ReadAndWriteFrames) {
    openBluetooth();
    EXPECT_EQ(proto->PortName(), "COM3");
    EXPECT_TRUE(proto->pollTimer().isActive());
    // Answers each frame the protocol writes: a frame whose second byte is 0 gets a five-byte
    // answer carrying 0x37, any other gets a four-byte answer.
    bt->onWrite = [&](const QByteArray& frame) {
        bt->pending =
            frame[1] == 0 ? bytes({0xFF, 0x00, 0x02, 0x00, 0x37}) : bytes({0xFF, 0x01, 0x01, 0x00});
    };
    TXChgBytes* x = exchange({{'R', 300}, {'W', 2047, 0x5A}});
    x->IsRead = true;
    start(x);
    rt.runFor(200);
    ASSERT_EQ(bt->frames.size(), 2u);
    // The last header byte is the payload length (2 for the read, 3 for the write), and the byte
    // after the letter is the address's low byte: 300 gives 44 and 2047 gives 255.
    EXPECT_EQ(bt->frames[0], bytes({0xFF, 0x00, 0x02, 'T', 44}));
    EXPECT_EQ(bt->frames[1], bytes({0xFF, 0x01, 0x03, 'B', 255, 0x5A}));
    EXPECT_EQ(x->at(0)->Value, 0x37);
    EXPECT_EQ(window.count(MsgId::ItemAnswered), 2);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    // Bluetooth traffic goes only through the polled port, never the serial line.
    EXPECT_TRUE(line->written.empty());
}

TEST_F(SComBt, ErrorAnswersAreRepeatedThenFail) {
    openBluetooth();
    bt->onWrite = [&](const QByteArray&) { bt->pending = bytes({0xFF, 0x00, 0x02, 0x05, 0x00}); };
    start(exchange({{'D', 1}}));
    rt.runFor(1000);
    // Five frames in all, the first send and four repeats on the error answer, before the single
    // failure.
    EXPECT_EQ(bt->frames.size(), 5u);
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
    EXPECT_TRUE(pane.lines.contains("Timeout: Value vom Slave (Read Cmd)"));

    // "S" at address 0 counts as done on an error answer.
    window.clear();
    bt->frames.clear();
    bt->onWrite = [&](const QByteArray&) { bt->pending = bytes({0xFF, 0x01, 0x01, 0x06}); };
    start(exchange({{'S', 0, 0}}));
    rt.runFor(200);
    EXPECT_EQ(bt->frames.size(), 1u);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
}

TEST_F(SComBt, SilentAdapterFailsAfter3000ms) {
    openBluetooth();
    const Tick t0 = start(exchange({{'D', 1}}));
    rt.runFor(10000);
    const auto failed = window.of(MsgId::ExchangeFailed);
    ASSERT_EQ(failed.size(), 1u);
    // The failure lands exactly 3000 ticks after the first byte's tick that start returned.
    EXPECT_EQ(failed[0].at, t0 + 3000);
}

TEST_F(SComBt, ResultTexts) {
    EXPECT_EQ(TSComProtocol::BtResultText(0), "Okay");
    EXPECT_EQ(TSComProtocol::BtResultText(9), "Value gesendet, Value geochet aber unterschiedlich");
    EXPECT_EQ(TSComProtocol::BtResultText(10), "unknown response error");
}

TEST_F(SComRelay, ItemsTravelAsRelayTextAndTheAnswerCompletesThem) {
    openSerial();
    MessageRecorder mainWindow(&rt);
    host.MainWindowHandle = &mainWindow;
    proto->RemoteClient = true;
    std::vector<QByteArray> texts;
    // Each RelaySend message to the main window is answered by capturing the protocol's relay text
    // at that moment.
    mainWindow.onMessage = [&](const Message& m) {
        if (m.id == MsgId::RelaySend)
            texts.push_back(proto->relayText());
    };
    TXChgBytes* x = exchange({{'R', 300}, {'W', 5, 9}});
    start(x);
    ASSERT_EQ(texts.size(), 1u);
    // The read of 300 travels as 'T', a space, the low byte 44, a space and a zero value.
    EXPECT_EQ(texts[0], bytes({'T', ' ', 44, ' ', 0}));
    // Answering 0x2A completes the first item and at once produces the second item's text, whose
    // last byte is its write value 9.
    proto->RelayAnswer(bytes({0x2A}));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], bytes({'W', ' ', 5, ' ', 9}));
    proto->RelayAnswer(bytes({9}));
    rt.runFor(1);
    EXPECT_EQ(x->at(0)->Value, 0x2A);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    // Relay mode writes nothing on the serial line itself.
    EXPECT_TRUE(line->written.empty());
}

TEST_F(SComLine, WriteIsDoneOnlyWhenTheDeviceClosesIt) {
    openSerial();
    // The device closes the first attempt with NAK (our ACK did not reach it), then with ACK.
    int closes = 0;
    // In state 3 the first call replaces the device's byte with 21 (NAK); later calls pass the
    // byte through.
    dev->mangle = [&](int state, std::uint8_t a) -> std::uint8_t {
        return state == 3 && closes++ == 0 ? 21 : a;
    };
    TXChgBytes* x = exchange({{'S', 7, 0x44}});
    start(x);
    rt.runFor(300);
    // Each attempt is the letter, address, value and the host's ACK 6; after the NAK all four go
    // out again.
    EXPECT_EQ(line->writtenBytes(), bytes({'S', 7, 0x44, 6, 'S', 7, 0x44, 6}));
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);

    // A stray byte in place of the closing byte proves nothing: resynchronise and write again.
    closes = 0;
    dev->mangle = [&](int state, std::uint8_t a) -> std::uint8_t {
        return state == 3 && closes++ == 0 ? 0xF2 : a;
    };
    line->written.clear();
    window.clear();
    start(exchange({{'S', 8, 0x45}}));
    rt.runFor(1000);
    // After the stray byte the host sends '#' before repeating, nine bytes in all, and the value
    // still reaches device RAM at address 8.
    EXPECT_EQ(line->writtenBytes(), bytes({'S', 8, 0x45, 6, '#', 'S', 8, 0x45, 6}));
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
    EXPECT_EQ(dev->ram[8], 0x45);
}

TEST_F(SComLine, SilenceInsideAnItemResynchronisesInsteadOfRepeatingTheAddress) {
    openSerial();
    bool swallow = true;
    // Returns true only once, for the first byte the device sees in state 1.
    dev->intercept = [&](std::uint8_t, int state) {
        if (state == 1 && swallow) { // the device resets on the address
            swallow = false;
            return true;
        }
        return false;
    };
    dev->ram[0x42] = 1;
    TXChgBytes* x = exchange({{'D', 0x42}});
    const Tick t0 = start(x);
    rt.runFor(2000);
    ASSERT_GE(line->written.size(), 3u);
    EXPECT_EQ(line->written[2].byte, '#');
    // The third byte written is the resync '#', at t0 + 3 + 1000, and not a second copy of the
    // address.
    EXPECT_EQ(line->written[2].at, t0 + 3 + 1000);
    EXPECT_EQ(window.count(MsgId::ExchangeDone), 1);
}

TEST_F(SComLine, StatusAndScheduleTexts) {
    EXPECT_EQ(proto->StatusText(), "SCom - Offline");
    openSerial();
    EXPECT_EQ(proto->StatusText(), "SCom (Com2 2400Baud)");
    EXPECT_EQ(proto->PortName(), "COM2");
    EXPECT_EQ(proto->ScheduleText(), "keine Einplanung !");
    proto->schedule(SComAction::Resync, '#');
    // A planned Resync with '#' shows as Action=3 with its character.
    EXPECT_EQ(proto->ScheduleText(), "eingeplant: Action=3 Char=#");
    EXPECT_STREQ(SComStateName(SComState::Sync), "tsSync");
    EXPECT_STREQ(SComStateName(SComState::TermXchg), "TermXchg");
}

TEST_F(SComLine, OpenFailureAndUnknownBaudRate) {
    line->present = false;
    SComSettings s;
    s.PortNumber = 7;
    EXPECT_FALSE(proto->OpenWithSettings(true, s));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Can not open Com-7"));
    EXPECT_EQ(proto->StatusText(), "SCom - Offline");

    line->present = true;
    s.BaudRate = 187500;
    const int opensBefore = line->opens;
    // An unsupported rate is refused before the line is opened: the open count stays the same and
    // no new message is shown.
    EXPECT_FALSE(proto->OpenWithSettings(true, s));
    EXPECT_EQ(line->opens, opensBefore);
    EXPECT_EQ(ui.messages.size(), 1);

    s.BaudRate = 115200;
    s.DTR = false;
    s.RTS = true;
    // A supported rate opens the line with the chosen DTR and RTS levels.
    EXPECT_TRUE(proto->OpenWithSettings(true, s));
    EXPECT_EQ(line->baud, 115200u);
    EXPECT_FALSE(line->dtr);
    EXPECT_TRUE(line->rts);
}

TEST_F(SComLine, CloseFailsTheRunningExchangeOnce) {
    openSerial();
    // With the device silent the exchange stays pending; Close then fails it once, and only the
    // first byte is ever written.
    dev->silent = true;
    start(exchange({{'D', 3}}));
    EXPECT_TRUE(proto->Close());
    EXPECT_FALSE(proto->IsOpen());
    rt.runFor(5000);
    EXPECT_EQ(window.count(MsgId::ExchangeFailed), 1);
    EXPECT_EQ(line->written.size(), 1u);
}
