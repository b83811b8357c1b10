#include "core/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {
// A file as service staff leave it: comments, odd case, blanks, LF and CR LF mixed,
// a Windows-1252 umlaut, duplicate keys, no line end at the very end.
const QByteArray HandEdited = "; Ardulen settings\r\n"
                              "[SCom]\r\n"
                              "  ComPort = 3 \r\n"
                              "Baud=9600\r\n"
                              "Baud=19200\r\n"
                              "; keep this: Stra\xDF"
                              "e\r\n"
                              "Custom=\"quoted value\"\n"
                              "\r\n"
                              "[Window]\r\n"
                              "Lang=abc\r\n"
                              "Unknown=kept";
} // namespace

TEST(IniFile, LookupsIgnoreCaseAndTakeTheFirstDuplicate) {
    IniFile ini;
    ini.setBytes(HandEdited);
    EXPECT_EQ(ini.readInteger("scom", "COMPORT", 1), 3);
    EXPECT_EQ(ini.readInteger("SCOM", "baud", 0), 9600);
    EXPECT_EQ(ini.readString("SCom", "Custom", ""), "quoted value");
    EXPECT_EQ(ini.readString("SCom", "missing", "def"), "def");
    EXPECT_EQ(ini.readInteger("window", "lang", 2), 2); // not a number: default
    EXPECT_EQ(ini.keys("scom"), (QStringList{"ComPort", "Baud", "Baud", "Custom"}));
}

TEST(IniFile, LenientIntegers) {
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"42", 42},          {" -7 ", -7}, {"+5", 5},          {"0x1F", 31},
        {"$ff", 255},        {"", {}},     {"12abc", {}},      {"abc", {}},
        {"99999999999", {}}, {"--1", {}},  {"0xFFFFFFFF", -1}, {"1.5", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniFile::parseLenientInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(IniFile, BooleansAreAnyNonZeroInteger) {
    IniFile ini;
    ini.setBytes("[A]\r\nx=1\r\ny=0\r\nz=7\r\nw=yes\r\n");
    EXPECT_TRUE(ini.readBool("A", "x", false));
    EXPECT_FALSE(ini.readBool("A", "y", true));
    EXPECT_TRUE(ini.readBool("A", "z", false));
    EXPECT_TRUE(ini.readBool("A", "w", true)); // not a number: default
    ini.writeBool("A", "y", true);
    EXPECT_EQ(ini.readString("A", "y", ""), "1");
}

TEST(IniFile, WritingKeepsEverythingElseByteForByte) {
    IniFile ini;
    ini.setBytes(HandEdited);
    ini.writeInteger("scom", "COMPORT", 5);
    QByteArray expected = HandEdited;
    expected.replace("  ComPort = 3 \r\n", "ComPort=5\r\n");
    EXPECT_EQ(ini.toBytes().toStdString(), expected.toStdString());

    // A new key lands at the end of its section, before the blank separator line.
    ini.writeString("SCOM", "Echo", "1");
    expected.replace("Custom=\"quoted value\"\n\r\n", "Custom=\"quoted value\"\nEcho=1\r\n\r\n");
    EXPECT_EQ(ini.toBytes().toStdString(), expected.toStdString());

    // A new section is appended; the unterminated last line gets its line end.
    ini.writeString("Neu", "Key", QString(QChar(0xC4)));
    expected += "\r\n[Neu]\r\nKey=\xC4\r\n";
    EXPECT_EQ(ini.toBytes().toStdString(), expected.toStdString());
}

TEST(IniFile, SaveAndLoadRoundTripThroughTheDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Vyr.ini");
    IniFile a;
    EXPECT_FALSE(a.load(path)); // missing
    a.setBytes(HandEdited);
    ASSERT_TRUE(a.saveAs(path));
    IniFile b;
    ASSERT_TRUE(b.load(path));
    EXPECT_EQ(b.toBytes(), HandEdited);
    EXPECT_EQ(b.readString("SCom", "keep this", "none"), "none"); // comments are not keys
}

TEST(IniFile, DeleteKeyAndEraseSection) {
    IniFile ini;
    ini.setBytes("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    ini.deleteKey("a", "X");
    EXPECT_FALSE(ini.valueExists("A", "x"));
    ini.eraseSection("b");
    EXPECT_EQ(ini.sectionNames(), QStringList{"A"});
    EXPECT_EQ(ini.toBytes(), QByteArray("[A]\r\n"));
}
