/*
 * Tests the device window's core logic without widgets: a fake view records what the core shows,
 * and a simulated memory protocol answers the bus reads in virtual time. The fixture writes symbol
 * files for two firmware bases. open() then builds the core, which loads symbols, registers its
 * bus device and builds the process exchange. TbShtBurnerShow and TbShtBurnerHide start and stop
 * the polling; the tests check its pass timing, retry, value conversion and shutdown.
 */
#include "device/OsslarKLDCore.h"
#include "DeviceFixture.h"
#include "comm/ProtocolHost.h"
#include "device/OsslarKLDView.h"
#include "identify/DeviceTable.h"
#include "support/HostRig.h"
#include "support/RecordingUserInterface.h"
#include "symbols/BusDeviceList.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;
using test::TestFirmware;

namespace {

// Stores the checked state the core sets, plus the enabled flag written through the view's
// setOutletEnabled.
struct Box : ControlBinding {
    void setChecked(bool on) override { value = on; }
    bool checked() const override { return value; }
    bool value = false;
    bool enabled = true;
};

// Keeps every value the core sends to the view; the list selections start at -5, so a list never
// selected can be told apart from one set to an index.
struct FakeView : OsslarKLDView {
    void setCaption(const QString& c) override { caption = c; }
    // at() throws for an index outside 0..8 instead of reading past the array.
    ControlBinding* inletBox(int i) override { return &inlets.at(static_cast<std::size_t>(i)); }
    ControlBinding* outletBox(int i) override { return &outlets.at(static_cast<std::size_t>(i)); }
    void setOutletEnabled(int i, bool on) override {
        outlets.at(static_cast<std::size_t>(i)).enabled = on;
    }
    void showFlameCurrent(const QString& t) override { flame = t; }
    void showCounters(const QString& b, const QString& o) override {
        burning = b;
        offPeriod = o;
    }
    void selectProgramStatus(int i) override { status = i; }
    void selectFault(int i) override { fault = i; }
    void selectLastStep(int i) override { lastStep = i; }
    void selectLastError(int i) override { lastError = i; }
    void useLastErrorList() override { lastErrorShown = true; }
    void setOnline(bool on) override { online = on; }
    void setSaveAllEnabled(bool on) override { saveAll = on; }
    // Tests set page to choose the page the core sees as active in FormShow.
    int activePage() const override { return page; }
    // Records each page whose first read was started.
    void startFirstRead(int p) override { firstReads.push_back(p); }

    std::array<Box, 9> inlets;
    std::array<Box, 9> outlets;
    QString caption, flame, burning, offPeriod;
    int status = -5, fault = -5, lastStep = -5, lastError = -5;
    bool lastErrorShown = false;
    bool online = false;
    bool saveAll = false;
    int page = 0;
    std::vector<int> firstReads;
};

struct DeviceWindowTest : ::testing::Test, test::HostRig {
    DeviceWindowTest() : HostRig(5000) {}
    BusDeviceList busDevices;
    sim::DeviceMemory memory;
    // Points at the protocol the host owns, so tests can read its passes and set failNext.
    test::SimMemoryProtocol* proto = nullptr;
    QTemporaryDir dir;
    DeviceEntry entry;
    FakeView view;
    std::unique_ptr<OsslarKLDCore> core;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Symbol files for two firmware bases; 0003240 is left out, so the missing-file test has a
        // file to miss.
        ASSERT_TRUE(test::writeTestSymbolFile(dir.path(), "0001240"));
        ASSERT_TRUE(test::writeTestSymbolFile(dir.path(), "0002240"));
        auto p = std::make_unique<test::SimMemoryProtocol>(host, rt, memory);
        proto = p.get();
        host.setProtocol(std::move(p));
        entry.DisplayName = "KLD400 VELDOR -Fw01";
        entry.SymbolBase = "0001240";
    }
    // The core is destroyed first, while the host, view and bus list it uses still exist.
    void TearDown() override { core.reset(); }
    void open() {
        core = std::make_unique<OsslarKLDCore>(DeviceWindowContext{host, busDevices, dir.path()},
                                               entry, view);
    }
    // Picks out the passes of the process exchange from all the passes the protocol recorded.
    std::vector<test::SimMemoryProtocol::Pass> processPasses() const {
        std::vector<test::SimMemoryProtocol::Pass> out;
        for (const auto& p : proto->passes)
            if (p.exchange == core->XchgProcess())
                out.push_back(p);
        return out;
    }
    // One complete pass after showing the page, then stop.
    void onePass() {
        core->TbShtBurnerShow();
        // Runs until the last process pass has ended, with a 2 s limit, then one more tick so that
        // work queued at the end of the pass also runs.
        rt.runUntil([this] { return !processPasses().empty() && processPasses().back().ended; },
                    2000);
        rt.runFor(1);
    }
};

} // namespace

TEST_F(DeviceWindowTest, CreationLoadsTheSymbolsAndBuildsTheProcessRead) {
    open();
    EXPECT_TRUE(core->symbolsLoaded());
    EXPECT_TRUE(view.online);
    EXPECT_EQ(view.caption, "KLD400 VELDOR -Fw01");
    EXPECT_EQ(core->DeviceLabel(), "KLD400 VELDOR -Fw01");
    // The generation comes from the leading digits of the base 0001240.
    EXPECT_EQ(core->FirmwareGeneration(), 1);
    EXPECT_FALSE(view.lastErrorShown);
    ASSERT_EQ(busDevices.Count(), 1);
    EXPECT_EQ(busDevices.Current(), core->busDevice());
    EXPECT_EQ(core->busDevice()->Name, "KLD-Os");
    // Two bit bytes, six value bytes and the variant byte; every cell once.
    EXPECT_EQ(core->XchgProcess()->Count(), 9);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

TEST_F(DeviceWindowTest, EntryOfAnotherVariantOpensOfflineUnderTheVariantName) {
    // A display name without the firmware suffix, for another variant of the same base.
    entry.DisplayName = "KLD400 DQL ";
    entry.SymbolBase = "0001240";
    open();
    EXPECT_EQ(view.caption, "KLD400 VELDOR");
    EXPECT_EQ(core->DeviceLabel(), "KLD400 VELDOR");
    // The core clears the symbol base in the test's entry itself, not in a copy.
    EXPECT_TRUE(entry.SymbolBase.isEmpty());
    EXPECT_FALSE(core->symbolsLoaded());
    EXPECT_FALSE(view.online);
    EXPECT_EQ(core->XchgProcess()->Count(), 0);
    // Nothing was asked for, so nothing is reported missing.
    EXPECT_TRUE(ui.messages.isEmpty());
    // With no symbols loaded, showing the page sends nothing on the bus for 3 s.
    core->TbShtBurnerShow();
    rt.runFor(3000);
    EXPECT_TRUE(proto->passes.empty());
}

TEST_F(DeviceWindowTest, MissingSymbolFileIsExplainedAndTheWindowStaysOffline) {
    entry.DisplayName = "KLD400 VELDOR -Fw03";
    entry.SymbolBase = "0003240";
    open();
    EXPECT_FALSE(core->symbolsLoaded());
    EXPECT_FALSE(view.online);
    // Only 0001240 and 0002240 are in the directory, so the report counts two files and calls it a
    // special version.
    EXPECT_EQ(ui.messages, QStringList({"The file 0003240.syc is missing!\nNo communication to "
                                        "device!",
                                        "2 Syc-files found!\nSpecial version!"}));
}

TEST_F(DeviceWindowTest, ClosedProtocolMeansOffline) {
    // With the protocol closed at creation the view is offline; FormActivate checks again and goes
    // online once the protocol is open.
    proto->open = false;
    open();
    EXPECT_FALSE(view.online);
    proto->open = true;
    core->FormActivate();
    EXPECT_TRUE(view.online);
}

TEST_F(DeviceWindowTest, PollingRepeatsHalfASecondAfterEachPassWhilePageZeroIsShown) {
    open();
    const Tick shown = rt.now();
    core->TbShtBurnerShow();
    rt.runFor(3000);
    const auto passes = processPasses();
    ASSERT_GE(passes.size(), 4u);
    // The first pass starts at once, and each later pass begins exactly 500 ms after the previous
    // one ended.
    EXPECT_EQ(passes[0].begun, shown);
    for (std::size_t i = 1; i < passes.size(); ++i) {
        EXPECT_GT(passes[i - 1].ended, passes[i - 1].begun); // takes bus time
        EXPECT_EQ(tickDiff(passes[i].begun, passes[i - 1].ended), 500) << "pass " << i;
    }

    // After hiding, no pass starts for 5 s, the exchange is idle and nothing is left in the host's
    // queue.
    core->TbShtBurnerHide();
    const std::size_t before = processPasses().size();
    rt.runFor(5000);
    EXPECT_EQ(processPasses().size(), before);
    EXPECT_EQ(core->XchgProcess()->State, XchgState::Idle);
    EXPECT_EQ(host.queue().head(), nullptr);

    // Showing the page again reads at once.
    const Tick again = rt.now();
    core->TbShtBurnerShow();
    rt.runFor(100);
    ASSERT_EQ(processPasses().size(), before + 1);
    EXPECT_EQ(processPasses().back().begun, again);
}

TEST_F(DeviceWindowTest, HidingInTheMiddleOfAPassStopsIt) {
    open();
    core->TbShtBurnerShow();
    // At 4 ms per byte the nine-byte pass takes 36 ms, so 10 ms falls inside it.
    rt.runFor(10); // a few bytes into the first pass
    ASSERT_EQ(processPasses().size(), 1u);
    core->TbShtBurnerHide();
    rt.runFor(3000);
    EXPECT_EQ(processPasses().size(), 1u);
    // The cancelled pass never ended, because its scheduled steps saw a newer generation.
    EXPECT_EQ(processPasses()[0].ended, 0u);
}

TEST_F(DeviceWindowTest, FailedPassIsRetriedAfterOneSecond) {
    open();
    core->TbShtBurnerShow();
    // By 200 ms the first pass is over and the next one is due at about 536 ms; failNext makes
    // that one fail.
    rt.runFor(200);
    proto->failNext = 1;
    rt.runFor(3000);
    const auto passes = processPasses();
    std::size_t failed = 0;
    while (failed < passes.size() && !passes[failed].failed)
        ++failed;
    ASSERT_LT(failed + 1, passes.size());
    // A failed pass is retried 1000 ms after it ended; after the successful retry the usual 500 ms
    // gap returns, and no message is shown.
    EXPECT_EQ(tickDiff(passes[failed + 1].begun, passes[failed].ended), 1000);
    EXPECT_FALSE(passes[failed + 1].failed);
    EXPECT_EQ(tickDiff(passes[failed + 2].begun, passes[failed + 1].ended), 500);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(DeviceWindowTest, OnePassShowsInputsOutputsAndConvertedValues) {
    // Set in RAM before open, so the first pass reads them.
    for (const char* name : {"SK1", "eKL", "ePP", "Zuend", "aPPA"})
        TestFirmware::setBit(memory, name, true);
    TestFirmware::setBit(memory, "maLV", true);
    TestFirmware::setByte(memory, "Z_Ion_dmueA", 251);
    TestFirmware::setByte(memory, "T_CNT_0007", 11);
    TestFirmware::setByte(memory, "T_CNT_0009", 0);
    TestFirmware::setByte(memory, "S5Step", 64);
    TestFirmware::setByte(memory, "F_Code", 130);
    TestFirmware::setByte(memory, "S5StepVorFC", 194);
    // The variant byte is in EEPROM, not RAM, and is read with the process values.
    memory.eeprom[TestFirmware::VariantAddress] = 2;
    QLocale::setDefault(QLocale::c());
    open();
    onePass();

    EXPECT_TRUE(view.inlets[0].value);
    EXPECT_FALSE(view.inlets[1].value);
    EXPECT_TRUE(view.inlets[6].value);
    EXPECT_TRUE(view.inlets[7].value);
    EXPECT_TRUE(view.outlets[0].value);
    EXPECT_TRUE(view.outlets[7].value);
    EXPECT_FALSE(view.outlets[4].value);
    EXPECT_TRUE(view.outlets[5].value); // maLV
    EXPECT_TRUE(view.outlets[6].value);
    EXPECT_TRUE(view.outlets[8].value); // variant 2 with safety chain and cooling air
    // Z_Ion_dmueA 251 shows as 26.0, T_CNT_0007 11 as 10 and T_CNT_0009 0 as 0.0.
    EXPECT_EQ(view.flame, "26.0");
    EXPECT_EQ(view.burning, "10");
    EXPECT_EQ(view.offPeriod, "0.0");
    // S5Step 64 selects status entry 6, F_Code 130 selects fault entry 2 and S5StepVorFC 194
    // selects last-step entry 2; for generation 1 the last-error list stays at -5.
    EXPECT_EQ(view.status, 6);
    EXPECT_EQ(view.fault, 2);
    EXPECT_EQ(view.lastStep, 2);
    EXPECT_EQ(view.lastError, -5);

    // An unknown fault code keeps the fault shown; a variant 1 lock-out clears the valves.
    TestFirmware::setByte(memory, "F_Code", 20);
    TestFirmware::setBit(memory, "mS_Relais", true);
    memory.eeprom[TestFirmware::VariantAddress] = 1;
    // One second covers at least one more pass of 36 ms plus the 500 ms gap.
    rt.runFor(1000);
    EXPECT_EQ(view.fault, 2);
    EXPECT_TRUE(view.outlets[4].value);
    EXPECT_FALSE(view.outlets[5].value);
    EXPECT_FALSE(view.outlets[6].value);
    EXPECT_FALSE(view.outlets[8].value);

    // Variant 3 greys the cooling valve and leaves its tick.
    memory.eeprom[TestFirmware::VariantAddress] = 3;
    rt.runFor(1000);
    // The test ticks the greyed box itself, and the next passes leave that tick alone.
    view.outlets[8].value = true;
    rt.runFor(1000);
    EXPECT_FALSE(view.outlets[8].enabled);
    EXPECT_TRUE(view.outlets[8].value);
    QLocale::setDefault(QLocale::system());
}

TEST_F(DeviceWindowTest, NewerFirmwareShowsTheLastFaultInTheFaultList) {
    entry.DisplayName = "KLD400 VELDOR -Fw02";
    entry.SymbolBase = "0002240";
    TestFirmware::setByte(memory, "S5StepVorFC", 194);
    // For generation 2 the value of S5StepVorFC goes to the last-error list instead of the
    // last-step list.
    open();
    EXPECT_EQ(core->FirmwareGeneration(), 2);
    EXPECT_TRUE(view.lastErrorShown);
    onePass();
    EXPECT_EQ(view.lastError, 2);
    EXPECT_EQ(view.lastStep, -5);
}

TEST_F(DeviceWindowTest, FirstVisitsReadOnceAndEnableSaveAll) {
    open();
    // Pages 1, 2 and 3 each start a first read only on their first visit and page 0 starts none;
    // Save-all ends up enabled.
    for (int page : {1, 2, 1, 3, 0}) {
        view.page = page;
        core->FormShow();
    }
    EXPECT_EQ(view.firstReads, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(view.saveAll);
}

TEST_F(DeviceWindowTest, ClosingCancelsQueuedAndRunningExchanges) {
    open();
    core->TbShtBurnerShow();
    rt.runFor(10);
    ASSERT_EQ(proto->current(), core->XchgProcess());
    // Closing cancels the running process pass and clears the core's exchange pointer.
    core->FormClose();
    EXPECT_EQ(proto->current(), nullptr);
    EXPECT_EQ(core->XchgProcess(), nullptr);
    rt.runFor(2000); // late messages find nothing
    // The bus device stays in the list for whoever uses it next.
    EXPECT_EQ(busDevices.Count(), 1);
    // Destroying the core also leaves the bus device registered.
    core.reset();
    EXPECT_EQ(busDevices.Count(), 1);
}

TEST_F(DeviceWindowTest, SymbolBaseWithoutGenerationDigitsFallsBackToTheFirstLayout) {
    // A base whose leading characters are not digits gives generation 0, which behaves like
    // generation 1: the last step is shown and the last-error list is not used.
    ASSERT_TRUE(test::writeTestSymbolFile(dir.path(), "QS01240"));
    entry.SymbolBase = "QS01240";
    TestFirmware::setByte(memory, "S5StepVorFC", 194);
    open();
    EXPECT_TRUE(core->symbolsLoaded());
    EXPECT_EQ(core->FirmwareGeneration(), 0);
    EXPECT_FALSE(view.lastErrorShown);
    onePass();
    EXPECT_EQ(view.lastStep, 2);
}
