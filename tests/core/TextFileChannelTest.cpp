/*
 * Tests the text file channel: it reads Windows-1252 files with either line end and writes them
 * with CR LF. It asks before overwriting an existing file and keeps the old file when a write is
 * abandoned or fails. New content appears at the target only when CloseTextFile succeeds, and an
 * abandoned write leaves no extra file in the directory.
 */
#include "core/TextFileChannel.h"
#include "support/RecordingUserInterface.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace ardulen;

namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    // Returns a marker rather than an empty array, so a missing file can't pass for an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each test gets its own temporary directory and a channel that reports to the recording
// interface.
struct TextFileChannelTest : ::testing::Test {
    QTemporaryDir dir;
    test::RecordingUserInterface ui;
    TextFileChannel channel{ui};
};

} // namespace

TEST_F(TextFileChannelTest, ReadsWindows1252WithCrLfOrLf) {
    const QString path = dir.filePath("a.txt");
    put(path, "Gr\xFC\xDF"
              "e\r\nzwei\nletzte");
    ASSERT_TRUE(channel.OpenTextForRead(path));
    // Status slot 2 shows the open-file text while a file is open and is cleared on close.
    EXPECT_EQ(ui.status[2], "Datei öffnen...");
    EXPECT_EQ(channel.readLine(), QString("Grüße"));
    EXPECT_EQ(channel.readLine(), QString("zwei"));
    EXPECT_EQ(channel.readLine(), QString("letzte"));
    // The last line has no line end and is still returned; after it, readLine gives no value.
    EXPECT_EQ(channel.readLine(), std::nullopt);
    EXPECT_TRUE(channel.CloseTextFile());
    EXPECT_EQ(ui.status[2], "");
}

TEST_F(TextFileChannelTest, MissingFileIsReported) {
    EXPECT_FALSE(channel.OpenTextForRead(dir.filePath("none.txt")));
    ASSERT_EQ(ui.messages.size(), 1);
    // The path is followed directly by the message text, with no blank between them.
    EXPECT_TRUE(ui.messages[0].endsWith("none.txtexistiert nicht!"));
    EXPECT_FALSE(channel.isOpen());
}

TEST_F(TextFileChannelTest, WritesWindows1252WithCrLf) {
    const QString path = dir.filePath("out.txt");
    ASSERT_TRUE(channel.CreateTextForWrite(path));
    channel.writeLine("Maß = 5 €");
    channel.writeLine("");
    EXPECT_TRUE(channel.CloseTextFile());
    // In Windows-1252 the ß is byte 0xDF and the euro sign is 0x80; every line, including the
    // empty one, ends with CR LF.
    EXPECT_EQ(contentOf(path), QByteArray("Ma\xDF = 5 \x80\r\n\r\n"));
}

TEST_F(TextFileChannelTest, OverwriteNeedsYes) {
    const QString path = dir.filePath("keep.txt");
    put(path, "old\r\n");
    // Both No and Cancel refuse the overwrite and leave the file as it was.
    for (Answer a : {Answer::No, Answer::Cancel}) {
        ui.answers = {a};
        EXPECT_FALSE(channel.CreateTextForWrite(path));
        EXPECT_EQ(contentOf(path), QByteArray("old\r\n"));
    }
    EXPECT_TRUE(ui.questions.last().contains(" existiert bereits!\nÜberschreiben?"));
    ui.answers = {Answer::Yes};
    ASSERT_TRUE(channel.CreateTextForWrite(path));
    channel.writeLine("new");
    EXPECT_EQ(contentOf(path), QByteArray("old\r\n")); // nothing visible before close
    EXPECT_TRUE(channel.CloseTextFile());
    EXPECT_EQ(contentOf(path), QByteArray("new\r\n"));
}

TEST_F(TextFileChannelTest, AbandonedWriteLeavesTheOldFile) {
    const QString path = dir.filePath("crash.txt");
    put(path, "old\r\n");
    {
        test::RecordingUserInterface ui2;
        ui2.answers = {Answer::Yes};
        TextFileChannel c(ui2);
        ASSERT_TRUE(c.CreateTextForWrite(path));
        c.writeLine("half");
    } // the channel goes away without closing, as in a crash of the caller
    EXPECT_EQ(contentOf(path), QByteArray("old\r\n"));
    // Only the target is left in the directory, so the half-written data left no file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"crash.txt"});
}

TEST_F(TextFileChannelTest, FailedWriteLeavesTheOldFileAndSaysSo) {
    const QString path = dir.filePath("full.txt");
    put(path, "old\r\n");
    ui.answers = {Answer::Yes};
    ASSERT_TRUE(channel.CreateTextForWrite(path));

    // A file size limit makes the disk "full" for this process while the file is written.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, going over the size limit makes writes fail instead of ending the
    // process; the old limit is kept so it can be restored.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // A soft limit of 1000 bytes is far below the 2000 lines of 62 bytes each, 60 characters plus
    // CR LF.
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    for (int i = 0; i < 2000; ++i)
        channel.writeLine(QString(60, 'x'));
    const bool closed = channel.CloseTextFile();
    // The limit is restored before the checks, since a failing ASSERT would return early and leave
    // the limit in place.
    setrlimit(RLIMIT_FSIZE, &old);

    // The failure shows up at close, which returns false and reports the error.
    EXPECT_FALSE(closed);
    EXPECT_EQ(contentOf(path), QByteArray("old\r\n"));
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.messages.last().startsWith("Fehler beim Schreiben der Datei"));
}
