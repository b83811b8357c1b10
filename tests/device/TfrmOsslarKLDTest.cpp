/*
 * Opens the KLD window against a host rig whose protocol reads and writes a simulated device
 * memory, and advances the rig's clock with rt.runFor. The fixture writes a symbol file for one
 * firmware base, installs the protocol and fills in a device entry. Each test then opens a
 * TfrmOsslarKLD on that setup. Values are placed by setting named bits and bytes in the simulated
 * memory before the window polls them. The tests cover titling and offline opening, polling only
 * while shown, closing mid-exchange, button enabling, language switches and firmware-generation
 * differences. They also cover opening inside an MDI area.
 */
#include "device/TfrmOsslarKLD.h"
#include "DeviceFixture.h"
#include "comm/ProtocolHost.h"
#include "device/OpenOsslarKLD.h"
#include "device/OsslarKLDCore.h"
#include "device/OsslarKLDTexts.h"
#include "device/ProcessPage.h"
#include "identify/DeviceTable.h"
#include "support/HostRig.h"
#include "support/RecordingUserInterface.h"
#include "symbols/BusDeviceList.h"
#include "widgets/forms/Chkgroup.h"
#include "widgets/forms/Editgroup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace ardulen;
using test::TestFirmware;

namespace {

// window is a QPointer so tests can see it become null once deferred deletion has destroyed the
// widget.
struct WindowTest : ::testing::Test, test::HostRig {
    WindowTest() : HostRig(100) {}
    BusDeviceList busDevices;
    sim::DeviceMemory memory;
    test::SimMemoryProtocol* proto = nullptr;
    QTemporaryDir dir;
    DeviceEntry entry;
    QPointer<TfrmOsslarKLD> window;

    // The symbol file goes into the temporary directory that open() passes to the window. The
    // protocol is moved into the host, and a raw pointer is kept so tests can count passes and
    // switch open on and off.
    void SetUp() override {
        ASSERT_TRUE(test::writeTestSymbolFile(dir.path(), "0001240"));
        auto p = std::make_unique<test::SimMemoryProtocol>(host, rt, memory);
        proto = p.get();
        host.setProtocol(std::move(p));
        entry.DisplayName = "KLD400 VELDOR -Fw01";
        entry.SymbolBase = "0001240";
    }
    // After a test has already destroyed the window, data() is null and deleting it does nothing.
    void TearDown() override { delete window.data(); }
    void open() { window = new TfrmOsslarKLD(host, entry, busDevices, dir.path()); }
    // Only passes whose exchange is the window core's process exchange are counted, so other
    // traffic on the host is ignored. The window must still exist.
    int passes() const {
        int n = 0;
        for (const auto& p : proto->passes)
            n += p.exchange == window->core().XchgProcess();
        return n;
    }
};

} // namespace

TEST_F(WindowTest, EntryWithoutTheVariantNameOpensOfflineUnderIt) {
    // A display name without the firmware suffix and an empty symbol base still produce the
    // window. It takes the base name as its title, stays offline without a message, builds only
    // the process page, and polls nothing for two seconds.
    entry.DisplayName = "KLD400 DQL ";
    entry.SymbolBase.clear();
    open();
    window->show();
    EXPECT_EQ(window->objectName(), "frmOsslarKLD");
    EXPECT_EQ(window->windowTitle(), "KLD400 VELDOR");
    EXPECT_FALSE(window->core().online());
    EXPECT_TRUE(ui.messages.isEmpty());
    // Only the built pages are shown.
    ASSERT_EQ(window->pages().count(), 1);
    EXPECT_EQ(window->pages().tabText(0), "Prozesswerte");
    rt.runFor(2000);
    EXPECT_EQ(passes(), 0);
}

TEST_F(WindowTest, ShowingPollsHidingStopsAndValuesReachTheControls) {
    // These memory values match rows of the mapping tests. 250 gives "25,0" and 101 gives "10,0".
    // Step 64 with ePP set selects prePurge. Fault 53 maps to index 15, and 194 under generation 1
    // selects the last-step entry 2.
    TestFirmware::setBit(memory, "SK1", true);
    TestFirmware::setBit(memory, "ePP", true);
    TestFirmware::setByte(memory, "Z_Ion_dmueA", 250);
    TestFirmware::setByte(memory, "T_CNT_0009", 101);
    TestFirmware::setByte(memory, "S5Step", 64);
    TestFirmware::setByte(memory, "F_Code", 53);
    TestFirmware::setByte(memory, "S5StepVorFC", 194);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    open();
    // Opening alone starts no polling; it starts only once the window is shown.
    EXPECT_EQ(passes(), 0);
    window->show();
    rt.runFor(1200);
    EXPECT_GE(passes(), 2);

    ProcessPage& page = window->processPage();
    EXPECT_TRUE(page.ChkGrpInlets->isChecked(0));
    EXPECT_TRUE(page.ChkGrpInlets->isChecked(7));
    EXPECT_FALSE(page.ChkGrpInlets->isChecked(1));
    EXPECT_EQ(page.EGrpSetpoints->text(0), "25,0");
    EXPECT_EQ(page.EGrpCounter->text(0), "0");
    EXPECT_EQ(page.EGrpCounter->text(1), "10,0");
    EXPECT_EQ(page.CbBxBetriebsart->currentText(), "P0: Vorspülen");
    EXPECT_EQ(page.CbBxFCode->currentText(), "53: Taktzyklus zu kurz");
    EXPECT_EQ(page.CbBxLastS5Step->currentText(), "A2: Sicherheitszeit im Anlauf");
    // The symbol base is generation 1, so the last-fault list stays hidden and the last-step list
    // carries the value.
    EXPECT_FALSE(page.CbBxLastError->isVisibleTo(window));

    window->hide();
    // After hiding, the count must stay fixed through three more seconds, which shows polling has
    // stopped.
    const int seen = passes();
    rt.runFor(3000);
    EXPECT_EQ(passes(), seen);
    QLocale::setDefault(QLocale::system());
}

TEST_F(WindowTest, ClosingCancelsTheRunningPassAndFreesTheWindow) {
    open();
    window->show();
    rt.runFor(10);
    // Ten milliseconds after showing, the process exchange is already the protocol's current one,
    // so the close below interrupts a running pass.
    ASSERT_EQ(proto->current(), window->core().XchgProcess());
    window->close();
    // Closing schedules deletion. Delivering the posted DeferredDelete events now destroys the
    // window, so the checks after it see the result.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(proto->current(), nullptr);
    EXPECT_EQ(host.queue().head(), nullptr);
    rt.runFor(2000);
    EXPECT_EQ(busDevices.Count(), 1);
}

TEST_F(WindowTest, EnablingRuleSwitchesTheDeviceButtonsOfThePagesPresent) {
    // With the protocol reported closed, the core counts as offline when FormActivate runs.
    proto->open = false;
    open();
    // Buttons as the parameter pages will bring them.
    auto* read = new QWidget(window);
    read->setObjectName("BtnServiceRead");
    auto* varRead = new QWidget(window);
    varRead->setObjectName("BtnVarRead");
    auto* deltaP = new QWidget(window);
    deltaP->setObjectName("RGrpOptDeltaP");
    auto* saveAll = new QWidget(window);
    saveAll->setObjectName("btnSaveAll");

    window->FormActivate();
    EXPECT_FALSE(read->isEnabled());
    EXPECT_FALSE(varRead->isEnabled());
    EXPECT_TRUE(deltaP->isEnabled()); // offline leaves it alone
    EXPECT_FALSE(saveAll->isEnabled());

    // deltaP is disabled first so the online pass can show that it switches the button back on.
    deltaP->setEnabled(false);
    proto->open = true;
    window->FormActivate();
    EXPECT_TRUE(read->isEnabled());
    EXPECT_FALSE(varRead->isEnabled()); // online does not switch it on
    EXPECT_TRUE(deltaP->isEnabled());
}

TEST_F(WindowTest, LanguageChangeKeepsWhatTheListsShow) {
    TestFirmware::setByte(memory, "F_Code", 53);
    TestFirmware::setByte(memory, "S5Step", 4);
    open();
    window->show();
    rt.runFor(600);
    ProcessPage& page = window->processPage();
    ASSERT_EQ(page.CbBxFCode->currentIndex(), 15);
    // A LanguageChange event refills the lists. The selections (fault index 15 from code 53,
    // status index 4 from step 4), the item count and the item texts must survive it.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &change);
    EXPECT_EQ(page.CbBxFCode->currentIndex(), 15);
    EXPECT_EQ(page.CbBxBetriebsart->currentIndex(), 4);
    EXPECT_EQ(page.CbBxFCode->count(), 19);
    EXPECT_EQ(page.ChkGrpInlets->itemText(8), "Kühlen mit Verbrennungsluft");
}

TEST_F(WindowTest, NewerFirmwareShowsTheLastFaultListInPlaceOfTheLastStep) {
    // A second symbol file with a generation 2 base makes the page swap in the last-fault list and
    // label in place of the last-step ones.
    ASSERT_TRUE(test::writeTestSymbolFile(dir.path(), "0002240"));
    entry.DisplayName = "KLD400 VELDOR -Fw02";
    entry.SymbolBase = "0002240";
    open();
    window->show();
    const ProcessPage& page = window->processPage();
    EXPECT_TRUE(page.CbBxLastError->isVisible());
    EXPECT_TRUE(page.lblLastError->isVisible());
    EXPECT_FALSE(page.CbBxLastS5Step->isVisible());
    EXPECT_FALSE(page.lblLastS5Step->isVisible());
    EXPECT_EQ(page.lblLastError->text(), "Letzte Störmeldung (P03)");
}

TEST_F(WindowTest, OpensAsAChildOfTheAreaAndGoesWithIt) {
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    // OpenOsslarKLD puts the window into a new subwindow at the origin, titled with the full
    // display name. Polling then runs without an explicit show call.
    window = OpenOsslarKLD(area, host, entry, busDevices, dir.path());
    ASSERT_EQ(area.subWindowList().size(), 1);
    QMdiSubWindow* sub = area.subWindowList().front();
    EXPECT_EQ(sub->widget(), window.data());
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_EQ(sub->windowTitle(), "KLD400 VELDOR -Fw01");
    rt.runFor(1200);
    EXPECT_GE(passes(), 2);

    // Going offline shows when the window becomes the active child again.
    auto* read = new QWidget(window);
    read->setObjectName("BtnServiceRead");
    proto->open = false;
    // Activating another subwindow and then this one again runs activation once more, which sees
    // the closed protocol and disables the read button.
    auto* other = area.addSubWindow(new QWidget);
    other->show();
    area.setActiveSubWindow(other);
    area.setActiveSubWindow(sub);
    EXPECT_FALSE(read->isEnabled());

    proto->open = true;
    // Closing the subwindow takes the window with it, leaves only the other subwindow, and cancels
    // any queued or running exchange.
    sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(host.queue().head(), nullptr);
    EXPECT_EQ(proto->current(), nullptr);
}

TEST_F(WindowTest, EnglishTranslationReachesEveryList) {
    QTranslator english;
    // Installing the translator posts a LanguageChange event, and sendPostedEvents delivers it
    // before the texts are checked.
    ASSERT_TRUE(english.load(":/i18n/ardulen_en.qm"));
    open();
    window->show();
    QCoreApplication::installTranslator(&english);
    QCoreApplication::sendPostedEvents();
    const ProcessPage& page = window->processPage();
    EXPECT_EQ(window->pages().tabText(0), "Process values");
    EXPECT_EQ(page.ChkGrpInlets->title(), "Input signals");
    EXPECT_EQ(page.ChkGrpOutlets->itemText(8), "Cooling air sol. valve");
    EXPECT_EQ(page.EGrpCounter->unit(1), "s Minimum off period");
    // The same German entry reads differently in the two status lists.
    EXPECT_EQ(page.CbBxBetriebsart->itemText(1), "01/A1: Delay");
    EXPECT_EQ(page.CbBxLastS5Step->itemText(1), "01/A1: Deley");
    EXPECT_EQ(page.CbBxFCode->itemText(18), "56: Off period too short");
    // The translation file and the text table agree on every entry.
    for (const TextPair& t : osslar::AllTexts())
        EXPECT_EQ(translated(t), QString::fromUtf8(t.en)) << t.de;
    // Removing the translator and delivering the resulting event must bring the German texts back.
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window->pages().tabText(0), "Prozesswerte");
}
