/*
 * Drives a simulated VozuZor slave through the rig fixture. Each test seals request bytes with
 * telegramCheck, sends them with talk and compares the exact reply, then inspects the rig's memory
 * or counters. In every sealed telegram here the first byte equals the number of bytes before the
 * check byte: {0x04, 1, 2, 3} answers a three-byte read, for example. Replies are 0x81 for an
 * accepted write, 0x82 for a refusal, nothing for a damaged telegram and a single zero while the
 * slave is not ready.
 */
#include "RigFixture.h"
#include "sim/core/TelegramCheck.h"

using namespace ardulen;
using namespace ardulen::sim;
using namespace ardulen::sim::test;

namespace {

// Takes the bytes by value and appends the check computed over everything before it, so the
// caller's list is left as it was.
Bytes sealed(Bytes t) {
    t.push_back(telegramCheck(t));
    return t;
}

struct VozuZorSlaveTest : RigFixture {
    // make runs before every test, so each test starts from a fresh rig and fresh memory.
    void SetUp() override { make(rigOptions(WireProtocol::VozuZor, 9600, false)); }
};

TEST(TelegramCheckTest, KnownValues) {
    // Fixed results, including the one for empty input, pin the checksum so that any change to how
    // it is computed fails here.
    EXPECT_EQ(telegramCheck(Bytes{'a', 'b', 'c'}), 0xC3);
    EXPECT_EQ(telegramCheck(Bytes{0x04, 0x21, 0x80, 0x10}), 0x83);
    EXPECT_EQ(telegramCheck(Bytes{}), 0x00);
}

TEST_F(VozuZorSlaveTest, PackedReadAnswersValuesAndCheck) {
    DeviceMemory& m = rig->memory();
    // Three neighbouring EEPROM cells, so a single three-byte read from 0x0110 must return them in
    // address order.
    m.eeprom[0x110] = 1, m.eeprom[0x111] = 2, m.eeprom[0x112] = 3;
    const Bytes answer = talk(sealed({0x04, 0x23, 0x81, 0x10}));
    EXPECT_EQ(answer, sealed({0x04, 1, 2, 3}));
    m.xram[0x0234] = 0x99;
    EXPECT_EQ(talk(sealed({0x04, 0x21, 0x92, 0x34})), sealed({0x02, 0x99}));
    EXPECT_EQ(talk(sealed({0x04, 0x21, 0xA0, 239})), sealed({0x02, '0'}));
}

TEST_F(VozuZorSlaveTest, WritesAreAcknowledgedAndStored) {
    EXPECT_EQ(talk(sealed({0x09, 0x35, 0x80, 0x20, 10, 11, 12, 13, 14})), Bytes{0x81});
    EXPECT_EQ(talk(sealed({0x06, 0x32, 0x80, 0x25, 15, 16})), Bytes{0x81});
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(rig->memory().eeprom[0x20 + i], 10 + i);
    EXPECT_EQ(talk(sealed({0x05, 0x31, 0xFF, 0x10, 0xAB})), Bytes{0x81});
    EXPECT_EQ(rig->memory().ram[0x10], 0xAB);
}

TEST_F(VozuZorSlaveTest, RefusesWhatItCannotDo) {
    // Snapshot of the whole EEPROM, compared at the end to show that no refused telegram wrote
    // anything.
    const Bytes before(rig->memory().eeprom.begin(), rig->memory().eeprom.end());
    const Bytes refused[] = {
        sealed({0x05, 0x31, 0xA0, 0x00, 1}),    // code is read only
        sealed({0x06, 0x32, 0x87, 0xFF, 1, 2}), // runs past the EEPROM's end
        sealed({0x04, 0x21, 0x10, 0x00}),       // no such area
        sealed({0x05, 0x32, 0x80, 0x00, 1}),    // length and command disagree
        Bytes{'R'},                             // a byte of the other protocol
    };
    for (const Bytes& t : refused)
        EXPECT_EQ(talk(t), Bytes{0x82}) << int(t[0]) << " " << int(t[1]);
    EXPECT_EQ(Bytes(rig->memory().eeprom.begin(), rig->memory().eeprom.end()), before);
}

TEST_F(VozuZorSlaveTest, DamagedTelegramIsIgnored) {
    Bytes t = sealed({0x05, 0x31, 0x80, 0x00, 0x42});
    // Flipping one bit of the check byte keeps the telegram's shape but breaks its check.
    t.back() ^= 1;
    EXPECT_EQ(talk(t), Bytes{});
    EXPECT_EQ(rig->vozuzor()->badChecks, 1);
    EXPECT_NE(rig->memory().eeprom[0], 0x42);
    // A torn telegram is dropped after the pause, and the next one is understood.
    EXPECT_EQ(talk({0x04, 0x21}, 100), Bytes{});
    // The expected reply is built from cell 0's current value, so this holds whatever that cell
    // starts with.
    EXPECT_EQ(talk(sealed({0x04, 0x21, 0x80, 0x00})), sealed({0x02, rig->memory().eeprom[0]}));
}

TEST_F(VozuZorSlaveTest, NotReadyThenNormal) {
    // The first two requests get a single zero byte and the third is served normally.
    rig->vozuzor()->setNotReadyCount(2);
    const Bytes read = sealed({0x04, 0x21, 0x80, 0x07});
    EXPECT_EQ(talk(read), Bytes{0});
    EXPECT_EQ(talk(read), Bytes{0});
    EXPECT_EQ(talk(read), sealed({0x02, rig->memory().eeprom[7]}));
}

TEST_F(VozuZorSlaveTest, IdentityWords) {
    const Bytes request =
        sealed({0x0E, 'V', 0x02, 0x19, 0x02, 0x1A, 0x02, 0x1B, 0x02, 0x1C, 0x02, 0x1D, 0x0C, 0x5F});
    const Bytes answer = talk(request, 40);
    // Six words: the five identity words and the model-code word 0x0C5F.
    ASSERT_EQ(answer.size(), 14u);
    // The 14 bytes are the length byte 13, ten identity characters, the two bytes of the
    // model-code word and the check: 1 + 10 + 2 + 1.
    EXPECT_EQ(answer[0], 13);
    EXPECT_EQ(std::string(answer.begin() + 1, answer.begin() + 11), "0001AA240A");
    EXPECT_EQ(answer.back(), telegramCheck(std::span(answer).first(13)));
}

} // namespace
