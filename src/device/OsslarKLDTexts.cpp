/*
 * Holds the burner device window's German source texts with their English translations in fixed
 * tables, one per list or group of the window, and hands them out as spans or as strings in the
 * current language. Each entry is marked for lupdate with QT_TRANSLATE_NOOP in the TfrmOsslarKLD
 * context, and translated() looks up the same source at run time, so the marker context and
 * OsslarKLDContext must stay equal. AllTexts() and englishOf() see all tables joined into one
 * list.
 */
#include "OsslarKLDTexts.h"

#include <QCoreApplication>
#include <array>
#include <cstring>
#include <vector>

namespace ardulen {

// QCoreApplication::translate returns the German source when no translation is loaded for it; the
// disambiguation keeps the two "01/A1: Wartezeit" entries apart.
QString translated(const TextPair& t) {
    return QCoreApplication::translate(OsslarKLDContext, t.de, t.disambiguation);
}

namespace osslar {

namespace {

// An entry whose German text appears elsewhere with another English one.
constexpr struct {
    // QT_TRANSLATE_NOOP3 expands to a brace initializer of source and comment, so this unnamed
    // struct only gives it a home; LastStep reuses both fields, so the run-time lookup asks for
    // the same pair lupdate recorded.
    const char* source;
    const char* comment;
} WaitingP03 = QT_TRANSLATE_NOOP3("TfrmOsslarKLD", "01/A1: Wartezeit", "P03");

// Captions in tab order; TfrmOsslarKLD::UpdateStrings reads them by tab index, so a new tab needs
// its caption at the same position.
constexpr std::array Pages = {
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Prozesswerte"), "Process values"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Einstellbare Parameter "),
             "Adjustable parameters"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Fest eingestellte Parameter"), "Fixed parameters"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Statistik"), "Statistic"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Linienschreiber"), "Plotter"},
};

// Nine entries in box order; ProcessPage::UpdateStrings reads exactly nine by index.
constexpr std::array Inlets = {
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Sicherheitskette"), "Safety chain"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Fernentriegelung"), "Remote unlocking"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Entriegelungs- /Info-Taster"),
             "Unlocking /info button"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Feuerstoß EIN"), "Fire burst ON"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Druckwächter"), "Pressure switch"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Flammenmeldung"), "Flame message"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Kühlluft"), "Cooling air"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Vorspülung"), "Pre-flushing"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Kühlen mit Verbrennungsluft"),
             "Cooling with combustion air"},
};

// Nine entries in box order; DerivedOutputs refers to these positions: 5 and 6 are the air valves,
// 8 the cooling air valve.
constexpr std::array Outlets = {
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Zündtrafo"), "Ignition transformer"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Gas-Ventil"), "Gas solenoid valve"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Abgasklappe"), "Waste gas flap"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Brenner EIN"), "Burner ON"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Störung"), "Fault"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Verbrennungsluft-Ventil"), "Combustion air valve"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Ejektorluft-Ventil"), "Ejector air sol. valve"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Vorspülung läuft"), "Pre-flushing running"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Kühlluft-Ventil"), "Cooling air sol. valve"},
};

// Positions are what ProgramStatusIndex returns: steps 0 to 5 keep their number, 128 and above go
// to 7, step 64 to 6 or 8 depending on the pre-purge input.
constexpr std::array Status = {
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "00: Startstellung"), "00: Start position"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "01/A1: Wartezeit"), "01/A1: Delay"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "A2: Sicherheitszeit im Anlauf"),
             "A2: Safety time for start-up"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "03:"), "03:"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "A4: Flammenbetrieb"), "A4: Flame operation"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "CL: Kühlung"), "CL: Cooling"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "P0: Vorspülen"), "P0: Pre-flushing"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Störung"), "Fault"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Luftvorlauf/Luftnachlauf"),
             "Pre-start-up air supply/Post-shutdown air supply"},
};

// Same positions as Status, but the last entry also names pre-flushing, because P03Mapping sends
// steps 64 and 65 both to index 8 with no input to tell them apart.
constexpr std::array LastStep = {
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "00: Startstellung"), "00: Start position"},
    TextPair{WaitingP03.source, "01/A1: Deley", WaitingP03.comment},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "A2: Sicherheitszeit im Anlauf"),
             "A2: Safety time for start-up"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "03:"), "03:"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "A4: Flammenbetrieb"), "A4: Flame operation"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "CL: Kühlung"), "CL: Cooling"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "P0: Vorspülen"), "P0: Pre-flushing"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Störung"), "Fault"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "P0/A0: Vorspülen oder Luftvorlauf/Luftnachlauf"),
             "P0/A0:Pre-flushing or Pre-start-up air supply / Post-shutdown air supply"},
};

// Positions follow FaultIndex: codes 0 to 10 map one to one, 30 and 31 to 11 and 12, 51 to 56 to
// 13 to 18; code 53 gives 53 - 38 = 15, the clock cycle entry.
constexpr std::array Faults = {
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", ""), ""},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "01/A1: Flammensignal bei Brenner AUS vorhanden"),
             "01/A1: Flame signal present at burner OFF"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "A2: Anlauf ohne Flammenmeldung"),
             "A2: Start-up without flame message"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "03:"), "03:"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "A4: Flammenausfall im Betrieb"),
             "A4: Flame failure during operation"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "d0: Druckwächterkontrolle negativ"),
             "d0: Pressure switch check negative"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "d2: Anlauf ohne Druckwächtermeldung"),
             "d2: Start-up without pressure switch message"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "CL: Ausfall Kühlung"), "CL: Cooling failure"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "d4: Druckwächterausfall im Betrieb"),
             "d4: Pressure switch failure during operation"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "CP: Kühlluft bei Vorspülung"),
             "CP: Cooling air in pre-flushing"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "dP: Druckwächtermeldung fehlt bei Vorspülung"),
             "dP: No pressure switch message in pre-flushing"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "30: CRC-Fehler einstellbare Parameter "),
             "30: CRC error adjustable parameters "},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "31: CRC-Fehler festeingestellte Parameter "),
             "31: CRC permanently set parameters "},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD",
                               "51: Sicherung F1 defekt oder Sicherheitskette unterbrochen"),
             "51: Fuse F1 defective or safety chain interrupted"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "52: Permanente Fernentriegelung"),
             "52: Permanent remote unlocking"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "53: Taktzyklus zu kurz"),
             "53: Clock cycle too short"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "54:"), "54:"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "55:"), "55:"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "56: Pausenzeit zu kurz"),
             "56: Off period too short"},
};

// In the order of osslar::Text.
constexpr std::array Others = {
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Eingangssignale"), "Input signals"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Ausgangssignale"), "Output signals"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Flammensignal"), "Flame signal"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Sperrzähler"), "Blocking time"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "s Mindestbrenndauer"), "s Minimum burning time"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "s Minimale Pausenzeit"), "s Minimum off period"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Status"), "Status"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Programmstatus"), "Program step"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Aktuelle Störmeldung"), "Current fault message"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Letzte Störmeldung (P03)"),
             "Last fault message (P03)"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Programmstatus bei letzter Störmeldung (P03)"),
             "Program status during last fault message (P03) "},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "S&tart"), "Start"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "S&top"), "Stop"},
    TextPair{QT_TRANSLATE_NOOP("TfrmOsslarKLD", "Abschaltschwelle"), "Switch off threshold"},
};

// Built once on first call, in the order Pages, Inlets, Outlets, Status, LastStep, Faults, Others,
// with duplicates kept, such as "Störung", which is in three tables; initializing a function-local
// static is thread-safe since C++11.
const std::vector<TextPair>& all() {
    static const std::vector<TextPair> list = [] {
        std::vector<TextPair> v;
        for (std::span<const TextPair> s :
             {std::span<const TextPair>(Pages), std::span<const TextPair>(Inlets),
              std::span<const TextPair>(Outlets), std::span<const TextPair>(Status),
              std::span<const TextPair>(LastStep), std::span<const TextPair>(Faults),
              std::span<const TextPair>(Others)})
            v.insert(v.end(), s.begin(), s.end());
        return v;
    }();
    return list;
}

// Two null pointers count as equal and one null as different, so an entry with a disambiguation
// never matches a lookup without one, and the other way round.
bool sameDisambiguation(const char* a, const char* b) {
    if (!a || !b)
        return a == b;
    return std::strcmp(a, b) == 0;
}

} // namespace

// Spans over static tables stay valid for the whole run and carry the untranslated pair, so
// callers translate when they display.
std::span<const TextPair> PageCaptions() {
    return Pages;
}
std::span<const TextPair> InletTexts() {
    return Inlets;
}
std::span<const TextPair> OutletTexts() {
    return Outlets;
}
std::span<const TextPair> ProgramStatusTexts() {
    return Status;
}
std::span<const TextPair> LastStepTexts() {
    return LastStep;
}
std::span<const TextPair> FaultTexts() {
    return Faults;
}

// Indexes Others by the enumerator's numeric value, so Others must list one entry per Text in enum
// order; a new enumerator needs its entry at the same position.
const TextPair& text(Text which) {
    return Others[static_cast<std::size_t>(which)];
}

QString tr(Text which) {
    return translated(text(which));
}

// One string per entry in table order, so combo box indices match table indices.
QStringList translatedList(std::span<const TextPair> list) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(list.size()));
    for (const TextPair& t : list)
        out << translated(t);
    return out;
}

std::span<const TextPair> AllTexts() {
    return all();
}

// Linear scan returning the first match on the UTF-8 decoded source; "01/A1: Wartezeit" without
// disambiguation finds the Status entry "01/A1: Delay", with "P03" the LastStep entry.
QString englishOf(const QString& german, const char* disambiguation) {
    for (const TextPair& t : all())
        if (german == QString::fromUtf8(t.de) &&
            sameDisambiguation(t.disambiguation, disambiguation))
            return QString::fromUtf8(t.en);
    return {};
}

} // namespace osslar

} // namespace ardulen
