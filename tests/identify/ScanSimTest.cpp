// The bus scan with the real serial protocols against the simulated devices, in virtual time.
#include "comm/serial/SComProtocol.h"
#include "comm/serial/VozuZorProtocol.h"
#include "identify/BusScan.h"
#include "identify/VariantAddress.h"
#include "sim/core/SimRig.h"
#include "sim/firmware/Firmware.h"
#include "sim/firmware/FirmwareFiles.h"
#include "sim/runtime/SimRuntime.h"
#include "support/HostRig.h"
#include "support/RecordingUserInterface.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace ardulen;

namespace {

// Answers the scan's questions from test settings. protocolText follows whichever protocol open()
// last installed. switchSerialProtocol calls onSwitch, which must be set before any scan that
// switches protocol, or the empty std::function throws.
struct SimShell : ScanShell {
    QString protocol = "SCom";
    QString dir;
    QStringList nodes;
    std::function<void()> onSwitch;
    QString protocolText() const override { return protocol; }
    QString messageText(int slot) const override {
        return slot == BusScan::NoDevice ? "No device found!\nPlease check connection!" : QString();
    }
    void resetBusTree() override { nodes.clear(); }
    void addDeviceNode(const QString& t) override { nodes << t; }
    void setDeviceMenuEnabled(bool) override {}
    void setScanProgress(int, bool) override {}
    void switchSerialProtocol() override { onSwitch(); }
    // Looks the variant up in the temporary directory that device() fills with the firmware's
    // generated files.
    int variantAddress(const QString& base) override { return VariantAddressOf(base, dir); }
    void deviceIdentified(int) override {}
};

struct ScanSimTest : ::testing::Test, test::HostRig {
    ScanSimTest() : HostRig(0) {}
    QTemporaryDir dir;
    SimShell shell;
    DeviceTable table;
    // Built by device() or directly by a test; open() needs it for a serial line.
    std::unique_ptr<sim::SimRig> rig;
    std::unique_ptr<BusScan> scan;

    void SetUp() override {
        shell.dir = dir.path();
        // Built after the shell's directory is set; the CCom hooks are wired in before any test
        // scans.
        scan = std::make_unique<BusScan>(host, shell, table);
        scan->makeCComIdentExchange = &MakeCComIdentRequest;
        scan->ccomReply = &CComIdentReply;
    }
    void TearDown() override {
        // The scan goes before the protocol is cleared.
        scan.reset();
        host.setProtocol(nullptr); // the protocol's line belongs to the rig
    }
    // Writes every generated file of the named firmware into the temporary directory, loads the
    // firmware into memory and builds the rig for the given wire protocol and address. A failed
    // ASSERT returns only from this helper, not from the test.
    void device(const char* firmware, sim::WireProtocol wire, std::uint8_t address = 1) {
        const auto fw = sim::builtinFirmware(firmware);
        ASSERT_TRUE(fw);
        for (const sim::GeneratedFile& f : sim::generateFiles(*fw)) {
            QFile out(QDir(dir.path()).filePath(f.name));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(f.bytes);
        }
        sim::DeviceMemory memory;
        sim::loadIntoMemory(*fw, memory);
        sim::RigOptions o;
        o.protocol = wire;
        o.vira2.address = address;
        rig = std::make_unique<sim::SimRig>(rt, o, memory);
    }
    // Clears the current protocol first, then opens a fresh rig serial line at 9600 baud. "SCom"
    // gets TSComProtocol; any other name, such as "CCom", gets TVozuZorProtocol. shell.protocol is
    // set first, so protocolText() already reports the new name.
    void open(const char* protocol) {
        SComSettings s;
        s.Device = QStringLiteral("/dev/sim");
        s.BaudRate = 9600;
        shell.protocol = protocol;
        host.setProtocol(nullptr);
        if (shell.protocol == "SCom") {
            auto p = std::make_unique<TSComProtocol>(host, rig->makeSerialLine());
            ASSERT_TRUE(p->OpenWithSettings(true, s));
            host.setProtocol(std::move(p));
        } else {
            auto p = std::make_unique<TVozuZorProtocol>(host, rig->makeSerialLine());
            ASSERT_TRUE(p->OpenWithSettings(true, s));
            host.setProtocol(std::move(p));
        }
    }
};

} // namespace

TEST_F(ScanSimTest, Vira2IdentityAndVariantFromTheFirmwaresSymbols) {
    device("kld400", sim::WireProtocol::Vira2);
    open("SCom");
    rig->memory().eeprom[43] = 0; // EEA_VARIANTE of this firmware
    rig->memory().eeprom[44] = 1;
    scan->Scan();
    // runUntil returns false if the scan is still active after 10000 ms of virtual time.
    ASSERT_TRUE(rt.runUntil([&] { return !scan->ScanActive(); }, 10000));
    EXPECT_EQ(scan->LastIdentity, "0001AA240A01");
    EXPECT_EQ(shell.nodes, QStringList{"KLD400 VELDOR -Fw01"});
    EXPECT_EQ(table[1].SymbolBase, "0001240");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
}

TEST_F(ScanSimTest, VozuZorDeviceOnAVira2SettingSwitchesAndScansAgain) {
    device("rgt760", sim::WireProtocol::VozuZor);
    open("SCom");
    // The VozuZor device is found on the SCom line and switchSerialProtocol is called. Here that
    // reopens the line as "CCom", a TVozuZorProtocol, and the scan then enters the device.
    shell.onSwitch = [&] { open("CCom"); };
    scan->Scan();
    rt.runFor(10000);
    EXPECT_TRUE(ui.messages.contains("Different protocol")) << ui.messages.join('|').toStdString();
    EXPECT_TRUE(protocolIs(host.CurrentProtocol(), ProtocolKind::CCom));
    EXPECT_EQ(shell.nodes, QStringList{"RGT 760 Fw 01"});
    EXPECT_EQ(table[1].WindowName, "frmKLD_RGT700");
    EXPECT_FALSE(scan->ScanActive());
}

TEST_F(ScanSimTest, SilentLineIsNoDevice) {
    sim::RigOptions silent;
    silent.faults.silentDevice = true;
    // A rig built without firmware memory and with a silent device, so nothing answers.
    rig = std::make_unique<sim::SimRig>(rt, silent);
    open("SCom");
    scan->Scan();
    rt.runFor(10000);
    EXPECT_EQ(ui.messages, QStringList{"No device found!\nPlease check connection!"});
    EXPECT_FALSE(scan->ScanActive());
}

TEST_F(ScanSimTest, AddressSearchFindsTheDeviceAtAddressFiveAndScansIt) {
    device("kld400", sim::WireProtocol::Vira2, 5);
    open("SCom");
    std::optional<AddressSearchEnd> end;
    // The callback reports the end of the search. Found is followed by a scan, so the test waits
    // for that too before checking the node.
    scan->FindAddress([&](AddressSearchEnd e) { end = e; });
    EXPECT_FALSE(end.has_value()); // the pauses run on timers
    ASSERT_TRUE(rt.runUntil([&] { return end.has_value(); }, 15000));
    EXPECT_EQ(end, AddressSearchEnd::Found);
    ASSERT_TRUE(rt.runUntil([&] { return !scan->ScanActive(); }, 10000));
    EXPECT_EQ(shell.nodes, QStringList{"KLD400 VELDOR -Fw01"});
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
}
