// The EEPROM window's page cycles against the simulated device through the VIra2 protocol, in
// virtual time: read, checksum test, write with read-back, firmware requests, failures.
#include "EEPromFixture.h"

#include "comm/BusProtocol.h"
#include "core/Crc8.h"
#include "core/IniFile.h"
#include "symbols/BusDevice.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace ardulen;
using test::EEPromRig;

namespace {

// Short aliases for the four pages; most tests loop over them or address one directly.
constexpr auto FS = ParamPage::FS;
constexpr auto NFS = ParamPage::NFS;
constexpr auto MR = ParamPage::MR;
constexpr auto BCC = ParamPage::BCC;
using Space = sim::DeviceMemory::Space;

// Each test builds a fresh rig, so device memory, bus writes and recorded messages start empty.
struct EEPromTest : ::testing::Test, EEPromRig {
    // Joins every recorded message into one line, so a failed expectation shows what the window
    // said.
    std::string said() const { return ui.messages.join(" | ").toStdString(); }
    // The checksum of first..crc-1 as the device holds it.
    std::uint8_t deviceCrc(int first, int crc) const {
        // Copies the whole simulated EEPROM into an image and computes the checksum the same way
        // the core does; the stored checksum byte at `crc` is not part of the sum.
        ParamImage img{};
        std::copy(rig->memory().eeprom.begin(), rig->memory().eeprom.end(), img.begin());
        return CalcCrc8(img, first, crc, false, nullptr);
    }
    // Reads one page and waits for it. The click must leave the page busy at once; if it did not,
    // the later idle check would pass without any exchange having run.
    void readPage(ParamPage page) {
        core->BtnReadClick(page);
        ASSERT_TRUE(core->busy(page));
        ASSERT_TRUE(idle(page)) << said();
    }
};

} // namespace

// Opening asks once about the device's own symbol file. The window gets its own bus device, takes
// table entry 2, records its file in the ini file and enables every page. Freeing that device is
// left to the core alone.
TEST_F(EEPromTest, OpensOnTheDevicesOwnSymbolFileAndOwnsItsBusDevice) {
    ASSERT_TRUE(boot("eeprom"));
    open();
    EXPECT_EQ(ui.questions, QStringList{"Lade 0004240.syc aus Arbeitsverzeichnis?"});
    EXPECT_EQ(view.caption, "0004240.syc");
    TBusDevice* device = core->busDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->Name, "Entwicklung");
    EXPECT_EQ(busDevices.Current(), device);
    // Entry 2 is the window's own, yet `DeviceCount` stays 1, so the window's entry is not counted
    // among the scanned devices.
    ASSERT_EQ(core->entryIndex(), 2);
    EXPECT_EQ(table[2].WindowName, "frmEEPromDyn");
    EXPECT_EQ(table[2].DisplayName, "0004240.syc");
    // `lent` is filled by the callback that `open` passes in, so the core handed this device over
    // for entry 2.
    EXPECT_EQ(lent[2], device);
    EXPECT_EQ(table.DeviceCount, 1) << "the bus tree keeps its positions";
    IniFile ini;
    ASSERT_TRUE(ini.load(QDir(dir.path()).filePath("Vyr.ini")));
    // The ini file keeps the chosen symbol file under key M51; the next test reads this key back.
    EXPECT_TRUE(ini.readString("Entwicklung", "M51", "").endsWith("0004240.syc"));

    // Every page serves its area; the third one the master reset defaults.
    for (ParamPage page : {FS, NFS, MR, BCC}) {
        EXPECT_TRUE(view.at(page).read && view.at(page).write) << int(page);
        EXPECT_TRUE(view.at(page).redundEnabled) << int(page);
    }
    EXPECT_EQ(view.paraType, 0);
    // Two flag groups of eight boxes each give 16 boxes.
    EXPECT_EQ(view.at(FS).boxes.size(), 16u);
    EXPECT_TRUE(view.at(FS).labels.contains("2B epFsVorspuel"));
    EXPECT_EQ(view.at(FS).fields.front().hint, " 0...255 ");

    // A bus scan clears the table and frees the entries' devices, never the window's.
    table.clear();
    EXPECT_EQ(core->busDevice(), device);
    EXPECT_EQ(busDevices.Count(), 1);
    // Closing clears the entry's window name, but the device stays alive until the core itself is
    // destroyed.
    core->FormClose();
    EXPECT_TRUE(table[2].WindowName.isEmpty());
    core.reset();
    EXPECT_EQ(busDevices.Count(), 0);
    EXPECT_EQ(busDevices.Current(), nullptr);
    EXPECT_TRUE(ui.messages.isEmpty()) << said();
}

// Covers the other ways a symbol file is chosen. The ini file points at a file that does not
// exist, and `junk.syc` is not a compiled symbol list. Each case builds a new core and checks
// whether the pages end up enabled and a bus device exists.
TEST_F(EEPromTest, SymbolFileChoiceAndItsFailures) {
    ASSERT_TRUE(boot("eeprom"));
    IniFile ini;
    ASSERT_TRUE(ini.load(QDir(dir.path()).filePath("Vyr.ini")));
    ini.writeString("Entwicklung", "M51", "gone.syc");
    ASSERT_TRUE(ini.save());
    QFile junk(QDir(dir.path()).filePath("junk.syc"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no compiled symbol list");
    junk.close();

    struct Case {
        std::vector<Answer> answers;
        std::optional<QString> chosen;
        QStringList questions;
        QString message;
        bool opened;
    };
    // Second case: the user types a file that does not exist. Third: the file dialog is cancelled.
    // Fourth: the file exists but does not parse. In all three the window stays without a device.
    const std::vector<Case> cases = {
        // No to the device's file, yes to the last one, which has gone: the user chooses.
        {{Answer::No, Answer::Yes},
         "0004240.syc",
         {"Lade 0004240.syc aus Arbeitsverzeichnis?", "Lade gone.syc"},
         "File \"gone.syc\" not exists!",
         true},
        {{Answer::No, Answer::No}, "missing.syc", {}, "missing.syc\" not exists!", false},
        {{Answer::No, Answer::No}, std::nullopt, {}, "", false},
        {{Answer::No, Answer::No}, "junk.syc", {}, "junk.syc:Not valid", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.messages.clear();
        ui.questions.clear();
        // Answers are consumed in order: the first goes to the question about the device's file,
        // the second to the question about the last used file.
        ui.answers.assign(c.answers.begin(), c.answers.end());
        // The file dialog returns an absolute path inside the working directory, or nothing at all
        // for a cancelled dialog.
        ui.inputs = {c.chosen ? std::optional(QDir(dir.path()).filePath(*c.chosen)) : c.chosen};
        view = {};
        // The core is built with no lend or select callbacks, unlike `open`.
        core = std::make_unique<EEPromCore>(
            EEPromContext{host, busDevices, table, dir.path(), nullptr, nullptr}, view);
        if (!c.questions.isEmpty()) {
            EXPECT_EQ(ui.questions.mid(0, 2), c.questions);
        }
        // When no message is expected, no message containing "File" may appear. Otherwise exactly
        // one message must contain the expected text.
        EXPECT_EQ(ui.messages.filter(c.message.isEmpty() ? "File" : c.message).size(),
                  c.message.isEmpty() ? 0 : 1)
            << said();
        EXPECT_EQ(view.pagesEnabled, c.opened);
        EXPECT_EQ(core->busDevice() != nullptr, c.opened);
        core.reset();
    }
}

// After a read the rows show device values and the flag bytes are split into boxes. For example,
// byte 5 is 00000101, so boxes 0 and 2 are checked. The flag byte 129 is group 1's byte. Reading
// sends no write, and the stored checksum is accepted.
TEST_F(EEPromTest, ReadShowsRowsFlagsAndByteAndAcceptsTheStoredChecksum) {
    ASSERT_TRUE(boot("eeprom"));
    open();
    readPage(FS);
    EXPECT_EQ(view.field(FS, "epFsZuend").text(), "30");
    EXPECT_EQ(view.field(FS, "2B epFsVorspuel").text(), "300");
    EXPECT_EQ(view.field(FS, "UI epFsIonMin").text(), "1000");
    EXPECT_EQ(view.at(FS).flagBytes[0], "5");
    EXPECT_EQ(view.at(FS).flagBytes[1], "129");
    EXPECT_TRUE(view.at(FS).boxes[0].checked() && view.at(FS).boxes[2].checked());
    EXPECT_TRUE(view.at(FS).read && view.at(FS).write);
    EXPECT_TRUE(writes().empty());
    EXPECT_TRUE(ui.messages.isEmpty()) << said();
    // The core's image holds the device byte at 26, the FS checksum address.
    EXPECT_EQ(core->Image[26], eeprom(26));
}

TEST_F(EEPromTest, WrongStoredChecksumSaysCrcErrorAndTheImageTakesTheComputedOne) {
    ASSERT_TRUE(boot("eeprom"));
    rig->memory().eeprom[56] ^= 0x5A; // the boiler data's checksum byte
    open();
    readPage(NFS);
    // A wrong checksum produces one message, and the same text appears as the page status.
    EXPECT_EQ(ui.messages, QStringList{"CRC-Error!"});
    EXPECT_EQ(view.at(NFS).status, "CRC-Error!");
    // The image takes the checksum computed over 48..55, while the row below still shows the
    // corrupted device byte.
    EXPECT_EQ(core->Image[56], deviceCrc(48, 56));
    // The row shows what the device holds.
    EXPECT_EQ(view.at(NFS).fields.back().text(), QString::number(eeprom(56)));
}

// A write sends the FS area byte by byte, 16 through 26, so the checksum at 26 goes last. The core
// then reads the area back and asks for a restart. The checksum typed into its row is ignored.
TEST_F(EEPromTest, WriteSendsTheChecksumLastReadsBackAndAsksForARestart) {
    ASSERT_TRUE(boot("eeprom"));
    open();
    readPage(FS);
    view.field(FS, "epFsSZA").setText("77");
    // A two-byte row is stored low byte first: 513 = 0x0201 gives 0x01 at 20 and 0x02 at 21.
    view.field(FS, "2B epFsVorspuel").setText("513");
    view.field(FS, "EE_CONST_CRC").setText("1"); // replaced by the computed checksum
    view.at(FS).boxes[15].setChecked(false);     // bit 7 of the second flag byte
    core->BtnWriteClick(FS);
    EXPECT_FALSE(view.at(FS).read);
    ASSERT_TRUE(idle(FS)) << said();

    const auto w = writes();
    // 11 writes, one for each EEPROM address from 16 to 26 in ascending order.
    ASSERT_EQ(w.size(), 11u);
    for (std::size_t i = 0; i < w.size(); ++i) {
        EXPECT_EQ(w[i].space, Space::Eeprom);
        EXPECT_EQ(w[i].addr, 16 + i);
    }
    // Clearing bit 7 of the second flag byte turns 129 into 1, which lands at address 17.
    EXPECT_EQ(eeprom(17), 0x01);
    EXPECT_EQ(eeprom(19), 77);
    EXPECT_EQ(eeprom(20), 0x01);
    EXPECT_EQ(eeprom(21), 0x02);
    EXPECT_EQ(eeprom(26), deviceCrc(16, 26));
    // Because the read-back matched, the only message is the restart request.
    EXPECT_EQ(ui.messages, QStringList{"Neustart ausführen!"}) << "and no CRC-Error!";
    EXPECT_EQ(view.field(FS, "epFsSZA").text(), "77");
    EXPECT_EQ(view.at(FS).flagBytes[1], "1");
    EXPECT_TRUE(view.at(FS).read && view.at(FS).write);
}

// A value outside its row's range, or text that is not a number, stops the write before anything
// is queued. The page is not left busy and the stored image is not changed.
TEST_F(EEPromTest, OutOfLimitsSendsNothing) {
    ASSERT_TRUE(boot("eeprom"));
    open();
    readPage(BCC);
    const ParamImage before = core->Image;
    struct Case {
        ParamPage page;
        int row;
        QString text;
        QString shown;
        QString warning;
    };
    const std::vector<Case> cases = {
        {BCC, 1, "256", "256", " 0...255  Value out of limits!"},
        {BCC, 0, "x1", "??", ""},
        {FS, 3, "70000", "70000", " 0...65535  Value out of limits!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ui.messages.clear();
        // FS has not been read in this test, so it is read first to fill its other rows with
        // device values.
        if (c.page == FS)
            readPage(FS);
        test::FakeControl& f = view.at(c.page).fields[static_cast<std::size_t>(c.row)];
        f.setText(c.text);
        core->BtnWriteClick(c.page);
        EXPECT_FALSE(core->busy(c.page));
        EXPECT_EQ(f.text(), c.shown);
        QStringList expected;
        if (!c.warning.isEmpty())
            expected << c.warning;
        // The general "out of limits" message always comes last, after the row's own warning if
        // there is one.
        expected << "Parameter out of limits!";
        EXPECT_EQ(ui.messages, expected);
        // Running 200 ms of virtual time shows that nothing is sent later either.
        rt.runFor(200);
        EXPECT_TRUE(writes().empty());
    }
    // The BCC image bytes 208..210 are unchanged after the refused writes.
    EXPECT_TRUE(std::equal(before.begin() + 208, before.begin() + 211, core->Image.begin() + 208));
}

// Without the redund box, writing the third page stores the primary copy and then asks the
// firmware for a second copy through one XRAM write. With the box checked, the second copy is
// written directly and no request is sent.
TEST_F(EEPromTest, MasterResetWriteRequestsTheCopyOnlyWithoutRedund) {
    ASSERT_TRUE(boot("eeprom"));
    open();
    readPage(FS);
    // The FS byte at 16 is kept so the test can check that the request's answer does not land in
    // the image.
    const std::uint8_t fsFirst = core->Image[16];

    readPage(MR);
    view.at(MR).fields[2].setText("41");
    core->BtnWriteClick(MR);
    ASSERT_TRUE(idle(MR)) << said();
    auto w = writes();
    // Nine EEPROM writes for the area, then the request, which is the last write.
    ASSERT_EQ(w.size(), 10u);
    EXPECT_EQ(w.back().space, Space::Xram);
    EXPECT_EQ(w.back().addr, 0x10);
    // Value 16 goes to XRAM address 0x10, and the status text reports the same value.
    EXPECT_EQ(w.back().value, 16);
    EXPECT_EQ(eeprom(82), 41);
    // The copy lies 16 bytes above the primary: 82 is mirrored at 98 by the rig's redundant-copy
    // hook.
    EXPECT_EQ(eeprom(98), 41) << "the firmware refreshed its copy";
    EXPECT_EQ(core->Image[16], fsFirst) << "the request's answer is no EEPROM byte";
    EXPECT_EQ(view.at(MR).status, "Zweite Kopie angefordert (em_ee_redund = 16)");

    const std::size_t before = writes().size();
    view.at(MR).redund = true;
    readPage(MR);
    EXPECT_EQ(view.at(MR).fields[2].text(), "41");
    view.at(MR).fields[3].setText("9");
    core->BtnWriteClick(MR);
    ASSERT_TRUE(idle(MR)) << said();
    w = writes(before);
    // Nine writes from 96 to 104, straight into the copy's area, and no XRAM request.
    ASSERT_EQ(w.size(), 9u);
    EXPECT_EQ(w.front().addr, 96);
    EXPECT_EQ(w.back().addr, 104);
    EXPECT_EQ(eeprom(99), 9);
    EXPECT_EQ(eeprom(83), 5) << "the primary copy is untouched";
    EXPECT_TRUE(ui.messages.isEmpty()) << said();
}

// Writing zero into both identification rows sets the byte at 210 to 255, then requests the copy
// through XRAM with value 32, then clears 214 in the EEPROM. The last two writes come after the
// area itself.
TEST_F(EEPromTest, EmptyIdentificationNumberResetsTheStatusAndRequestsTheCopy) {
    ASSERT_TRUE(boot("eeprom"));
    open();
    readPage(BCC);
    // The first row shows the low byte of the number the firmware holds.
    EXPECT_EQ(view.at(BCC).fields[0].text(), QString::number(4711 & 0xFF));
    view.at(BCC).fields[0].setText("0");
    view.at(BCC).fields[1].setText("0");
    core->BtnWriteClick(BCC);
    ASSERT_TRUE(idle(BCC)) << said();
    const auto w = writes();
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[2].addr, 210);
    EXPECT_EQ(w[2].value, 255);
    EXPECT_EQ(w[3].space, Space::Xram);
    EXPECT_EQ(w[3].value, 32);
    EXPECT_EQ(w[4].space, Space::Eeprom);
    EXPECT_EQ(w[4].addr, 214);
    EXPECT_EQ(w[4].value, 0);
    EXPECT_EQ(eeprom(213), 255) << "the firmware refreshed its copy";
    EXPECT_EQ(core->Image[214], 0);
    EXPECT_TRUE(ui.messages.isEmpty()) << said();
}

// If the firmware lacks the request symbols, only the area's three bytes are written. The status
// names each missing symbol, and no write goes to address 0.
TEST_F(EEPromTest, MissingRequestSymbolsAreSkippedWithAWordNeverWrittenToAddressZero) {
    // The firmware text includes the built-in firmware and drops two symbols from it.
    ASSERT_TRUE(boot("", {}, "include eeprom.fw\ndrop em_ee_redund EEA_STATUS_BCC\n"));
    open();
    readPage(BCC);
    view.at(BCC).fields[0].setText("0");
    view.at(BCC).fields[1].setText("0");
    core->BtnWriteClick(BCC);
    ASSERT_TRUE(idle(BCC)) << said();
    EXPECT_EQ(writes().size(), 3u);
    EXPECT_TRUE(view.at(BCC).status.contains("em_ee_redund fehlt"));
    EXPECT_TRUE(view.at(BCC).status.contains("EEA_STATUS_BCC fehlt"));
    for (const auto& w : writes())
        EXPECT_NE(w.addr, 0);
}

// If one area's symbol is missing, that page's read, write and file buttons stay off and its
// status names the symbol. Clicks on the page queue nothing, while the other pages still work.
TEST_F(EEPromTest, AnAreaWithAMissingSymbolNamesItAndKeepsItsButtonsOff) {
    ASSERT_TRUE(boot("", {}, "include eeprom.fw\ndrop EEAEPDEFCRC\n"));
    open();
    EXPECT_FALSE(view.at(MR).read || view.at(MR).write || view.at(MR).file);
    EXPECT_EQ(view.at(MR).status, "Symbol EEAEPDEFCRC fehlt: Bereich nicht nutzbar");
    core->BtnReadClick(MR);
    core->BtnWriteClick(MR);
    EXPECT_FALSE(core->busy(MR));
    EXPECT_EQ(core->exchange(MR), nullptr);
    EXPECT_EQ(host.queueLength(), 0);
    EXPECT_TRUE(view.at(FS).read) << "the other pages work";
}

// While a page's exchange runs, further read or write clicks on that page keep the same exchange
// and start no second one. Reads on all four pages send no write.
TEST_F(EEPromTest, EveryPageIsBusyWhileItsExchangeRuns) {
    ASSERT_TRUE(boot("eeprom"));
    open();
    for (ParamPage page : {FS, NFS, MR, BCC}) {
        core->BtnReadClick(page);
        TXChgBytes* x = core->exchange(page);
        ASSERT_NE(x, nullptr);
        core->BtnReadClick(page);
        core->BtnWriteClick(page);
        EXPECT_EQ(core->exchange(page), x) << int(page);
        ASSERT_TRUE(idle(page));
    }
    EXPECT_TRUE(writes().empty());
}

// With no protocol on the host, every read and write click shows the offline message and leaves
// the page idle.
TEST_F(EEPromTest, OfflineSaysSoAndSendsNothing) {
    ASSERT_TRUE(boot("eeprom"));
    open();
    host.setProtocol(nullptr);
    for (ParamPage page : {FS, BCC}) {
        ui.messages.clear();
        core->BtnReadClick(page);
        core->BtnWriteClick(page);
        EXPECT_EQ(ui.messages,
                  QStringList(2, "Service kann wegen Offline-Mode nicht ausgeführt werden!"));
        EXPECT_FALSE(core->busy(page));
    }
}

// When the device never answers, the page still becomes idle within 60 s of virtual time, with no
// message. Read is enabled again, but write stays off.
TEST_F(EEPromTest, SilentDeviceClearsBusyAndSaysNothing) {
    sim::RigOptions o;
    o.faults.silentDevice = true;
    ASSERT_TRUE(boot("eeprom", o));
    open();
    core->BtnReadClick(NFS);
    ASSERT_TRUE(idle(NFS, 60000));
    EXPECT_TRUE(ui.messages.isEmpty()) << said();
    EXPECT_TRUE(view.at(NFS).read);
    EXPECT_FALSE(view.at(NFS).write) << "the rows are incomplete";
}

// A write the device never confirms brings back what the user typed and asks for the area to be
// written again.
TEST_F(EEPromTest, FailedWriteRefillsTheFieldsAndAsksForAnotherWrite) {
    sim::RigOptions o;
    o.faults.silentDevice = true;
    ASSERT_TRUE(boot("eeprom", o));
    open();
    for (std::size_t i = 0; i < view.at(NFS).fields.size(); ++i)
        view.at(NFS).fields[i].setText(QString::number(10 + i));
    core->BtnWriteClick(NFS);
    // The rows are emptied as soon as the write starts.
    EXPECT_EQ(view.at(NFS).fields[0].text(), "");
    ASSERT_TRUE(idle(NFS, 60000));
    // The refill is seen only after a little more virtual time than `idle` runs.
    rt.runFor(10);
    EXPECT_EQ(view.at(NFS).fields[0].text(), "10");
    // Row 7 was given 10 + 7 = 17.
    EXPECT_EQ(view.at(NFS).fields[7].text(), "17");
    EXPECT_TRUE(view.at(NFS).read && view.at(NFS).write);
    EXPECT_EQ(ui.messages, QStringList{"Eintragen fehlgeschlagen!\nDer Bereich muss erneut "
                                       "eingetragen werden!"});
}

// The cell at 83 keeps its old value 5, so the read-back finds a difference and no copy is
// requested.
TEST_F(EEPromTest, ReadBackNamesAStuckCellAndNoCopyIsRequested) {
    sim::RigOptions o;
    o.faults.stuckEeprom = {83};
    ASSERT_TRUE(boot("eeprom", o));
    open();
    readPage(MR);
    view.at(MR).fields[3].setText("6");
    core->BtnWriteClick(MR);
    ASSERT_TRUE(idle(MR)) << said();
    for (const auto& w : writes())
        EXPECT_NE(w.space, Space::Xram) << "a damaged area is not copied";
    ASSERT_EQ(ui.messages.size(), 1) << said();
    // The message names the address, the value the device holds and the value that was meant.
    EXPECT_TRUE(ui.messages[0].contains("83 (5 statt 6)")) << said();
    EXPECT_TRUE(ui.messages[0].contains("erneut eingetragen")) << said();
    EXPECT_EQ(view.at(MR).fields[3].text(), "6") << "the field keeps what was meant";
    EXPECT_TRUE(view.at(MR).read && view.at(MR).write);
}

// Closing while a read is running cancels it and takes it off the host's queue. Later time changes
// no row, and reads after the close queue nothing.
TEST_F(EEPromTest, ClosingMidExchangeCancelsAndRemovesIt) {
    ASSERT_TRUE(boot("eeprom"));
    open();
    core->BtnReadClick(NFS);
    // After 30 ms the read is still in progress.
    rt.runFor(30);
    ASSERT_TRUE(core->busy(NFS));
    core->FormClose();
    EXPECT_FALSE(core->busy(NFS));
    EXPECT_EQ(core->exchange(NFS), nullptr);
    EXPECT_EQ(host.queueLength(), 0);
    const QString before = view.at(NFS).fields.back().text();
    rt.runFor(2000);
    EXPECT_EQ(view.at(NFS).fields.back().text(), before);
    core->BtnReadClick(NFS);
    EXPECT_EQ(host.queueLength(), 0);
    // Virtual time keeps running after the core is destroyed, and the test expects that to pass
    // without incident.
    core.reset();
    rt.runFor(100);
}

// NumClick(true) writes each boiler row's index into it: row 0 gets "0", row 1 gets "1", and so
// on.
TEST_F(EEPromTest, NumFillsTheBoilerRowsWithTheirNumbers) {
    ASSERT_TRUE(boot("eeprom"));
    open();
    core->NumClick(true);
    for (std::size_t i = 0; i < view.at(NFS).fields.size(); ++i)
        EXPECT_EQ(view.at(NFS).fields[i].text(), QString::number(i));
}

// Saving writes a header, the flag bytes and the rows to a CRLF text file. Loading restores the
// fields and boxes. A file with one malformed line is refused as a whole, and the bus is never
// used.
TEST_F(EEPromTest, PageFileSavesAndLoadsTheFieldsWithoutSendingAnything) {
    ASSERT_TRUE(boot("eeprom"));
    open();
    readPage(FS);
    const QString file = QDir(dir.path()).filePath("fs.EBP");
    ui.inputs = {file};
    core->BtnSaveClick(FS);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file is read as Latin-1 and split on CRLF.
    const QStringList lines = QString::fromLatin1(saved.readAll()).split("\r\n");
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("0004240.syc "));
    // The first flag byte is saved as `FS-Byte` and the second as `FS-Byte2`.
    EXPECT_EQ(lines[2], "FS-Byte=5");
    EXPECT_EQ(lines[3], "FS-Byte2=129");
    // The row value is padded with spaces after the number.
    EXPECT_EQ(lines[4], "epFsZuend=30    ");

    view.field(FS, "epFsZuend").setText("99");
    view.at(FS).boxes[0].setChecked(false);
    ui.inputs = {file};
    core->BtnLoadClick(FS);
    EXPECT_EQ(view.field(FS, "epFsZuend").text(), "30");
    EXPECT_TRUE(view.at(FS).boxes[0].checked());
    EXPECT_EQ(view.at(FS).flagBytes[0], "5");

    // A broken line anywhere: the whole file is refused and no field changes.
    QFile broken(QDir(dir.path()).filePath("broken.EBP"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("x\r\n\r\nFS-Byte=1\r\nepFsZuend=7\r\nepFsSZA 8\r\n");
    broken.close();
    ui.inputs = {broken.fileName()};
    core->BtnLoadClick(FS);
    EXPECT_EQ(view.field(FS, "epFsZuend").text(), "30");
    ASSERT_EQ(ui.messages.size(), 1);
    // The message names the file and the 1-based number of the bad line.
    EXPECT_TRUE(ui.messages[0].contains("broken.EBP:5")) << said();
    rt.runFor(100);
    EXPECT_TRUE(writes().empty());
}

// Depending on the firmware, the third page serves hardware or analogue parameters. Hardware
// parameters start at 112 and end with an XRAM request of value 64. Analogue parameters start at
// 128 and send no request, so the last write stays in the EEPROM.
TEST(EEPromThirdPageTest, ServesHardwareOrAnalogueParametersWithTheirRequest) {
    struct Case {
        const char* firmware;
        int paraType;
        int first;
        std::optional<int> request;
    };
    for (const Case& c : {Case{"eeprom_hw", 1, 112, 64}, Case{"eeprom_analog", 2, 128, {}}}) {
        SCOPED_TRACE(c.firmware);
        EEPromRig r;
        ASSERT_TRUE(r.boot(c.firmware));
        r.open();
        EXPECT_EQ(r.view.paraType, c.paraType);
        r.core->BtnReadClick(MR);
        ASSERT_TRUE(r.idle(MR));
        r.view.at(MR).fields[1].setText("7");
        r.core->BtnWriteClick(MR);
        ASSERT_TRUE(r.idle(MR));
        const auto w = r.writes();
        ASSERT_FALSE(w.empty());
        EXPECT_EQ(w.front().addr, c.first);
        // Row 1 is stored at the area's first address plus one.
        EXPECT_EQ(r.eeprom(c.first + 1), 7);
        if (c.request) {
            EXPECT_EQ(w.back().space, Space::Xram);
            EXPECT_EQ(w.back().value, *c.request);
        } else {
            EXPECT_EQ(w.back().space, Space::Eeprom);
        }
        EXPECT_TRUE(r.ui.messages.isEmpty()) << r.ui.messages.join(" | ").toStdString();
    }
}
