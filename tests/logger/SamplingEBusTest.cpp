// The sampling of an eBus device without symbols: one value request 0x09 0x02 per signal,
// against the simulated boiler controller on the simulated bus, in virtual time.
#include "SamplingFixture.h"

#include "comm/ebus/EBusTypes.h"
#include "sim/ebus/EBusControllers.h"

using namespace ardulen;
using namespace ardulen::test;
using sim::BoilerValues;

namespace {

struct EBusSampling : SamplingFixture {
    void SetUp() override {
        controllerOnEBus();
        ebusDevice->values[97] = 0x8000; // the device's substitute for a missing sensor
        ebusDevice->values[98] = 0xFFFF; // a signed -1
    }
};

const QByteArray ControllerSignals = "[DataLogger]\r\nAbtastrate=1\r\n"
                                     "[BRG20]\r\nDatenAuswahlCount=6\r\n"
                                     "Legend0=Vorlauf+\r\nVarname0=1\r\nGain0=0.1\r\n"
                                     "Legend1=Aussen+\r\nVarname1=3\r\nDataTyp1=SInt\r\n"
                                     "Gain1=0.1\r\nMin1=-50\r\n"
                                     "Legend2=Unbekannt+\r\nVarname2=99\r\n"
                                     "Legend3=Minus eins+\r\nVarname3=98\r\nDataTyp3=SInt\r\n"
                                     "Min3=-10\r\n"
                                     "Legend4=Ersatzwert+\r\nVarname4=97\r\nOffset4=5\r\n"
                                     "Legend5=.Brenner+\r\nVarname5=5\r\n";

TEST_F(EBusSampling, EveryValueIsAskedForInTurnAndThePassCountsOnce) {
    writeIni(ControllerSignals);
    auto core = makeCore();
    ASSERT_TRUE(core->Start()) << ui.messages.join(" | ").toStdString();
    ASSERT_EQ(core->ebusSlots().size(), 6u);
    EXPECT_EQ(core->ebusExchange()->RawSlave, 0x08);
    ASSERT_TRUE(runPasses(*core, 3));
    EXPECT_EQ(values(*core, "Vorlauf"), (std::vector<double>{45.2, 45.2, 45.2}));
    EXPECT_EQ(values(*core, "Aussen"), (std::vector<double>{-3, -3, -3}));
    // FF FF is no value, except the -1 of a signed value; 0x8000 of an unsigned one is 0.
    EXPECT_TRUE(line(*core, "Unbekannt").points.empty());
    EXPECT_EQ(values(*core, "Minus eins"), (std::vector<double>{-1, -1, -1}));
    EXPECT_EQ(values(*core, "Ersatzwert"), (std::vector<double>{5, 5, 5}));
    EXPECT_EQ(values(*core, ".Brenner"), (std::vector<double>{-1, -1, -1}));
    // One time-base point per pass, not per request; a row each.
    EXPECT_EQ(passes(*core), 3u);
    EXPECT_EQ(ebusDevice->stats().valueRequests, 18);
    core->Stop();
    EXPECT_EQ(tmpRows(), 3);
}

TEST_F(EBusSampling, WrongLengthAnswersAreFailuresAndSuccessStartsTheCountAfresh) {
    writeIni(ControllerSignals);
    ebusDevice->wrongLengthValues = 2;
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    // Two failures of the first value, each asked again a second later, then its value.
    ASSERT_TRUE(rt.runUntil([&] { return !line(*core, "Vorlauf").points.empty(); }, 5000));
    EXPECT_GE(rt.now(), 2000u);
    // Two more for the second value: had the count gone on, the third failure in a row
    // would give it up.
    ebusDevice->wrongLengthValues = 2;
    ASSERT_TRUE(runPasses(*core, 1));
    EXPECT_EQ(values(*core, "Aussen"), std::vector<double>{-3});

    // Three in a row: the value is given up for this pass, the next ones are asked.
    ASSERT_TRUE(rt.runUntil(
        [&] {
            return core->ebusExchange()->State == XchgState::Queued &&
                   core->ebusExchange()->RawTx[0] == 1;
        },
        5000));
    ebusDevice->wrongLengthValues = 3;
    ASSERT_TRUE(runPasses(*core, 2, 10000));
    EXPECT_EQ(values(*core, "Vorlauf").size(), 1u);
    EXPECT_EQ(values(*core, "Aussen").size(), 2u);
    ASSERT_TRUE(runPasses(*core, 3));
    EXPECT_EQ(values(*core, "Vorlauf").size(), 2u);
}

TEST_F(EBusSampling, SilentDeviceIsGivenUpAfterThreeFailuresWithoutAPoint) {
    writeIni("[BRG20]\r\nDatenAuswahlCount=2\r\n"
             "Legend0=Minus eins+\r\nVarname0=98\r\nDataTyp0=SInt\r\nMin0=-10\r\n"
             "Legend1=Vorlauf+\r\nVarname1=1\r\nGain1=0.1\r\n");
    ebusDevice->silentValues = true;
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    // The substitute FF FF plots nothing, not even in a signed slot.
    ASSERT_TRUE(runPasses(*core, 1, 60000));
    EXPECT_TRUE(line(*core, "Minus eins").points.empty());
    EXPECT_TRUE(line(*core, "Vorlauf").points.empty());
    EXPECT_GE(rt.now(), 2u * 2 * 1000);
    ebusDevice->silentValues = false;
    ASSERT_TRUE(runPasses(*core, 3, 60000));
    EXPECT_EQ(values(*core, "Minus eins").back(), -1);
    EXPECT_EQ(values(*core, "Vorlauf").back(), 45.2);
}

TEST_F(EBusSampling, SubDeviceValuesGoToTheirOwnAddresses) {
    table[1].TargetAddress = 28; // value 15 lives in the sub-device 83
    writeIni("[BRG20]\r\nDatenAuswahlCount=2\r\nLegend0=Raum+\r\nVarname0=15\r\n"
             "Legend1=Vorlauf+\r\nVarname1=1\r\n");
    auto core = makeCore();
    ASSERT_TRUE(core->Start());
    ASSERT_EQ(core->ebusSlots().size(), 2u);
    EXPECT_EQ(core->ebusSlots()[0].target, 83);
    EXPECT_EQ(core->ebusSlots()[0].source, 78);
    EXPECT_EQ(core->ebusSlots()[1].target, 28);
    EXPECT_EQ(core->ebusExchange()->RawSlave, 83);
}

} // namespace
