// The EEPROM-layout firmware and its variants, the firmware's redundancy requests over the
// simulated VIra2 slave, and stuck EEPROM cells.
#include "RigFixture.h"

#include "core/AtomicWrite.h"
#include "core/Crc8.h"
#include "sim/devsim/DeviceImage.h"
#include "sim/firmware/FirmwareFiles.h"
#include "symbols/BusDevice.h"

#include <QTemporaryDir>

using namespace ardulen;
using namespace ardulen::sim;
using namespace ardulen::sim::test;

namespace {

// ASCII ACK, which closes each VIra2 write in EepromRig::write.
constexpr std::uint8_t Ack = 6;

// Looks up a built-in firmware; an unknown name records a failure and gives an empty Firmware.
Firmware builtin(const char* name) {
    QString error;
    auto fw = builtinFirmware(QLatin1String(name), &error);
    EXPECT_TRUE(fw) << name << ": " << error.toStdString();
    return fw ? *fw : Firmware{};
}

DeviceMemory memoryOf(const Firmware& fw) {
    DeviceMemory mem;
    loadIntoMemory(fw, mem);
    return mem;
}

// Address of a firmware symbol, or 0 with a recorded failure if it has none.
int at(const Firmware& fw, const char* name) {
    const auto a = fw.address(QLatin1String(name));
    EXPECT_TRUE(a) << name;
    return a ? *a : 0;
}

// CRC-8 over the EEPROM bytes from first up to but not including crc: with first 100 and crc 110,
// the ten bytes 100 to 109.
std::uint8_t crcOf(const DeviceMemory& mem, int first, int crc) {
    return Crc8Of(std::span<const std::uint8_t>(mem.eeprom.data() + first, crc - first));
}

// Non-zero when any of the device's lists knows the name, as the windows test for a symbol.
int lookup(TBusDevice& dev, const char* name) {
    const QString n = QLatin1String(name);
    return dev.ConstList().Lookup(n) | dev.RamList().Lookup(n) | dev.XramList().Lookup(n);
}

TEST(EepromFirmware, VariantsDropSymbolsFromTheFileButKeepTheFirmwareMemory) {
    // A built-in firmware name, the Identity its device must report, and the symbols its generated
    // files must and must not contain.
    struct Variant {
        const char* name;
        const char* identity;
        std::vector<const char*> present, absent;
    };
    const Variant variants[] = {
        {"eeprom",
         "0004AA240A",
         {"EEAEPDEFANF", "iraEpkDefEEAnf", "EEAEPHW_ANF", "EEA_ANAPAR", "EEAEPKCRC"},
         {}},
        {"eeprom_hw",
         "0005AA240A",
         {"EEAEPHW_ANF", "EEAEPHW_CRC2", "iraEpHWAnf", "EEA_ANAPAR", "EEAEPKCRC"},
         {"EEAEPDEFANF", "EEAEPDEFCRC", "EEAEPDEFANF2", "EEAEPDEFCRC2", "iraEpkDefEEAnf",
          "epdTVMax", "EEA_DEF_TVMAX"}},
        {"eeprom_analog",
         "0006AA240A",
         {"EEA_ANAPAR", "EEA_ANACRC2", "ANAPAR_Anf", "em_ee_redund"},
         {"EEAEPDEFANF", "iraEpkDefEEAnf", "EEAEPHW_ANF", "EEAEPHW_ANF2", "iraEpHWAnf", "ephwTyp"}},
        {"eeprom_nokcrc",
         "0007AA240A",
         {"EEAEPKANF", "EEAEPKCRC2", "Kes_Dat_Crc", "iraEpkAnf", "EEAEPDEFANF"},
         {"EEAEPKCRC"}},
    };
    // The plain variant's EEPROM, which every variant must reproduce byte for byte.
    const DeviceMemory base = memoryOf(builtin("eeprom"));
    // All variants side by side in one working directory.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Files of every variant share one directory, so each device is found through its own .syc
    // name.
    for (const Variant& v : variants)
        for (const GeneratedFile& f : generateFiles(builtin(v.name)))
            ASSERT_TRUE(writeFileAtomically(dir.filePath(f.name), f.bytes));
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        const Firmware fw = builtin(v.name);
        auto dev = TBusDevice::Create(QStringLiteral("dev"), dir.filePath(fw.base + ".syc"),
                                      BusDeviceContext{nullptr, dir.path(), 0});
        ASSERT_TRUE(dev);
        EXPECT_TRUE(dev->Loaded);
        EXPECT_EQ(dev->Identity, QLatin1String(v.identity));
        for (const char* n : v.present)
            EXPECT_NE(lookup(*dev, n), 0) << n;
        for (const char* n : v.absent) {
            EXPECT_EQ(lookup(*dev, n), 0) << n;
            // A symbol left out of the files still has an address in the firmware, and the EEPROM
            // image stays the same.
            EXPECT_TRUE(fw.address(QLatin1String(n))) << n << " is still the firmware's";
        }
        EXPECT_EQ(memoryOf(fw).eeprom, base.eeprom);
    }
    // Without EEAEPKCRC the boiler checksum is found through its RAM mirror.
    auto nokcrc = TBusDevice::Create(QStringLiteral("dev"), dir.filePath("0007240.syc"),
                                     BusDeviceContext{nullptr, dir.path(), 0});
    ASSERT_TRUE(nokcrc);
    const int first = nokcrc->ConstList().Lookup(QStringLiteral("EEAEPKANF"));
    // The EEPROM address is the area start plus the checksum's offset inside the RAM mirror: with
    // the mirror at 0x40, Kes_Dat_Crc at 0x4A and EEAEPKANF at 200, crc is 210.
    const int crc = nokcrc->RamList().Lookup(QStringLiteral("Kes_Dat_Crc")) + first -
                    nokcrc->RamList().Lookup(QStringLiteral("iraEpkAnf"));
    EXPECT_EQ(crc, at(builtin("eeprom"), "EEAEPKCRC"));
    // That address must hold the right checksum of the area in the plain variant.
    EXPECT_EQ(base.eeprom[crc], crcOf(base, first, crc));
}

TEST(EepromFirmware, DescriptionErrorsNameTheLine) {
    // Each description has one error; the message must give its line and the word at fault.
    const std::pair<const char*, const char*> cases[] = {
        {"ram A 1\ndrop A B\n", "line 2: no symbol to drop: B"},
        {"eeprom A 1\neeprom B 2\ncopy A A B 256\n", "line 3: bad request 256"},
    };
    for (const auto& [text, message] : cases) {
        QString error;
        EXPECT_FALSE(parseFirmware(text, {}, &error)) << text;
        EXPECT_EQ(error, QLatin1String(message));
    }
}

TEST(EepromFirmware, OnlyTheBadcrcBlockHoldsAWrongChecksum) {
    const Firmware fw = builtin("eeprom");
    DeviceMemory mem = memoryOf(fw);
    int spoiled = 0;
    // Each block's stored checksum equals its CRC, except a spoiled block, which holds the bitwise
    // complement.
    for (const Firmware::Block& b : fw.crcBlocks) {
        SCOPED_TRACE(b.crc.toStdString());
        const int first = *fw.address(b.first);
        const int crc = *fw.address(b.crc);
        const std::uint8_t right = crcOf(mem, first, crc);
        EXPECT_EQ(mem.eeprom[crc], b.spoiled ? std::uint8_t(~right) : right);
        spoiled += b.spoiled;
    }
    // Exactly one block is spoiled, and the EEAEPIF area holds a wrong checksum.
    EXPECT_EQ(spoiled, 1);
    EXPECT_NE(mem.eeprom[at(fw, "EEAEPIFCRC")],
              crcOf(mem, at(fw, "EEAEPIFANF"), at(fw, "EEAEPIFCRC")));
    // Second copies start equal to their primary, checksum included; mirrors reach XRAM too.
    for (const Firmware::Copy& c : fw.copies) {
        // copyRange gives the start, size and target of a copy, which must already mirror its
        // primary.
        const auto r = copyRange(fw, c);
        ASSERT_TRUE(r) << c.first.toStdString();
        EXPECT_TRUE(std::equal(mem.eeprom.begin() + r->first,
                               mem.eeprom.begin() + r->first + r->size,
                               mem.eeprom.begin() + r->target))
            << c.first.toStdString();
    }
    EXPECT_EQ(fw.copies.size(), 6u);
    // The high byte of 1024, which is 4, lands in XRAM, and the low byte of 300, which is 44, in
    // RAM.
    EXPECT_EQ(mem.xram[at(fw, "ANAPAR_Anf") + 2], 1024 >> 8);
    EXPECT_EQ(mem.ram[at(fw, "epFsVorspuel")], 300 & 0xFF);
}

TEST(EepromFirmware, WorkbenchKeepsItsSixteenBitValuesLowByteFirst) {
    const Firmware fw = builtin("workbench");
    const DeviceMemory mem = memoryOf(fw);
    const int volt = at(fw, "EEA_HW_SPANNUNG_UI");
    const int temp = at(fw, "EEA_FS2A_TEMP_SI");
    // Sixteen-bit values are stored low byte first: 230 as 0xE6, 0x00, and 0xFFF6, which is -10 in
    // 16-bit two's complement, as 0xF6, 0xFF.
    EXPECT_EQ(mem.eeprom[volt] | mem.eeprom[volt + 1] << 8, 230);
    EXPECT_EQ(mem.eeprom[temp] | mem.eeprom[temp + 1] << 8, 0xFFF6);
}

// The PC's side of VIra2 writes on a rig holding the eeprom firmware, with the firmware's
// reaction wired as ardulen-devsim wires it.
struct EepromRig : RigFixture {
    // Loaded into the rig's memory by start.
    Firmware fw = builtin("eeprom");
    // Created by start on the rig's memory; it receives writes through the after-write hook.
    std::unique_ptr<Plant> plant;

    // Loads the firmware image into a new rig, starts the plant on that memory and then hooks it
    // to writes, so each later write reaches the plant.
    void start(RigOptions o = rigOptions(WireProtocol::Vira2, 9600, false)) {
        make(std::move(o), memoryOf(fw));
        plant = startPlant("eeprom", rig->memory(), rt);
        ASSERT_TRUE(plant);
        rig->setAfterWrite([this](const MemoryWrite& w) { plant->afterWrite(w); });
    }
    // One acknowledged write: letter, address, value, ACK.
    bool write(char letter, std::uint8_t addr, std::uint8_t value) {
        // Each byte is sent alone and must come back as its echo; the write counts only if all
        // four do.
        const auto l = static_cast<std::uint8_t>(letter);
        return talk({l}) == Bytes{l} && talk({addr}) == Bytes{addr} &&
               talk({value}) == Bytes{value} && talk({Ack}) == Bytes{Ack};
    }
    bool writeEeprom(int addr, std::uint8_t value) {
        // The letter picks the 256-byte page and the byte the address in it: 1000 is page 3,
        // letter 'F', address 232; eight letters cover 2048 bytes.
        return write("WZNFLJVB"[addr / 256], static_cast<std::uint8_t>(addr & 0xFF), value);
    }
    std::vector<std::uint8_t> bytes(int first, int count) const {
        const auto& e = rig->memory().eeprom;
        // A copy of the EEPROM bytes from first to first + count - 1.
        return {e.begin() + first, e.begin() + first + count};
    }
};

TEST_F(EepromRig, RedundancyRequestCopiesThePrimaryAreaAndClearsTheRequest) {
    start();
    struct Case {
        std::uint8_t request;
        const char *first, *crc, *copy;
    };
    const Case cases[] = {
        {16, "EEAEPDEFANF", "EEAEPDEFCRC", "EEAEPDEFANF2"},
        {64, "EEAEPHW_ANF", "EEAEPHW_CRC", "EEAEPHW_ANF2"},
        {32, "INT_EEA_ID_NR_BCC", "INT_EEA_ID_CRC_BCC", "INT_EEA_ID_NR_BCC_2"},
    };
    const int redund = at(fw, "em_ee_redund");
    const DeviceMemory& mem = rig->memory();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.request));
        const int first = at(fw, c.first), crc = at(fw, c.crc), copy = at(fw, c.copy);
        // The area includes its checksum byte.
        const int size = crc - first + 1;
        // Changing the primary and then restoring its checksum makes it differ from its copy, so
        // the request has something to do.
        ASSERT_TRUE(writeEeprom(first + 1, 0x77));
        ASSERT_TRUE(writeEeprom(crc, crcOf(mem, first, crc)));
        EXPECT_NE(bytes(copy, size), bytes(first, size)) << "copied before the request";
        const auto analogCopy = bytes(at(fw, "EEA_ANAPAR2"), 9);

        // 'Y' writes the request value into XRAM at em_ee_redund.
        ASSERT_TRUE(write('Y', static_cast<std::uint8_t>(redund), c.request));
        EXPECT_EQ(bytes(copy, size), bytes(first, size));
        EXPECT_EQ(mem.xram[redund], 0);
        // The analog area's copy must stay as it was, so a request copies only its own area.
        EXPECT_EQ(bytes(at(fw, "EEA_ANAPAR2"), 9), analogCopy);
    }
    // A value the firmware does not know is left alone.
    const auto before = mem.eeprom;
    // An unknown request value stays in XRAM and no EEPROM byte changes.
    ASSERT_TRUE(write('Y', static_cast<std::uint8_t>(redund), 99));
    EXPECT_EQ(mem.xram[redund], 99);
    EXPECT_EQ(mem.eeprom, before);
}

TEST_F(EepromRig, StuckCellKeepsItsValueWhileTheWriteIsAcknowledged) {
    RigOptions o = rigOptions(WireProtocol::Vira2, 9600, false);
    o.faults.stuckEeprom = {81, 1000};
    start(o);
    const DeviceMemory& mem = rig->memory();
    const std::uint8_t old81 = mem.eeprom[81], old1000 = mem.eeprom[1000];
    // XOR with 0xFF always gives a different byte, so an unchanged cell shows it is stuck.
    EXPECT_TRUE(writeEeprom(81, old81 ^ 0xFF));
    EXPECT_TRUE(writeEeprom(1000, old1000 ^ 0xFF));
    EXPECT_TRUE(writeEeprom(82, 0x5A));
    EXPECT_EQ(mem.eeprom[81], old81);
    EXPECT_EQ(mem.eeprom[1000], old1000);
    EXPECT_EQ(mem.eeprom[82], 0x5A);
    // All three writes are acknowledged and recorded, the stuck cells included.
    ASSERT_EQ(rig->vira2()->writes.size(), 3u);
}

} // namespace
