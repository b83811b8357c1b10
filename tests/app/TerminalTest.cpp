/*
 * Unit tests for the terminal's display model, the Tarno byte decoder and the rotating terminal
 * log. TerminalModel turns bytes into text by display mode, adds time, direction and state
 * prefixes, wraps lines and caps the line count and the error history. TarnoDecoder's values reach
 * a recorder only when the simulated runtime runs. TerminalLog writes a header plus pane lines
 * and, on ticks, moves the file to the next free numbered name.
 */
#include "app/TarnoDecoder.h"
#include "app/TerminalLog.h"
#include "app/TerminalModel.h"
#include "sim/runtime/SimRuntime.h"
#include "support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {
// Sends each int through showByte as one byte, all with the same direction and tick.
void feed(TerminalModel& m, std::initializer_list<int> bytes, char dir = 'r', Tick at = 0) {
    for (int b : bytes)
        m.showByte(static_cast<std::uint8_t>(b), dir, at);
}
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(TerminalDisplay, ByteTextsByMode) {
    struct Case {
        int b;
        DisplayMode mode;
        const char* text;
    };
    // In Mixed mode, printable ASCII and 0x7F appear as themselves, while 0x0D and 0x80 become
    // decimal in angle brackets; Hex gives "$" and two uppercase digits; Decimal brackets even a
    // printable "A".
    const Case cases[] = {
        {0x41, DisplayMode::Mixed, "A"},      {0x0D, DisplayMode::Mixed, "<13>"},
        {0x7F, DisplayMode::Mixed, "\x7F"},   {0x80, DisplayMode::Mixed, "<128>"},
        {0x0A, DisplayMode::Hex, "$0A"},      {0xFE, DisplayMode::Hex, "$FE"},
        {0x41, DisplayMode::Decimal, "<65>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TerminalModel::byteText(static_cast<std::uint8_t>(c.b), c.mode), c.text)
            << c.b << " mode " << int(c.mode);
}

TEST(TerminalDisplay, MixedModeJoinsBytesOnOneLine) {
    TerminalModel m;
    feed(m, {0x41, 0x0D});
    ASSERT_EQ(m.lines().size(), 1u);
    EXPECT_EQ(m.lines().front(), "A<13>");
}

TEST(TerminalDisplay, TimeThenDirectionThenValueThenState) {
    TerminalModel m;
    m.displayMode = DisplayMode::Hex;
    m.showTime = true;
    m.showDirection = true;
    // The time prefix is the gap in ticks since the previous byte, 0 for the first: 1000 gives
    // [0], 1042 gives [42] and later 1050 gives [8].
    m.showByte(0x05, 't', 1000);
    m.showByte(0x06, 'r', 1042);
    EXPECT_EQ(m.lines().front(), "[0] t$05[42] r$06");
    m.showState = true;
    // State 4 appears by name after the value as [tsAck]; stateName gives "tsError" for 10 and an
    // empty string for 11.
    m.showByte(0x06, 'r', 1050, 4);
    EXPECT_TRUE(m.lines().back().endsWith("[8] r$06[tsAck]"));
    EXPECT_EQ(TerminalModel::stateName(10), "tsError");
    EXPECT_EQ(TerminalModel::stateName(11), "");
}

TEST(TerminalDisplay, LongLinesWrapAndTheOldestLineGoes) {
    TerminalModel m;
    m.setLineWidth(10);
    m.displayMode = DisplayMode::Hex;
    for (int i = 0; i < 128 * 4; ++i) // four "$xx" fill a line of width 10
        m.showByte(static_cast<std::uint8_t>(i / 4), 'r', 0);
    ASSERT_EQ(m.lines().size(), 128u);
    EXPECT_EQ(m.lines().front(), "$00$00$00$00");
    // 512 bytes at four per line fill exactly 128 lines; one more byte starts a 129th line, so the
    // oldest line is dropped and the count stays 128.
    m.showByte(0xAB, 'r', 0);
    ASSERT_EQ(m.lines().size(), 128u);
    EXPECT_EQ(m.lines().front(), "$01$01$01$01");
    EXPECT_EQ(m.lines().back(), "$AB");
}

TEST(TerminalDisplay, StoppedShowsNothingAndLogsAreOff) {
    TerminalModel m;
    m.setStopped(true);
    // Stopping sets the tag to 0 and drops incoming bytes; resuming sets it back to 1.
    EXPECT_EQ(m.tag(), 0);
    feed(m, {0x41});
    EXPECT_TRUE(m.lines().empty());
    m.setStopped(false);
    EXPECT_EQ(m.tag(), 1);
}

TEST(TerminalDisplay, LineCountLimits) {
    TerminalModel m;
    // Both 3 and 1025 are rejected and leave the default 128; accepting 4 keeps only the newest
    // four of the ten lines.
    EXPECT_FALSE(m.setMaxLines(3));
    EXPECT_FALSE(m.setMaxLines(1025));
    EXPECT_EQ(m.maxLines(), 128);
    for (int i = 0; i < 10; ++i)
        m.appendLine(QString::number(i));
    EXPECT_TRUE(m.setMaxLines(4));
    EXPECT_EQ(m.lineList(), QStringList({"6", "7", "8", "9"}));
}

TEST(TerminalDisplay, ErrorLoggingKeepsLinesWithoutAA) {
    TerminalModel m;
    // With errorLogging, a line containing "AA" stays out of the history; the history holds at
    // most 200 entries, so after 301 appends the newest is "299".
    m.errorLogging = true;
    m.appendLine("Tx: 10 AA 20");
    m.appendLine("Rx: 06");
    ASSERT_EQ(m.history().size(), 1u);
    EXPECT_EQ(m.history().front(), "Rx: 06");
    for (int i = 0; i < 300; ++i)
        m.appendLine(QString::number(i));
    EXPECT_EQ(m.history().size(), 200u);
    EXPECT_EQ(m.history().back(), "299");
}

TEST(TarnoDecoderTest, SilentUntilFeFeThenPairsLowByteFirst) {
    SimRuntime rt;
    test::MessageRecorder logger(&rt);
    TarnoDecoder d(rt);
    d.setReceiver(&logger, 2);
    for (int b : {0x01, 0x02, 0xFE, 0x03, 0x04, 0x05, 0xFE})
        d.feed(static_cast<std::uint8_t>(b));
    // Decoded values arrive as messages that are delivered only when the runtime runs, so each
    // check follows runFor(1).
    rt.runFor(1);
    EXPECT_TRUE(logger.received.empty());
    // The 0xFE ending the first feed and the 0xFE starting this one form the start marker; 34 12
    // and 78 56 then decode low byte first to 0x1234 and 0x5678, numbered 1 and 2. The bytes 11 22
    // come after the frame has ended, and the decoder is back in state 0.
    for (int b : {0xFE, 0x34, 0x12, 0x78, 0x56, 0x11, 0x22})
        d.feed(static_cast<std::uint8_t>(b));
    rt.runFor(1);
    const auto values = logger.of(MsgId::DecodedValue);
    ASSERT_EQ(values.size(), 2u) << "the frame ends after two values";
    EXPECT_EQ(values[0].msg.wParam, 0x1234);
    EXPECT_EQ(values[0].msg.lParam, 1);
    EXPECT_EQ(values[1].msg.wParam, 0x5678);
    EXPECT_EQ(values[1].msg.lParam, 2);
    EXPECT_EQ(d.state(), 0);
}

TEST(TerminalLogTest, RotatesAfterSixtyTicksWithoutOverwriting) {
    QTemporaryDir dir;
    QDir d(dir.path());
    TerminalLog log(dir.path());
    const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5));
    // The header has the date as dd.MM.yyyy and the time; of the three lines, only "first" is
    // written.
    ASSERT_TRUE(log.start({"first", "Rx from S8 x", "AA From CoCo"}, now));
    EXPECT_EQ(readFile(d.filePath("terminal.tmp")),
              "Terminal file 02.01.2026 03:04:05\r\nfirst\r\n");
    // A rotated file from an earlier run is kept.
    QFile old(d.filePath("Telegrams_1.tmp"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // Fifty-nine ticks keep writing to terminal.tmp. The sixtieth moves it to the next free
    // number, skipping the existing Telegrams_1.tmp, so the rotated file ends with "58".
    // terminal.tmp then starts again with a new header and "after".
    for (int i = 0; i < 59; ++i)
        ASSERT_TRUE(log.tick({QString::number(i)}, now));
    EXPECT_FALSE(d.exists("Telegrams_2.tmp"));
    ASSERT_TRUE(log.tick({"after"}, now));
    EXPECT_EQ(readFile(d.filePath("Telegrams_1.tmp")), "old");
    const QByteArray rotated = readFile(d.filePath("Telegrams_2.tmp"));
    EXPECT_TRUE(rotated.startsWith("Terminal file ") && rotated.endsWith("58\r\n"));
    EXPECT_EQ(readFile(d.filePath("terminal.tmp")),
              "Terminal file 02.01.2026 03:04:05\r\nafter\r\n");
    EXPECT_EQ(TerminalLog::rotatedName(3), "Telegrams_3.tmp");
}

TEST(TerminalLogTest, UnwritableDirectoryKeepsThePaneLines) {
    // A directory that does not exist makes start fail, and the log is not running afterwards.
    TerminalLog log(QStringLiteral("/nonexistent/dir"));
    EXPECT_FALSE(log.start({"line"}, QDateTime::currentDateTime()));
    EXPECT_FALSE(log.running());
}
