/*
 * Builds devices through BusDeviceList from symbol lists written into a temporary folder, then
 * checks identity, file naming, companion files, default lists and list membership. firmware()
 * describes a small device whose constants spell its identity, and writeSycBytes turns that
 * description into the bytes Create reads. Once setProgramDir is called, the fixture's folder also
 * serves as the program folder, so plain file names resolve inside it.
 */
#include "core/AtomicWrite.h"
#include "support/RecordingUserInterface.h"
#include "symbols/BusDeviceList.h"
#include "symbols/SycFile.h"
#include "symbols/SymbolListing.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// Packs two characters high byte first, so "01" becomes 0x3031, which is how a two-character
// identity constant is stored.
std::uint16_t twoChars(const char* s) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[0]) << 8 |
                                      static_cast<unsigned char>(s[1]));
}

// A small firmware "0001AA240A" with a structure and array in RAM.
SymbolTables firmware() {
    SymbolTables t;
    t.Ram.Add(QStringLiteral("S5Step"), 0x43);
    // buf_st01 is followed by "after" at 0x53, so array expansion gives it elements at 0x50 to
    // 0x52.
    t.Ram.Add(QStringLiteral("buf_st01"), 0x50);
    t.Ram.Add(QStringLiteral("after"), 0x53);
    t.Bit.Add(QStringLiteral("SK1"), 0);
    t.Sfr.Add(QStringLiteral("ACC"), 0xE0);
    // Read in order, these five two-character constants spell the identity "0001AA240A".
    t.Const.Add(QStringLiteral("FW_1FIRMW_H"), twoChars("00"));
    t.Const.Add(QStringLiteral("FW_2FIRMW_L"), twoChars("01"));
    t.Const.Add(QStringLiteral("FW_3RELEASE"), twoChars("AA"));
    t.Const.Add(QStringLiteral("FW_4APPL_H"), twoChars("24"));
    t.Const.Add(QStringLiteral("FW_5APPL_L"), twoChars("0A"));
    t.Const.Add(QStringLiteral("EEA_PAGE_DEFAULT"), 0);
    // The device's XramPage is taken from this constant.
    t.Const.Add(QStringLiteral("XRAM_PAGE_DEFAULT"), 3);
    t.Const.Add(QStringLiteral("EEA_N_ZUE"), 92);
    t.Xram.Add(QStringLiteral("em_ee_redund"), 0x0310);
    return t;
}

struct BusDeviceTest : ::testing::Test {
    QTemporaryDir dir;
    test::RecordingUserInterface ui;
    BusDeviceList devices;

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        // The write is checked here, so a failed write fails the test at its source rather than in
        // a later load.
        EXPECT_TRUE(writeFileAtomically(path, bytes));
        return path;
    }
};

} // namespace

TEST_F(BusDeviceTest, CompiledListLoadsWhenItsNameMatchesTheFirmware) {
    const QByteArray syc = writeSycBytes(firmware());
    // The same bytes under two names: only the name that matches the firmware's identity counts as
    // loaded.
    write(QStringLiteral("0001240.syc"), syc);
    write(QStringLiteral("0009999.syc"), syc);
    write(QStringLiteral("0001240.PV"), "B=Step;V=S5Step\r\nB=gone;V=NoSuchVar\r\n");
    write(QStringLiteral("0001240.P"),
          "PARASET=Stat;EEAANF=EEA_N_ZUE\r\nV=EEA_N_ZUE;DT=U3Byte\r\n");
    write(QStringLiteral("0001240.PTX"), "PARASET=Never\r\n");
    devices.setProgramDir(dir.path());

    // Found in the program folder by its plain name.
    auto d = devices.Create(QStringLiteral("KLD"), QStringLiteral("0001240.syc"), &ui);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->Loaded);
    EXPECT_EQ(d->Identity, QStringLiteral("0001AA240A"));
    // The expected name joins the identity's first four characters with its model digits:
    // "0001AA240A" gives "0001" + "240".
    EXPECT_EQ(d->ExpectedSycName(), QStringLiteral("0001240.SYC"));
    EXPECT_EQ(d->SymbolFile, dir.filePath(QStringLiteral("0001240.syc")));
    EXPECT_EQ(d->Prefix, 1);
    EXPECT_EQ(d->Model, QStringLiteral("240"));
    EXPECT_EQ(d->XramPage, 3);
    EXPECT_EQ(d->Address.source, 3);
    EXPECT_EQ(d->Address.target, 8);
    EXPECT_EQ(d->Number, QStringLiteral("0"));
    // Arrays expanded, lists sorted by name.
    EXPECT_EQ(d->RamList().Lookup(QStringLiteral("buf_st01_2")), 0x52);
    EXPECT_EQ(d->RamList().at(0).Name, QStringLiteral("S5Step"));
    // Companions: unresolvable process variables dropped; ".PTX" unused when ".P" has sets.
    ASSERT_EQ(d->ProcessVars.Count(), 1);
    EXPECT_EQ(d->ProcessVars.at(0)->Address, 0x43);
    ASSERT_EQ(d->ParamSets.size(), 1u);
    EXPECT_EQ(d->ParamSets[0]->StartSymbol, QStringLiteral("EEA_N_ZUE"));

    // A full path works as well as a plain name. The mismatched list still supplies its symbols
    // and raises no message.
    auto other = devices.Create(QStringLiteral("KLD"), dir.filePath("0009999.syc"), &ui);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->Loaded);
    EXPECT_EQ(other->RamList().Lookup(QStringLiteral("S5Step")), 0x43);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(BusDeviceTest, MissingFileDefaultsAndIdentityFallbacks) {
    // With no file, Create still returns a device with built-in lists, the fallback identity
    // 0001AA521A and the matching symbol file name.
    auto d = devices.Create(QStringLiteral("x"), QStringLiteral("none.syc"), &ui);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->Loaded);
    EXPECT_EQ(d->RamList().Lookup(QStringLiteral("tvist")), 104);
    EXPECT_EQ(d->ConstList().Lookup(QStringLiteral("EEA_FC_01")), 125);
    EXPECT_EQ(d->Identity, QStringLiteral("0001AA521A"));
    EXPECT_EQ(d->SymbolFile, QStringLiteral("0001521.SYC"));
    EXPECT_EQ(d->XramPage, 255);

    // A missing file whose name looks like a symbol list gives empty lists and uses the file name
    // itself as the identity.
    auto named = devices.Create(QStringLiteral("x"), QStringLiteral("0002460.syc"), &ui);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->RamList().Count(), 0);
    EXPECT_EQ(named->Identity, QStringLiteral("0002460.syc"));
}

TEST_F(BusDeviceTest, IniListIdentityAndConversionError) {
    // An INI-style list takes its identity from the file name.
    const QString sym = write(QStringLiteral("QS01AA700A.sym"), "[RAMLIST]\nTVIST=5\n");
    auto d = devices.Create(QStringLiteral("x"), sym, &ui);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->Loaded);
    EXPECT_EQ(d->Identity, QStringLiteral("QS01AA700A"));
    EXPECT_EQ(d->Prefix, 1);

    const QString bad = write(QStringLiteral("bad.slw"), "[RAMLIST]\nTVIST=five\n");
    QString error;
    // A value that is not a decimal integer makes Create return nothing and fill in the error
    // text.
    EXPECT_FALSE(devices.Create(QStringLiteral("x"), bad, &ui, &error));
    EXPECT_EQ(error, QStringLiteral("'five' ist kein gültiger Integerwert"));
}

TEST_F(BusDeviceTest, FreedDeviceLeavesTheListAndStopsBeingCurrent) {
    auto a = devices.Create(QStringLiteral("a"), QString(), &ui);
    auto b = devices.Create(QStringLiteral("b"), QString(), &ui);
    devices.Append(a.get());
    devices.Append(b.get());
    devices.SetCurrent(a.get());
    // With two devices appended, the next one is numbered "2"; the first test's empty list gave
    // "0".
    EXPECT_EQ(devices.Create(QStringLiteral("c"), QString(), &ui)->Number, QStringLiteral("2"));
    // Destroying a listed device removes it from the list and clears Current, so no dangling
    // pointer is left behind.
    a.reset();
    EXPECT_EQ(devices.Count(), 1);
    EXPECT_EQ(devices.Current(), nullptr);
    // Adopt takes ownership and returns the raw pointer that SetCurrent accepts.
    TBusDevice* kept = devices.Adopt(std::move(b));
    devices.SetCurrent(kept);
    EXPECT_EQ(devices.Current(), kept);
}

TEST_F(BusDeviceTest, ListingInListOrder) {
    write(QStringLiteral("0001240.syc"), writeSycBytes(firmware()));
    auto d = devices.Create(QStringLiteral("x"), dir.filePath("0001240.syc"), &ui);
    ASSERT_TRUE(d);
    const QStringList lines = listSymbols(*d);
    ASSERT_FALSE(lines.isEmpty());
    // Each line holds the list letter, the name and the value in decimal: S5Step at 0x43 prints
    // 67, and em_ee_redund at 0x310 prints 784.
    EXPECT_EQ(lines.first(), QStringLiteral("I S5Step 67"));
    EXPECT_TRUE(lines.contains(QStringLiteral("B SK1 0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("X em_ee_redund 784")));
    // Lists follow each other as I B D C X.
    QString order;
    // A letter is appended only when it differs from the last one appended, so a list split into
    // two runs would show its letter twice.
    for (const QString& l : lines)
        if (!order.endsWith(l[0]))
            order += l[0];
    EXPECT_EQ(order, QStringLiteral("IBDCX"));
}
