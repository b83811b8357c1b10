/*
 * Runs the eBus bus scan against a scripted line, and then against the simulated bus with the real
 * protocol. ScriptedEBus is installed as the host's protocol. It records each exchange the scan
 * begins as a (master, slave) pair and settles it 20 ms later in virtual time; only the configured
 * slave answers. Shell records the tree nodes, the identified indices and the progress calls the
 * scan makes. The fixture reads back the scan's reused exchange to check which address it holds
 * after a run.
 */
#include "comm/BusProtocol.h"
#include "comm/ProtocolHost.h"
#include "comm/ebus/EBusProtocol.h"
#include "comm/ebus/EBusTypes.h"
#include "identify/BusScan.h"
#include "sim/ebus/EBusBus.h"
#include "sim/ebus/EBusDevice.h"
#include "sim/ebus/SimEBusDriver.h"
#include "sim/runtime/SimRuntime.h"
#include "support/HostRig.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace ardulen;

namespace {

// An eBus line on which at most one slave address answers the identification request, 20 ms
// after it was sent; every other address stays silent and the exchange fails.
class ScriptedEBus : public TBusProtocol {
public:
    ScriptedEBus(ProtocolHost& host, SimRuntime& sim) : TBusProtocol("eBus", host), sim(sim) {}
    bool Open() override { return true; }
    bool IsOpen() const override { return true; }
    // Records the address pair of the exchange the base class has just made current, then settles
    // it after 20 ms of virtual time. The captured x is compared with current() when the timer
    // fires, so a callback for an exchange that was stopped or replaced in the meantime does
    // nothing. ASSERT_NE returns from BeginExchange early if the exchange is not an eBus one, so
    // nothing is recorded or scheduled then.
    void BeginExchange() override {
        TBusProtocol::BeginExchange();
        TXChgBytes* x = current();
        auto* raw = dynamic_cast<TXChgBytes_eBus*>(x);
        ASSERT_NE(raw, nullptr);
        polled.emplace_back(raw->RawMaster, raw->RawSlave);
        sim.callAfter(20, [this, x, raw] {
            if (current() != x)
                return;
            if (raw->RawSlave != answeringSlave)
                return FailExchange();
            // The ten answer bytes are copied over the start of RawRx, which must hold at least
            // that many. RawRxLen is then set to the answer's length, ten.
            std::copy(answer.begin(), answer.end(), raw->RawRx.begin());
            raw->RawRxLen = static_cast<std::uint32_t>(answer.size());
            FinishExchange();
        });
    }

    SimRuntime& sim;
    // -1 matches no slave address, so by default every exchange fails.
    int answeringSlave = -1;
    // These bytes give the node text "KLD40 $50 SW 01.02 HW 03.04" checked below. 0x50 appears as
    // $50, the five characters as the type, and the last four bytes as 01.02 and 03.04.
    std::vector<std::uint8_t> answer{0x50, 'K', 'L', 'D', '4', '0', 0x01, 0x02, 0x03, 0x04};
    std::vector<std::pair<int, int>> polled; // master, slave
};

// Keeps what the scan reports instead of showing it; progress holds every (position, visible) pair
// in call order.
struct Shell : ScanShell {
    QStringList nodes;
    std::vector<int> identified;
    std::vector<std::pair<int, bool>> progress;

    QString protocolText() const override { return "eBus"; }
    // Slot 16 gives the no-device text the tests expect. Any other slot yields "slot N", so an
    // unexpected message shows up by its number.
    QString messageText(int slot) const override {
        return slot == 16 ? "No device found!\nPlease check connection!"
                          : QString("slot %1").arg(slot);
    }
    void resetBusTree() override { nodes.clear(); }
    void addDeviceNode(const QString& t) override { nodes << t; }
    void setDeviceMenuEnabled(bool) override {}
    void setScanProgress(int position, bool visible) override {
        progress.emplace_back(position, visible);
    }
    void switchSerialProtocol() override {}
    int variantAddress(const QString&) override { return 121; }
    void deviceIdentified(int index) override { identified.push_back(index); }
};

// Members are built in declaration order, so shell and table exist before scan takes references to
// them.
struct EBusScanTest : ::testing::Test, test::HostRig {
    EBusScanTest() : HostRig(0) {}
    Shell shell;
    DeviceTable table;
    BusScan scan{host, shell, table};
    // Not owning: SetUp hands the protocol to host, which keeps it alive while bus points into it.
    ScriptedEBus* bus = nullptr;

    void SetUp() override {
        auto p = std::make_unique<ScriptedEBus>(host, rt);
        bus = p.get();
        host.setProtocol(std::move(p));
        scan.makeEBusScanExchange = &MakeEBusScanExchange;
    }
    // The dynamic_cast on a reference throws std::bad_cast if the scan's exchange is not an eBus
    // one.
    const TXChgBytes_eBus& exchange() const {
        return dynamic_cast<const TXChgBytes_eBus&>(*scan.eBusScanExchange());
    }
};

// The address pairs in the order they are polled. Each slave address is its master's plus five,
// for example 243 and 248.
const std::vector<std::pair<int, int>> AllFive{{3, 8}, {243, 248}, {19, 24}, {51, 56}, {115, 120}};

} // namespace

TEST_F(EBusScanTest, TheRequestIsTheIdentificationOfSlaveEight) {
    scan.Scan();
    const TXChgBytes_eBus& x = exchange();
    // The request is built by Scan() itself, so its fields can be checked before any virtual time
    // passes.
    EXPECT_TRUE(x.IsRaw);
    EXPECT_EQ(x.RawKind, TXChgBytes_eBus::MasterToSlave);
    EXPECT_EQ(x.RawPrimary, 0x07);
    EXPECT_EQ(x.RawSecondary, 0x04);
    EXPECT_EQ(x.RawTxLen, 0);
    EXPECT_EQ(x.RawRxLen, 11u);
    EXPECT_EQ(x.RawMaster, 3);
    EXPECT_EQ(x.RawSlave, 8);
    ASSERT_EQ(x.Count(), 1);
    EXPECT_EQ(x.at(0)->Cmd, 'R');
    EXPECT_TRUE(scan.ScanActive());
    EXPECT_TRUE(ui.busy);
    ASSERT_FALSE(shell.progress.empty());
    // The first progress report is an empty bar, made visible.
    EXPECT_EQ(shell.progress.front(), std::make_pair(0, true));
    rt.runFor(1);
    EXPECT_EQ(bus->polled.size(), 1u); // due at once
}

TEST_F(EBusScanTest, NoAnswerWalksAllFiveAddressesAndSaysNoDevice) {
    scan.Scan();
    // 5 × 30 + 150 = 300 ms. By then every pair has been polled and has failed, yet the scan is
    // still active and has shown no message.
    rt.runFor(5 * 30 + 150); // five polls; the full bar is still held
    EXPECT_EQ(bus->polled, AllFive);
    EXPECT_TRUE(scan.ScanActive());
    EXPECT_TRUE(ui.messages.isEmpty());
    rt.runFor(100);

    // One step per failed pair, the bar held at 5, then hidden at the same position.
    const std::vector<std::pair<int, bool>> expected{{0, true}, {1, true}, {2, true}, {3, true},
                                                     {4, true}, {5, true}, {5, false}};
    EXPECT_EQ(shell.progress, expected);
    EXPECT_EQ(ui.messages, QStringList{"No device found!\nPlease check connection!"});
    EXPECT_FALSE(scan.ScanActive());
    EXPECT_FALSE(ui.busy);
    EXPECT_EQ(ui.status[3], " ");
    EXPECT_EQ(table.DeviceCount, 0);
    // After the walk the exchange is set back to the first pair.
    EXPECT_EQ(exchange().RawMaster, 3);
    EXPECT_EQ(exchange().RawSlave, 8);

    // The next scan walks the same addresses from the start.
    bus->polled.clear();
    scan.Scan();
    rt.runFor(1000);
    EXPECT_EQ(bus->polled, AllFive);
}

TEST_F(EBusScanTest, AnsweringDeviceIsEnteredWithTheExchangeAddresses) {
    struct Case {
        int slave;
        std::size_t polls;
        int source;
    };
    // Slave 8 answers at the first pair, 248 at the second and 120 at the fifth. The expected
    // source is the master of that same pair.
    for (const Case c : {Case{8, 1, 3}, Case{248, 2, 243}, Case{120, 5, 115}}) {
        SCOPED_TRACE(c.slave);
        bus->answeringSlave = c.slave;
        bus->polled.clear();
        shell.identified.clear();
        // The fixture's records are shared across the loop, so each case clears them and reuses
        // the same scan.
        shell.progress.clear();
        ui.messages.clear();
        scan.Scan();
        rt.runFor(1000);

        EXPECT_EQ(bus->polled.size(), c.polls);
        EXPECT_EQ(shell.nodes, QStringList{"KLD40 $50 SW 01.02 HW 03.04"});
        EXPECT_EQ(shell.identified, std::vector<int>{1});
        // DeviceCount stays 1 in every case, so a repeated scan does not add to the earlier entry.
        EXPECT_EQ(table.DeviceCount, 1);
        EXPECT_EQ(table[1].DisplayName, "KLD40 $50 SW 01.02 HW 03.04");
        EXPECT_EQ(table[1].TypeName, "KLD40");
        EXPECT_EQ(table[1].SourceAddress, c.source);
        EXPECT_EQ(table[1].TargetAddress, c.slave);
        EXPECT_TRUE(ui.messages.isEmpty());
        EXPECT_FALSE(scan.ScanActive());
        EXPECT_FALSE(ui.busy);
        ASSERT_FALSE(shell.progress.empty());
        EXPECT_FALSE(shell.progress.back().second);
        // Even when a later pair answered, the exchange is set back to slave 8.
        EXPECT_EQ(exchange().RawSlave, 8);
    }
}

TEST_F(EBusScanTest, StopEndsTheWalkWithoutMessage) {
    scan.Scan();
    // The first poll failed at 20 ms. Stopping now must keep the second poll's pending callback
    // from continuing the walk, so polled stays at two.
    rt.runFor(45); // the second address is being polled
    scan.StopScan();
    rt.runFor(1000);
    EXPECT_EQ(bus->polled.size(), 2u);
    EXPECT_FALSE(scan.ScanActive());
    EXPECT_FALSE(ui.busy);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(shell.progress.back().second);
    EXPECT_EQ(exchange().RawSlave, 8);
}

// The scan against the simulated bus: the real protocol, the PC's link layer and a controller
// answering the identification as a slave.
TEST(EBusScanOnTheBus, ControllerAtSlave248IsEntered) {
    SimRuntime rt{1000};
    test::RecordingUserInterface ui;
    Services services{rt, ui};
    sim::EBusBus bus{rt};
    sim::DeviceMemory memory;
    // The controller sits at 0xF3, the master of the second pair, so its entry is expected with
    // source 0xF3 and target 0xF8 (243 and 248).
    sim::EBusDevice device{bus, memory, 0xF3};
    ProtocolHost host{services};
    Shell shell;
    DeviceTable table;
    BusScan scan{host, shell, table};
    scan.makeEBusScanExchange = &MakeEBusScanExchange;
    bus.setSynGenerator(true, 40);
    auto p = std::make_unique<TeBusProtocol>(host, std::make_unique<sim::SimEBusDriver>(rt, bus));
    p->Settings.StopCounter = 1;
    TeBusProtocol* proto = p.get();
    host.setProtocol(std::move(p));
    ASSERT_TRUE(proto->Open());

    scan.Scan();
    // Runs virtual time until the scan ends, failing if it is still active after 30000 ms.
    ASSERT_TRUE(rt.waitUntil([&] { return !scan.ScanActive(); }, 30000));
    EXPECT_EQ(shell.nodes, QStringList{"KLD40 $50 SW 01.02 HW 03.04"});
    EXPECT_EQ(table[1].SourceAddress, 0xF3);
    EXPECT_EQ(table[1].TargetAddress, 0xF8);
    EXPECT_EQ(device.stats().identifications, 1);
    EXPECT_TRUE(ui.messages.isEmpty());
    host.setProtocol(nullptr); // before the bus it is on
}
