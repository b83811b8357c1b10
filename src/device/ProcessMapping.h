#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

namespace ardulen {

// How the process page turns raw controller bytes into what it shows. Free of widgets, so
// every rule can be checked against a table.

// A list selection: an index to select, or nothing selected.
inline constexpr int NoSelection = -1;

// Flame current in µA: tenths up to 250; above that the byte counts whole µA from 25 on.
double FlameCurrent(std::uint8_t raw);
QString FlameCurrentText(std::uint8_t raw, const QLocale& locale = QLocale());

// Counters whose offset makes their idle value negative; a negative value shows as zero.
QString MinBurningTimeText(double value, const QLocale& locale = QLocale());
QString MinOffPeriodText(double value, const QLocale& locale = QLocale());

// Program status list index for S5Step, NoSelection to clear.
int ProgramStatusIndex(int step, bool prePurgeInput);
// Fault list index for F_Code; none leaves the shown entry as it is.
std::optional<int> FaultIndex(int code);

// Where the last-fault value (P03) goes and what it selects.
struct P03Selection {
    bool lastErrorList = false; // the fault list instead of the program status list
    std::optional<int> index;   // none: leave as it is; NoSelection: clear
};
P03Selection P03Mapping(int value, int firmwareGeneration);

// Output boxes that the controller does not report directly.
enum class CoolingValve { Cleared, Ticked, Greyed };
struct DerivedOutputs {
    bool airValves = false;                            // outputs 5 and 6
    CoolingValve coolingValve = CoolingValve::Cleared; // output 8
};
struct DerivedInputs {
    bool safetyChain = false; // input 0
    bool coolingAir = false;  // input 6
    bool faultRelay = false;  // output 4
    bool airValveBit = false; // maLV
    int variant = 0;          // EEA_VARIANTE
};
DerivedOutputs DeriveOutputs(const DerivedInputs& in);

// Generation from a symbol base name ("0002240" -> 2); none when the first four characters
// are not a decimal number.
std::optional<int> FirmwareGenerationOf(const QString& symbolBase);

} // namespace ardulen
