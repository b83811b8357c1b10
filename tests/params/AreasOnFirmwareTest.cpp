// The areas, rows and names of the simulated EEPROM firmware, loaded from its generated
// symbol file as the EEPROM window loads it.
#include "core/AtomicWrite.h"
#include "params/EpxAnnotation.h"
#include "params/ParamRows.h"
#include "sim/firmware/FirmwareFiles.h"
#include "support/RecordingUserInterface.h"
#include "symbols/BusDevice.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// Writes every generated file of the named built-in firmware into the directory and loads the
// device from the .syc file among them. Returns null when the firmware is unknown. If no .syc is
// generated, the path stays empty; if several are, the last one is used.
std::unique_ptr<TBusDevice> loadGenerated(const char* name, const QTemporaryDir& dir,
                                          test::RecordingUserInterface& ui) {
    QString error;
    const auto fw = sim::builtinFirmware(QLatin1String(name), &error);
    EXPECT_TRUE(fw) << error.toStdString();
    if (!fw)
        return nullptr;
    QString symbolFile;
    for (const sim::GeneratedFile& f : sim::generateFiles(*fw)) {
        // A failed write is recorded as a test failure, but loading still goes on.
        EXPECT_TRUE(writeFileAtomically(dir.filePath(f.name), f.bytes));
        if (f.name.endsWith(QLatin1String(".syc")))
            symbolFile = dir.filePath(f.name);
    }
    return TBusDevice::Create(QStringLiteral("Entwicklung"), symbolFile,
                              BusDeviceContext{&ui, dir.path(), 0});
}

// One "address type label" line per row, so layouts compare as plain strings.
QStringList rowLines(const PageRows& r) {
    QStringList out;
    for (const ParamRowSpec& row : r.rows)
        out << QStringLiteral("%1 %2 %3").arg(row.address).arg(dataTypeName(row.type), row.label);
    return out;
}

} // namespace

TEST(AreasOnFirmware, EepromLayout) {
    QTemporaryDir dir;
    test::RecordingUserInterface ui;
    const auto dev = loadGenerated("eeprom", dir, ui);
    ASSERT_TRUE(dev && dev->Loaded);
    const SymbolTables& s = dev->Symbols;

    const ParamArea fs = findArea(s, ParamPage::FS, false);
    EXPECT_EQ(fs.kind, AreaKind::Const);
    // Ranges are inclusive: the rows below end at address 26 with the CRC byte. The copy starts 16
    // bytes after the primary.
    EXPECT_EQ(fs.primary, (AreaRange{16, 26}));
    EXPECT_EQ(fs.copy, (AreaRange{32, 42}));
    EXPECT_EQ(fs.offset, 0x21 - 16);
    // Rows start at 18, two above the primary start, and two flags are expected alongside them.
    // The 2-byte rows at 20 and 22 account for the skipped addresses 21 and 23.
    const PageRows fsRows = buildRows(s, fs, false);
    EXPECT_EQ(fsRows.flags.size(), 2u);
    EXPECT_EQ(rowLines(fsRows),
              (QStringList{"18 UChar epFsZuend", "19 UChar epFsSZA", "20 U2Byte 2B epFsVorspuel",
                           "22 UInt UI epFsIonMin", "24 UChar epFsWdh", "25 UChar epFsNachsp",
                           "26 UChar EE_CONST_CRC"}));

    const ParamArea nfs = findArea(s, ParamPage::NFS, false);
    EXPECT_EQ(nfs.kind, AreaKind::K);
    EXPECT_EQ(nfs.primary, (AreaRange{48, 56}));
    EXPECT_EQ(nfs.copy, (AreaRange{64, 72}));
    // The range 48..56 holds nine bytes, and nine rows come back, one per byte.
    EXPECT_EQ(buildRows(s, nfs, false).rows.size(), 9u);

    const ParamArea mr = findArea(s, ParamPage::MR, false);
    EXPECT_EQ(mr.kind, AreaKind::MR);
    EXPECT_EQ(mr.primary, (AreaRange{80, 88}));
    EXPECT_EQ(mr.copy, (AreaRange{96, 104}));
    // MR and BCC share redundAddress 0x10 but expect different redundValue, 16 and 32.
    EXPECT_EQ(mr.redundAddress, 0x10);
    EXPECT_EQ(mr.redundValue, 16);

    const ParamArea bcc = findArea(s, ParamPage::BCC, false);
    EXPECT_EQ(bcc.kind, AreaKind::Id);
    EXPECT_EQ(bcc.primary, (AreaRange{208, 210}));
    // Unlike the other areas, the BCC copy follows its primary directly (211 after 210), and the
    // status byte at 214 follows the copy.
    EXPECT_EQ(bcc.copy, (AreaRange{211, 213}));
    EXPECT_EQ(bcc.redundAddress, 0x10);
    EXPECT_EQ(bcc.redundValue, 32);
    EXPECT_EQ(bcc.statusAddress, 214);

    // EpxAnnotator names addresses from the same symbol tables, both inside the FS rows and in the
    // BCC area.
    const EpxAnnotator names(&s);
    EXPECT_EQ(names.nameAt(18), QStringLiteral("epFsZuend"));
    EXPECT_EQ(names.nameAt(208), QStringLiteral("INT_EEA_ID_NR_BCC"));
    EXPECT_EQ(defaultRangeText(&s), QStringLiteral("0;511"));
}

TEST(AreasOnFirmware, BoilerChecksumThroughItsMirror) {
    QTemporaryDir dir;
    test::RecordingUserInterface ui;
    const auto dev = loadGenerated("eeprom_nokcrc", dir, ui);
    ASSERT_TRUE(dev && dev->Loaded);
    // This firmware lacks the EEAEPKCRC constant, yet the NFS area is still found with the same
    // kind and primary range as in the full firmware.
    EXPECT_FALSE(dev->Symbols.Const.contains(QStringLiteral("EEAEPKCRC")));
    const ParamArea nfs = findArea(dev->Symbols, ParamPage::NFS, false);
    EXPECT_EQ(nfs.kind, AreaKind::K);
    EXPECT_EQ(nfs.primary, (AreaRange{48, 56}));
}
