/*
 * Turns built-in firmware descriptions into files, memory images and a running burner program, and
 * checks each result against its description. GeneratedFirmware writes every generated file into a
 * temporary folder and loads the symbol list through TBusDevice::Create, so listings, symbol
 * resolution and companion files are tested the way a device sees them. Burner loads a firmware
 * into DeviceMemory and drives BurnerProgram through inputs and time steps. It reads results back
 * from EEPROM cells and RAM bits by symbol name.
 */
#include "core/AtomicWrite.h"
#include "core/Crc8.h"
#include "sim/firmware/BurnerProgram.h"
#include "sim/firmware/FirmwareFiles.h"
#include "support/RecordingUserInterface.h"
#include "symbols/BusDevice.h"
#include "symbols/SymbolListing.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;
using namespace ardulen::sim;

namespace {

struct GeneratedFirmware : ::testing::Test {
    QTemporaryDir dir;
    test::RecordingUserInterface ui;

    Firmware builtin(const char* name) {
        QString error;
        auto fw = builtinFirmware(QLatin1String(name), &error);
        EXPECT_TRUE(fw) << error.toStdString();
        // A failed lookup is reported here and yields an empty Firmware, so the caller's own
        // checks fail instead of crashing.
        return fw ? *fw : Firmware{};
    }
    std::unique_ptr<TBusDevice> load(const Firmware& fw, const QString& rename = QString()) {
        QString symbolFile;
        for (const GeneratedFile& f : generateFiles(fw)) {
            // Anything that is not a parameter, process-variable or image file counts as the
            // symbol list. Only that file can be renamed, and if several files qualify, the last
            // one written is the one loaded.
            const bool isSymbols = !f.name.endsWith(QLatin1String(".P")) &&
                                   !f.name.endsWith(QLatin1String(".PV")) &&
                                   !f.name.endsWith(QLatin1String(".img"));
            const QString name = isSymbols && !rename.isEmpty() ? rename : f.name;
            EXPECT_TRUE(writeFileAtomically(dir.filePath(name), f.bytes));
            if (isSymbols)
                symbolFile = dir.filePath(name);
        }
        return TBusDevice::Create(QStringLiteral("dev"), symbolFile,
                                  BusDeviceContext{&ui, dir.path(), 0});
    }
};

QStringList sortedLines(QStringList l) {
    l.sort();
    return l;
}

} // namespace

QStringList linesOf(const SymbolTables& t) {
    QStringList out;
    // Produces the same "letter name value" lines as listSymbols, straight from the tables; both
    // sides are sorted, so only content is compared.
    for (const TSymbsColl* l : {&t.Ram, &t.Bit, &t.Sfr, &t.Const, &t.Xram})
        for (const TSymbs& s : l->items())
            out << QString(l->Letter()) + QLatin1Char(' ') + s.Name + QLatin1Char(' ') +
                       QString::number(s.Value);
    out.sort();
    return out;
}

TEST_F(GeneratedFirmware, CompiledListRoundTripAndFirmwareCheck) {
    // Both firmwares go through the same checks, and SCOPED_TRACE names the one that failed.
    for (const char* name : {"kld400", "kld400g2"}) {
        SCOPED_TRACE(name);
        const Firmware fw = builtin(name);
        auto dev = load(fw);
        ASSERT_TRUE(dev);
        EXPECT_TRUE(dev->Loaded);
        EXPECT_EQ(dev->Identity, fw.identity);
        EXPECT_EQ(dev->SymbolFile, dir.filePath(fw.base + QStringLiteral(".syc")));
        EXPECT_EQ(sortedLines(listSymbols(*dev)), linesOf(symbolTablesOf(fw)));
        // Companion files came along and every process variable resolved.
        EXPECT_EQ(dev->ProcessVars.Count(), fw.pvLines.size());
        EXPECT_EQ(dev->ParamSets.size(), 2u);
        EXPECT_EQ(dev->FormList.size(), 4);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    }
    // The same list under another firmware's name is not this device's.
    auto wrong = load(builtin("kld400"), QStringLiteral("0002240.syc"));
    ASSERT_TRUE(wrong);
    EXPECT_FALSE(wrong->Loaded);
}

TEST_F(GeneratedFirmware, SymbolsTheWindowsUseResolve) {
    const Firmware fw = builtin("kld400");
    auto dev = load(fw);
    ASSERT_TRUE(dev);
    struct Row {
        const char* name;
        DataType type;
        char read;
        int address;
    };
    // The bit rows' addresses agree with the RAM bytes the Burner fixture reads bits from, 32 +
    // bit / 8: bits 0 to 7 give 32 and bits 16 to 23 give 34.
    const Row rows[] = {
        {"SK1", DataType::Bit, 'D', 32},
        {"eFE", DataType::Bit, 'D', 32},
        {"mS_Relais", DataType::Bit, 'D', 34},
        {"maLV", DataType::Bit, 'D', 34},
        {"optPZNR", DataType::Bit, 'D', 0x2A},
        {"Z_Ion_dmueA", DataType::UChar, 'D', 0x40},
        {"S5Step", DataType::UChar, 'D', 0x43},
        {"F_Code", DataType::UChar, 'D', 0x44},
        {"S5StepVorFC", DataType::UChar, 'D', 0x45},
        {"T_CNT_0009", DataType::UChar, 'D', 0x42},
        {"EEA_VARIANTE", DataType::UChar, 'R', 43},
        {"EEA_N_ZUE", DataType::U3Byte, 'R', 92},
        {"EEA_FC_01", DataType::U2Byte, 'R', 82},
        {"epSZA", DataType::UChar, 'D', 0x23},
        {"em_ee_redund", DataType::UChar, 'X', 0x10},
        {"ACC", DataType::UChar, 'G', 0xE0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TmueC_Var v(QLatin1String(r.name), r.type);
        ASSERT_TRUE(v.Resolve(dev.get(), false));
        EXPECT_EQ(v.ReadCommand, r.read);
        EXPECT_EQ(v.Address, r.address);
    }
    const TSymbsColl& c = dev->ConstList();
    // Parameter blocks: mirrors line up as the device window's bases expect.
    EXPECT_EQ(dev->RamList().Lookup(QStringLiteral("MB_0003")) -
                  c.Lookup(QStringLiteral("EEA_CONST_ANF")) + 2,
              dev->RamList().Lookup(QStringLiteral("epSZA")) -
                  c.Lookup(QStringLiteral("EEA_CONST_ANF")));
    // In the same way, MB_0004 lies one cell before iraEPVAnf2.
    EXPECT_EQ(dev->RamList().Lookup(QStringLiteral("iraEPVAnf2")) -
                  c.Lookup(QStringLiteral("EEAEPVANF")) - 1,
              dev->RamList().Lookup(QStringLiteral("MB_0004")) -
                  c.Lookup(QStringLiteral("EEAEPVANF")));
    // Checks the layout of the EEPROM constants: EEA_FC_01 lies more than two cells after
    // EEA_FCODE_NOT and before EEA_N_ZUE.
    EXPECT_LT(c.Lookup(QStringLiteral("EEA_FCODE_NOT")) + 2, c.Lookup(QStringLiteral("EEA_FC_01")));
    EXPECT_LT(c.Lookup(QStringLiteral("EEA_FC_01")), c.Lookup(QStringLiteral("EEA_N_ZUE")));
}

TEST_F(GeneratedFirmware, MemoryImageHoldsIdentityChecksumsAndMirrors) {
    const Firmware fw = builtin("kld400");
    DeviceMemory mem;
    loadIntoMemory(fw, mem);
    // The identity text lies in the code area, ten characters starting at 239.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(mem.code.data() + 239), 10),
              QByteArray("0001AA240A"));
    // Each pair names a checksummed EEPROM block, running from its first cell to the cell that
    // stores its CRC.
    for (const auto& [first, crc] :
         {std::pair{"EEA_CONST_ANF", "EEA_CONST_CRC"}, std::pair{"EEAEPVANF", "EEAEPVCRC"},
          std::pair{"EEA_PRUEF_LOW", "EEA_PRUEF_CRC"},
          std::pair{"EEA_CONST_ANF2", "EEA_CONST_CRC2"}}) {
        SCOPED_TRACE(first);
        ParamImage image{};
        // The CRC is computed over a copy of the EEPROM held in a ParamImage, the type CalcCrc8
        // takes.
        std::copy(mem.eeprom.begin(), mem.eeprom.end(), image.begin());
        const int s = *fw.address(QLatin1String(first));
        const int e = *fw.address(QLatin1String(crc));
        // The byte stored at the block's CRC address must equal the CRC computed from the block's
        // start up to that address.
        EXPECT_EQ(CalcCrc8(image, s, e, true, &ui), mem.eeprom[e]);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(mem.ram[0x23], 50); // epSZA copied from EEPROM
    // Another RAM cell that must mirror an EEPROM cell after loading.
    EXPECT_EQ(mem.ram[0x29], mem.eeprom[9]);

    DeviceMemory back;
    // memoryImage writes the memory out as text and loadMemoryImage reads it back; all three areas
    // must come through unchanged.
    ASSERT_TRUE(loadMemoryImage(memoryImage(mem), back));
    EXPECT_EQ(back.eeprom, mem.eeprom);
    EXPECT_EQ(back.ram, mem.ram);
    EXPECT_EQ(back.code, mem.code);
    QString error;
    // An address that cannot be read fails the load, and the error names the line.
    EXPECT_FALSE(loadMemoryImage("R zz: 00\n", back, &error));
    EXPECT_EQ(error, QStringLiteral("line 1: bad address"));
}

TEST_F(GeneratedFirmware, MapAndIniFirmwaresLoad) {
    auto map = load(builtin("workbench"));
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->Loaded);
    EXPECT_EQ(map->Identity, QStringLiteral("0003AA300A"));
    EXPECT_EQ(map->RamList().Lookup(QStringLiteral("res_cycl_cnt")), 0x20);
    EXPECT_EQ(map->SfrList().Lookup(QStringLiteral("P0")), 0x100);
    EXPECT_EQ(map->XramList().Lookup(QStringLiteral("pump_st__speed")), 0xFC42);
    EXPECT_EQ(map->XramList().Lookup(QStringLiteral("pump_st__temp_UI")), 0xFC43);
    EXPECT_EQ(map->ConstList().Lookup(QStringLiteral("EEA_FS2A_CRC")), 0x24);
    // XramPage equals the high byte shared by the XRAM addresses of the structure members above.
    EXPECT_EQ(map->XramPage, 0xFC);

    auto rgt = load(builtin("rgt760"));
    ASSERT_TRUE(rgt);
    EXPECT_TRUE(rgt->Loaded);
    EXPECT_EQ(rgt->Identity, QStringLiteral("QS01AA700A"));
    EXPECT_EQ(rgt->ConstList().Lookup(QStringLiteral("TVIST")), 0x100);
}

TEST(FirmwareDescription, ErrorsNameTheLine) {
    QString error;
    // 0x10000 does not fit in sixteen bits and is rejected; the message quotes both the line and
    // the value.
    EXPECT_FALSE(parseFirmware("name x\nram A 0x10000\n", {}, &error));
    EXPECT_EQ(error, QStringLiteral("line 2: bad address 0x10000"));
    EXPECT_FALSE(parseFirmware("ram A 1 float 2\n", {}, &error));
    EXPECT_EQ(error, QStringLiteral("line 1: unknown type float"));
    // An include that cannot be found fails the parse.
    EXPECT_FALSE(parseFirmware("include missing.fw\n", QStringLiteral("/nonexistent"), &error));
}

struct Burner : ::testing::Test {
    // fw and mem are declared before program, so both already exist when BurnerProgram is
    // constructed with them.
    Firmware fw = *builtinFirmware(QStringLiteral("kld400"));
    DeviceMemory mem;
    BurnerProgram program{mem, fw};

    // Runs before each test: loads the firmware's initial memory, then powers the program on.
    void SetUp() override {
        loadIntoMemory(fw, mem);
        program.powerOn();
    }
    // Reads the cells little-endian: the loop starts at the highest cell and shifts left, so cell
    // a ends up least significant. Cells {58, 0, 0} give 58.
    std::uint32_t eeprom(const char* name, int cells) const {
        const int a = *fw.address(QLatin1String(name));
        std::uint32_t v = 0;
        for (int k = cells - 1; k >= 0; --k)
            v = v << 8 | mem.eeprom[a + k];
        return v;
    }
    bool bit(const char* name) const {
        // Bit n lives in RAM byte 32 + n / 8 at position n & 7; for n = 10 that is bit 2 of byte
        // 33.
        const int n = *fw.address(QLatin1String(name));
        return (mem.ram[32 + n / 8] >> (n & 7)) & 1;
    }
};

TEST_F(Burner, RunsThroughItsProgramAndCounts) {
    // The starting count is remembered, so the check holds for any initial EEPROM value.
    const auto starts = eeprom("EEA_N_ZUE", 3);
    EXPECT_EQ(eeprom("EEA_N_PON", 3), 58u);
    EXPECT_EQ(program.programStep(), 0);
    program.setPreFlushInput(true);
    program.setHeatRequest(true);
    program.step(100);
    EXPECT_EQ(program.programStep(), 64);
    EXPECT_TRUE(bit("aPPA"));
    EXPECT_TRUE(bit("maLV"));
    // Time adds up across calls: after 1200 the program waits in Delay, and after 2200 it has
    // ignited and counted one more start.
    program.step(1100);
    EXPECT_EQ(program.phase(), BurnerProgram::Phase::Delay);
    program.step(1000);
    EXPECT_EQ(program.programStep(), 2);
    EXPECT_TRUE(bit("Zuend"));
    EXPECT_TRUE(bit("V1ZG"));
    EXPECT_EQ(eeprom("EEA_N_ZUE", 3), starts + 1);
    // With the flame established, the ignition output drops, and RAM cell 0x40, which the resolve
    // table names Z_Ion_dmueA, holds about 110.
    program.step(2000);
    EXPECT_EQ(program.programStep(), 4);
    EXPECT_FALSE(bit("Zuend"));
    EXPECT_TRUE(bit("Z_FL"));
    EXPECT_NEAR(mem.ram[0x40], 110, 2);
    EXPECT_GT(mem.ram[0x41], 1); // minimum burning time running
    // Dropping the heat request takes the program back to Start with V1ZG off, cell 0x40 at 0 and
    // no fault.
    program.setHeatRequest(false);
    program.step(20000);
    EXPECT_EQ(program.phase(), BurnerProgram::Phase::Start);
    EXPECT_FALSE(bit("V1ZG"));
    EXPECT_EQ(mem.ram[0x40], 0);
    EXPECT_EQ(program.faultCode(), 0);
}

TEST_F(Burner, FaultsLockOutCountAndUnlock) {
    struct Row {
        const char* what;
        std::uint8_t code;
        const char* counter;
    };
    // The rows run one after another on the same program; each row ends with an unlock, so the
    // next row starts from Start again.
    const Row rows[] = {{"no flame", BurnerProgram::FaultNoFlame, "EEA_FC_02"},
                        {"flame loss", BurnerProgram::FaultFlameLoss, "EEA_FC_04"},
                        {"chain", BurnerProgram::FaultSafetyChain, "EEA_FC_51"},
                        {"stray", BurnerProgram::FaultFlameAtOff, "EEA_FC_01"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto before = eeprom(r.counter, 2);
        program.setHeatRequest(true);
        // No flame is set up before the start, and stray flame as a flame while heat is off; flame
        // loss and the broken safety chain come only after 4000 of running.
        if (r.code == BurnerProgram::FaultNoFlame)
            program.setFlameAvailable(false);
        if (r.code == BurnerProgram::FaultFlameAtOff) {
            program.setHeatRequest(false);
            program.setStrayFlame(true);
        }
        program.step(4000);
        if (r.code == BurnerProgram::FaultFlameLoss)
            program.setFlameAvailable(false);
        if (r.code == BurnerProgram::FaultSafetyChain)
            program.setSafetyChain(false);
        program.step(10000);
        EXPECT_EQ(program.phase(), BurnerProgram::Phase::Fault);
        EXPECT_EQ(program.faultCode(), r.code);
        // Every fault sets mS_Relais, clears V1ZG, puts the program step at 128 or above and adds
        // one to its two-cell counter.
        EXPECT_TRUE(bit("mS_Relais"));
        EXPECT_FALSE(bit("V1ZG"));
        EXPECT_GE(program.programStep(), 128);
        EXPECT_EQ(eeprom(r.counter, 2), before + 1);
        // Still locked out after more time; unlocking restarts.
        program.step(5000);
        EXPECT_EQ(program.phase(), BurnerProgram::Phase::Fault);
        program.setFlameAvailable(true);
        program.setSafetyChain(true);
        program.setStrayFlame(false);
        program.setHeatRequest(false);
        program.unlock();
        program.step(200);
        EXPECT_EQ(program.phase(), BurnerProgram::Phase::Start);
        EXPECT_EQ(program.faultCode(), 0);
        EXPECT_FALSE(bit("mS_Relais"));
    }
}
