// The EEPROM window's widgets over its logic, and its place in the main window: one window,
// opened from the development menu, holding its own bus device.
#include "EEPromFixture.h"

#include "app/FakeShell.h"
#include "app/ui/MainForm.h"
#include "app/ui/ScanConnector.h"
#include "params/ui/EEPromPage.h"
#include "params/ui/TfrmEEpromDyn.h"
#include "sim/firmware/FirmwareFiles.h"
#include "symbols/BusDevice.h"
#include "widgets/forms/Chkgroup.h"
#include "widgets/forms/Editgroup.h"
#include "widgets/forms/Rgroup.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// Closes the window from inside the first message it shows, as a shutdown might.
struct ClosingUserInterface : test::RecordingUserInterface {
    // Records the message, then closes the window on the first message only. It notes whether the
    // core was still open right after `close()` returned.
    void showMessage(const QString& text) override {
        test::RecordingUserInterface::showMessage(text);
        if (window && !closedInside) {
            closedInside = true;
            window->close();
            stillOpen = !window->core().closed();
        }
    }
    QPointer<TfrmEEpromDyn> window;
    bool closedInside = false;
    bool stillOpen = false;
};

// Boots the firmware for every test; `TearDown` deletes the window if it still exists, which the
// QPointer reports.
struct EEPromWindowTest : ::testing::Test, test::EEPromRig {
    QPointer<TfrmEEpromDyn> window;

    void SetUp() override { ASSERT_TRUE(boot("eeprom")); }
    void TearDown() override { delete window.data(); }
    void openWindow() {
        ui.answers.push_back(Answer::Yes);
        window = new TfrmEEpromDyn(EEPromContext{host, busDevices, table, dir.path(), {}, {}});
        window->show();
    }
    QString rowText(ParamPage page, int row) const {
        int index = 0;
        Editgroup* g = window->page(page).rowGroup(row, &index);
        return g ? g->text(index) : QStringLiteral("<none>");
    }
};

} // namespace

// A read click disables Read until the exchange ends, then fills the rows and status. Clicking
// flag box 1 adds 2 to the shown byte: 5 becomes 7.
TEST_F(EEPromWindowTest, ReadFillsTheRowsAndAFlagClickShowsTheByte) {
    openWindow();
    EXPECT_EQ(window->windowTitle(), "0004240.syc");
    EXPECT_EQ(window->pages().currentIndex(), 0);
    EXPECT_EQ(window->pages().count(), 4);
    EEPromPage& fs = window->page(ParamPage::FS);
    ASSERT_EQ(fs.flagGroups.size(), 2u);
    fs.BtnRead->click();
    EXPECT_FALSE(fs.BtnRead->isEnabled());
    ASSERT_TRUE(rt.runUntil([&] { return !window->core().busy(ParamPage::FS); }, 20000));
    EXPECT_EQ(rowText(ParamPage::FS, 0), "30");
    EXPECT_EQ(fs.flagBytes[0]->text(), "5");
    EXPECT_TRUE(fs.BtnRead->isEnabled() && fs.BtnWrite->isEnabled());
    EXPECT_EQ(fs.LblStatus->text(), "Ausgelesen");

    fs.flagGroups[0]->box(1)->click();
    EXPECT_EQ(fs.flagBytes[0]->text(), "7");
    // The third page shows which area it serves, and nothing else is offered there.
    EXPECT_FALSE(window->page(ParamPage::MR).RGrpParaType->isEnabled());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// With a host that has no protocol, a read shows the offline message. The window is closed from
// inside that message, but the core stays open until the message returns. Deferred deletion then
// removes the window.
TEST_F(EEPromWindowTest, CloseWaitsUntilItsOwnMessageHasGone) {
    ClosingUserInterface closing;
    closing.answers.push_back(Answer::Yes);
    Services s{rt, closing};
    ProtocolHost quiet{s};
    window = new TfrmEEpromDyn(EEPromContext{quiet, busDevices, table, dir.path(), {}, {}});
    window->show();
    closing.window = window;
    // Offline: the message opens, and the window is closed from inside it.
    window->page(ParamPage::NFS).BtnRead->click();
    ASSERT_TRUE(closing.closedInside);
    EXPECT_TRUE(closing.stillOpen);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    delete window.data(); // before the host it uses
}

// The main window's menu entry opens the EEPROM window once and brings it up on a second press.
// Selecting the active window makes its entry and device current. When a later scan reuses entry 2
// for a found device, the window keeps its own device, which stays in the bus list, and closing
// the window leaves the new entry alone.
TEST(EEPromMainWindowTest, MenuOpensOneWindowWhoseDeviceOutlivesTheTableEntry) {
    QTemporaryDir dir;
    auto fw = sim::builtinFirmware("eeprom");
    ASSERT_TRUE(fw);
    for (const sim::GeneratedFile& f : sim::generateFiles(*fw)) {
        QFile out(QDir(dir.path()).filePath(f.name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.bytes);
    }
    QFile ini(QDir(dir.path()).filePath("Vyr.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Language]\r\nInstLang=1\r\nLang=1\r\n[Interface]\r\nProtocol=COCO\r\n"
              "[Dlgs]\r\nEntwicklung=1\r\n");
    ini.close();
    SimRuntime rt{1000};
    test::RecordingUserInterface ui;
    test::FakeFactory factory;
    TMainForm form(rt, ui, factory, dir.path());
    form.showSplashWindow = false;
    form.show();
    form.start();
    rt.runFor(200 + 500 + 1);
    ScanConnector& scan = form.scanConnector();
    DeviceTable& table = scan.table();
    table.clear();
    // One scanned device with the firmware's symbol base, as the window would find after a scan.
    table[table.addDevice()].SymbolBase = fw->base;

    QAction* entry = form.action("mnuEEPROM");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "&EEPROM");
    ui.answers.push_back(Answer::Yes);
    entry->trigger();
    entry->trigger();
    const auto subs = form.mdiArea()->subWindowList();
    int windows = 0;
    TfrmEEpromDyn* window = nullptr;
    for (QMdiSubWindow* sub : subs)
        if (auto* w = dynamic_cast<TfrmEEpromDyn*>(sub->widget())) {
            ++windows;
            window = w;
        }
    ASSERT_EQ(windows, 1);
    // Only one question was asked, so the second trigger did not open a new window.
    ASSERT_EQ(ui.questions.size(), 1) << "the second press brings the window up";
    TBusDevice* device = window->core().busDevice();
    ASSERT_NE(device, nullptr);
    const int index = window->core().entryIndex();
    ASSERT_EQ(index, 2);

    scan.SelectDeviceOfActiveWindow();
    EXPECT_EQ(table.CurrentDevice, index);
    EXPECT_EQ(scan.busDevices().Current(), device);

    // A scan gives the entry to a device it found: the window keeps its own.
    table.clear();
    table.addDevice();
    // After a fresh scan the second device gets index 2, the same index the window's entry had.
    const int found = table.addDevice();
    ASSERT_EQ(found, index);
    table[found].DisplayName = "KLD 460 -Fw02";
    scan.deviceIdentified(found);
    EXPECT_EQ(window->core().busDevice(), device);
    EXPECT_EQ(device->Name, "Entwicklung");
    bool listed = false;
    for (int i = 0; i < scan.busDevices().Count(); ++i)
        listed = listed || scan.busDevices().at(i) == device;
    EXPECT_TRUE(listed);
    form.mdiArea()->closeAllSubWindows();
    // After the scan the entry belongs to the found device, so closing the window does not clear
    // its name.
    EXPECT_EQ(table[found].DisplayName, "KLD 460 -Fw02") << "not ours to clear any more";
}
