// DL.INI as the logger reads it: the catalogue and its translation rule, the [DataLogger]
// keys, and the device sections of the three kinds of device.
#include "logger/DlIni.h"
#include "DlIniFixture.h"
#include "core/IniFile.h"
#include "logger/DataSelectModel.h"
#include "logger/LoggerCatalogue.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QSet>

using namespace ardulen;
using namespace ardulen::test;

namespace {

// Builds an in-memory IniFile straight from bytes, so most tests need no file on disk.
IniFile iniOf(const QByteArray& text) {
    IniFile ini;
    ini.setBytes(text);
    return ini;
}

// Holds one legend as stored in DL.INI and the title expected in the given language. A trailing
// '+' on stored marks the signal selected, and a shown text starting with '.' marks a digital
// signal.
struct LegendRow {
    const char* language; // "DEU" or the translation's locale
    const char* stored;
    const char* shown;
    bool selected;
};

// The rows cover legends in any case, a '#$' tail kept after the translated text, and legends
// without the leading 'c' that stay untranslated. They also cover one German text under two keys
// and an empty legend.
const LegendRow LegendRows[] = {
    {"DEU", "cFlammenstrom+", "Flammenstrom", true},
    {"en", "cFlammenstrom+", "Flame current", true},
    // Any case; the four characters from "#$" stay behind the text.
    {"DEU", "CFLAMMENstrom#$a1+", "Flammenstrom#$a1", true},
    {"en", "cflammenstrom#$a1", "Flame current#$a1", false},
    {"en", "cZuendung#$", ".Ignition#$", false},
    {"DEU", "Brennerstatus+", "Brennerstatus", true},
    {"en", "Brennerstatus", "Brennerstatus", false},
    // One German text, two keys, two translations.
    {"en", "cRTH", ".Room thermostat", false},
    {"en", "cRaumthermostat", ".Roomthermostat", false},
    {"en", "cV1", ".V1", false},
    {"fr", "cSTBTEST+", ".Test limiteur de sécurité", true},
    {"DEU", "cModulationssollwert", "Modulationssollwert", false},
    {"DEU", "", "", false},
};

} // namespace

TEST(LoggerCatalogue, LegendsInEachLanguage) {
    for (const LegendRow& row : LegendRows) {
        SCOPED_TRACE(row.stored);
        SCOPED_TRACE(row.language);
        // For DEU no translator is installed, so the German text is shown. Other rows install
        // their locale only for this iteration, and it is removed when the optional is destroyed.
        std::optional<Translation> translation;
        if (QLatin1String(row.language) != QLatin1String("DEU"))
            translation.emplace(row.language);
        const QByteArray ini = QByteArray("[S]\nDatenAuswahlCount=1\nLegend0=") + row.stored;
        // The section has no Legend0ENG key, so the title comes from the catalogue text and
        // whichever translator this row installed.
        const DeviceSignals d = readDeviceSignals(iniOf(ini), "S", {}, true, "ENG");
        ASSERT_EQ(d.records.size(), 1u);
        EXPECT_EQ(d.records[0].title, QString::fromUtf8(row.shown));
        EXPECT_EQ(d.records[0].selected, row.selected);
        EXPECT_EQ(d.records[0].digital, row.shown[0] == '.');
        // The stored legend is the text as written without the selection '+'; for example,
        // "cFlammenstrom+" is kept as "cFlammenstrom".
        QString stored = QString::fromUtf8(row.stored);
        if (row.selected)
            stored.chop(1);
        EXPECT_EQ(d.records[0].legend, stored);
    }
}

TEST(LoggerCatalogue, EveryTextTranslatedInEveryLanguage) {
    // The 113 catalogue keys must stay distinct even when case is ignored, since legends match the
    // catalogue in any case.
    ASSERT_EQ(catalogue().size(), 113u);
    QSet<QString> keys;
    for (const CatalogueItem& item : catalogue())
        keys.insert(QString::fromLatin1(item.key).toLower());
    EXPECT_EQ(keys.size(), 113);
    for (const char* locale : {"en", "fr", "es", "it", "cs"}) {
        SCOPED_TRACE(locale);
        const Translation t(locale);
        for (const CatalogueItem& item : catalogue()) {
            // Each entry is looked up by context, German source and key as disambiguation. This
            // lets one German text carry two keys with different translations.
            const QString text = t.translator().translate("LoggerCatalogue", item.source, item.key);
            EXPECT_FALSE(text.isEmpty()) << item.key;
            // A two-state signal stays one in every language.
            EXPECT_EQ(text.startsWith('.'), item.source[0] == '.') << item.key;
        }
        for (const char* source : {DataSelectPcNode, DataSelectTooMany})
            EXPECT_FALSE(t.translator().translate("TfrmDataSelect", source).isEmpty()) << source;
    }
    // dataSelectText goes through the installed translators, so the English text only appears
    // while en is installed.
    const Translation en("en");
    EXPECT_EQ(dataSelectText(DataSelectTooMany), "Too many values selected!");
}

TEST(LoggerCatalogue, EntryNamesAndLanguageCodes) {
    QStringList irregular;
    for (const CatalogueItem& item : catalogue())
        if (catalogueEntryName(item) != "strc" + QString::fromLatin1(item.key).mid(1))
            irregular << catalogueEntryName(item);
    EXPECT_EQ(irregular, QStringList({"strcABgastemp", "strcModulationsSollwert", "strcSTBTest"}));

    const char* codes[] = {"ENG", "DEU", "ENG", "ENU", "FRA", "ESP", "ITA", "CSY", "ENG"};
    for (int lang = 0; lang <= 8; ++lang)
        EXPECT_EQ(loggerLanguageCode(lang), codes[lang]) << lang;
    // The reverse lookup ignores case, so "csy" gives 7. A language name that is not a code gives
    // no value.
    EXPECT_EQ(languageOfLoggerCode("csy"), 7);
    EXPECT_EQ(languageOfLoggerCode("Deutsch"), std::nullopt);
}

TEST(DataLoggerSettings, DefaultsRangesAndRoundTrip) {
    // An empty file yields the defaults for every [DataLogger] key.
    const DataLoggerSettings none = readDataLoggerSettings(iniOf(""));
    EXPECT_EQ(none.lineWidth, 1);
    EXPECT_TRUE(none.tmpFile);
    EXPECT_EQ(none.sampleRate, 2);
    EXPECT_EQ(none.range, 1);
    EXPECT_EQ(none.min, -24);
    EXPECT_EQ(none.max, 100);
    EXPECT_EQ(none.turboFactor, 1);

    struct Row {
        const char* text;
        int lineWidth, sampleRate, range, min, max;
    };
    // Abtastrate 11 and Bereich 7 are kept, while 12 and 8 both fall back to 0. A negative rate
    // also gives 0 and leaves Bereich at 1. LineWidth 0, Min equal to Max, and unparsable numbers
    // all revert to their defaults.
    const Row rows[] = {
        {"Abtastrate=11\nBereich=7", 1, 11, 7, -24, 100}, // "Auto" is a rate of its own
        {"Abtastrate=12\nBereich=8", 1, 0, 0, -24, 100},
        {"Abtastrate=-1\nLineWidth=2\nMin=-32\nMax=30", 2, 0, 1, -32, 30},
        {"LineWidth=0\nMin=50\nMax=50", 1, 2, 1, -24, 100},
        {"LineWidth=x\nAbtastrate=zwei", 1, 2, 1, -24, 100},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        QStringList messages;
        const auto s =
            readDataLoggerSettings(iniOf(QByteArray("[DataLogger]\n") + r.text), &messages);
        EXPECT_EQ(s.lineWidth, r.lineWidth);
        EXPECT_EQ(s.sampleRate, r.sampleRate);
        EXPECT_EQ(s.range, r.range);
        EXPECT_EQ(s.min, r.min);
        EXPECT_EQ(s.max, r.max);
        // Only the LineWidth=0 row with Min equal to Max falls back without a message; every other
        // row must report something.
        EXPECT_EQ(messages.isEmpty(), QByteArray(r.text) != "LineWidth=0\nMin=50\nMax=50");
    }

    // What the window writes at closing reads back the same, "Auto" included.
    DlIniFile file;
    // Icons=1 is written beforehand and only the closing keys are updated. The icons check at the
    // end therefore shows that untouched keys survive the update.
    file.write("[DataLogger]\nIcons=1\n");
    DataLoggerSettings closing;
    closing.sampleRate = 11;
    closing.range = 6;
    closing.lineWidth = 2;
    closing.min = -12;
    closing.max = 105;
    // The callback edits the contents through updateDlIni. Reading the file back with a fresh
    // IniFile checks what actually reached the disk.
    ASSERT_TRUE(updateDlIni(file.path, [&](IniFile& ini) { writeCloseKeys(ini, closing); }));
    IniFile back;
    ASSERT_TRUE(back.load(file.path));
    const auto s = readDataLoggerSettings(back);
    EXPECT_EQ(s.sampleRate, 11);
    EXPECT_EQ(s.range, 6);
    EXPECT_EQ(s.lineWidth, 2);
    EXPECT_EQ(s.min, -12);
    EXPECT_EQ(s.max, 105);
    EXPECT_TRUE(s.icons);
}

TEST(DeviceSection, ThreeKindsOfDevice) {
    // RGM has DatenAuswahlCount -1, so DatenK1 gives its count of 5, and record 2 has no keys at
    // all. LEER declares 0 signals, so its Legend0 is never read.
    const IniFile ini = iniOf("[RGM]\nDatenAuswahlCount=-1\nDatenK1=5\n"
                              "Legend0=cFlamme+\nTelAdr0=7\nMask0=4\nDataTyp0=umask\n"
                              "Legend4=Druck\nTelAdr4=12\n"
                              "[KLD40]\nDatenAuswahlCount=2\n"
                              "Legend0=cFlammenstrom+\nVarname0=Z_Ion\nGain0=0.1\nOffset0=-2.5\n"
                              "Min0=5\nMax0=80\nLegend1=Zustand\nVarname1=Zst\nDataTyp1=SInt\n"
                              "[LEER]\nDatenAuswahlCount=0\nLegend0=cFlamme+\n");
    // The value read with a point whatever the locale says.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStringList messages;
    // Read without symbols, this section is of the VozuZor kind. Record 4 has no DataTyp and gets
    // SChar, unlike the UInt default of the eBus kind below.
    const DeviceSignals rgm = readDeviceSignals(ini, "RGM", {}, false, "DEU", &messages);
    EXPECT_EQ(rgm.kind, SignalSource::VozuZor);
    ASSERT_EQ(rgm.records.size(), 5u);
    EXPECT_EQ(rgm.records[0].telAdr, 7);
    EXPECT_EQ(rgm.records[0].mask, 4);
    EXPECT_EQ(rgm.records[0].dataType, DataType::UMask);
    EXPECT_TRUE(rgm.records[0].digital);
    EXPECT_EQ(rgm.records[4].telAdr, 12);
    EXPECT_EQ(rgm.records[4].dataType, DataType::SChar);
    EXPECT_EQ(rgm.records[2].title, "");

    // With symbols on, Varname names a variable. Gain and Offset parse with a decimal point
    // although the German default locale is set.
    const DeviceSignals symbols = readDeviceSignals(ini, "KLD40", {}, true, "DEU", &messages);
    EXPECT_EQ(symbols.kind, SignalSource::Symbols);
    ASSERT_EQ(symbols.records.size(), 2u);
    const LoggerSignal& ion = symbols.records[0];
    EXPECT_EQ(ion.varName, "Z_Ion");
    EXPECT_DOUBLE_EQ(ion.gain, 0.1);
    EXPECT_DOUBLE_EQ(ion.offset, -2.5);
    EXPECT_EQ(ion.min, 5);
    EXPECT_EQ(ion.max, 80);
    EXPECT_EQ(ion.dataType, std::nullopt); // the variable's own type
    EXPECT_EQ(symbols.records[1].dataType, DataType::SInt);

    // The same section without symbols: value numbers, unsigned 16 bits by default.
    const DeviceSignals ebus = readDeviceSignals(ini, "KLD40", {}, false, "DEU", &messages);
    EXPECT_EQ(ebus.kind, SignalSource::EBus);
    EXPECT_EQ(ebus.records[0].dataType, DataType::UInt);
    EXPECT_EQ(ebus.records[0].valueNumber, 0);

    EXPECT_TRUE(readDeviceSignals(ini, "LEER", {}, true, "DEU", &messages).records.empty());
    // Restores the C locale so that later tests do not run under the German default.
    QLocale::setDefault(QLocale::c());
    // Symbol names are no value numbers on the eBus path.
    EXPECT_EQ(messages,
              QStringList({"DL.INI [KLD40]: Varname0=Z_Ion ist keine Zahl, gelesen als 0",
                           "DL.INI [KLD40]: Varname1=Zst ist keine Zahl, gelesen als 0"}));
}

TEST(DeviceSection, LanguageKeysAndCatalogueSection) {
    // KLD40 mixes catalogue legends with LegendNENG and LegendNDEU overrides. TRVKAT holds TRV's
    // legends when it is named as the catalogue section.
    const IniFile ini = iniOf("[KLD40]\nDatenAuswahlCount=3\n"
                              "Legend0=cFlammenstrom\nLegend0ENG=Ion current+\n"
                              "Legend1=cFlamme+\nLegend1ENG=#\n"
                              "Legend2=cZuendung\nLegend2DEU=Zündung alt\n"
                              "[TRV]\nDatenAuswahlCount=2\nLegend0=im Typabschnitt\n"
                              "Varname0=Tv\nVarname1=Tr\n"
                              "[TRVKAT]\nLegend0=cTemperatur+\nLegend1ENG=Room+\n");
    const auto english = readDeviceSignals(ini, "KLD40", {}, true, "ENG");
    ASSERT_EQ(english.records.size(), 3u);
    // Legend0ENG replaces the catalogue title, and its '+' selects the signal although Legend0 has
    // none.
    EXPECT_EQ(english.records[0].title, "Ion current");
    EXPECT_TRUE(english.records[0].selected);
    EXPECT_EQ(english.records[1].title, ".Flamme"); // "#" stands for no text of its own
    EXPECT_TRUE(english.records[1].selected);
    // For language ENG only the ENG key counts, so Legend2DEU is ignored. The catalogue's German
    // text is shown with the digital '.'.
    EXPECT_EQ(english.records[2].title, ".Zündung");

    // The section name matches in any case. Legends come from TRVKAT, while the count and the
    // Varname keys still come from TRV.
    const auto trv = readDeviceSignals(ini, "trv", "TRVKAT", true, "ENG");
    EXPECT_EQ(trv.legendSection, "TRVKAT");
    ASSERT_EQ(trv.records.size(), 2u);
    EXPECT_EQ(trv.records[0].title, "Temperatur");
    EXPECT_TRUE(trv.records[0].selected);
    EXPECT_EQ(trv.records[0].varName, "Tv"); // the other keys stay in the type's section
    EXPECT_EQ(trv.records[1].title, "Room");
    // Without a catalogue name the legends stay in the type's own section.
    EXPECT_EQ(readDeviceSignals(ini, "TRV", {}, true, "ENG").records[0].title, "im Typabschnitt");
    EXPECT_EQ(legendSectionOf("KLD40", "TRVKAT"), "KLD40");
}

TEST(DeviceSection, UnusableCountsAndValuesNameTheSection) {
    struct Row {
        const char* section;
        std::size_t signalCount;
        const char* message;
    };
    // Counts above 256 are capped at 256, and a negative DatenK1 reads no signals. A count that
    // does not parse, or that is too large, reads as 0. A bad Gain, Offset or DataTyp falls back
    // to 1, 0 or SChar and keeps the signal. Each message names the section and the key.
    const Row rows[] = {
        {"[A]\nDatenAuswahlCount=100000", 256,
         "DL.INI [A]: DatenAuswahlCount=100000 ist mehr als 256, nur 256 Messgrößen gelesen"},
        {"[A]\nDatenAuswahlCount=-1\nDatenK1=2147483647", 256,
         "DL.INI [A]: DatenK1=2147483647 ist mehr als 256, nur 256 Messgrößen gelesen"},
        {"[A]\nDatenAuswahlCount=-1\nDatenK1=-3", 0,
         "DL.INI [A]: DatenK1=-3 ist negativ, keine Messgrößen gelesen"},
        {"[A]\nDatenAuswahlCount=viele", 0,
         "DL.INI [A]: DatenAuswahlCount=viele ist keine Zahl, gelesen als 0"},
        {"[A]\nDatenAuswahlCount=99999999999", 0,
         "DL.INI [A]: DatenAuswahlCount=99999999999 ist keine Zahl, gelesen als 0"},
        {"[A]\nDatenAuswahlCount=1\nGain0=0,5", 1,
         "DL.INI [A]: Gain0=0,5 ist keine Zahl, gelesen als 1"},
        {"[A]\nDatenAuswahlCount=1\nOffset0=nan", 1,
         "DL.INI [A]: Offset0=nan ist keine Zahl, gelesen als 0"},
        {"[A]\nDatenAuswahlCount=1\nDataTyp0=Word", 1,
         "DL.INI [A]: DataTyp0=Word ist kein Datentyp, gelesen als SChar"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.section);
        QStringList messages;
        const auto d = readDeviceSignals(iniOf(r.section), "A", {}, true, "DEU", &messages);
        EXPECT_EQ(d.records.size(), r.signalCount);
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(r.message)});
    }
    // A section full of bad values lists ten and counts the rest.
    QByteArray many = "[A]\nDatenAuswahlCount=30\n";
    // Thirty bad Gain values give ten detailed messages plus one summary counting the other
    // twenty. Every signal still reads with gain 1.
    for (int n = 0; n < 30; ++n)
        many += "Gain" + QByteArray::number(n) + "=x\n";
    QStringList messages;
    const auto d = readDeviceSignals(iniOf(many), "A", {}, true, "DEU", &messages);
    for (const LoggerSignal& s : d.records)
        EXPECT_EQ(s.gain, 1.0);
    ASSERT_EQ(messages.size(), 11);
    EXPECT_EQ(messages.last(), "DL.INI [A]: 20 weitere Werte sind unbrauchbar");
}

TEST(DeviceSection, GarbageFileReadsWithoutHarm) {
    auto* random = QRandomGenerator::global();
    for (int round = 0; round < 50; ++round) {
        // Each round builds a random count, an invalid DatenK1 and 400 random bytes, and
        // alternates symbols on and off. Results must stay within MaxSignals, and every message
        // must carry the section prefix.
        QByteArray bytes = "[KLD40]\nDatenAuswahlCount=";
        bytes += QByteArray::number(random->bounded(-5, 5000)) + "\nDatenK1=\xff\xfe\n";
        for (int i = 0; i < 400; ++i)
            bytes += char(random->bounded(256));
        QStringList messages;
        const IniFile ini = iniOf(bytes);
        const auto d = readDeviceSignals(ini, "KLD40", "KLD40", round % 2 == 0, "ENG", &messages);
        EXPECT_LE(d.records.size(), std::size_t(dlini::MaxSignals));
        for (const QString& m : messages)
            EXPECT_TRUE(m.startsWith("DL.INI [KLD40]: ")) << m.toStdString();
        (void)readDataLoggerSettings(ini);
    }
    QStringList messages;
    // Control characters in the count still give exactly one message, and that message names the
    // key.
    readDeviceSignals(iniOf("[KLD40]\nDatenAuswahlCount=\x01\x02zz\n"), "KLD40", {}, true, "DEU",
                      &messages);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("DL.INI [KLD40]: DatenAuswahlCount="))
        << messages[0].toStdString();
}
