#include "OsslarKLDTexts.h"

#include <QCoreApplication>
#include <array>
#include <cstring>
#include <vector>

namespace ardulen {

QString translated(const TextPair& t) {
    return QCoreApplication::translate(OsslarKLDContext, t.de, t.disambiguation);
}

namespace osslar {

namespace {

#define T(de, en)                                                                                  \
    TextPair {                                                                                     \
        QT_TRANSLATE_NOOP("TfrmOsslarKLD", de), en                                                 \
    }
// An entry whose German text appears elsewhere with another English one.
#define T3(de, en, dis)                                                                            \
    TextPair {                                                                                     \
        de, en, dis                                                                                \
    }

constexpr std::array Pages = {
    T("Prozesswerte", "Process values"),
    T("Einstellbare Parameter ", "Adjustable parameters"),
    T("Fest eingestellte Parameter", "Fixed parameters"),
    T("Statistik", "Statistic"),
    T("Linienschreiber", "Plotter"),
};

constexpr std::array Inlets = {
    T("Sicherheitskette", "Safety chain"),
    T("Fernentriegelung", "Remote unlocking"),
    T("Entriegelungs- /Info-Taster", "Unlocking /info button"),
    T("Feuerstoß EIN", "Fire burst ON"),
    T("Druckwächter", "Pressure switch"),
    T("Flammenmeldung", "Flame message"),
    T("Kühlluft", "Cooling air"),
    T("Vorspülung", "Pre-flushing"),
    T("Kühlen mit Verbrennungsluft", "Cooling with combustion air"),
};

constexpr std::array Outlets = {
    T("Zündtrafo", "Ignition transformer"),
    T("Gas-Ventil", "Gas solenoid valve"),
    T("Abgasklappe", "Waste gas flap"),
    T("Brenner EIN", "Burner ON"),
    T("Störung", "Fault"),
    T("Verbrennungsluft-Ventil", "Combustion air valve"),
    T("Ejektorluft-Ventil", "Ejector air sol. valve"),
    T("Vorspülung läuft", "Pre-flushing running"),
    T("Kühlluft-Ventil", "Cooling air sol. valve"),
};

constexpr std::array Status = {
    T("00: Startstellung", "00: Start position"),
    T("01/A1: Wartezeit", "01/A1: Delay"),
    T("A2: Sicherheitszeit im Anlauf", "A2: Safety time for start-up"),
    T("03:", "03:"),
    T("A4: Flammenbetrieb", "A4: Flame operation"),
    T("CL: Kühlung", "CL: Cooling"),
    T("P0: Vorspülen", "P0: Pre-flushing"),
    T("Störung", "Fault"),
    T("Luftvorlauf/Luftnachlauf", "Pre-start-up air supply/Post-shutdown air supply"),
};

constexpr std::array LastStep = {
    T("00: Startstellung", "00: Start position"),
    T3("01/A1: Wartezeit", "01/A1: Deley", "P03"),
    T("A2: Sicherheitszeit im Anlauf", "A2: Safety time for start-up"),
    T("03:", "03:"),
    T("A4: Flammenbetrieb", "A4: Flame operation"),
    T("CL: Kühlung", "CL: Cooling"),
    T("P0: Vorspülen", "P0: Pre-flushing"),
    T("Störung", "Fault"),
    T("P0/A0: Vorspülen oder Luftvorlauf/Luftnachlauf",
      "P0/A0:Pre-flushing or Pre-start-up air supply / Post-shutdown air supply"),
};

constexpr std::array Faults = {
    T("", ""),
    T("01/A1: Flammensignal bei Brenner AUS vorhanden",
      "01/A1: Flame signal present at burner OFF"),
    T("A2: Anlauf ohne Flammenmeldung", "A2: Start-up without flame message"),
    T("03:", "03:"),
    T("A4: Flammenausfall im Betrieb", "A4: Flame failure during operation"),
    T("d0: Druckwächterkontrolle negativ", "d0: Pressure switch check negative"),
    T("d2: Anlauf ohne Druckwächtermeldung", "d2: Start-up without pressure switch message"),
    T("CL: Ausfall Kühlung", "CL: Cooling failure"),
    T("d4: Druckwächterausfall im Betrieb", "d4: Pressure switch failure during operation"),
    T("CP: Kühlluft bei Vorspülung", "CP: Cooling air in pre-flushing"),
    T("dP: Druckwächtermeldung fehlt bei Vorspülung",
      "dP: No pressure switch message in pre-flushing"),
    T("30: CRC-Fehler einstellbare Parameter ", "30: CRC error adjustable parameters "),
    T("31: CRC-Fehler festeingestellte Parameter ", "31: CRC permanently set parameters "),
    T("51: Sicherung F1 defekt oder Sicherheitskette unterbrochen",
      "51: Fuse F1 defective or safety chain interrupted"),
    T("52: Permanente Fernentriegelung", "52: Permanent remote unlocking"),
    T("53: Taktzyklus zu kurz", "53: Clock cycle too short"),
    T("54:", "54:"),
    T("55:", "55:"),
    T("56: Pausenzeit zu kurz", "56: Off period too short"),
};

// In the order of osslar::Text.
constexpr std::array Others = {
    T("Eingangssignale", "Input signals"),
    T("Ausgangssignale", "Output signals"),
    T("Flammensignal", "Flame signal"),
    T("Sperrzähler", "Blocking time"),
    T("s Mindestbrenndauer", "s Minimum burning time"),
    T("s Minimale Pausenzeit", "s Minimum off period"),
    T("Status", "Status"),
    T("Programmstatus", "Program step"),
    T("Aktuelle Störmeldung", "Current fault message"),
    T("Letzte Störmeldung (P03)", "Last fault message (P03)"),
    T("Programmstatus bei letzter Störmeldung (P03)",
      "Program status during last fault message (P03) "),
    T("S&tart", "Start"),
    T("S&top", "Stop"),
    T("Abschaltschwelle", "Switch off threshold"),
};

#undef T
#undef T3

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

bool sameDisambiguation(const char* a, const char* b) {
    if (!a || !b)
        return a == b;
    return std::strcmp(a, b) == 0;
}

} // namespace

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

const TextPair& text(Text which) {
    return Others[static_cast<std::size_t>(which)];
}

QString tr(Text which) {
    return translated(text(which));
}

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

QString englishOf(const QString& german, const char* disambiguation) {
    for (const TextPair& t : all())
        if (german == QString::fromUtf8(t.de) &&
            sameDisambiguation(t.disambiguation, disambiguation))
            return QString::fromUtf8(t.en);
    return {};
}

} // namespace osslar

} // namespace ardulen
