// The selection dialog's model: the entries of the device table with their signals, the
// user's ticks, and what an accept writes into DL.INI.
#include "logger/DataSelectModel.h"
#include "DlIniFixture.h"
#include "identify/DeviceTableView.h"

using namespace ardulen;
using namespace ardulen::test;

namespace {

struct SelectFixture : ::testing::Test {
    DlIniFile file;
    DeviceTable table;
    // Views the table above, so entries set later are seen by load().
    DeviceTableRef view{table};

    void entry(int i, const char* display, const char* type, const char* catalog = "") {
        table[i].DisplayName = QString::fromUtf8(display);
        table[i].TypeName = QString::fromUtf8(type);
        table[i].CatalogName = QString::fromUtf8(catalog);
    }
    // Builds a fresh model from DL.INI and the device table for the given language.
    DataSelectModel load(const char* language = "DEU") {
        DataSelectModel m(file.path, QString::fromLatin1(language));
        m.load(view);
        return m;
    }
    // Each title with "+" appended when ticked, for compact comparison.
    static QStringList titles(const SelectDevice& d) {
        QStringList out;
        for (const SelectSignal& s : d.items)
            out << s.title + (s.selected ? "+" : "");
        return out;
    }
};

} // namespace

TEST_F(SelectFixture, EntriesAndTheirSignals) {
    file.write("[DataLogger]\nLineWidth=2\ntmpFile=0\n"
               "[KLD40]\nDatenAuswahlCount=2\nLegend0=cFlammenstrom+\nLegend1=Eigener Wert\n"
               "[RGM]\nDatenAuswahlCount=-1\nDatenK1=5\nLegend3=cStoerung+\n"
               "[VM20]\nDatenAuswahlCount=0\n");
    entry(1, "KLD 400 -Fw03", "KLD40");
    entry(2, "RGT 760 Fw 01", "RGM");
    entry(3, "VM20 -Fw01", "VM20");
    // An entry without a type is left out, so the four devices are entries 1, 2, 3 and 5.
    entry(4, "ohne Typ", "");
    entry(5, "KLD 400 -Fw03", "KLD40"); // a second device of the same name and type
    DataSelectModel m = load();
    // LineWidth=2 reads as thick lines, and tmpFile=0 as no temporary file.
    EXPECT_TRUE(m.thickLines());
    EXPECT_FALSE(m.tmpFile());
    ASSERT_EQ(m.deviceCount(), 4);
    EXPECT_EQ(m.device(0).entryIndex, 1);
    EXPECT_EQ(titles(m.device(0)), QStringList({"Flammenstrom+", "Eigener Wert"}));
    // RGM lists five items though its count is -1, matching DatenK1=5; only Legend3 has text.
    EXPECT_EQ(titles(m.device(1)), QStringList({"", "", "", ".Störung+", ""}));
    EXPECT_EQ(m.device(2).displayName, "VM20 -Fw01");
    // A count of 0 still lists the device, with no items.
    EXPECT_TRUE(m.device(2).items.empty());
    EXPECT_EQ(m.device(3).entryIndex, 5);
    EXPECT_TRUE(m.canAccept());
    // Flammenstrom is ticked in entries 1 and 5, plus Störung: 3.
    EXPECT_EQ(m.selectedCount(), 3);

    // Both entries read the same keys, so a tick shows in both.
    m.setSelected(3, 1, true);
    EXPECT_TRUE(m.device(0).items[1].selected);
    // Ticking item 1 of the fourth device ticks it in both KLD40 devices: 3 + 2 = 5.
    EXPECT_EQ(m.selectedCount(), 5);
}

TEST_F(SelectFixture, AcceptMovesThePlusAndKeepsTheStoredText) {
    file.write("; Kommentar\n[DataLogger]\nLineWidth=1\n"
               "[KLD40]\nDatenAuswahlCount=5\n"
               "Legend0=cFlammenstrom+\n"
               "Legend1=cZuendung#$x1\n"
               "Legend2=Text\nLegend2ENG=English text\n"
               "Legend3=--\n"
               "Legend4=cFlamme+\n");
    entry(1, "KLD 400 -Fw03", "KLD40");
    const Translation english("en");
    DataSelectModel m = load("ENG");
    // The ENG load shows the translated titles and Legend2's English key.
    EXPECT_EQ(titles(m.device(0)),
              QStringList({"Flame current+", ".Ignition#$x1", "English text", "--", ".Flame+"}));
    // Unticks Flammenstrom and ticks Zuendung, the English text and the "--" item.
    m.setSelected(0, 0, false);
    m.setSelected(0, 1, true);
    m.setSelected(0, 2, true);
    m.setSelected(0, 3, true);
    m.setThickLines(true);
    // Written meanwhile by a logger window: kept, since the file is read again first.
    file.write(file.bytes() + "[Neu]\nSchluessel=1\n");
    QString message;
    ASSERT_EQ(m.accept(&message), AcceptResult::Written) << message.toStdString();
    // A tick is written as a trailing "+". Legend0 loses it, Legend1 gets it after "#$x1", and
    // Legend2 gets it on its ENG key, while "--" takes none though ticked. LineWidth follows thick
    // lines, tmpFile=1 is added, and the comment line and the later [Neu] section stay.
    EXPECT_EQ(file.bytes(), "; Kommentar\n[DataLogger]\nLineWidth=2\ntmpFile=1\n"
                            "[KLD40]\nDatenAuswahlCount=5\n"
                            "Legend0=cFlammenstrom\n"
                            "Legend1=cZuendung#$x1+\n"
                            "Legend2=Text\nLegend2ENG=English text+\n"
                            "Legend3=--\n"
                            "Legend4=cFlamme+\n"
                            "[Neu]\nSchluessel=1\n");
    // Nothing changed since: nothing but the two settings is written again.
    ASSERT_EQ(m.accept(&message), AcceptResult::Written);
    // Three ticks remain: Legend1, Legend2 and Legend4.
    EXPECT_EQ(load("ENG").selectedCount(), 3);
}

TEST_F(SelectFixture, CatalogueSectionKeepsItsKeys) {
    file.write("[TRV]\nDatenAuswahlCount=2\nVarname0=Tv\n"
               "[TRVKAT]\nLegend0=cTemperatur\nLegend1=cRTH+\n");
    // The legends come from the catalogue section TRVKAT, and the ticks are written there.
    entry(1, "TRV 1", "TRV", "TRVKAT");
    const Translation english("en");
    DataSelectModel m = load("ENG");
    ASSERT_EQ(m.deviceCount(), 1);
    EXPECT_EQ(titles(m.device(0)), QStringList({"Temperature", ".Room thermostat+"}));
    m.setAll(0, true);
    ASSERT_EQ(m.accept(nullptr), AcceptResult::Written);
    m.setSelected(0, 1, false);
    ASSERT_EQ(m.accept(nullptr), AcceptResult::Written);
    // The [DataLogger] section, absent before, is appended at the end.
    EXPECT_EQ(file.bytes(), "[TRV]\nDatenAuswahlCount=2\nVarname0=Tv\n"
                            "[TRVKAT]\nLegend0=cTemperatur+\nLegend1=cRTH\n"
                            "[DataLogger]\nLineWidth=1\ntmpFile=1\n");
}

TEST_F(SelectFixture, MoreThan24TickedWritesNothing) {
    // 20 ticked in one section, 5 more in another: the limit counts them all.
    QByteArray text = "[DataLogger]\nLineWidth=1\n[A]\nDatenAuswahlCount=20\n";
    for (int n = 0; n < 20; ++n)
        text += "Legend" + QByteArray::number(n) + "=cTemperatur+\n";
    text += "[B]\nDatenAuswahlCount=5\n";
    for (int n = 0; n < 5; ++n)
        text += "Legend" + QByteArray::number(n) + "=cDruck\n";
    file.write(text);
    entry(1, "Gerät A", "A");
    entry(2, "Gerät B", "B");
    DataSelectModel m = load();
    m.setAll(1, true);
    m.setThickLines(true);
    QString message;
    // 20 + 5 = 25 ticks exceed 24, so nothing is written, not even the thick-lines change.
    EXPECT_EQ(m.accept(&message), AcceptResult::TooMany);
    EXPECT_EQ(message, "Zu viele Messgrößen ausgewählt!");
    EXPECT_EQ(file.bytes(), text);

    m.setSelected(0, 0, false);
    // One untick leaves 24, which is allowed.
    EXPECT_EQ(m.selectedCount(), 24);
    ASSERT_EQ(m.accept(&message), AcceptResult::Written);
    EXPECT_EQ(load().selectedCount(), 24);
}

TEST_F(SelectFixture, MissingFileAndFailedWrite) {
    entry(1, "KLD 400 -Fw03", "KLD40");
    DataSelectModel m = load();
    EXPECT_EQ(m.deviceCount(), 1);
    // Without a file there is nothing to tick, so accepting is not allowed. Yet tmpFile defaults
    // to on, and accept still writes the two settings.
    EXPECT_FALSE(m.canAccept());
    EXPECT_TRUE(m.tmpFile());
    ASSERT_EQ(m.accept(nullptr), AcceptResult::Written);
    EXPECT_EQ(file.bytes(), "[DataLogger]\nLineWidth=1\ntmpFile=1\n");

    file.write("[KLD40]\nDatenAuswahlCount=1\nLegend0=cDruck\n");
    DataSelectModel kept = load();
    kept.setSelected(0, 0, true);
    // Removing the directory makes the next write fail.
    ASSERT_TRUE(file.dir.remove());
    QString message;
    EXPECT_EQ(kept.accept(&message), AcceptResult::WriteFailed);
    EXPECT_FALSE(message.isEmpty());
    // Still unsaved, so the next accept tries again.
    EXPECT_FALSE(kept.device(0).items[0].saved);
}
