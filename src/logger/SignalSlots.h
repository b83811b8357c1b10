#pragma once

#include "symbols/DataType.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace ardulen {

// How a signal's raw value becomes its plotted value: raw x gain + offset, clamped to
// [min, max].
struct SignalScale {
    double offset = 0;
    double gain = 1;
    double min = 0;
    double max = 100;

    double apply(double raw) const;
};

// The lane of a digital signal below zero: its baseline (-2, -4, ...) for bit 0 and the
// baseline + 1 for bit 1, whatever the raw value. A negative gain turns the lane round, so
// bit 0 lies at the baseline + 1.
SignalScale digitalScale(int baseline, double gain);

// A signal fetched by position (VozuZor) or value number (eBus).
struct SignalSlot {
    int number = 0;       // VozuZor: 1-based position in the answer; eBus: value number
    std::size_t line = 0; // its line in the recording
    SignalScale scale;
    DataType type = DataType::SChar;
    int mask = 255;          // VozuZor, "UMask"
    std::uint8_t source = 0; // eBus: the device's master address
    std::uint8_t target = 0; // eBus: its slave address
};

// The VozuZor value of a slot from its answer byte: a "UMask" slot reads 1 when a masked bit
// is set, else 0.
double vozuzorValue(const SignalSlot& slot, std::uint8_t raw);

// The eBus value of a slot from the two answer bytes (low first): none for FF FF, which the
// device sends for a value it does not have, except in a "SInt" slot, where it is -1; 0x8000
// of a "UInt" slot, the device's substitute, reads 0.
std::optional<double> ebusValue(const SignalSlot& slot, std::uint8_t low, std::uint8_t high);

// The addresses a value request goes to: some values live in a sub-device whose addresses
// follow from the controller's (value numbers 13, 15 and 18).
std::pair<std::uint8_t, std::uint8_t> ebusAddressesFor(int valueNumber, std::uint8_t source,
                                                       std::uint8_t target);

} // namespace ardulen
