/*
 * Plays the PC's side of Vira2 telegrams byte by byte against the simulated slave. The device
 * echoes the letter, the address and a written value, and answers a read with its value, which the
 * PC must echo back to get an Ack. A write is committed only on Ack. Further tests cover pages,
 * resync, address commands and the slave's options.
 */
#include "RigFixture.h"

using namespace ardulen;
using namespace ardulen::sim;
using namespace ardulen::sim::test;

namespace {

// The ASCII control codes ACK and NAK.
constexpr std::uint8_t Ack = 6, Nak = 21;

struct Vira2SlaveTest : RigFixture {
    void SetUp() override { make(rigOptions(WireProtocol::Vira2, 9600, false)); }
    // The PC's side of one read, byte by byte; returns the value or -1 when the device strays.
    int read(std::uint8_t letter, std::uint8_t addr) {
        if (talk({letter}) != Bytes{letter} || talk({addr}) != Bytes{addr})
            return -1;
        // The address sent a second time draws the value instead of an echo.
        const Bytes v = talk({addr});
        if (v.size() != 1 || talk({v[0]}) != Bytes{Ack})
            return -1;
        return v[0];
    }
};

TEST_F(Vira2SlaveTest, ReadsEverySpaceAndPage) {
    DeviceMemory& m = rig->memory();
    m.eeprom[5] = 0x11;
    m.eeprom[300] = 0x22;
    m.eeprom[2047] = 0x33;
    m.ram[7] = 0x44;
    m.sfr[0x81] = 0x55;
    m.xram[0x20] = 0x66;
    struct Case {
        char letter;
        std::uint8_t addr;
        int value;
    };
    // EEPROM pages: R reads page 0, T reads page 1 (44 is 300 = 256 + 44), and A reads page 7 (255
    // is 2047 = 7 × 256 + 255).
    const Case cases[] = {
        {'R', 5, 0x11},    {'T', 44, 0x22},   {'A', 255, 0x33}, {'D', 7, 0x44},
        {'G', 0x81, 0x55}, {'X', 0x20, 0x66}, {'C', 239, '0'},  {'C', 245, '2'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read(static_cast<std::uint8_t>(c.letter), c.addr), c.value)
            << c.letter << int(c.addr);
}

TEST_F(Vira2SlaveTest, WriteIsCommittedOnlyOnAck) {
    // Page letter "B" is EEPROM page 7: 0xFF there is address 2047.
    EXPECT_EQ(talk({'B'}), Bytes{'B'});
    EXPECT_EQ(talk({0xFF}), Bytes{0xFF});
    EXPECT_EQ(talk({0x5A}), Bytes{0x5A});
    EXPECT_EQ(talk({Ack}), Bytes{Ack});
    EXPECT_EQ(rig->memory().eeprom[2047], 0x5A);

    const std::uint8_t before = rig->memory().ram[9];
    EXPECT_EQ(talk({'S'}), Bytes{'S'});
    EXPECT_EQ(talk({9}), Bytes{9});
    EXPECT_EQ(talk({0x77}), Bytes{0x77});
    // The Nak is echoed like any other byte, but RAM 9 keeps its value and the write log holds
    // only the EEPROM write.
    EXPECT_EQ(talk({Nak}), Bytes{Nak});
    EXPECT_EQ(rig->memory().ram[9], before);
    ASSERT_EQ(rig->vira2()->writes.size(), 1u);
}

TEST_F(Vira2SlaveTest, WrongValueEchoFromThePcIsNaked) {
    EXPECT_EQ(talk({'R'}), Bytes{'R'});
    EXPECT_EQ(talk({5}), Bytes{5});
    const Bytes v = talk({5});
    ASSERT_EQ(v.size(), 1u);
    // Flipping the low bit makes the PC's echo differ from the value sent, so the device refuses
    // and leaves the telegram.
    EXPECT_EQ(talk({static_cast<std::uint8_t>(v[0] ^ 1)}), Bytes{Nak});
    EXPECT_FALSE(rig->device().midTelegram());
}

TEST_F(Vira2SlaveTest, ResyncAfterAStalledTelegram) {
    EXPECT_EQ(talk({'R'}), Bytes{'R'});
    // Mid-telegram a "#" is just an address byte...
    EXPECT_EQ(talk({'#'}), Bytes{'#'});
    // ...but after a pause the device has forgotten the telegram and confirms the resync.
    rt.runFor(400);
    EXPECT_EQ(talk({'#'}), Bytes{'?'});
    EXPECT_EQ(read('R', 1), rig->memory().eeprom[1]);
}

TEST_F(Vira2SlaveTest, AddressCommandsAndRefusals) {
    // Address commands answer 255 minus the address: 254 for address 1 here, and 252 for address 3
    // in the options test.
    EXPECT_EQ(talk({0x81}), Bytes{254}); // our address is 1
    EXPECT_EQ(talk({0x82}), Bytes{});    // another device's
    EXPECT_EQ(talk({0xF0}), Bytes{});
    EXPECT_EQ(talk({253}), Bytes{});
    EXPECT_EQ(talk({'U'}), Bytes{0xF0}); // no such command
    EXPECT_EQ(talk({0x04}), Bytes{});    // a telegram's length byte is ignored
}

TEST(Vira2SlaveOptions, SubstituteEchoForReadsOnlyAndOwnAddress) {
    SimRuntime rt;
    Options o = rigOptions(WireProtocol::Vira2, 9600, false);
    o.vira2.substituteEcho = true;
    o.vira2.address = 3;
    SimRig rig(rt, o);
    Bytes rx;
    rig.setPcReceive([&](std::uint8_t b) { rx.push_back(b); });
    const std::uint8_t v = rig.memory().eeprom[2];
    for (std::uint8_t b : Bytes{'R', 2, 2, v, 'W', 2, 9, Ack, 0x81, 0x83}) {
        rig.pcWrite(Bytes{b});
        rt.runFor(10);
    }
    // The read's letter comes back as 'w' while the write's W is echoed unchanged; 0x81 now
    // addresses another device and draws nothing, and 0x83 gets 255 - 3.
    EXPECT_EQ(rx, (Bytes{'w', 2, v, Ack, 'W', 2, 9, Ack, 252}));
}

} // namespace
