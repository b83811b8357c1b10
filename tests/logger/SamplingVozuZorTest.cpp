// The sampling of a VozuZor device: one logger request per pass, values at fixed positions of
// the answer, against the simulated boiler controller in virtual time.
#include "SamplingFixture.h"

#include "comm/BusProtocol.h"
#include "comm/serial/VozuZorTelegram.h"
#include "core/Runtime.h"
#include "sim/firmware/BoilerProgram.h"

using namespace ardulen;
using namespace ardulen::test;

namespace {

struct VozuZorSampling : SamplingFixture {
    void SetUp() override { boilerOnVozuZor(); }
    std::uint8_t ram(const char* name) {
        return rig->memory().ram[*fw->address(QLatin1String(name))];
    }
    // The controller's regulation, stepped in virtual time.
    void runBoiler() {
        boiler = std::make_unique<sim::BoilerProgram>(rig->memory(), *fw);
        tick = [this] {
            boiler->step(100);
            rt.callAfter(100, tick);
        };
        rt.callAfter(100, tick);
    }
    std::unique_ptr<sim::BoilerProgram> boiler;
    std::function<void()> tick;
};

// Boiler temperature and outside temperature (bytes 1 and 3), the burner and the pump as bits
// of the status byte 6, and the word TVIST from bytes 7 and 8 in two halves.
const QByteArray BoilerSignals = "[DataLogger]\r\nAbtastrate=1\r\n"
                                 "[RGT 700]\r\nDatenAuswahlCount=-1\r\nDatenK1=6\r\n"
                                 "Legend0=cKesselTemp+\r\nTelAdr0=1\r\nDataTyp0=UChar\r\n"
                                 "Legend1=cAussentemp+\r\nTelAdr1=3\r\nDataTyp1=UChar\r\n"
                                 "Offset1=-256\r\nMin1=-40\r\nMax1=300\r\n"
                                 "Legend2=.Brenner+\r\nTelAdr2=6\r\nDataTyp2=UMask\r\nMask2=1\r\n"
                                 "Legend3=.Pumpe+\r\nTelAdr3=6\r\nDataTyp3=UMask\r\nMask3=2\r\n"
                                 "Legend4=TVIST low+\r\nTelAdr4=7\r\nDataTyp4=UChar\r\n"
                                 "Max4=255\r\n"
                                 "Legend5=TVIST high+\r\nTelAdr5=8\r\nDataTyp5=UChar\r\n";

TEST_F(VozuZorSampling, BoilerValuesFollowTheRegulationAtTheirPositions) {
    writeIni(BoilerSignals);
    runBoiler();
    auto core = makeCore();
    ASSERT_TRUE(core->Start()) << ui.messages.join(" | ").toStdString();
    const QByteArray request("\x04\x40\x01\x00", 4);
    EXPECT_EQ(core->vozuzorExchange()->RawTelegram.left(4), request);
    EXPECT_EQ(core->vozuzorExchange()->RawTelegram.size(), 5);
    ASSERT_TRUE(runPasses(*core, 120, 200000));
    const auto temps = values(*core, "Kessel-Temp.");
    ASSERT_EQ(temps.size(), 120u);
    EXPECT_EQ(temps.back(), ram("LG_TKESSEL"));
    EXPECT_EQ(values(*core, "Aussentemp.").back(), std::int8_t(ram("LG_TAUSSEN")));
    EXPECT_EQ(values(*core, "TVIST low").back() + 256 * values(*core, "TVIST high").back(),
              boiler->boilerTenths());
    // The values move: the burner went on and off, and the water followed.
    const auto burner = values(*core, ".Brenner");
    EXPECT_NE(std::count(burner.begin(), burner.end(), -1.0), 0);
    EXPECT_NE(std::count(burner.begin(), burner.end(), -2.0), 0);
    EXPECT_GT(*std::max_element(temps.begin(), temps.end()) -
                  *std::min_element(temps.begin(), temps.end()),
              2);
    for (double v : values(*core, ".Pumpe"))
        ASSERT_TRUE(v == -4 || v == -3);
    EXPECT_EQ(line(*core, ".Pumpe").level, -4);
    // The request goes out 100 ms earlier than the rate says; the pass is short.
    const auto& base = core->recording().timeBase()->points;
    for (std::size_t i = 1; i < base.size(); ++i)
        ASSERT_NEAR(base[i].time - base[i - 1].time, 900 + 25, 15);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

TEST_F(VozuZorSampling, AutoAsksAgainAtOnceInsteadOfWaitingAWrappedDelay) {
    writeIni(BoilerSignals);
    auto core = makeCore();
    core->setSampleRate(AutoSampleRate);
    ASSERT_TRUE(core->Start());
    ASSERT_TRUE(runPasses(*core, 20, 2000));
}

TEST_F(VozuZorSampling, PositionsPastTheLastValueGetNoPointAndTheCheckByteIsNoValue) {
    // The answer holds 8 values; position 9 is its check byte, 10 lies beyond it.
    writeIni("[RGT 700]\r\nDatenAuswahlCount=-1\r\nDatenK1=3\r\n"
             "Legend0=Letzter+\r\nTelAdr0=8\r\nDataTyp0=UChar\r\n"
             "Legend1=Pruefbyte+\r\nTelAdr1=9\r\nDataTyp1=UChar\r\nMax1=255\r\n"
             "Legend2=Dahinter+\r\nTelAdr2=10\r\nDataTyp2=UChar\r\n");
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    ASSERT_TRUE(runPasses(*core, 3));
    EXPECT_EQ(values(*core, "Letzter"), (std::vector<double>{1, 1, 1}));
    EXPECT_TRUE(line(*core, "Pruefbyte").points.empty());
    EXPECT_TRUE(line(*core, "Dahinter").points.empty());
}

TEST_F(VozuZorSampling, RefusedAndEmptyAnswersGiveNoPointsAndAreAskedAgain) {
    writeIni(BoilerSignals);
    const auto blocks = rig->memory().logger;
    rig->memory().logger.clear(); // the firmware does not know the request: 0x82
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    rt.runFor(2500);
    EXPECT_EQ(passes(*core), 0u);
    EXPECT_TRUE(line(*core, "Kessel-Temp.").points.empty());
    EXPECT_TRUE(view.panels[int(LoggerPanel::Rate)].contains("0x82"));
    EXPECT_EQ(core->vozuzorExchange()->State, XchgState::Queued);

    // Refusals are asked again after a second.
    rig->memory().logger = blocks;
    const Tick restored = rt.now();
    ASSERT_TRUE(runPasses(*core, 1, 2000));
    EXPECT_LE(rt.now() - restored, 1000u + 30);

    // An answer that says nothing at all is as short as one can be.
    TXChgBytes_CCom* x = core->vozuzorExchange();
    rt.runUntil([&] { return x->State == XchgState::Queued; }, 2000);
    host.CurrentProtocol()->Cancel(x);
    x->ResetState();
    x->RawAnswer.clear();
    const std::size_t before = passes(*core);
    rt.send(core.get(), exchangeMessage(MsgId::ExchangeDone, 0, x));
    EXPECT_EQ(passes(*core), before);
    EXPECT_EQ(x->State, XchgState::Queued);
    ASSERT_TRUE(runPasses(*core, before + 2));
}

TEST_F(VozuZorSampling, AFailedRequestIsAskedAgainAfterASecond) {
    writeIni(BoilerSignals);
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    ASSERT_TRUE(runPasses(*core, 2));
    // Five "not ready" answers in a row fail the exchange.
    rig->vozuzor()->setNotReadyCount(5);
    const WallMs last = core->recording().timeBase()->points.back().time;
    ASSERT_TRUE(runPasses(*core, 3, 10000));
    const WallMs gap = core->recording().timeBase()->points.back().time - last;
    EXPECT_GT(gap, 900 + 4 * 330 + 1000);
    EXPECT_LT(gap, 900 + 5 * 330 + 1000 + 200);
    ASSERT_TRUE(runPasses(*core, 5));
}

TEST_F(VozuZorSampling, DigitalSectionAsksForTheDigitalAnswer) {
    boilerOnVozuZor(QStringLiteral("RGM"));
    writeIni("[RGM]\r\nDatenAuswahlCount=-1\r\nDatenK1=3\r\n"
             "Legend0=Brenner+\r\nTelAdr0=1\r\nDataTyp0=UMask\r\nMask0=1\r\n"
             "Legend1=Pumpe+\r\nTelAdr1=1\r\nDataTyp1=UMask\r\nMask1=2\r\n"
             "Legend2=Fehler+\r\nTelAdr2=2\r\nDataTyp2=UChar\r\n");
    rig->memory().ram[*fw->address("LG_STATUS")] = sim::BoilerProgram::StatusPump;
    rig->memory().ram[*fw->address("LG_FCODE")] = 7;
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    EXPECT_EQ(core->vozuzorExchange()->RawTelegram.left(4), QByteArray("\x04\x41\x02\x01", 4));
    ASSERT_TRUE(runPasses(*core, 2));
    // In this section a mask signal is digital even without a "." legend.
    EXPECT_EQ(line(*core, "Brenner").role, LineRole::Digital);
    EXPECT_EQ(values(*core, "Brenner"), (std::vector<double>{-2, -2}));
    EXPECT_EQ(values(*core, "Pumpe"), (std::vector<double>{-3, -3}));
    EXPECT_EQ(values(*core, "Fehler"), (std::vector<double>{7, 7}));
    EXPECT_EQ(line(*core, "Fehler").role, LineRole::Analogue);
}

} // namespace
