/*
 * Checks the shell's pure rules, which take plain values and return plain values, so no window or
 * port is opened. Most tests run a case table through one function and compare each result with
 * the expected one. The SingleInstance tests use a lock file in a temporary directory and a
 * RecordingUserInterface that scripts the answer to the question asked.
 */
#include "app/ShellRules.h"
#include "app/PrintLayout.h"
#include "app/SerialSetupModel.h"
#include "app/Settings.h"
#include "app/SingleInstance.h"
#include "support/RecordingUserInterface.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;

TEST(SplashScaling, LargePicturesShrinkKeepingProportions) {
    struct Case {
        QSize in, out;
    };
    // Pictures are fitted into 320 by 150 keeping proportions. 640x300 halves to 320x150, 100x300
    // is bound by its height to 50x150, and 1280x150 is scaled by a quarter to 320 by 37.5,
    // rounded to 38. Smaller pictures stay as they are, and a zero width gives 0x0.
    const Case cases[] = {
        {{640, 300}, {320, 150}}, {{100, 300}, {50, 150}},  {{320, 150}, {320, 150}},
        {{200, 100}, {200, 100}}, {{1280, 150}, {320, 38}}, {{0, 10}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splashPictureSize(c.in), c.out) << c.in.width() << "x" << c.in.height();
}

TEST(ShellRules, SaveBitmapName) {
    EXPECT_EQ(saveBitmapFileName("Terminal", "14:05:09"), "Terminal_14_05_09.bmp");
    // Slashes in the name, and the colons, the blank and the zone letters in the time, each become
    // an underscore, while dots are kept.
    EXPECT_EQ(saveBitmapFileName("a/../b", "14:05:09 MEZ"), "a_.._b_14_05_09____.bmp");
}

TEST(ShellRules, ParameterMenusFollowTheSettingsAndTheLogo) {
    struct Case {
        bool pwPara, hwPara;
        const char* logo;
        ParameterMenus menus; // adjustable, fixed, expert, device submenu
    };
    // pwPara turns on the adjustable, fixed and device menus, and hwPara the expert menu. The
    // upper-case logo QXV withdraws the adjustable menu and the device submenu, but lower-case qxv
    // does not, so the logo is compared with case.
    const Case cases[] = {
        {false, false, "VL", {false, false, false, false}},
        {true, false, "VL", {true, true, false, true}},
        {false, true, "VL", {false, false, true, false}},
        {true, true, "QXV", {false, true, true, false}},
        {true, false, "QXV", {false, true, false, false}},
        {true, false, "qxv", {true, true, false, true}},
        {false, false, "QXV", {false, false, false, false}},
    };
    for (const Case& c : cases) {
        const ParameterMenus m = parameterMenusOf(c.pwPara, c.hwPara, c.logo);
        EXPECT_EQ(m.adjustable, c.menus.adjustable) << c.pwPara << c.hwPara << c.logo;
        EXPECT_EQ(m.fixed, c.menus.fixed) << c.pwPara << c.hwPara << c.logo;
        EXPECT_EQ(m.expert, c.menus.expert) << c.pwPara << c.hwPara << c.logo;
        EXPECT_EQ(m.deviceSubmenu, c.menus.deviceSubmenu) << c.pwPara << c.hwPara << c.logo;
    }
}

TEST(ShellRules, ClockLeavesOutTheTimeZone) {
    // A t token is dropped together with the blank beside it, whether it stands first or last.
    // Quoted text such as 'Uhr' or 'at' stays, and so does the narrow no-break space before AP.
    const std::pair<const char*, const char*> formats[] = {
        {"HH:mm:ss t", "HH:mm:ss"},
        {"h:mm:ss AP t", "h:mm:ss AP"},
        {"h:mm:ss\u202fAP tttt", "h:mm:ss\u202fAP"},
        {"t HH:mm:ss", "HH:mm:ss"},
        {"HH 'Uhr' mm:ss", "HH 'Uhr' mm:ss"},
        {"HH:mm:ss 'at' tt", "HH:mm:ss 'at'"},
        {"HH:mm:ss", "HH:mm:ss"},
    };
    for (auto [in, out] : formats)
        EXPECT_EQ(withoutTimeZone(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;

    const QTime t(20, 18, 46);
    EXPECT_EQ(clockText(t, QLocale(QLocale::German, QLocale::Germany)), "20:18:46");
    EXPECT_EQ(clockText(t, QLocale::c()), "20:18:46");
    // The exact text differs for these locales, so only minutes and seconds, the lack of outer
    // blanks and the absence of zone names are checked.
    for (const QLocale& l : {QLocale(QLocale::English, QLocale::UnitedStates),
                             QLocale(QLocale::French), QLocale(QLocale::Japanese), QLocale()}) {
        const QString text = clockText(t, l);
        EXPECT_TRUE(text.contains("18") && text.contains("46")) << text.toStdString();
        EXPECT_EQ(text, text.trimmed()) << text.toStdString();
        for (const char* zone : {"UTC", "GMT", "CET", "MEZ", "+0"})
            EXPECT_FALSE(text.contains(zone)) << text.toStdString();
    }
}

TEST(ShellRules, LanguageMappings) {
    const std::pair<int, std::optional<int>> setup[] = {
        {1029, 7}, {1031, 1}, {1033, 2}, {1034, 5}, {1036, 4}, {1040, 6}, {0, {}}, {1041, {}}};
    for (auto [id, lang] : setup)
        EXPECT_EQ(languageOfSetupLang(id), lang) << id;
    // Numbers outside the known range, 8 and 0 here, fall back to 2.
    EXPECT_EQ(normalisedLanguage(8), 2);
    EXPECT_EQ(normalisedLanguage(0), 2);
    EXPECT_EQ(normalisedLanguage(7), 7);
    EXPECT_EQ(languageOfDialogRow(2), 4);
    EXPECT_EQ(languageOfDialogRow(-1), 2);
    // Recognised names keep their own spelling, so cCoM stays as it is; empty or unknown text
    // becomes SCom.
    EXPECT_EQ(normalisedProtocolText("eBUS"), "eBUS");
    EXPECT_EQ(normalisedProtocolText("cCoM"), "cCoM");
    EXPECT_EQ(normalisedProtocolText(""), "SCom");
    EXPECT_EQ(normalisedProtocolText("SCom2"), "SCom");
}

TEST(SingleInstanceTest, SecondInstanceAsksAndCancelEndsWith255) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("Ardulen.lock");
    SingleInstance first(path);
    ASSERT_TRUE(first.acquired());
    test::RecordingUserInterface ui;
    // -1 lets the program go on, and the instance that holds the lock asks no question.
    EXPECT_EQ(first.check(ui), -1);
    EXPECT_TRUE(ui.questions.isEmpty());

    SingleInstance second(path);
    EXPECT_FALSE(second.acquired());
    ui.answers = {Answer::Cancel};
    // A second instance asks once. Cancel gives 255, and Ok gives -1, so it runs anyway.
    EXPECT_EQ(second.check(ui), 255);
    EXPECT_EQ(ui.questions.value(0), "Run 2. Ardulen ?");
    ui.answers = {Answer::Ok};
    EXPECT_EQ(second.check(ui), -1);
}

TEST(SingleInstanceTest, LockOfADeadProcessIsTakenOver) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("Ardulen.lock");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // No process has this id (above the kernel's pid limit).
        f.write("99999999\nardulen\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    // A lock that names a process not running on this host is taken over.
    SingleInstance s(path);
    EXPECT_TRUE(s.acquired());
}

TEST(SerialSetupRules, PortAndBaudChoices) {
    using namespace SerialSetup;
    // With no detected ports, 50 names starting at COM1 are offered; detected names come back
    // sorted.
    EXPECT_EQ(portChoices({}).size(), 50);
    EXPECT_EQ(portChoices({}).front(), "COM1");
    EXPECT_EQ(portChoices({"COM3", "COM1"}), QStringList({"COM1", "COM3"}));
    EXPECT_EQ(baudChoices(SerialDialogKind::Vira2).size(), 6);
    EXPECT_FALSE(baudChoices(SerialDialogKind::VozuZor).contains("19200"));
    // 187500 is offered but the port does not take it.
    EXPECT_EQ(acceptedBaud("187500"), std::nullopt);
    // Blanks around the number are trimmed, and letter O in place of zeros makes the text refused.
    EXPECT_EQ(acceptedBaud(" 9600 "), 9600u);
    EXPECT_EQ(acceptedBaud("96OO"), std::nullopt);
    EXPECT_EQ(portNumberOf("COM12"), 12);
    // An empty port name maps to port 1.
    EXPECT_EQ(portNumberOf(""), 1);
}

TEST(SerialSetupRules, BluetoothRulesTheAdapterBoxes) {
    using namespace SerialSetup;
    Boxes b;
    b.usb = true;
    b.bluetooth = true;
    bluetoothClicked(b);
    EXPECT_FALSE(b.echo);
    EXPECT_FALSE(b.echoEnabled);
    EXPECT_FALSE(b.usb) << "a disabled USB box is cleared";
    EXPECT_FALSE(b.usbEnabled);
    b.echo = true;
    echoClicked(b);
    EXPECT_FALSE(b.echo);
    b.bluetooth = false;
    bluetoothClicked(b);
    // Clearing Bluetooth turns Echo back on and enables both boxes again.
    EXPECT_TRUE(b.echo);
    EXPECT_TRUE(b.echoEnabled && b.usbEnabled);
}

TEST(SerialSetupRules, BluetoothAdapterAnswer) {
    using SerialSetup::bluetoothAdapterAnswerOk;
    // The lengths are passed so the embedded zero bytes are kept. The literal is split after
    // "\x00" so the digits that follow are not read as part of the hex escape. The 12-byte answer
    // with one leading byte passes; the 10-byte one without it and with a different tail fails.
    EXPECT_TRUE(bluetoothAdapterAnswerOk(QByteArray("\x01\xFF\xF0\x0B\x00"
                                                    "257001x",
                                                    12)));
    EXPECT_FALSE(bluetoothAdapterAnswerOk(QByteArray("\xFF\xF0\x0B\x00"
                                                     "257002",
                                                     10)));
    EXPECT_FALSE(bluetoothAdapterAnswerOk({}));
}

TEST(TextPrintLayout, TabsBecomeFiveBlanksAndPagesHold52Lines) {
    // A tab becomes five blanks and the control byte one blank.
    EXPECT_EQ(TextPrint::printable("a\tb\x01"), "a     b ");
    QStringList lines;
    for (int i = 0; i < 53; ++i)
        lines << QString::number(i);
    // 53 lines fill one page of 52 and carry the last line over to a second page.
    const auto pages = TextPrint::layout("Log.TXT", lines);
    ASSERT_EQ(pages.size(), 2u);
    // Caption, page number, then the lines.
    EXPECT_EQ(pages[0][0].text, "Log.TXT");
    EXPECT_EQ(pages[0][0].at, QPoint(200, 150));
    EXPECT_EQ(pages[0][1].text, "Page 1");
    EXPECT_EQ(pages[0][1].at, QPoint(1700, 150));
    EXPECT_EQ(pages[0].size(), 2u + 52u);
    EXPECT_EQ(pages[0][2].at, QPoint(200, 250));
    // Lines are 48 apart starting at 250, so the 52nd line on a page sits at 250 + 48 * 51 = 2698.
    EXPECT_EQ(pages[0][53].at, QPoint(200, 250 + 48 * 51));
    EXPECT_EQ(pages[1][1].text, "Page 2");
    EXPECT_EQ(pages[1][2].text, "52");
    // The second page starts its lines at 250 again, beginning with line "52".
    EXPECT_EQ(pages[1][2].at, QPoint(200, 250));
}
