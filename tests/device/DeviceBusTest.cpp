// The device window against the simulated burner control on the simulated line, through the
// program's byte-handshake protocol, in virtual time.
#include "comm/ProtocolHost.h"
#include "comm/serial/SComProtocol.h"
#include "device/OsslarKLDCore.h"
#include "device/ProcessPage.h"
#include "device/TfrmOsslarKLD.h"
#include "identify/DeviceTable.h"
#include "sim/core/SimRig.h"
#include "sim/firmware/BurnerProgram.h"
#include "sim/firmware/FirmwareFiles.h"
#include "sim/runtime/SimRuntime.h"
#include "support/HostRig.h"
#include "support/RecordingUserInterface.h"
#include "symbols/BusDeviceList.h"
#include "widgets/forms/Chkgroup.h"
#include "widgets/forms/Editgroup.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// Runs the real device window against the simulated rig in virtual time; rt, host and ui come from
// the HostRig base. SetUp writes the firmware files, then builds the rig, the burner program and
// the serial protocol in that order.
struct DeviceBusTest : ::testing::Test, test::HostRig {
    DeviceBusTest() : HostRig(0) {}
    BusDeviceList busDevices;
    QTemporaryDir dir;
    // The built-in firmware description; SetUp stops if it is not found.
    std::optional<sim::Firmware> fw = sim::builtinFirmware("kld400");
    std::unique_ptr<sim::SimRig> rig;
    std::unique_ptr<sim::BurnerProgram> burner;
    DeviceEntry entry;
    QPointer<TfrmOsslarKLD> window;
    // Kept as a member so the callback can schedule itself again by name every 100 ms.
    std::function<void()> burnerTick;

    void SetUp() override {
        ASSERT_TRUE(fw);
        // Each generated firmware file goes into the temporary directory, which the window later
        // gets as its file directory.
        for (const sim::GeneratedFile& f : sim::generateFiles(*fw)) {
            QFile out(QDir(dir.path()).filePath(f.name));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(f.bytes);
        }
        sim::DeviceMemory memory;
        sim::loadIntoMemory(*fw, memory);
        sim::RigOptions o;
        o.protocol = sim::WireProtocol::Vira2;
        o.baud = 9600;
        rig = std::make_unique<sim::SimRig>(rt, o, memory);
        burner = std::make_unique<sim::BurnerProgram>(rig->memory(), *fw);
        // Advances the burner program by 100 ms and reschedules itself, so the program keeps
        // running for as long as the virtual clock runs.
        burnerTick = [this] {
            burner->step(100);
            rt.callAfter(100, burnerTick);
        };
        rt.callAfter(100, burnerTick);

        SComSettings s;
        s.Device = QStringLiteral("/dev/sim");
        s.BaudRate = 9600;
        // The protocol is opened with these settings before the host takes ownership of it.
        auto p = std::make_unique<TSComProtocol>(host, rig->makeSerialLine());
        ASSERT_TRUE(p->OpenWithSettings(true, s));
        host.setProtocol(std::move(p));

        entry.DisplayName = "KLD400 VELDOR -Fw01";
        entry.SymbolBase = fw->base;
    }
    void TearDown() override {
        // window is a QPointer, so data() is null if the window is already gone, and deleting null
        // does nothing.
        delete window.data();
        host.setProtocol(nullptr); // the protocol's line belongs to the rig
    }
};

} // namespace

TEST_F(DeviceBusTest, ProcessPageFollowsTheBurnerProgramIntoFlameAndFault) {
    // The C locale is set before the window is built so that values show a point as decimal
    // separator; the system default is restored at the end.
    QLocale::setDefault(QLocale::c());
    window = new TfrmOsslarKLD(host, entry, busDevices, dir.path());
    ASSERT_TRUE(window->core().online()) << ui.messages.join(" | ").toStdString();
    window->show();
    ProcessPage& page = window->processPage();

    burner->powerOn();
    burner->setSafetyChain(true);
    burner->setFlameAvailable(true);
    burner->setFlameCurrent(123);
    burner->setHeatRequest(true);
    // Waits up to 120 s of virtual time for status index 4; on timeout, the message gives the
    // burner's program step.
    ASSERT_TRUE(rt.runUntil([&] { return page.CbBxBetriebsart->currentIndex() == 4; }, 120000))
        << "program step " << int(burner->programStep());
    // More virtual time, so that later reads reach the other controls before they are checked.
    rt.runFor(1500);
    EXPECT_EQ(page.CbBxBetriebsart->currentText(), "A4: Flammenbetrieb");
    // 12.3 µA with the simulated detector's wobble of ±0.2 µA: which sample the page shows
    // depends on when the cycle read it.
    EXPECT_TRUE(
        QStringList({"12.1", "12.2", "12.3", "12.4", "12.5"}).contains(page.EGrpSetpoints->text(0)))
        << page.EGrpSetpoints->text(0).toStdString();
    EXPECT_TRUE(page.ChkGrpInlets->isChecked(0));  // safety chain
    EXPECT_TRUE(page.ChkGrpOutlets->isChecked(1)); // gas valve
    EXPECT_TRUE(page.ChkGrpOutlets->isChecked(3)); // burner on

    burner->setFlameAvailable(false);
    // Taking the flame away should bring status index 7 within 20 s; the fault and the step before
    // it are checked after that.
    ASSERT_TRUE(rt.runUntil([&] { return page.CbBxBetriebsart->currentIndex() == 7; }, 20000));
    rt.runFor(1500);
    EXPECT_EQ(page.CbBxFCode->currentText(), "A4: Flammenausfall im Betrieb");
    EXPECT_EQ(page.CbBxLastS5Step->currentText(), "A4: Flammenbetrieb");
    EXPECT_TRUE(page.ChkGrpOutlets->isChecked(4)); // fault relay
    // No message box came up during the whole run.
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    QLocale::setDefault(QLocale::system());
}
