#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace ardulen {

// One user text of the device window: the German source (looked up through the translation
// files in the window's context) and its English translation. Entries whose German text
// occurs twice with different English carry a disambiguation.
struct TextPair {
    const char* de;
    const char* en;
    const char* disambiguation = nullptr;
};

inline constexpr const char* OsslarKLDContext = "TfrmOsslarKLD";

// The text in the current language.
QString translated(const TextPair& t);

namespace osslar {

std::span<const TextPair> PageCaptions();       // five notebook pages
std::span<const TextPair> InletTexts();         // nine input boxes
std::span<const TextPair> OutletTexts();        // nine output boxes
std::span<const TextPair> ProgramStatusTexts(); // CbBxBetriebsart
std::span<const TextPair> LastStepTexts();      // CbBxLastS5Step
std::span<const TextPair> FaultTexts();         // CbBxFCode and CbBxLastError

// Captions of groups, labels and the message keys of the window.
enum class Text {
    InputSignals,
    OutputSignals,
    FlameSignal,
    BlockingTime,
    MinBurningTime,
    MinOffPeriod,
    Status,
    ProgramStep,
    CurrentFault,
    LastFault,
    LastStep,
    Start,              // strcStart
    Stop,               // strcStop
    SwitchOffThreshold, // strcAbschaltschwelle
};
const TextPair& text(Text which);
QString tr(Text which);

QStringList translatedList(std::span<const TextPair> list);

// Every text of the window, for the translation files.
std::span<const TextPair> AllTexts();
// English of a German source text of this window; empty when unknown.
QString englishOf(const QString& german, const char* disambiguation = nullptr);

} // namespace osslar

} // namespace ardulen
