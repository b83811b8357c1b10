// The special-access window's logic against the simulated device: listings, EPX and KPX
// writes, checks before sending, failure and retry, cancel, and the device a scan frees.
#include "EpxFixture.h"

#include "core/Crc8.h"
#include "params/ListingFile.h"

using namespace ardulen;
using namespace ardulen::test;

namespace {

// Formats one line the way the window formats its listing, so test files parse like real ones; the
// name is left out by default.
QString line(int address, int value, const QString& name = {}) {
    return formatListingLine({address, value, name});
}

// The exact question the window asks after a failed transfer; tests count it, and the
// HookedUserInterface hook matches it.
const QString TransferError = QStringLiteral("Error during data transfer!");

} // namespace

// A full read answered with 0;2047, then Save, Load and Save again. This shows that the completion
// line is dropped on save and that a loaded file saves back to the same bytes.
TEST_F(EpxRig, ReadsTheWholeEepromThenSavesAndLoadsItByteIdentical) {
    EpxCore& c = open();
    ASSERT_TRUE(c.usable());
    // Before any read, the offered range comes from the symbol table's test data checksum.
    EXPECT_EQ(c.rangeText(), "0;511"); // the test data checksum at 502
    EXPECT_EQ(view.masterIndex, 5);    // target 0x24: master 1FH

    // Each entry in ui.inputs answers the next text prompt; here it is the range prompt of Read.
    ui.inputs = {QStringLiteral("0;2047")};
    c.Read();
    EXPECT_EQ(view.caption, "EEProm auslesen...");
    EXPECT_TRUE(view.enabled[EpxAction::Cancel]);
    EXPECT_FALSE(view.enabled[EpxAction::Read]);
    ASSERT_TRUE(settle());
    EXPECT_EQ(c.rangeText(), "0;2047"); // the last entry is offered next time

    // The symbol file name line, one line per address from 0 to 2047, and the completion line.
    ASSERT_EQ(view.lines.size(), 2 + 2048);
    EXPECT_EQ(view.lines.front(), fw->base + ".syc");
    for (int a = 0; a < 2048; ++a) {
        const auto parsed = parseListingLine(view.lines[a + 1]);
        ASSERT_TRUE(parsed) << view.lines[a + 1].toStdString();
        ASSERT_EQ(parsed->address, a);
        ASSERT_EQ(parsed->value, eeprom(a)) << a;
    }
    // The header comes first, so the line at index 503 holds address 502, which the annotator
    // names.
    EXPECT_TRUE(view.lines[503].contains("EEA_PRUEF_CRC")) << view.lines[503].toStdString();
    EXPECT_TRUE(isCompletionLine(view.lines.back()));
    // The checksum fields after a read hold the device bytes at 26, 56, 502, 1007 and 1015.
    EXPECT_EQ(view.crcs[EpxCrcField::FS], QString::number(eeprom(26)));
    EXPECT_EQ(view.crcs[EpxCrcField::NFS], QString::number(eeprom(56)));
    EXPECT_EQ(view.crcs[EpxCrcField::TestData], QString::number(eeprom(502)));
    EXPECT_EQ(view.crcs[EpxCrcField::Ion1], QString::number(eeprom(1007)));
    EXPECT_EQ(view.crcs[EpxCrcField::Ion2], QString::number(eeprom(1015)));
    EXPECT_EQ(view.caption, entry.DisplayName);
    EXPECT_TRUE(view.enabled[EpxAction::Write]);
    EXPECT_TRUE(view.enabled[EpxAction::Save]);
    // Once idle, the progress maximum goes back to 0.
    EXPECT_EQ(view.progressMax, 0);
    EXPECT_EQ(writesSeen(), 0u);

    // Saved: every data line, the completion line left out.
    ui.inputs = {path("all.EPX")};
    c.Save();
    const QByteArray saved = fileBytes("all.EPX");
    // The first 2049 lines (header and data) are joined with CRLF, with a CRLF after the last line
    // as well.
    EXPECT_EQ(saved, ((view.lines.mid(0, 2049)).join("\r\n") + "\r\n").toLatin1());

    // Loaded and saved again: the same bytes.
    view.lines.clear();
    // The view is emptied first, so what is checked afterwards can only come from the loaded file.
    load("all.EPX");
    EXPECT_EQ(view.caption, "all.EPX");
    EXPECT_FALSE(c.kpxMode());
    ui.inputs = {path("again.EPX")};
    c.Save();
    EXPECT_EQ(fileBytes("again.EPX"), saved);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// Every case must be refused before any byte is sent: a gap at 1022, a value of 300, a malformed
// value, a reversed range, and a range past 2047. Where a file line is at fault, the message names
// the file and that line.
TEST_F(EpxRig, EpxWriteChecksTheWholeListingBeforeSendingAnything) {
    EpxCore& c = open();
    struct Case {
        QStringList listing;
        const char* range;
        const char* message;
    };
    const QString head = QStringLiteral("x.syc");
    const Case cases[] = {
        {{head, line(1020, 1), line(1021, 2), line(1023, 4)}, "1020;1023", "1022"},
        {{head, line(1020, 1), "  1024   300"}, "1020;1020", "w.EPX:3: Folgender Parameter"},
        {{head, "  1025   1x", line(1020, 1)}, "1020;1020", "w.EPX:2: Format von"},
        {{head, line(1020, 1)}, "1021;1020", "Bereich fehlerhaft"},
        {{head, line(1020, 1)}, "2040;2048", "Bereich fehlerhaft"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.range);
        writeFile("w.EPX", k.listing);
        load("w.EPX");
        ui.messages.clear();
        ui.inputs = {QString::fromLatin1(k.range)};
        c.Write();
        // Gives any queued traffic time to reach the device, so a write count of zero shows that
        // nothing was sent.
        rt.runFor(2000);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].contains(QString::fromUtf8(k.message)))
            << ui.messages[0].toStdString();
        EXPECT_FALSE(c.busy());
        EXPECT_EQ(writesSeen(), 0u);
        EXPECT_EQ(host.queueLength(), 0);
        EXPECT_EQ(view.lines, k.listing); // the user's listing stays
    }
}

TEST_F(EpxRig, EpxWriteWritesTheRangeAndReadsItBack) {
    writeFile("patch.EPX", {"x.syc", line(1020, 11), line(1021, 22), line(1022, 33)});
    EpxCore& c = open();
    load("patch.EPX");
    ui.inputs = {QStringLiteral("1020;1022")};
    c.Write();
    EXPECT_EQ(view.caption, "EEProm-Daten eintragen");
    // The device changes a byte on its own between the write and the read back.
    ASSERT_TRUE(rt.runUntil([&] { return c.phase() == EpxPhase::Verify; }, 20000));
    EXPECT_EQ(eeprom(1020), 11);
    // Changes the simulated memory directly; the device now holds 99 where 22 was written.
    rig->memory().eeprom[1021] = 99;
    ASSERT_TRUE(settle());
    EXPECT_EQ(eeprom(1022), 33);
    // The header, three read-back lines and the completion line: after the write, the listing
    // shows what was read back.
    ASSERT_EQ(view.lines.size(), 5);
    EXPECT_EQ(view.lines[0], "x.syc");
    EXPECT_EQ(parseListingLine(view.lines[3])->value, 33);
    EXPECT_TRUE(isCompletionLine(view.lines[4]));
    ASSERT_EQ(c.lastMismatches().size(), 1u);
    EXPECT_EQ(c.lastMismatches()[0].address, 1021);
    EXPECT_EQ(c.lastMismatches()[0].read, 99);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("1021: geschrieben 22, gelesen 99"));
    EXPECT_EQ(view.caption, "patch.EPX");
}

// CreateKpx is answered with start 1000, end 1007 and checksum flag 1, which turns the loaded EPX
// into a KPX listing ending in the note line. Once saved and loaded again, Write sends the two
// data bytes and then the checksum at 1007, three writes in all.
TEST_F(EpxRig, KpxCreatedSavedLoadedAndWrittenRepairsTheRangeChecksum) {
    writeFile("ion.EPX", {fw->base + ".syc", line(1001, 40, "EEA_ION_NULL"), line(1004, 9)});
    EpxCore& c = open();
    load("ion.EPX");
    ui.inputs = {QStringLiteral("1000"), QStringLiteral("1007"), QStringLiteral("1")};
    c.CreateKpx();
    ASSERT_EQ(view.lines.size(), 8);
    EXPECT_EQ(view.lines.back(), kpxNoteLine());
    ui.inputs = {path("ion.KPX")};
    c.Save();
    load("ion.KPX");
    EXPECT_TRUE(c.kpxMode());

    c.Write();
    ASSERT_TRUE(settle());
    EXPECT_EQ(eeprom(1001), 40);
    EXPECT_EQ(eeprom(1004), 9);
    // Copied after the write, so the expected checksum is computed over the patched device bytes.
    const ParamImage image = [&] {
        ParamImage i{};
        std::copy(rig->memory().eeprom.begin(), rig->memory().eeprom.end(), i.begin());
        return i;
    }();
    EXPECT_EQ(eeprom(1007), CalcCrc8(image, 1000, 1007, false, nullptr));
    EXPECT_TRUE(c.lastMismatches().empty());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    // The patch stays in the listing, closed by the completion line.
    EXPECT_TRUE(view.lines[1].startsWith("StartAdr="));
    EXPECT_TRUE(isCompletionLine(view.lines.back()));
    EXPECT_EQ(writesSeen(), 3u);
}

// With flag 0 only the data byte is written, and the checksum byte at 1015 keeps its old value.
TEST_F(EpxRig, KpxWithoutChecksumRepairWritesOnlyItsDataLines) {
    // The range 1008..1015 keeps a wrong checksum; with CRC=0 nobody asks.
    writeFile("p.EPX", {fw->base + ".syc", line(1009, 21)});
    EpxCore& c = open();
    load("p.EPX");
    ui.inputs = {QStringLiteral("1008"), QStringLiteral("1015"), QStringLiteral("0")};
    c.CreateKpx();
    ui.inputs = {path("p.KPX")};
    c.Save();
    load("p.KPX");
    const std::uint8_t stored = eeprom(1015);
    c.Write();
    ASSERT_TRUE(settle());
    EXPECT_EQ(eeprom(1009), 21);
    EXPECT_EQ(eeprom(1015), stored);
    EXPECT_EQ(writesSeen(), 1u);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// Three ways a KPX write must stop before any write is sent: a file whose checksum no longer
// matches its data, a device range whose checksum is wrong, and a direct read that fails.
TEST_F(EpxRig, KpxWriteStopsOnABadFileABadDeviceChecksumOrAFailedDirectRead) {
    EpxCore& c = open();
    auto kpxFor = [&](int start, int end) {
        writeFile("p.EPX", {fw->base + ".syc", line(start + 1, 77)});
        load("p.EPX");
        ui.inputs = {QString::number(start), QString::number(end), QStringLiteral("1")};
        c.CreateKpx();
        if (QFile::exists(path("p.KPX")))
            ui.answers.push_back(Answer::Yes); // overwrite
        ui.inputs = {path("p.KPX")};
        c.Save();
    };

    // The file's checksum line no longer fits its data: nothing goes on the bus at all.
    kpxFor(1000, 1007);
    QByteArray text = fileBytes("p.KPX");
    // This changes the data value, not the stored checksum, so the file's checksum line no longer
    // matches.
    text.replace(" 77", " 78");
    QFile f(path("p.KPX"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    load("p.KPX");
    ui.messages.clear();
    c.Write();
    EXPECT_EQ(ui.messages, QStringList{"CRC-error in file"});
    rt.runFor(1000);
    EXPECT_EQ(writesSeen(), 0u);

    // The device's range 1008..1015 keeps a wrong checksum.
    kpxFor(1008, 1015);
    load("p.KPX");
    ui.messages.clear();
    c.Write();
    EXPECT_EQ(ui.messages, (QStringList{"CRC-Error!", "CRC-error in device"}));
    rt.runFor(1000);
    EXPECT_EQ(writesSeen(), 0u);

    // A direct read that fails stops the write instead of counting as 255.
    kpxFor(1000, 1007);
    load("p.KPX");
    // A silent device never answers, so the first direct read, at the range start 1000, fails, and
    // the message names it.
    sim::FaultPlan silent;
    silent.silentDevice = true;
    rig->line().setFaults(silent);
    ui.messages.clear();
    c.Write();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("1000")) << ui.messages[0].toStdString();
    // Faults are cleared before running on, so a write still queued would now reach the device and
    // be counted.
    rig->line().setFaults(sim::FaultPlan{});
    rt.runFor(3000);
    EXPECT_EQ(writesSeen(), 0u);
    EXPECT_FALSE(c.busy());
    EXPECT_TRUE(view.enabled[EpxAction::Write]);
}

// The device goes silent partway through a 200-byte read. The hook restores it when the
// transfer-error question comes, and the queued Ok starts the retry. The result must contain each
// address once and in order.
TEST_F(EpxRig, AFailedReadRetriesFromTheRequestThatFailed) {
    EpxCore& c = open();
    ui.answers = {Answer::Ok};
    ui.onQuestion = [&](const QString& q) {
        if (q == TransferError)
            rig->line().setFaults(sim::FaultPlan{}); // the device is back before the retry
    };
    ui.inputs = {QStringLiteral("0;199")};
    c.Read();
    // Waiting for more than 80 lines makes the fault land in the middle of the read.
    ASSERT_TRUE(rt.runUntil([&] { return view.lines.size() > 80; }, 20000));
    sim::FaultPlan silent;
    silent.silentDevice = true;
    rig->line().setFaults(silent);
    // The long limit leaves time for the silent request to fail before the question is asked.
    ASSERT_TRUE(settle(120000));
    EXPECT_EQ(ui.questions.count(TransferError), 1);
    // Every address once, in order: nothing skipped, nothing read twice.
    ASSERT_EQ(view.lines.size(), 2 + 200);
    for (int a = 0; a < 200; ++a) {
        const auto parsed = parseListingLine(view.lines[a + 1]);
        ASSERT_TRUE(parsed);
        ASSERT_EQ(parsed->address, a);
        EXPECT_EQ(parsed->value, eeprom(a));
    }
    EXPECT_TRUE(isCompletionLine(view.lines.back()));
}

// With a silent device the write fails; answering Cancel puts back the listing as it was loaded,
// enables Write again and disables Cancel.
TEST_F(EpxRig, AFailedWriteAnsweredCancelGivesTheListingBack) {
    writeFile("w.EPX", {"x.syc", line(1020, 5), line(1021, 6), line(1022, 7)});
    EpxCore& c = open();
    load("w.EPX");
    const QStringList before = view.lines;
    ui.answers = {Answer::Cancel};
    sim::FaultPlan silent;
    silent.silentDevice = true;
    rig->line().setFaults(silent);
    ui.inputs = {QStringLiteral("1020;1022")};
    c.Write();
    ASSERT_TRUE(settle(120000));
    EXPECT_EQ(ui.questions.count(TransferError), 1);
    EXPECT_EQ(view.lines, before);
    EXPECT_TRUE(view.enabled[EpxAction::Write]);
    EXPECT_FALSE(view.enabled[EpxAction::Cancel]);
}

// After 3000 ms of a full read, only part of the image has arrived. Cancel must stop the read at
// once: nothing current in the protocol, nothing queued, and no completion line added.
TEST_F(EpxRig, CancelStopsAReadMidWay) {
    EpxCore& c = open();
    ui.inputs = {QStringLiteral("0;2047")};
    c.Read();
    rt.runFor(3000);
    const qsizetype got = view.lines.size();
    EXPECT_GT(got, 20);
    EXPECT_LT(got, 1000);
    c.Cancel();
    EXPECT_FALSE(c.busy());
    EXPECT_EQ(host.CurrentProtocol()->current(), nullptr);
    EXPECT_EQ(host.queueLength(), 0);
    rt.runFor(3000);
    EXPECT_EQ(view.lines.size(), got); // nothing more arrives
    EXPECT_FALSE(isCompletionLine(view.lines.back()));
    EXPECT_FALSE(view.enabled[EpxAction::Cancel]);
    EXPECT_TRUE(view.enabled[EpxAction::Read]);
    EXPECT_EQ(view.progressMax, 0);
}

// 200 addresses take longer than 500 ms, so Cancel falls in the middle of the write. The loaded
// listing comes back unchanged, and the write count stops growing.
TEST_F(EpxRig, CancelOfAWriteGivesTheListingBack) {
    QStringList lines = {"x.syc"};
    for (int a = 1100; a < 1300; ++a)
        lines << line(a, a & 0x7F);
    writeFile("big.EPX", lines);
    EpxCore& c = open();
    load("big.EPX");
    ui.inputs = {QStringLiteral("1100;1299")};
    c.Write();
    rt.runFor(500);
    EXPECT_LT(view.lines.size(), 150);
    c.Cancel();
    EXPECT_EQ(view.lines, lines);
    const std::size_t written = writesSeen();
    rt.runFor(2000);
    EXPECT_EQ(writesSeen(), written);
}

// Resetting the test's pointer acts like a scan freeing the device during a read. The core still
// holds it until the read ends, then lets go. After one device check period, the device commands
// are switched off, while Save stays on.
TEST_F(EpxRig, ADeviceFreedByAScanSwitchesTheDeviceCommandsOff) {
    EpxCore& c = open();
    ui.inputs = {QStringLiteral("0;99")};
    c.Read();
    rt.runFor(300);
    // The scan clears the device table while the read runs: the read still ends soundly.
    std::weak_ptr<TBusDevice> watch = entryDevice;
    entryDevice.reset();
    EXPECT_FALSE(watch.expired());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(isCompletionLine(view.lines.back()));
    EXPECT_TRUE(watch.expired()); // let go once the read was done
    // One check period plus a margin, so the device check has run at least once.
    rt.runFor(EpxCore::DeviceCheckPeriod + 10);
    EXPECT_FALSE(view.enabled[EpxAction::Read]);
    EXPECT_FALSE(view.enabled[EpxAction::Write]);
    EXPECT_FALSE(view.enabled[EpxAction::MasterAddress]);
    EXPECT_TRUE(view.enabled[EpxAction::Save]);
    ui.messages.clear();
    c.Read();
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.questions.filter("EEProm-Daten einlesen").size() == 1);
}

// A KPX write first reads the range directly, in a blocking loop, in the PreRead phase. The
// callback at 50 ms runs inside that loop. There mayClose must return false, and Read and Write
// must ask nothing. The close is then carried out only after the read stops.
TEST_F(EpxRig, TheBlockingReadKeepsTheWindowOpenAndIgnoresCommands) {
    writeFile("p.EPX", {fw->base + ".syc", line(1001, 12)});
    EpxCore& c = open();
    load("p.EPX");
    ui.inputs = {QStringLiteral("1000"), QStringLiteral("1007"), QStringLiteral("1")};
    c.CreateKpx();
    ui.inputs = {path("p.KPX")};
    c.Save();
    load("p.KPX");
    bool mayClose = true;
    int questions = 0;
    rt.callAfter(50, [&] {
        EXPECT_EQ(c.phase(), EpxPhase::PreRead);
        mayClose = c.mayClose();
        questions = static_cast<int>(ui.questions.size());
        c.Read(); // re-entry from a handler that runs inside the blocking read
        c.Write();
    });
    c.Write();
    EXPECT_FALSE(mayClose);
    EXPECT_EQ(static_cast<int>(ui.questions.size()), questions);
    EXPECT_EQ(view.closeRequests, 1); // the close is carried out once the read stopped
    EXPECT_FALSE(c.busy());
    rt.runFor(3000);
    EXPECT_EQ(writesSeen(), 0u);
}

// Reading 0 to 1007 means 1008 direct reads; Cancel at 200 ms must end the write far sooner and
// must not close the window.
TEST_F(EpxRig, CancelStopsTheBlockingRead) {
    writeFile("p.EPX", {fw->base + ".syc", line(1001, 12)});
    EpxCore& c = open();
    load("p.EPX");
    ui.inputs = {QStringLiteral("0"), QStringLiteral("1007"), QStringLiteral("1")};
    c.CreateKpx();
    ui.inputs = {path("p.KPX")};
    c.Save();
    load("p.KPX");
    rt.callAfter(200, [&] { c.Cancel(); });
    const Tick before = rt.now();
    c.Write();
    EXPECT_LT(rt.now() - before, 2000u); // 1008 direct reads would take far longer
    EXPECT_FALSE(c.busy());
    EXPECT_EQ(view.closeRequests, 0);
    rt.runFor(2000);
    EXPECT_EQ(writesSeen(), 0u);
}

// Item 2 sets source 0x33 and target 0x38 on the shared device. The out-of-range item 8 leaves the
// addresses as they were.
TEST_F(EpxRig, MasterAddressChoiceSetsTheDevicesAddresses) {
    EpxCore& c = open();
    c.SelectMasterAddress(2);
    EXPECT_EQ(entryDevice->Address.source, 0x33);
    EXPECT_EQ(entryDevice->Address.target, 0x38);
    EXPECT_EQ(view.masterIndex, 2);
    c.SelectMasterAddress(8); // no such item
    EXPECT_EQ(entryDevice->Address.source, 0x33);
}

// Without an entry device, the core falls back on Vyr.ini, whose M51 entry is empty. Answering Yes
// loads the symbol file from the working directory, names the device after the ini section and
// fills in M51. Answering No twice and dismissing the prompt leaves the window unusable, with one
// message.
TEST_F(EpxRig, WithoutAnEntryDeviceTheWindowLoadsItsOwnOrCloses) {
    QFile ini(path("Vyr.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Entwicklung]\r\nM51=\r\n");
    ini.close();
    entryDevice.reset();

    // The entry's symbol file from the working directory.
    ui.answers = {Answer::Yes};
    EpxCore& c = open();
    ASSERT_TRUE(c.usable());
    ASSERT_TRUE(c.device());
    EXPECT_EQ(c.device()->Name, "Entwicklung");
    EXPECT_EQ(c.device()->Address.target, 0x24);
    EXPECT_TRUE(fileBytes("Vyr.ini").contains(("M51=" + fw->base + ".syc").toLatin1()));
    core.reset();

    // Nothing chosen: no device, and the window closes.
    ui.answers = {Answer::No, Answer::No};
    ui.inputs = {std::nullopt};
    ui.messages.clear();
    EXPECT_FALSE(open().usable());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("An den Busteilnehmer"));
}
