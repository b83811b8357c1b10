/*
 * Converts raw answer bytes of the VozuZor and eBus protocols into plotted values, and works out
 * where an eBus value request goes. Every value ends in SignalScale::apply, so each result lies
 * within the slot's limits.
 */
#include "SignalSlots.h"

#include <algorithm>
#include <cmath>

namespace ardulen {

double SignalScale::apply(double raw) const {
    const double v = raw * gain + offset;
    // Limits may be given in either order; they are sorted before clamping.
    const double lo = std::min(min, max);
    const double hi = std::max(min, max);
    // A NaN or infinite result, for example from an infinite gain, reads as the lower limit.
    return std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
}

SignalScale digitalScale(int baseline, double gain) {
    SignalScale s;
    s.gain = gain;
    // With gain 1 and baseline -2, raw 0 gives -2 and raw 1 gives -1. With gain -1 the offset is
    // -1, so raw 0 gives -1 and raw 1 gives -2. Larger gains are clamped back into the lane.
    s.offset = gain > 0 ? baseline : baseline + 1;
    s.min = baseline;
    s.max = baseline + 1;
    return s;
}

double vozuzorValue(const SignalSlot& slot, std::uint8_t raw) {
    int r = raw;
    if (slot.type == DataType::UMask)
        r = (raw & slot.mask) != 0 ? 1 : 0;
    return slot.scale.apply(r);
}

std::optional<double> ebusValue(const SignalSlot& slot, std::uint8_t low, std::uint8_t high) {
    // Shift binds tighter than OR, so the bytes 0x34, 0x12 make 0x1234.
    const int word = low | high << 8;
    if (slot.type == DataType::SInt)
        return slot.scale.apply(static_cast<std::int16_t>(word));
    if (word == 0xFFFF)
        return std::nullopt;
    if (word == 0x8000 && slot.type == DataType::UInt)
        return slot.scale.apply(0);
    return slot.scale.apply(word);
}

std::pair<std::uint8_t, std::uint8_t> ebusAddressesFor(int valueNumber, std::uint8_t source,
                                                       std::uint8_t target) {
    if (valueNumber == 15 || valueNumber == 18) {
        static constexpr std::pair<std::uint8_t, std::uint8_t> SubDevices[] = {
            {28, 83}, {36, 87}, {60, 84}, {63, 88}, {117, 81}, {124, 85}, {245, 82}, {252, 86}};
        for (const auto& [from, to] : SubDevices)
            if (target == from) {
                target = to;
                break;
            }
        // The request source is the target minus 5. For value 15 with target 28, the request goes
        // to 83 from 78.
        return {static_cast<std::uint8_t>(target - 5), target};
    }
    if (valueNumber == 13) {
        if (target == 246)
            target = 21;
        return {static_cast<std::uint8_t>(target - 5), target};
    }
    return {source, target};
}

} // namespace ardulen
