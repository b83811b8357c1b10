// The sampling of a device with symbols: a view list of graph items over VIra2, against the
// simulated burner control in virtual time.
#include "SamplingFixture.h"

#include "comm/BusProtocol.h"
#include "core/IniFile.h"
#include "logger/TmpFile.h"

using namespace ardulen;
using namespace ardulen::test;

namespace {

// At 2400 Bd the five cells take about 200 ms per pass.
struct SymbolsSampling : SamplingFixture {
    // Every test in this fixture starts with the burner control on VIra2 at 2400 Bd.
    void SetUp() override { burnerOnVira2(2400); }
    // Returns the simulated RAM byte at a firmware symbol's address for reading or writing; the
    // name must be a symbol of the firmware.
    std::uint8_t& ram(const char* name) {
        return rig->memory().ram[*fw->address(QLatin1String(name))];
    }
    // A bit symbol's address is a bit number counted from RAM byte 32: bit 26 is bit 2 of byte 35.
    // Only that bit is set or cleared; the others are kept.
    void setBit(const char* name, bool on) {
        const int bit = *fw->address(QLatin1String(name));
        auto& byte = rig->memory().ram[static_cast<std::size_t>(32 + bit / 8)];
        byte = static_cast<std::uint8_t>(on ? byte | 1 << (bit % 8) : byte & ~(1 << (bit % 8)));
    }
};

// Flame current, program step and a counter as bytes, the safety chain and the gas valve as
// bits.
const QByteArray FiveSignals = "[DataLogger]\r\nAbtastrate=1\r\n"
                               "[KLD400]\r\nDatenAuswahlCount=5\r\n"
                               "Legend0=cFlammenstrom+\r\nVarname0=Z_Ion_dmueA\r\n"
                               "DataTyp0=UChar\r\nGain0=0.1\r\nMax0=30\r\n"
                               "Legend1=Programmschritt+\r\nVarname1=S5Step\r\n"
                               "DataTyp1=UChar\r\nMax1=255\r\n"
                               "Legend2=cSicherheitskette+\r\nVarname2=SK1\r\nDataTyp2=Bit\r\n"
                               "Legend3=.Gasventil+\r\nVarname3=V1ZG\r\nDataTyp3=Bit\r\n"
                               "Legend4=Brenndauer+\r\nVarname4=T_CNT_0007\r\n"
                               "DataTyp4=UChar\r\nMax4=255\r\n";

// Gives the gaps between consecutive time-base stamps; a base with fewer than two points gives
// none.
std::vector<WallMs> intervals(const DataLoggerCore& core) {
    std::vector<WallMs> out;
    const auto& base = core.recording().timeBase()->points;
    for (std::size_t i = 1; i < base.size(); ++i)
        out.push_back(base[i].time - base[i - 1].time);
    return out;
}

// With Abtastrate=1 the core waits one second after a pass ends, so with 200 ms passes the stamps
// land about 1200 ms apart. Rows wait in the tmp writer and reach DL.tmp together on the 60th
// pass: at 59 passes all 59 are pending, at 60 all are written.
TEST_F(SymbolsSampling, OneSecondRateWithPassesOf200MsGivesPointsEvery1200MsAndWritesEvery60) {
    writeIni(FiveSignals);
    ram("Z_Ion_dmueA") = 123;
    ram("S5Step") = 4;
    auto core = makeCore();
    ASSERT_EQ(core->sampleRate(), 1);
    ASSERT_TRUE(core->Start()) << ui.messages.join(" | ").toStdString();
    ASSERT_TRUE(runPasses(*core, 59, 80000));
    // The pause between passes is the rate; a pass itself takes its time on the line.
    for (WallMs d : intervals(*core))
        ASSERT_NEAR(d, 1200, 40);
    EXPECT_EQ(tmpRows(), 0);
    EXPECT_EQ(core->tmpWriter()->pending(), 59);
    ASSERT_TRUE(runPasses(*core, 60));
    EXPECT_EQ(tmpRows(), 60);
    EXPECT_EQ(core->tmpWriter()->pending(), 0);

    // The legend 'cFlammenstrom+' records under the title 'Flammenstrom', and gain 0.1 turns the
    // byte 123 into 12.3.
    EXPECT_EQ(values(*core, "Flammenstrom").back(), 12.3);
    EXPECT_EQ(values(*core, "Programmschritt").back(), 4);
    EXPECT_EQ(line(*core, "Flammenstrom").points.size(), 60u);
    EXPECT_EQ(line(*core, "Flammenstrom").role, LineRole::Analogue);
    // A point per pass, stamped with the wall clock as the pass ends.
    EXPECT_EQ(core->recording().timeBase()->points.back().time, Wall0 + rt.now());
    EXPECT_EQ(view.panels[int(LoggerPanel::Counter)].toLong(), core->counter());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// AutoSampleRate sets a 1 ms pause between passes, so stamps land about 201 ms apart. It also runs
// the timer at 500 ms and batches 600 rows. Close writes the 100 pending rows, and a fresh core
// reading the same INI gets AutoSampleRate back.
TEST_F(SymbolsSampling, AutoRepeatsAfterOneMsWritesEvery600RowsAndIsStoredAsItself) {
    writeIni(FiveSignals);
    auto core = makeCore();
    core->setSampleRate(AutoSampleRate);
    EXPECT_EQ(core->passDelay(), 1u);
    EXPECT_EQ(core->timerInterval(), 500u);
    EXPECT_EQ(core->flushCount(), 600);
    ASSERT_TRUE(core->Start());
    ASSERT_TRUE(runPasses(*core, 100));
    for (WallMs d : intervals(*core))
        ASSERT_NEAR(d, 201, 40);
    EXPECT_EQ(tmpRows(), 0);
    EXPECT_EQ(core->tmpWriter()->pending(), 100);
    core->Close(); // stops and writes what waits
    EXPECT_EQ(tmpRows(), 100);
    EXPECT_EQ(makeCore()->sampleRate(), AutoSampleRate);
}

// The queued view request is cancelled and reset without the core knowing, so no answer arrives
// and the pass stalls. The watchdog ticks once a second, and after ten ticks it asks again 10 ms
// later; that pass takes about 200 ms. The lost pass ended between two ticks, so the gap is 9 to
// 10 s plus those 10 ms and one pass. Afterwards the spacing is 1200 ms again.
TEST_F(SymbolsSampling, WatchdogAsksALostPassAgainAfterTenTicks) {
    writeIni(FiveSignals);
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    ASSERT_TRUE(runPasses(*core, 3));
    // The request vanishes from the queue without a word to the window.
    rt.runUntil([&] { return core->viewExchange()->State == XchgState::Queued; }, 2000);
    host.CurrentProtocol()->Cancel(core->viewExchange());
    core->viewExchange()->ResetState();
    const WallMs lost = core->recording().timeBase()->points.back().time;
    ASSERT_TRUE(runPasses(*core, 6, 30000));
    const auto& base = core->recording().timeBase()->points;
    // The tenth tick of 1 s after the last pass (which came between two ticks), then 10 ms and
    // one pass.
    EXPECT_GE(base[3].time - lost, 9'000 + 10 + 180);
    EXPECT_LE(base[3].time - lost, 10'000 + 10 + 220);
    EXPECT_NEAR(base[4].time - base[3].time, 1200, 40);
}

// Pause idles the exchange and writes the three waiting rows, and no pass runs for 5 s. A second
// Pause resumes, and the next stamp comes 10 ms plus one pass later, not after a full one-second
// pause.
TEST_F(SymbolsSampling, PauseStopsTheRequestsAndWritesTheWaitingRowsResumeGoesOn) {
    writeIni(FiveSignals);
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    ASSERT_TRUE(runPasses(*core, 3));
    core->Pause();
    EXPECT_EQ(core->passState(), PassState::Paused);
    EXPECT_TRUE(view.commands.pauseDown);
    EXPECT_EQ(tmpRows(), 3);
    EXPECT_EQ(core->viewExchange()->State, XchgState::Idle);
    const std::size_t points = line(*core, "Flammenstrom").points.size();
    rt.runFor(5000);
    EXPECT_EQ(passes(*core), 3u);
    EXPECT_EQ(line(*core, "Flammenstrom").points.size(), points);

    core->Pause();
    EXPECT_EQ(core->passState(), PassState::Running);
    EXPECT_FALSE(view.commands.pauseDown);
    const WallMs resumed = Wall0 + rt.now();
    ASSERT_TRUE(runPasses(*core, 4, 1000));
    EXPECT_NEAR(core->recording().timeBase()->points.back().time - resumed, 10 + 200, 40);
    ASSERT_TRUE(runPasses(*core, 5));
}

// Start claims the registry's recording and switches the commands. Stop writes every row, releases
// the registry, enables saving and leaves nothing queued or running.
TEST_F(SymbolsSampling, StopWritesEveryRowEndsTheRequestsAndFreesTheRecorder) {
    writeIni(FiveSignals);
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    EXPECT_TRUE(registry.recording());
    EXPECT_TRUE(view.commands.stop);
    EXPECT_FALSE(view.commands.start);
    ASSERT_TRUE(runPasses(*core, 5));
    core->Stop();
    EXPECT_EQ(tmpRows(), 5);
    EXPECT_FALSE(registry.recording());
    EXPECT_TRUE(view.commands.start);
    EXPECT_TRUE(view.commands.saveFile);
    EXPECT_FALSE(view.commands.stop);
    rt.runFor(5000);
    EXPECT_EQ(passes(*core), 5u);
    EXPECT_EQ(core->viewExchange()->State, XchgState::Idle);
    EXPECT_EQ(host.queueLength(), 0);
}

// Only the first 24 selected signals get lines, and the 14th line (index 13) onward is dashed. One
// message names the signal left out, S25, and not the recorded ones.
TEST_F(SymbolsSampling, TwentyFiveSelectedSignalsRecordTwentyFourAndNameTheRest) {
    QByteArray ini = "[KLD400]\r\nDatenAuswahlCount=25\r\n";
    for (int n = 0; n < 25; ++n)
        ini += "Legend" + QByteArray::number(n) + "=S" + QByteArray::number(n + 1) +
               "+\r\nVarname" + QByteArray::number(n) + "=Z_Ion_dmueA\r\n";
    writeIni(ini);
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    const auto lines = core->recording().signalLines();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(core->recording().lines[lines.back()].title, "S24");
    // Dashed from the 14th line on.
    EXPECT_FALSE(core->recording().lines[lines[12]].dashed);
    EXPECT_TRUE(core->recording().lines[lines[13]].dashed);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("S25")) << ui.messages[0].toStdString();
    EXPECT_FALSE(ui.messages[0].contains("S24")) << ui.messages[0].toStdString();
    ASSERT_TRUE(runPasses(*core, 2));
    EXPECT_EQ(line(*core, "S24").points.size(), 2u);
}

// Only one core can record at a time. A second Start fails with a message, stays in Selecting,
// builds no signal lines and sends no requests. Pausing keeps the recording claimed; Stop releases
// it, and so does destroying the recording core.
TEST_F(SymbolsSampling, SecondWindowCannotStartWhileTheFirstRecords) {
    writeIni(FiveSignals);
    auto first = makeCore();
    LoggerViewRecorder otherView;
    auto second = makeCore(otherView);
    ASSERT_TRUE(first->Start());
    ASSERT_TRUE(runPasses(*first, 2));
    EXPECT_FALSE(second->Start());
    EXPECT_TRUE(shown("Ein anderes Datalogger-Fenster zeichnet bereits auf!"));
    EXPECT_EQ(second->passState(), PassState::Selecting);
    EXPECT_TRUE(second->recording().signalLines().empty());
    rt.runFor(3000);
    EXPECT_EQ(second->viewExchange()->State, XchgState::Idle);

    first->Pause(); // paused is still recording
    EXPECT_FALSE(second->Start());
    first->Stop();
    EXPECT_TRUE(second->Start());
    EXPECT_TRUE(runPasses(*second, 2));
    EXPECT_FALSE(first->Start());
    // Closing gives the recorder up too.
    second.reset();
    EXPECT_TRUE(first->Start());
}

// Each '.' legend becomes a digital line in its own lane, at levels -2, -4, -6 and -8. A set bit
// plots at level + 1 and a clear one at the level itself; negative gain swaps the two. A byte of 3
// plots at level + 1, like a set bit, instead of leaving the lane. Each digital line has a zero
// line titled 'ZL ' plus its title, and the analogue Strom reads 5 because Min 5 raises the byte
// 3.
TEST_F(SymbolsSampling, DigitalSignalsKeepToTheirLanesAndNegativeGainTurnsTheLaneRound) {
    writeIni("[KLD400]\r\nDatenAuswahlCount=5\r\n"
             "Legend0=.Kette+\r\nVarname0=SK1\r\nDataTyp0=Bit\r\n"
             "Legend1=.Ventil+\r\nVarname1=V1ZG\r\nDataTyp1=Bit\r\n"
             "Legend2=.Thermostat invers+\r\nVarname2=Th\r\nDataTyp2=Bit\r\nGain2=-1\r\n"
             "Legend3=.Strom digital+\r\nVarname3=Z_Ion_dmueA\r\nDataTyp3=UChar\r\n"
             "Legend4=Strom+\r\nVarname4=Z_Ion_dmueA\r\nDataTyp4=UChar\r\nMin4=5\r\n");
    setBit("SK1", true);
    setBit("V1ZG", false);
    setBit("Th", false);
    ram("Z_Ion_dmueA") = 3;
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    ASSERT_TRUE(runPasses(*core, 1));
    const struct {
        const char* title;
        int level;
        double value;
    } lanes[] = {
        {".Kette", -2, -1},             // bit 1: top of the first lane
        {".Ventil", -4, -4},            // bit 0: its baseline
        {".Thermostat invers", -6, -5}, // bit 0 with negative gain: the top
        {".Strom digital", -8, -7},     // a byte of 3 stays in its lane
    };
    for (const auto& l : lanes) {
        SCOPED_TRACE(l.title);
        const RecordingLine& d = line(*core, l.title);
        EXPECT_EQ(d.role, LineRole::Digital);
        EXPECT_EQ(d.level, l.level);
        ASSERT_EQ(d.points.size(), 1u);
        EXPECT_EQ(d.points[0].value, l.value);
        const RecordingLine* zero = core->recording().zeroLineOf(d);
        ASSERT_TRUE(zero);
        EXPECT_EQ(zero->title, QStringLiteral("ZL ") + l.title);
    }
    // Analogue: Min clamps.
    EXPECT_EQ(values(*core, "Strom"), std::vector<double>{5});

    // Flipping the bits moves each line to the other edge of its lane: .Kette to -2, the inverted
    // thermostat to -6.
    setBit("SK1", false);
    setBit("Th", true);
    ASSERT_TRUE(runPasses(*core, 2));
    EXPECT_EQ(values(*core, ".Kette").back(), -2);
    EXPECT_EQ(values(*core, ".Thermostat invers").back(), -6);
}

// With Mask 8 the set bit reads as 1, so gain 10 gives 10, not 80; a clear bit gives 0.
TEST_F(SymbolsSampling, MaskSignalReadsItsBitsOfTheByte) {
    // The thermostat is bit 3 of the input byte MB_0000.
    writeIni("[KLD400]\r\nDatenAuswahlCount=1\r\n"
             "Legend0=Thermostat x10+\r\nVarname0=MB_0000\r\nDataTyp0=UMask\r\nMask0=8\r\n"
             "Gain0=10\r\n");
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    ASSERT_TRUE(runPasses(*core, 1));
    setBit("Th", true);
    ASSERT_TRUE(runPasses(*core, 2));
    EXPECT_EQ(values(*core, "Thermostat x10"), (std::vector<double>{0, 10}));
}

// Two refused starts are tried. The first has 95 % memory in use; the second has a DL.INI whose
// only legend lacks the trailing '+', so nothing is selected. Both leave the stopped recording,
// the Stopped state and DL.tmp as Stop left them, and neither claims the registry.
TEST_F(SymbolsSampling, RefusedStartsLeaveTheLastRecordingAsItWas) {
    writeIni(FiveSignals);
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    ASSERT_TRUE(runPasses(*core, 3));
    core->Stop();
    const Recording before = core->recording();

    memoryUse = 95;
    EXPECT_FALSE(core->Start());
    EXPECT_TRUE(shown("Zu wenig freier Speicher (95 % belegt)"));
    memoryUse = 40;
    writeIni("[KLD400]\r\nDatenAuswahlCount=1\r\nLegend0=cFlammenstrom\r\n"
             "Varname0=Z_Ion_dmueA\r\n");
    EXPECT_FALSE(core->Start());
    EXPECT_TRUE(shown("Keine Messgrößen ausgewählt!!"));
    EXPECT_EQ(core->recording(), before);
    EXPECT_EQ(core->passState(), PassState::Stopped);
    EXPECT_FALSE(registry.recording());
    EXPECT_EQ(tmpRows(), 3);
}

// Entry 2 is an eBus device with a numeric variable; over VIra2 its signal is named in a message
// and left out, so there are no eBus slots and no eBus exchange. A symbol the firmware lacks is
// also named, but its line is kept and stays empty while the others fill.
TEST_F(SymbolsSampling, SignalsThatCannotBeFetchedAreNamed) {
    table[2].DisplayName = QStringLiteral("BRG20 $50");
    table[2].TypeName = QStringLiteral("BRG20");
    writeIni("[KLD400]\r\nDatenAuswahlCount=2\r\nLegend0=Strom+\r\nVarname0=Z_Ion_dmueA\r\n"
             "Legend1=Fehlt+\r\nVarname1=Z_NOPE\r\n"
             "[BRG20]\r\nDatenAuswahlCount=1\r\nLegend0=Vorlauf+\r\nVarname0=1\r\n");
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    // An eBus value over VIra2: left out.
    EXPECT_TRUE(shown("Vorlauf"));
    EXPECT_EQ(core->recording().signalLines().size(), 2u);
    EXPECT_TRUE(core->ebusSlots().empty());
    EXPECT_EQ(core->ebusExchange(), nullptr);
    // A variable the firmware does not have: named, and its line stays empty.
    EXPECT_TRUE(shown("Z_NOPE")) << ui.messages.join(" | ").toStdString();
    ASSERT_TRUE(runPasses(*core, 2));
    EXPECT_EQ(line(*core, "Strom").points.size(), 2u);
    EXPECT_TRUE(line(*core, "Fehlt").points.empty());
}

} // namespace

namespace {

// The left axis is titled for flame current before Start and gets the range -32..30 at Start, with
// no right axis; the time axis starts as 30 s from Wall0. While running, the axis keeps its 30 s
// width and follows the passes, and scrollPages changes nothing. After Stop, ten pages back move
// it 300 s, showWholeRecording spans the first to the last sample, and setDisplayRange(0) shows
// the last 10 s. Close writes Min, Max, Bereich and Abtastrate into the DataLogger section and
// keeps the KLD400 section.
TEST_F(SymbolsSampling, AxesFollowTheBurnerControlAndTheTimeAxisScrollsWithThePasses) {
    writeIni(FiveSignals + "Bereich=1\r\n");
    auto core = makeCore();
    EXPECT_EQ(view.axes.leftTitle, LeftAxisTitle::FlameCurrent);
    EXPECT_FALSE(view.axes.rightAxis);
    ASSERT_TRUE(core->Start());
    EXPECT_EQ(view.axes.leftRange, (std::pair{-32, 30}));
    EXPECT_FALSE(core->recording().hasRightAxis());
    EXPECT_EQ(view.axis, (std::pair{Wall0, Wall0 + 30'000}));
    rt.runFor(40'000);
    const WallMs now = Wall0 + rt.now();
    // Scrolled whenever the end came within a tick: 80 % of the range behind, 20 % ahead.
    EXPECT_EQ(view.axis.second - view.axis.first, 30'000);
    EXPECT_LE(view.axis.first, now - 24'000);
    EXPECT_GE(view.axis.second, now + 1'000);
    const auto running = view.axis;
    core->scrollPages(-1);
    EXPECT_EQ(view.axis, running);

    core->Stop();
    core->scrollPages(-10);
    EXPECT_EQ(view.axis.first, running.first - 300'000);
    core->showWholeRecording();
    EXPECT_EQ(view.axis, (std::pair{core->firstSample(), core->lastSample()}));
    EXPECT_EQ(view.panels[int(LoggerPanel::Range)], "Start...Stop");
    core->setDisplayRange(0); // 10 s of a longer recording: its end
    EXPECT_EQ(view.axis, (std::pair{core->lastSample() - 10'000, core->lastSample()}));
    core->Close();
    IniFile ini;
    ASSERT_TRUE(ini.load(iniPath()));
    EXPECT_EQ(ini.readInteger("DataLogger", "Min", 0), -32);
    EXPECT_EQ(ini.readInteger("DataLogger", "Max", 0), 30);
    EXPECT_EQ(ini.readInteger("DataLogger", "Bereich", 9), 0);
    EXPECT_EQ(ini.readInteger("DataLogger", "Abtastrate", 9), 1);
    EXPECT_TRUE(ini.sectionExists("KLD400")); // the rest of the file stays
}

} // namespace
