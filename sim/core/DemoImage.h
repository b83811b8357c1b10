#pragma once

#include "sim/DeviceMemory.h"

#include <optional>
#include <string>
#include <vector>

namespace ardulen::sim {

// The built-in memory image: a burner control unit "KLD400 VELDOR" with firmware 01. Its
// identity characters lie in code memory at 239..248, the variant bytes in EEPROM at 121..122,
// and the identity words at word addresses 0x0219..0x021D.
DeviceMemory demoImage();

// Images by name for the simulator's --firmware option; "demo" is always there.
std::optional<DeviceMemory> imageByName(const std::string& name);
std::vector<std::string> imageNames();

} // namespace ardulen::sim
