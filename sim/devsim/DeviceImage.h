#pragma once

#include "sim/DeviceMemory.h"

#include <memory>
#include <optional>
#include <string>

namespace ardulen {
class SimRuntime;
}

namespace ardulen::sim {

// The memory the simulator starts with, by --firmware: "demo" (the small built-in image), a
// built-in firmware description by name, or a description file (*.fw).
std::optional<DeviceMemory> deviceImage(const std::string& firmware, std::string& error);

// Runs the burner program of a burner control firmware on `memory` in steps of virtual time,
// with heat request and safety chain on, so that live values move and counters count. Does
// nothing (returns null) for other firmware and without the firmware library.
class Plant {
public:
    virtual ~Plant() = default;
};
std::unique_ptr<Plant> startPlant(const std::string& firmware, DeviceMemory& memory,
                                  SimRuntime& rt);

} // namespace ardulen::sim
