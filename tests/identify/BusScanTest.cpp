/*
 * Drives the bus scan and the address search against a scripted line on simulated time. It checks
 * what reaches the shell, the user interface and the device table. ScriptedProtocol answers scan
 * exchanges from a map keyed by command letter and address, 20 ms after they start, or fails them
 * as its mode says. It also records direct questions with their times and answers only at the
 * configured address. Shell records the tree nodes, menu state and protocol switches the scan
 * requests.
 */
#include "identify/BusScan.h"
#include "comm/BusProtocol.h"
#include "sim/runtime/SimRuntime.h"
#include "support/HostRig.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace ardulen;

namespace {

// A line with a perfect device behind it: answers every item from its memory after 20 ms, or
// fails the exchange as configured. The real protocols are tested against the simulator.
class ScriptedProtocol : public TBusProtocol {
public:
    // Answer fills every item from memory. Silent fails the exchange as if nothing replied.
    // OtherProtocol reports a reply in another protocol.
    enum class Mode { Answer, Silent, OtherProtocol };
    ScriptedProtocol(ProtocolHost& host, SimRuntime& sim, QString name)
        : TBusProtocol(std::move(name), host), sim(sim) {}
    bool Open() override { return open = true; }
    bool IsOpen() const override { return open; }
    // Records the first item as command letter plus address, such as "C239", then replies 20 ms
    // later. The callback first checks that the exchange is still current, so a stopped or
    // replaced exchange gets no late answer. The mode is read when the timer fires, so a test can
    // change it between start and reply.
    void BeginExchange() override {
        TBusProtocol::BeginExchange();
        TXChgBytes* x = current();
        x->Position = x->First;
        sent.push_back(QString(x->at(0)->Cmd) + QString::number(x->at(0)->Addr));
        sim.callAfter(20, [this, x] {
            if (current() != x)
                return;
            if (mode == Mode::Silent)
                return FailExchange();
            if (mode == Mode::OtherProtocol)
                return FailOtherProtocol();
            // Fills every item from First to Last. A key missing from memory reads as 0, because
            // map operator[] inserts a zero.
            for (int i = x->First; i <= x->Last; ++i) {
                const TXChgByte* item = x->at(i);
                x->StoreValue(memory[QString(item->Cmd) + QString::number(item->Addr)]);
            }
            // ScheduleQueue lets a queued follow-up exchange, such as the variant read, start
            // after this one finishes.
            FinishExchange();
            ScheduleQueue();
        });
    }
    // Each question costs 5 ms of simulated time. Only ':' to 129..136 gets an answer, and only
    // where the address minus 128 equals deviceAddress; device 3 answers at 131 with 252. Every
    // other question returns -2.
    int DirectExchange(char cmd, std::uint16_t addr, TXChgBytes*, std::uint16_t) override {
        direct.push_back(addr);
        directAt.push_back(rt().now());
        DelayMs(rt(), 5);
        if (cmd == ':' && addr > 128 && addr <= 136 && addr - 128 == deviceAddress)
            return 255 - deviceAddress;
        return -2;
    }
    // Writes the ten identity characters to C239..C248, the items of the scan's identity exchange.
    void setIdentity(const char* ten) {
        for (int i = 0; i < 10; ++i)
            memory["C" + QString::number(239 + i)] = static_cast<std::uint8_t>(ten[i]);
    }

    SimRuntime& sim;
    bool open = true;
    Mode mode = Mode::Answer;
    int deviceAddress = 0;
    std::map<QString, std::uint8_t> memory;
    QStringList sent;
    std::vector<int> direct;
    std::vector<Tick> directAt;
};

struct Shell : ScanShell {
    QString protocol = "SCom";
    QStringList nodes;
    std::vector<int> identified;
    int resets = 0, switches = 0, variantAsked = 0;
    bool menuEnabled = true;
    std::function<void()> onSwitch;

    QString protocolText() const override { return protocol; }
    // Slots 16, 18 and 25 carry the texts the tests compare. Any other slot yields "slot N", so an
    // unexpected slot shows up in a failure.
    QString messageText(int slot) const override {
        switch (slot) {
        case 16:
            return "No device found!\nPlease check connection!";
        case 18:
            return "ZV-Address not found";
        case 25:
            return "Scan wir ausgeführt...";
        default:
            return QString("slot %1").arg(slot);
        }
    }
    void resetBusTree() override { ++resets, nodes.clear(); }
    void addDeviceNode(const QString& t) override { nodes << t; }
    void setDeviceMenuEnabled(bool e) override { menuEnabled = e; }
    void setScanProgress(int, bool) override {}
    void switchSerialProtocol() override {
        ++switches;
        if (onSwitch)
            onSwitch();
    }
    // Always sends the variant read to 121, which is why the tests seed R121 and R122.
    int variantAddress(const QString&) override { return ++variantAsked, 121; }
    void deviceIdentified(int index) override { identified.push_back(index); }
};

// Each test starts with a fresh line named SCom. use() hands ownership to the host and repoints
// proto at the new line.
struct BusScanTest : ::testing::Test, test::HostRig {
    BusScanTest() : HostRig(0) {}
    Shell shell;
    DeviceTable table;
    BusScan scan{host, shell, table};
    ScriptedProtocol* proto = nullptr;

    void SetUp() override { use("SCom"); }
    void use(const char* name) {
        auto p = std::make_unique<ScriptedProtocol>(host, rt, name);
        proto = p.get();
        host.setProtocol(std::move(p));
    }
};

} // namespace

// Scan marks the user interface busy, puts slot 25 into status field 3 and disables the device
// menu. The identity is answered at 70 ms, and then the variant read of R121 and R122 runs. The
// variant bytes 0 and 1 append as "0" and "1", so LastIdentity is the ten characters plus "01".
TEST_F(BusScanTest, Vira2IdentityThenVariant) {
    proto->setIdentity("0001AA240A");
    proto->memory["R121"] = 0;
    proto->memory["R122"] = 1;
    scan.Scan();
    EXPECT_TRUE(scan.ScanActive());
    EXPECT_TRUE(ui.busy);
    EXPECT_EQ(ui.status[3], "Scan wir ausgeführt...");
    EXPECT_FALSE(shell.menuEnabled);
    rt.runFor(49);
    EXPECT_TRUE(proto->sent.isEmpty()); // due 50 ms after the command
    rt.runFor(200);

    EXPECT_EQ(proto->sent, (QStringList{"C239", "R121"}));
    EXPECT_FALSE(scan.ScanActive());
    EXPECT_FALSE(ui.busy);
    EXPECT_EQ(scan.LastIdentity, "0001AA240A01");
    EXPECT_EQ(shell.nodes, QStringList{"KLD400 VELDOR -Fw01"});
    ASSERT_EQ(shell.identified, std::vector<int>{1});
    EXPECT_EQ(table.CurrentDevice, 1);
    EXPECT_EQ(table[1].DisplayName, "KLD400 VELDOR -Fw01");
    EXPECT_EQ(table[1].SymbolBase, "0001240");
    EXPECT_EQ(table[1].WindowName, "frmKLD");
    // The exchange is back in its identity form for the next scan.
    EXPECT_EQ(scan.ScanExchange()->Count(), 10);
    EXPECT_EQ(scan.ScanExchange()->at(0)->Cmd, 'C');
}

// This identity is complete after the first step, so only C239 goes out and no variant is read.
TEST_F(BusScanTest, ShortcutIdentityReadsNoVariant) {
    proto->setIdentity("QS01AA700A");
    scan.Scan();
    rt.runFor(500);
    EXPECT_EQ(proto->sent, QStringList{"C239"});
    EXPECT_EQ(table[1].DisplayName, "RGT 700 -Fw01");
    EXPECT_EQ(table[1].SymbolBase, "QS01700");
}

// The identity exchange fails, so the scan ends, busy is cleared, the menu comes back, slot 16 is
// shown and the table stays empty.
TEST_F(BusScanTest, NoDeviceFound) {
    proto->mode = ScriptedProtocol::Mode::Silent;
    scan.Scan();
    rt.runFor(500);
    EXPECT_FALSE(scan.ScanActive());
    EXPECT_FALSE(ui.busy);
    EXPECT_TRUE(shell.menuEnabled);
    EXPECT_EQ(ui.messages, QStringList{"No device found!\nPlease check connection!"});
    EXPECT_EQ(table.DeviceCount, 0);
}

// The second call only shows "Scan active!". It neither restarts nor disturbs the first scan,
// which still adds its node.
TEST_F(BusScanTest, SecondScanWhileActiveIsRefusedAndTheFirstGoesOn) {
    proto->setIdentity("0001AA240A");
    scan.Scan();
    scan.Scan();
    EXPECT_EQ(ui.messages, QStringList{"Scan active!"});
    rt.runFor(500);
    EXPECT_EQ(shell.nodes, QStringList{"KLD400 VELDOR -Fw01"});
}

// By 80 ms the identity has been answered and the variant read is queued. Silencing the line then
// fails the variant step with one message. The next scan must begin at the identity again rather
// than resume at the variant.
TEST_F(BusScanTest, FailureInTheVariantStepStartsTheNextScanAfresh) {
    proto->setIdentity("0001AA240A");
    scan.Scan();
    rt.runFor(80); // identity answered, variant read queued
    proto->mode = ScriptedProtocol::Mode::Silent;
    rt.runFor(200);
    EXPECT_EQ(ui.messages.size(), 1);
    proto->mode = ScriptedProtocol::Mode::Answer;
    proto->sent.clear();
    scan.Scan();
    rt.runFor(500);
    EXPECT_EQ(proto->sent, (QStringList{"C239", "R121"}));
    EXPECT_EQ(table[1].DisplayName, "KLD400 VELDOR -Fw01");
}

// FailOtherProtocol makes the scan call switchSerialProtocol once. onSwitch installs a new line
// named CCom, and the scan then uses the injected exchange builder and reply. The 13-byte reply
// goes through the other identity path, giving a different name and window than the same ten
// characters on SCom.
TEST_F(BusScanTest, OtherProtocolSwitchesAndScansAgain) {
    proto->mode = ScriptedProtocol::Mode::OtherProtocol;
    bool ccomQueued = false;
    scan.makeCComIdentExchange = [&](Services& s, QObject* owner) {
        auto x = std::make_unique<TXChgBytes>(s, owner);
        x->Add('V', 0x219);
        ccomQueued = true;
        return x;
    };
    scan.ccomReply = [](const TXChgBytes&) {
        return QByteArray("\x0E"
                          "QS01AA700A"
                          "\x01"
                          "=",
                          13);
    };
    shell.onSwitch = [&] {
        shell.protocol = "CCom";
        use("CCom");
    };
    scan.Scan();
    rt.runFor(2000);
    EXPECT_EQ(shell.switches, 1);
    EXPECT_TRUE(ui.messages.contains("Different protocol"));
    EXPECT_TRUE(ccomQueued);
    EXPECT_EQ(shell.nodes, QStringList{"RGT 760 Fw 01"});
    EXPECT_EQ(table[1].WindowName, "frmKLD_RGT700");
    EXPECT_FALSE(scan.ScanActive());
}

// After the wake-up question 240, each address from 129 is asked twice. The first question at 131
// returns 252 and ends the search after six questions, each followed by more than 300 ms. Found
// then starts a scan at its first step, and that scan adds the node.
TEST_F(BusScanTest, AddressSearchFindsAddressThree) {
    proto->deviceAddress = 3;
    proto->setIdentity("0001AA240A");
    const Tick start = rt.now();
    std::optional<AddressSearchEnd> end;
    scan.FindAddress([&](AddressSearchEnd e) { end = e; });
    ASSERT_TRUE(rt.runUntil([&] { return end.has_value(); }, 20000));
    EXPECT_EQ(end, AddressSearchEnd::Found);
    EXPECT_EQ(proto->direct, (std::vector<int>{240, 129, 129, 130, 130, 131}));
    EXPECT_TRUE(scan.ScanActive()); // the scan it started
    EXPECT_EQ(scan.step(), ScanStep::FirstStep);
    EXPECT_GE(rt.now() - start, 300u * 6);
    rt.runFor(500);
    EXPECT_EQ(shell.nodes, QStringList{"KLD400 VELDOR -Fw01"});
}

// With no device there are 19 questions: the wake-up, two for each of 129..136, and two at 253.
// The search then shows slot 18.
TEST_F(BusScanTest, AddressSearchWithoutAnswer) {
    std::optional<AddressSearchEnd> end;
    scan.FindAddress([&](AddressSearchEnd e) { end = e; });
    ASSERT_TRUE(rt.runUntil([&] { return end.has_value(); }, 20000));
    EXPECT_EQ(end, AddressSearchEnd::NotFound);
    EXPECT_EQ(proto->direct.size(), 1u + 16u + 2u);
    EXPECT_EQ(ui.messages, QStringList{"ZV-Address not found"});
    EXPECT_FALSE(scan.ScanActive());
}

// The questions and pauses on the wire are those of the blocking search it replaced: a question
// (6 ms here), more than 300 ms, the check, more than 300 ms again, the next question.
TEST_F(BusScanTest, AddressSearchKeepsTheWireTimingAndReturnsAtOnce) {
    // The clock stands at 6 ms when FindAddress returns. The first probe follows at 307 ms and
    // each later one 608 ms after the one before, so the end lands at 307 + 608 * 18 = 11251.
    std::optional<AddressSearchEnd> end;
    Tick endedAt = 0;
    scan.FindAddress([&](AddressSearchEnd e) { end = e, endedAt = rt.now(); });
    // Only the wake-up question has run: the pauses are timer steps, not a nested loop.
    EXPECT_EQ(proto->direct, std::vector<int>{240});
    EXPECT_EQ(rt.now(), 6u);
    EXPECT_TRUE(scan.ScanActive());
    EXPECT_EQ(scan.step(), ScanStep::AddressSearch);

    rt.runFor(12000);
    std::vector<int> values{240};
    std::vector<Tick> times{0};
    // Probes 0 to 15 ask 129 + probe / 2, which covers each address twice. Probes 16 and 17 ask
    // 253.
    for (int probe = 0; probe < 18; ++probe) {
        values.push_back(probe < 16 ? 129 + probe / 2 : 253);
        times.push_back(307 + 608 * static_cast<Tick>(probe));
    }
    EXPECT_EQ(proto->direct, values);
    EXPECT_EQ(proto->directAt, times);
    EXPECT_EQ(end, AddressSearchEnd::NotFound);
    EXPECT_EQ(endedAt, 307u + 608u * 18u);
}

// A second FindAddress reports Refused at once, and Scan during the search only shows the message;
// neither sends a scan exchange. StopScan ends the search at once: no further questions arrive in
// the next 12 s, the callback gets Stopped and no message is added.
TEST_F(BusScanTest, AddressSearchCannotBeReenteredAndStopEndsIt) {
    std::vector<AddressSearchEnd> ends;
    const auto record = [&](AddressSearchEnd e) { ends.push_back(e); };
    scan.FindAddress(record);
    rt.runFor(1000);
    scan.FindAddress(record); // a second search
    scan.Scan();              // F3 while searching
    EXPECT_EQ(ui.messages, (QStringList{"Scan active!", "Scan active!"}));
    EXPECT_EQ(ends, std::vector<AddressSearchEnd>{AddressSearchEnd::Refused});
    rt.runFor(1000);
    EXPECT_EQ(proto->sent, QStringList{}); // no scan exchange between the questions
    EXPECT_EQ(proto->direct, (std::vector<int>{240, 129, 129, 130}));

    scan.StopScan();
    EXPECT_FALSE(scan.ScanActive());
    rt.runFor(12000);
    EXPECT_EQ(proto->direct.size(), 4u);
    EXPECT_EQ(ends, (std::vector<AddressSearchEnd>{AddressSearchEnd::Refused,
                                                   AddressSearchEnd::Stopped}));
    EXPECT_EQ(ui.messages.size(), 2);
}

// FindAddress takes over the step before the scan's exchange is sent. Device 1 answers at 129, and
// the scan the search then starts reads the identity and the variant. With a line named eBus the
// search is refused at once and nothing starts.
TEST_F(BusScanTest, AddressSearchEndsARunningScanAndNeedsVira2) {
    proto->setIdentity("0001AA240A");
    proto->deviceAddress = 1;
    scan.Scan();
    std::optional<AddressSearchEnd> end;
    scan.FindAddress([&](AddressSearchEnd e) { end = e; });
    EXPECT_EQ(scan.step(), ScanStep::AddressSearch);
    rt.runFor(600); // the scan was due after 50 ms
    EXPECT_TRUE(proto->sent.isEmpty());
    EXPECT_FALSE(end.has_value());
    rt.runFor(1000);
    EXPECT_EQ(end, AddressSearchEnd::Found);
    EXPECT_EQ(proto->sent, (QStringList{"C239", "R121"}));
    EXPECT_EQ(table.DeviceCount, 1);

    use("eBus");
    end.reset();
    scan.FindAddress([&](AddressSearchEnd e) { end = e; });
    EXPECT_EQ(end, AddressSearchEnd::Refused);
    EXPECT_FALSE(scan.ScanActive());
}

// With the line closed the scan ends inside the Scan call itself, showing slot 16, without waiting
// for a timer.
TEST_F(BusScanTest, ClosedLineEndsTheScanAtOnce) {
    proto->open = false;
    scan.Scan();
    EXPECT_FALSE(scan.ScanActive());
    EXPECT_EQ(ui.messages, QStringList{"No device found!\nPlease check connection!"});
}
