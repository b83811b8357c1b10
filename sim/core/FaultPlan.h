#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ardulen::sim {

// Disturbances on the simulated line, drawn from one seeded generator so a run repeats exactly.
// Probabilities are per byte delivered, in either direction.
struct FaultPlan {
    std::uint32_t seed = 1;
    double drop = 0;      // byte lost
    double corrupt = 0;   // one bit flipped
    double duplicate = 0; // byte arrives twice
    double insert = 0;    // a random byte arrives before it
    // Mean gap between bursts of foreign traffic towards the PC; 0 = none.
    std::uint32_t foreignEveryMs = 0;
    // Chance per byte the device takes inside a telegram that another master's byte reaches the
    // PC just before the device's answer to it.
    double foreignInItem = 0;
    // Chance per NAK the device sends that a foreign ACK reaches the PC just before it.
    double foreignAckBeforeNak = 0;
    // Chance per byte the device receives while inside a telegram that it resets instead.
    double deviceReset = 0;
    // The device hears nothing and says nothing.
    bool silentDevice = false;
    // EEPROM cells that keep their value whatever the bus writes; the device still acknowledges.
    std::vector<std::uint16_t> stuckEeprom{};

    bool isStuck(std::uint16_t eepromAddress) const {
        return std::find(stuckEeprom.begin(), stuckEeprom.end(), eepromAddress) !=
               stuckEeprom.end();
    }

    bool any() const {
        return drop > 0 || corrupt > 0 || duplicate > 0 || insert > 0 || foreignEveryMs > 0 ||
               foreignInItem > 0 || foreignAckBeforeNak > 0 || deviceReset > 0 || silentDevice ||
               !stuckEeprom.empty();
    }
};

} // namespace ardulen::sim
