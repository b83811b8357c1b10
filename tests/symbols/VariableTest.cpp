/*
 * Checks how TmueC_Var reads scaled values out of exchange cells, writes values back into a byte
 * buffer, and resolves its name against a device's symbol tables. The fixture owns a simulated
 * runtime, a recording user interface that collects messages, a TXChgBytes exchange list and a bus
 * device. SetUp empties all five of the device's symbol tables, so each test sees only the symbols
 * it adds. The conversion tests are table-driven, and SCOPED_TRACE names each row's data type so a
 * failing row can be found.
 */
#include "comm/XChgBytes.h"
#include "sim/runtime/SimRuntime.h"
#include "support/RecordingUserInterface.h"
#include "symbols/BusDevice.h"

#include <gtest/gtest.h>

using namespace ardulen;

namespace {

struct VariableTest : ::testing::Test {
    SimRuntime rt;
    test::RecordingUserInterface ui;
    Services services{rt, ui};
    TXChgBytes x{services, nullptr};
    // The device gets the recording interface, so messages raised while resolving against its
    // tables land in ui.messages.
    std::unique_ptr<TBusDevice> dev =
        TBusDevice::Create(QStringLiteral("t"), QString(), BusDeviceContext{&ui, {}, 0});

    void SetUp() override {
        // The tables are cleared before every test because the device may come with symbols of its
        // own, and the expected addresses depend on exactly which names exist.
        SymbolTables& t = dev->Symbols;
        for (TSymbsColl* l : {&t.Ram, &t.Bit, &t.Sfr, &t.Const, &t.Xram})
            l->Clear();
    }
    // Clears the exchange list, then appends each value as a 'D' cell at address 0, so only the
    // order and the values of the cells matter to toValue.
    void bytes(std::initializer_list<int> values) {
        x.Clear();
        for (int v : values)
            x.Add('D', 0, static_cast<std::uint8_t>(v));
    }
};

} // namespace

TEST_F(VariableTest, ToValueByType) {
    struct Row {
        DataType type;
        std::uint16_t mask;
        double gain, offset;
        std::initializer_list<int> cells;
        double expected;
    };
    // The result is raw times gain plus offset. Multi-byte types read the cells ending at the
    // given index: UInt takes the first cell as the high byte, while U2Byte and U3Byte take it as
    // the low byte. SMask 0x70 on 0x50 gives the 3-bit field 5, read signed as 5 - 8 = -3. Bit
    // with gain 5 and offset 2 gives 1*5+2 = 7 when the bit is set and 2 when it is clear. UChar
    // 11 gives 11*0.1-0.1 = 1.0.
    const Row rows[] = {
        {DataType::UChar, 0, 1, 0, {0xFE}, 254},
        {DataType::SChar, 0, 1, 0, {0xFE}, -2},
        {DataType::UInt, 0, 1, 0, {0x12, 0x34}, 0x1234},
        {DataType::U2Byte, 0, 1, 0, {0x12, 0x34}, 0x3412},
        {DataType::SInt, 0, 1, 0, {0xFF, 0xFE}, -2},
        {DataType::U3Byte, 0, 1, 0, {0x01, 0x02, 0x03}, 0x030201},
        {DataType::UMask, 0x70, 1, 0, {0x50}, 5},
        {DataType::SMask, 0x70, 1, 0, {0x50}, -3},
        {DataType::SMask, 0x70, 1, 0, {0x30}, 3},
        {DataType::Bit, 0x08, 1, 0, {0x08}, 1},
        {DataType::Bit, 0x08, 1, 0, {0xF7}, 0},
        {DataType::Bit, 0x08, 5, 2, {0x08}, 7},
        {DataType::Bit, 0x08, 5, 2, {0x00}, 2},
        {DataType::UChar, 0, 0.1, -0.1, {11}, 1.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(dataTypeName(r.type).toStdString());
        TmueC_Var v(QStringLiteral("v"), r.type, r.gain, r.offset);
        v.Mask = r.mask;
        bytes(r.cells);
        // Every row passes the index of the last cell, so a multi-byte variable is read from the
        // cells before it.
        EXPECT_NEAR(v.toValue(x, x.Count() - 1), r.expected, 1e-9);
    }
    TmueC_Var v(QStringLiteral("v"), DataType::UChar);
    // An index past the end of the exchange list yields 0 instead of reading outside it.
    EXPECT_EQ(v.toValue(x, 99), 0);
}

TEST_F(VariableTest, ZeroMaskIsReported) {
    TmueC_Var u(QStringLiteral("u"), DataType::UMask, 1, 4);
    TmueC_Var s(QStringLiteral("s"), DataType::SMask, 1, 4);
    u.Ui = s.Ui = &ui;
    bytes({0xFF});
    // With a zero mask the two types differ: UMask gives 0, while SMask still returns the offset
    // 4. Each reports one message.
    EXPECT_EQ(u.toValue(x, 0), 0);
    EXPECT_EQ(s.toValue(x, 0), 4);
    EXPECT_EQ(ui.messages, (QStringList{"% toValue: DataTyp=dtUMask has DataSelMask=$0 !?",
                                        "% toValue: DataTyp=dtSMask has DataSelMask=$0 !?"}));
}

TEST_F(VariableTest, FromValueByType) {
    struct Row {
        DataType type;
        std::uint16_t mask;
        double gain, offset, value;
        std::array<std::uint8_t, 3> before, after;
    };
    // The buffer is indexed by Address minus the base, so Address 0x40 with base 0x40 writes from
    // cell 0. UMask keeps bits outside the mask: 0x8F | (5 << 4) = 0xDF. A Bit value of 1 sets the
    // bit, and 2 clears it in 0xFF, giving 0xF7. UChar stores (1.0 + 0.1) / 0.1 = 11.
    const Row rows[] = {
        {DataType::UInt, 0, 1, 0, 0x1234, {0, 0, 0}, {0x12, 0x34, 0}},
        {DataType::U2Byte, 0, 1, 0, 0x1234, {0, 0, 0}, {0x34, 0x12, 0}},
        {DataType::U3Byte, 0, 1, 0, 0x030201, {0, 0, 0}, {1, 2, 3}},
        {DataType::SChar, 0, 1, 0, -2, {0, 0, 0}, {0xFE, 0, 0}},
        {DataType::UMask, 0x70, 1, 0, 5, {0x8F, 0, 0}, {0xDF, 0, 0}},
        {DataType::Bit, 0x08, 1, 0, 1, {0, 0, 0}, {0x08, 0, 0}},
        {DataType::Bit, 0x08, 1, 0, 2, {0xFF, 0, 0}, {0xF7, 0, 0}},
        {DataType::UChar, 0, 0.1, -0.1, 1.0, {0, 0, 0}, {11, 0, 0}},
        {DataType::UChar, 0, 1, 0, 2.5, {0, 0, 0}, {2, 0, 0}}, // halves to even
        {DataType::UChar, 0, 1, 0, 3.5, {0, 0, 0}, {4, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(dataTypeName(r.type).toStdString());
        TmueC_Var v(QStringLiteral("v"), r.type, r.gain, r.offset);
        v.Mask = r.mask;
        v.Address = 0x40;
        std::array<std::uint8_t, 3> buf = r.before;
        v.fromValue(buf, 0x40, r.value);
        EXPECT_EQ(buf, r.after);
    }
}

TEST_F(VariableTest, FromValueNeverWritesOutsideTheBuffer) {
    std::array<std::uint8_t, 4> buf{};
    TmueC_Var v(QStringLiteral("v"), DataType::UInt);
    // A UInt needs cells 3 and 4, and cell 4 is outside the 4-cell buffer, so nothing is written
    // at all.
    v.Address = 3; // second cell past the end
    v.fromValue(buf, 0, 0xFFFF);
    v.Address = 0;
    v.fromValue(buf, 300, 0xFFFF); // p = -300 -> -44 after the modulo
    EXPECT_EQ(buf, (std::array<std::uint8_t, 4>{}));
    // 2049 % 256 = 1, so the word 0x0102 lands high byte first in cells 1 and 2.
    v.fromValue(buf, -2049, 0x0102); // p = 2049 -> 1
    EXPECT_EQ(buf, (std::array<std::uint8_t, 4>{0, 1, 2, 0}));
}

TEST_F(VariableTest, ResolveSpacesAndCommands) {
    SymbolTables& t = dev->Symbols;
    t.Ram.Add(QStringLiteral("S5Step"), 0x43);
    t.Bit.Add(QStringLiteral("FLAG"), 11);
    t.Bit.Add(QStringLiteral("Bit0"), 0);
    t.Sfr.Add(QStringLiteral("ACC"), 0xE0);
    t.Const.Add(QStringLiteral("EEA_N_ZUE"), 0x0105);
    t.Const.Add(QStringLiteral("rec__count"), 0x0C);
    t.Ram.Add(QStringLiteral("rec"), 0x60);
    t.ensureCC().Add(QStringLiteral("CC_ON"), 7);
    dev->EepromPage = 1;
    struct Row {
        const char* name;
        DataType type;
        bool ok;
        char read, write;
        int address, last, mask;
    };
    // Lookup ignores case, as "s5step" shows. A Bit symbol n maps to byte 32 + n/8 with mask 1 <<
    // (n%8), so FLAG 11 gives 33 and 0x08. EEA_N_ZUE 0x0105 on EEPROM page 1 gives address 5, and
    // as U3Byte its last address is 7. A "rec__count" constant supplies the mask for "rec".
    // MODULATIONSGRAD resolves to 255 with no table entry.
    const Row rows[] = {
        {"s5step", DataType::UInt, true, 'D', 'S', 0x43, 0x44, 0},
        {"FLAG", DataType::Bit, true, 'D', 'S', 33, 33, 0x08},
        {"Bit0", DataType::Bit, true, 'D', 'S', 32, 32, 0x01},
        {"ACC", DataType::UChar, true, 'G', 'P', 0xE0, 0xE0, 0},
        {"EEA_N_ZUE", DataType::U3Byte, true, 'R', 'W', 5, 7, 0},
        {"CC_ON", DataType::UChar, true, 'H', 'I', 7, 7, 0},
        {"rec__count", DataType::UMask, true, 'D', 'S', 0x60, 0x60, 0x0C},
        {"rec.none", DataType::UMask, false, 'D', 'S', 0x60, 0x60, 0},
        {"MODULATIONSGRAD", DataType::UChar, true, 'D', 'S', 255, 255, 0},
        {"EEA_MISSING", DataType::UChar, false, ' ', ' ', 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TmueC_Var v(QLatin1String(r.name), r.type);
        EXPECT_EQ(v.Resolve(dev.get(), false), r.ok);
        if (!r.ok)
            continue;
        EXPECT_EQ(v.ReadCommand, r.read);
        EXPECT_EQ(v.WriteCommand, r.write);
        EXPECT_EQ(v.Address, r.address);
        EXPECT_EQ(v.LastAddress, r.last);
        EXPECT_EQ(v.Mask, r.mask);
    }
    // Once this constant exists, a Bit symbol resolves to address n/8 = 1 instead of 33, and the
    // declared type is changed to Bit with a message.
    t.Const.Add(QStringLiteral("complete_Bit_Access_RAM"), 1);
    TmueC_Var flag(QStringLiteral("FLAG"), DataType::UChar);
    flag.Ui = &ui;
    ASSERT_TRUE(flag.Resolve(dev.get(), true));
    EXPECT_EQ(flag.Address, 1);
    EXPECT_EQ(flag.DataType, DataType::Bit);
    EXPECT_EQ(ui.messages, QStringList{"FLAGDataType0 changes to  \"dtBit\" !"});

    TmueC_Var unknown(QStringLiteral("Nothing"), DataType::UChar);
    unknown.Ui = &ui;
    // Resolving with messages enabled reports an unknown name through the interface.
    EXPECT_FALSE(unknown.Resolve(dev.get(), true));
    EXPECT_EQ(ui.messages.last(), QStringLiteral("Variable Nothing unknown"));
}

TEST_F(VariableTest, XramPageRules) {
    struct Row {
        int page;
        bool nec;
        int address;
    };
    // When XramPage equals the symbol's high byte 3, the address drops to its low byte 0x45. Any
    // other page keeps 0x0345, except page 2 with an NEC constant, which gives 0x0145. RawXram
    // always holds the unchanged symbol address.
    const Row rows[] = {{3, false, 0x45},
                        {2, true, 0x0145},
                        {2, false, 0x0345},
                        {4, true, 0x0345},
                        {255, false, 0x0345}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.page);
        dev->Symbols.Xram.Clear();
        dev->Symbols.Const.Clear();
        dev->Symbols.Xram.Add(QStringLiteral("xv"), 0x0345);
        if (r.nec)
            dev->Symbols.Const.Add(QStringLiteral("NEC"), 78);
        dev->XramPage = r.page;
        TmueC_Var v(QStringLiteral("xv"), DataType::UChar);
        ASSERT_TRUE(v.Resolve(dev.get(), false));
        EXPECT_EQ(v.ReadCommand, 'X');
        EXPECT_EQ(v.RawXram, 0x0345);
        EXPECT_EQ(v.Address, r.address);
    }
}
