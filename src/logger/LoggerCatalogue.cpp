/*
 * Holds the fixed table of signal texts the program knows by key and answers lookups on it. The
 * constexpr Rows are copied on first use into a static vector of CatalogueItem, and a second
 * static hash maps each case-folded key to its position in that vector. Both are built once and
 * live until the program ends, so the span from catalogue() stays valid. catalogueText finds a key
 * in the hash and translates the row's German text with the key as disambiguation, and
 * translateLegend wraps it for stored legend values. The language-code functions map program
 * languages 1 to 7 to three-letter codes and back.
 */
#include "LoggerCatalogue.h"

#include <QCoreApplication>
#include <QHash>
#include <vector>

namespace ardulen {

namespace {

// QT_TRANSLATE_NOOP3 gives {source, disambiguation}; the disambiguation is the key, which
// keeps ".Raumthermostat" (cRTH, cRaumthermostat) two entries with two translations.
struct Row {
    // The nested struct takes the two strings of QT_TRANSLATE_NOOP3 in one brace, so each row
    // stays a single macro call, with `irregularEntry` left null unless given.
    struct {
        const char* source;
        const char* key;
    } text;
    // When set, catalogueEntryName returns this text as it is instead of deriving one from the
    // key.
    const char* irregularEntry = nullptr;
};

// Table order is the order of catalogue() and of the positions stored in keyIndex. Each key must
// stay unique under case folding, since QHash::insert keeps only the last position for a repeated
// key.
constexpr Row Rows[] = {
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Flammenstrom", "cFlammenstrom")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Temperatur", "cTemperatur")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Thermostat", "cThermostat")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Fernentriegelung", "cFernentriegelung")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Ventilieren", "cVentilieren")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Flamme", "cFlamme")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".GDW", "cGDW")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Windfahne", "cWindfahne")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Ventilieren 24V", "cVentilieren24V")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Thermostat 24V", "cThermostat24V")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Zündung", "cZuendung")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".V1", "cV1")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".V2", "cV2")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Umluft-Gebläse", "cUmluftGeblaese")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Störung", "cStoerung")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Gebläse", "cGeblaese")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Sicherheitskette", "cSicherheitskette")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Hochtemp. Betrieb/DI", "cHochtemp_DI")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Brenner Ein", "cBrennerEin")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Luftströmung/POC", "cLuftstroem_POC")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Spülung", "cSpuelung")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Ext. LV-Ansteuerung", "cExtLVAnsteuerung")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Flammensignal", "cFlammensignal")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Abschaltschwelle", "cAbschaltschwelle")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Zündtrafo", "cZuendtrafo")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Gasventil V1", "cGasventilV1")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Gasventil V2", "cGasventilV2")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Luftventil", "cLuftventil")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Betriebsbereit", "cBetriebsbereit")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Betrieb", "cBetrieb")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Sollwert", "cSollwert")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Istwert", "cIstwert")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Analogeingang", "cAnalogeingang")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".E1", "cE1")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".E2", "cE2")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".A1", "cA1")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".A2", "cA2")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Stufe 1 Ein", "cStufe1Ein")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Stufe 2 Ein", "cStufe2Ein")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Betrieb Stufe 1", "cBetriebStufe1")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Betrieb Stufe 2", "cBetriebStufe2")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".ZB Ein", "cZBEin")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".HB Ein", "cHBEin")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Flammensignal ZB", "cFlammensignalZB")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Flammensignal HB", "cFlammensignalHB")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Flammenstrom ZB", "cFlammenstromZB")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Flammenstrom HB", "cFlammenstromHB")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Abschaltschwelle ZB", "cAbschaltschwelleZB")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Abschaltschwelle HB", "cAbschaltschwelleHB")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Betrieb ZB", "cBetriebZB")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Betrieb HB", "cBetriebHB")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Brenner 1 Ein", "cBr1Ein")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Brenner 2 Ein", "cBr2Ein")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Flammensignal Br 1", "cFlammensignalBr1")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Flammensignal Br 2", "cFlammensignalBr2")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Flammenstrom Br 1", "cFlammenstromBr1")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Flammenstrom Br 2", "cFlammenstromBr2")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Betrieb Brenner 1", "cBetriebBr1")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Betrieb Brenner 2", "cBetriebBr2")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Kessel-Sollwert", "cKesselSollwert")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Kessel-Istwert", "cKesselIstwert")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Gebläse-Sollwert", "cGeblaeseSoll")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Gebläsedrehzahl", "cGeblaesedrehz")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Frostschutz", "cFrostschutz")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Raumthermostat", "cRTH")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".LDW", "cLDW")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Ölvorwärmer", "cOelvorwaermer")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Ölvorwärmerkontakt", "cOelvorwaermerKontakt")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Überwachungskontakt", "cUeberwachungskontakt")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Ventil (out)", "cVentilOut")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Ventil (in)", "cVentilIn")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Kessel-Temp.", "cKesselTemp")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "WW-Sollwert", "cWWSollwert")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "WW-Temp.", "cWWTemp")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Aussentemp.", "cAussentemp")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "% Modulation Ventil", "cPWMModulationsventil")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Brenner/HZ", "cBrenner_HZ")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Brenner/WW", "cBrenner_WW")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Druck", "cDruck")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Raumthermostat", "cRaumthermostat")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "WW-Durchfluss", "cWWDurchfluss")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Kesselpumpe", "cKesselpumpe")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".FS1 LDW", "cFS1_LDW")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".FS3 STB", "cFS3_STB")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Umlenkventil WW", "cUmlenkventilWW")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Umlenkventil HZ", "cUmlenkventilHZ")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Kesseltemp. RL", "cKesseltempRL")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Kesseltemp. VL", "cKesseltempVL")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "PWM Gebläse", "cPWMGeblaese")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Pumpe", "cPumpe")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".HZ-Betrieb", "cHZBetrieb")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".WW-Betrieb", "cWWBetrieb")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Zapfen", "cZapfen")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Abgastemp.", "cAbgasTemp"), "strcABgastemp"},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "WW-Temp. Speicher", "cWWTempSpeicher")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Abregeltemp.", "cAbregelTemp")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "PWM Signal Pumpe", "cPWMSignalPumpe")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".WW-Pumpe", "cWWPumpe")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".DG min", "cDGmin")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".DG max/TC", "cDGmax")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Rückmeldung Klappe", "cRueckmeldungKlappe")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".V3", "cV3")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Klappe zu", "cKlappeZU")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Klappe Zünd", "cKlappeZuend")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Klappe auf", "cKlappeAuf")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Regelfreigabe", "cRegelfreigabe")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Luftüberwachung", "cDL")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", "Modulationssollwert", "cModulationssollwert"),
     "strcModulationsSollwert"},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".STB Test", "cSTBTEST"), "strcSTBTest"},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Anlaufsignal", "cAnlaufsignal")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Limit Start", "cLimitStart")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".Limit Betrieb", "cLimitBetrieb")},
    {QT_TRANSLATE_NOOP3("LoggerCatalogue", ".SK1 Relais", "cSK1Relais")},
};

// Must equal the context string of every QT_TRANSLATE_NOOP3 row, or catalogueText would look up
// translations under a different context from the one lupdate filed them under.
constexpr const char* Context = "LoggerCatalogue";

const std::vector<CatalogueItem>& items() {
    // Built once on the first call; C++ initialises a function-local static in a thread-safe way,
    // so concurrent first calls share one list.
    static const std::vector<CatalogueItem> list = [] {
        std::vector<CatalogueItem> v;
        // The pointers point into the string literals of Rows, so the items own no memory and stay
        // valid for the life of the program.
        for (const Row& r : Rows)
            v.push_back({r.text.source, r.text.key, r.irregularEntry});
        return v;
    }();
    return list;
}

// Keys folded to lower case -> position; the catalogue is searched for every legend shown.
const QHash<QString, int>& keyIndex() {
    // Keys are folded with toCaseFolded, the same folding catalogueText applies to its argument,
    // so "CFLAMMENSTROM" finds "cFlammenstrom".
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        int i = 0;
        // `i` follows the iteration order of items(), so each value indexes items() directly.
        for (const CatalogueItem& item : items())
            h.insert(QString::fromLatin1(item.key).toCaseFolded(), i++);
        return h;
    }();
    return index;
}

// Position n - 1 holds the code of program language n; loggerLanguageCode and languageOfLoggerCode
// both rely on there being seven entries.
constexpr const char* LanguageCodes[] = {"DEU", "ENG", "ENU", "FRA", "ESP", "ITA", "CSY"};

} // namespace

// The span refers to the static vector of items(), which does not change after it is built.
std::span<const CatalogueItem> catalogue() {
    return items();
}

// Example: the key "cFlammenstrom" drops its first character and becomes "strcFlammenstrom", while
// the row "cAbgasTemp" returns its `irregularEntry` "strcABgastemp". mid(1) removes whatever the
// first character is, not only a "c".
QString catalogueEntryName(const CatalogueItem& item) {
    if (item.irregularEntry)
        return QString::fromLatin1(item.irregularEntry);
    return QStringLiteral("strc") + QString::fromLatin1(item.key).mid(1);
}

// The hash is searched with the folded key, but the translation uses the stored key, so the text
// is the same whatever the case of `key`. An empty or unknown key gives none. As
// QCoreApplication::translate does, the German source text comes back when the current translator
// has no entry.
std::optional<QString> catalogueText(const QString& key) {
    const auto it = keyIndex().constFind(key.toCaseFolded());
    if (it == keyIndex().constEnd())
        return std::nullopt;
    // `*it` came from counting through items(), so the cast and the index stay inside the vector.
    const CatalogueItem& item = items()[static_cast<std::size_t>(*it)];
    return QCoreApplication::translate(Context, item.source, item.key);
}

// Example: "cFlammenstrom#$01+" loses its "+", then the "#$01" found at position 13, leaving
// "cFlammenstrom" to translate; both are then added back, giving "Flammenstrom#$01+" with German
// texts. Only the first "#$" is cut out, taking up to four characters from it, and a value that is
// no key comes back with its pieces in place.
QString translateLegend(const QString& value) {
    QString rest = value;
    const bool plus = rest.endsWith(QLatin1Char('+'));
    if (plus)
        rest.chop(1);
    QString suffix;
    const auto at = rest.indexOf(QLatin1String("#$"));
    if (at >= 0) {
        suffix = rest.mid(at, 4);
        // Removing the suffix before the lookup lets a keyed legend with a "#$" part still match
        // its key.
        rest.remove(at, 4);
    }
    if (const auto text = catalogueText(rest))
        rest = *text;
    rest += suffix;
    if (plus)
        rest += QLatin1Char('+');
    return rest;
}

// Numbers outside 1..7 fall back to 2, so 0 or 8 both give "ENG", while 1 gives "DEU".
QString loggerLanguageCode(int language) {
    if (language < 1 || language > 7)
        language = 2;
    return QLatin1String(LanguageCodes[language - 1]);
}

// Returns the 1-based position of the first code that matches regardless of case, so "eng" gives
// 2; for 1..7 this inverts loggerLanguageCode.
std::optional<int> languageOfLoggerCode(const QString& code) {
    for (int i = 0; i < 7; ++i)
        if (code.compare(QLatin1String(LanguageCodes[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    return std::nullopt;
}

} // namespace ardulen
