/*
 * Conversion rules of the process page: each function maps raw controller values or flags to a
 * number, a locale-formatted string, a list index or derived box states, with no shared state, so
 * they can be called in any order.
 */
#include "ProcessMapping.h"

#include <cmath>

namespace ardulen {

// Up to 250 the byte is tenths (123 -> 12.3); above, the last digit is added to 25, so 251 -> 26
// and 255 -> 30.
double FlameCurrent(std::uint8_t raw) {
    return raw <= 250 ? raw / 10.0 : raw % 10 + 25.0;
}

QString FlameCurrentText(std::uint8_t raw, const QLocale& locale) {
    return locale.toString(FlameCurrent(raw), 'f', 1);
}

QString MinBurningTimeText(double value, const QLocale& locale) {
    // The negated comparison also catches NaN; valid values round to whole numbers, 12.5 -> 13.
    if (!(value >= 0) || !std::isfinite(value))
        return QStringLiteral("0");
    return locale.toString(static_cast<qlonglong>(std::llround(value)));
}

QString MinOffPeriodText(double value, const QLocale& locale) {
    if (!(value >= 0) || !std::isfinite(value))
        return QStringLiteral("0") + locale.decimalPoint() + QStringLiteral("0");
    return locale.toString(value, 'f', 1);
}

// Step 64 splits on the pre-purge input (6 or 8); 66 to 69 land on 2 to 5, 67 -> 3.
int ProgramStatusIndex(int step, bool prePurgeInput) {
    if (step >= 128)
        return 7;
    if (step == 64)
        return prePurgeInput ? 6 : 8;
    if (step == 65)
        return 8;
    if (step >= 66 && step <= 69)
        return step - 64;
    if (step >= 0 && step <= 5)
        return step;
    return NoSelection;
}

std::optional<int> FaultIndex(int code) {
    if (code >= 0 && code <= 10)
        return code;
    if (code == 30 || code == 31)
        return code - 19;
    if (code >= 51 && code <= 56)
        return code - 38;
    for (int base : {64, 128, 192})
        if (code >= base && code <= base + 10)
            return code - base;
    return std::nullopt;
}

P03Selection P03Mapping(int value, int firmwareGeneration) {
    if (firmwareGeneration > 1)
        return {true, FaultIndex(value)};
    // The top bit is dropped, so 130 reads as step 2; this branch never leaves the index empty.
    int p = value >= 128 ? value - 128 : value;
    if (p == 64 || p == 65)
        return {false, 8};
    if (p >= 66 && p <= 69)
        return {false, p - 64};
    if (p >= 0 && p <= 5)
        return {false, p};
    return {false, NoSelection};
}

DerivedOutputs DeriveOutputs(const DerivedInputs& in) {
    DerivedOutputs out;
    const bool lockedOut = in.variant == 1 && in.safetyChain && in.faultRelay;
    out.airValves = !lockedOut && in.airValveBit;
    // Unless safety chain and cooling air are both on, the cooling valve stays Cleared; variant 0
    // or above 2 greys it, any other variant not locked out ticks it.
    if (in.safetyChain && in.coolingAir) {
        if (lockedOut)
            out.coolingValve = CoolingValve::Cleared;
        else if (in.variant == 0 || in.variant > 2)
            out.coolingValve = CoolingValve::Greyed;
        else
            out.coolingValve = CoolingValve::Ticked;
    }
    return out;
}

// Only ASCII digits pass: "12a4" gives none, "0012x" gives 12.
std::optional<int> FirmwareGenerationOf(const QString& symbolBase) {
    if (symbolBase.size() < 4)
        return std::nullopt;
    const QString head = symbolBase.left(4);
    for (QChar c : head)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return head.toInt();
}

} // namespace ardulen
