// The simulated devices' answers to the data logger's requests: the telegram device's logger
// blocks from its firmware description, the boiler regulation behind them, and the eBus value
// request 0x09 0x02 with its faults.
#include "RigFixture.h"
#include "comm/ProtocolHost.h"
#include "comm/ebus/EBusProtocol.h"
#include "sim/core/TelegramCheck.h"
#include "sim/devsim/DevsimOptions.h"
#include "sim/ebus/EBusBus.h"
#include "sim/ebus/EBusControllers.h"
#include "sim/ebus/SimEBusDriver.h"
#include "sim/firmware/BoilerProgram.h"
#include "sim/firmware/Firmware.h"
#include "support/MessageRecorder.h"
#include "support/RecordingUserInterface.h"

using namespace ardulen;
using namespace ardulen::sim;
using namespace ardulen::sim::test;

namespace {

// Appends the check byte computed over the whole telegram, as both the requests and the expected
// answers carry it.
Bytes sealed(Bytes t) {
    t.push_back(telegramCheck(t));
    return t;
}

// Builds a device memory image from a parsed firmware description, so the rig and BoilerProgram
// use the cells and logger blocks that the description names.
DeviceMemory memoryOf(const Firmware& fw) {
    DeviceMemory m;
    loadIntoMemory(fw, m);
    return m;
}

// Runs a VozuZor rig without echo on the memory of the built-in rgt760 description; fw is kept so
// tests can look up symbol addresses in it.
struct LoggerAnswerTest : RigFixture {
    std::optional<Firmware> fw = builtinFirmware("rgt760");
    void SetUp() override {
        ASSERT_TRUE(fw);
        make(rigOptions(WireProtocol::VozuZor, 9600, false), memoryOf(*fw));
    }
};

TEST_F(LoggerAnswerTest, BoilerControllerAnswersBothLoggerRequestsFromItsBlocks) {
    DeviceMemory& m = rig->memory();
    // The length byte counts itself and the data but not the check: the request's 0x04 covers four
    // bytes, and the answer's 0x09 covers the length byte and eight data bytes.
    m.words[*fw->address("TVIST")] = 0x01C4; // 45.2 °C
    // Whole degrees, outside signed, modulation, status, then the word low byte first.
    EXPECT_EQ(talk(sealed({0x04, 0x40, 0x01, 0x00})),
              sealed({0x09, 45, 50, 0xFD, 48, 0, 0, 0xC4, 0x01}));
    m.ram[*fw->address("LG_STATUS")] = BoilerProgram::StatusBurner | BoilerProgram::StatusPump;
    m.ram[*fw->address("LG_FCODE")] = 7;
    // The status byte is the LG_STATUS cell as set, followed by the fault code 7 from LG_FCODE.
    EXPECT_EQ(talk(sealed({0x04, 0x41, 0x02, 0x01})), sealed({0x03, 0x03, 7}));
    EXPECT_EQ(rig->vozuzor()->loggerRequests, 2);
    // A logger request the firmware has no block for, or of the wrong length, is refused.
    EXPECT_EQ(talk(sealed({0x04, 0x40, 0x02, 0x00})), Bytes{0x82});
    // Block 40-01-00 exists, but a length byte of 5 does not fit the four-byte request, so the
    // answer is also the refusal 0x82.
    EXPECT_EQ(talk(sealed({0x05, 0x40, 0x01, 0x00, 0x00})), Bytes{0x82});
}

TEST(LoggerFirmwareTest, LoggerLinesNameTheirCellsAndBadOnesTheirLine) {
    const QByteArray base = "ram A 0x30 u8 1\n"
                            "ram W16 0x40 u16 0x1234\n"
                            "xram L16 0x100 u16le 0x5678\n"
                            "bit B 9 bit 1\n"
                            "word V 0x200 u16 0xABCD\n";
    QString error;
    // A logger line may come before the cell it names: later is declared on the last line and
    // still resolves.
    const auto fw = parseFirmware(base + "logger 40-01-00 3 A\n"
                                         "logger 40-01-00 1 W16 lo\n"
                                         "logger 40-01-00 2 L16 hi\n"
                                         "logger 40-01-00 5 V hi\n"
                                         "logger 40-01-00 6 B\n"
                                         "logger 4F-00-FF 1 later\n"
                                         "ram later 0x50 u8 9\n",
                                  QString(), &error);
    ASSERT_TRUE(fw) << error.toStdString();
    const DeviceMemory m = memoryOf(*fw);
    const DeviceMemory::LoggerBlock* b = m.loggerBlock(0x40, 0x01, 0x00);
    ASSERT_TRUE(b);
    // Six cells for the highest position 6, with position 4 left empty.
    ASSERT_EQ(b->cells.size(), 6u);
    // Position 4 has no line: the firmware sends 0 there.
    const Bytes expected{0x34, 0x56, 1, 0, 0xAB, 0x02};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(m.loggerByte(b->cells[i]), expected[i]) << "position " << i + 1;
    ASSERT_TRUE(m.loggerBlock(0x4F, 0x00, 0xFF));
    EXPECT_EQ(m.loggerByte(m.loggerBlock(0x4F, 0x00, 0xFF)->cells[0]), 9);

    const struct {
        const char* line;
        const char* error;
    } bad[] = {
        {"logger 21-01-00 1 A", "line 6: bad logger request 21-01-00"},
        {"logger 40-1-00 1 A", "line 6: bad logger request 40-1-00"},
        {"logger 40-01-00 0 A", "line 6: bad logger position 0"},
        {"logger 40-01-00 201 A", "line 6: bad logger position 201"},
        {"logger 40-01-00 1 A mid", "line 6: bad logger part mid"},
        {"logger 40-01-00 1 NOPE", "line 6: no memory cell for logger symbol NOPE"},
        {"const K 5\nlogger 40-01-00 1 K", "line 7: no memory cell for logger symbol K"},
    };
    for (const auto& c : bad) {
        QString why;
        EXPECT_FALSE(parseFirmware(base + c.line, QString(), &why)) << c.line;
        EXPECT_EQ(why.toStdString(), c.error);
    }
}

TEST(BoilerProgramTest, RegulationSwitchesTheBurnerAroundTheSetpointAndTheBytesFollow) {
    const auto fw = builtinFirmware("rgt760");
    ASSERT_TRUE(fw);
    DeviceMemory m = memoryOf(*fw);
    BoilerProgram boiler(m, *fw);
    const auto ram = [&](const char* n) { return m.ram[*fw->address(QLatin1String(n))]; };
    int switches = 0;
    bool was = boiler.burnerOn();
    int lowest = 1000, highest = 0;
    for (int s = 0; s < 1200; ++s) { // 20 minutes
        // Each step advances the regulation by 1000 ms, so 1200 steps cover the 20 minutes.
        boiler.step(1000);
        if (boiler.burnerOn() != was)
            ++switches, was = boiler.burnerOn();
        lowest = std::min(lowest, boiler.boilerTenths());
        highest = std::max(highest, boiler.boilerTenths());
        // After every step the firmware cells mirror the program: TVIST holds tenths, and
        // LG_TKESSEL holds whole degrees rounded half up, so 452 gives 45 and 455 gives 46.
        ASSERT_EQ(m.words[*fw->address("TVIST")], boiler.boilerTenths());
        ASSERT_EQ(ram("LG_TKESSEL"), (boiler.boilerTenths() + 5) / 10);
        ASSERT_EQ((ram("LG_STATUS") & BoilerProgram::StatusBurner) != 0, boiler.burnerOn());
        ASSERT_EQ(ram("LG_MODULATION"), boiler.modulation());
    }
    // Several cycles within the hysteresis band around 50.0 °C.
    EXPECT_GE(switches, 4);
    // The bounds allow 44.0 to 54.0 °C, yet the swing must reach below 45.5 and above 52.5 °C, so
    // the burner really cycles.
    EXPECT_GE(lowest, 440);
    EXPECT_LE(highest, 540);
    EXPECT_LT(lowest, 455);
    EXPECT_GT(highest, 525);
}

// The eBus controller's value request through the program's protocol on the simulated bus.
struct EBusValueTest : ::testing::Test {
    // Members are built in declaration order: services needs rt and ui, device needs bus and
    // memory, host needs services, and x needs services and window, so reordering them breaks
    // construction.
    SimRuntime rt{1000};
    ardulen::test::RecordingUserInterface ui;
    Services services{rt, ui};
    EBusBus bus{rt};
    DeviceMemory memory;
    EBusDevice device{bus, memory, 0x03};
    ProtocolHost host{services};
    ardulen::test::MessageRecorder window{&rt};
    TXChgBytes_eBus x{services, &window};

    void SetUp() override {
        bus.setSynGenerator(true, 40);
        auto p = std::make_unique<TeBusProtocol>(host, std::make_unique<SimEBusDriver>(rt, bus));
        p->Settings.StopCounter = 1;
        host.setProtocol(std::move(p));
        ASSERT_TRUE(host.CurrentProtocol()->Open());
        x.NotifyWindow = &window;
        // x sends one raw master-to-slave telegram to 0x08 with primary 0x09 and secondary 0x02;
        // ask fills its three data bytes.
        x.IsRaw = true;
        x.RawKind = TXChgBytes_eBus::MasterToSlave;
        x.RawSlave = 0x08;
        x.RawPrimary = 0x09;
        x.RawSecondary = 0x02;
        x.RawTxLen = 3;
        x.Add('R', 0);
    }
    // The protocol is removed while x and window still exist; left to the destructors, host and
    // its protocol would outlive both.
    void TearDown() override { host.setProtocol(nullptr); }
    // Asks for value `number`; the answer bytes, or none when the exchange failed.
    std::optional<Bytes> ask(std::uint16_t number) {
        // The value number goes low byte first, so 0x1234 is sent as 0x34, 0x12.
        x.RawTx[0] = static_cast<std::uint8_t>(number);
        x.RawTx[1] = static_cast<std::uint8_t>(number >> 8);
        x.RawTx[2] = 2;
        window.clear();
        EXPECT_TRUE(x.ScheduleIn(0));
        EXPECT_TRUE(host.CurrentProtocol()->Enqueue(&x));
        // Waits for either outcome message; window was cleared just before, so only this
        // exchange's messages count.
        EXPECT_TRUE(rt.runUntil(
            [&] {
                return window.count(MsgId::ExchangeDone) + window.count(MsgId::ExchangeFailed) > 0;
            },
            20000));
        if (window.count(MsgId::ExchangeDone) == 0)
            return std::nullopt;
        return Bytes(x.RawRx.begin(), x.RawRx.begin() + x.RawRxLen);
    }
};

TEST_F(EBusValueTest, ValueRequestAnswersTwoBytesLowFirstAndItsFaults) {
    playController(device, EBusController::Boiler);
    // 0x01C4 is 452 tenths, 45.2 °C; the outside value 0xFFE2 is -30 as a signed 16-bit number.
    EXPECT_EQ(ask(BoilerValues::FlowTemperature), (Bytes{0xC4, 0x01}));
    EXPECT_EQ(ask(BoilerValues::OutsideTemperature), (Bytes{0xE2, 0xFF}));
    EXPECT_EQ(ask(0x1234), (Bytes{0xFF, 0xFF})); // unknown number
    device.values[0x1234] = 0x8000;
    EXPECT_EQ(ask(0x1234), (Bytes{0x00, 0x80})); // the high byte of the number counts
    device.wrongLengthValues = 1;
    // wrongLengthValues spoils only the next answer, one byte too long; the ask after it gets two
    // bytes again.
    EXPECT_EQ(ask(BoilerValues::BurnerOn), (Bytes{0x01, 0x00, 0x00}));
    EXPECT_EQ(ask(BoilerValues::BurnerOn), (Bytes{0x01, 0x00}));
    device.silentValues = true;
    EXPECT_EQ(ask(BoilerValues::BurnerOn), std::nullopt);
    EXPECT_EQ(device.stats().valueRequests, 6);
}

TEST(EBusControllerTest, BoilerControllerHasItsOwnIdentityAndDevsimChoosesIt) {
    SimRuntime rt{0};
    EBusBus bus{rt};
    DeviceMemory memory;
    EBusDevice device{bus, memory, 0x03};
    const auto burner = device.identification;
    playController(device, EBusController::Boiler);
    // The boiler controller replaces the identification the device starts with; bytes 1 to 5 carry
    // its name.
    EXPECT_NE(device.identification, burner);
    EXPECT_EQ(std::string(device.identification.begin() + 1, device.identification.begin() + 6),
              "BRG20");
    std::string error;
    const auto o = parseDevsimOptions({"--protocol", "ebus", "--ebus-controller", "boiler"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->ebusController, EBusController::Boiler);
    // An unknown controller name fails parsing and leaves the reason in error.
    EXPECT_FALSE(parseDevsimOptions({"--ebus-controller", "toaster"}, error));
    EXPECT_EQ(error, "unknown eBus controller: toaster");
}

} // namespace
