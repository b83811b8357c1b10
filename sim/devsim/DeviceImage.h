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

// The firmware around `memory`: for a burner control (kld400...) its burner program in steps
// of virtual time, with heat request and safety chain on, so that live values move and
// counters count; for the boiler controller (rgt760) its regulation, so that the logger's
// values move; for every firmware description the redundancy requests (`afterWrite`, to
// be called after each write from the bus). Null for the demo image and without the firmware
// library.
class Plant {
public:
    virtual ~Plant() = default;
    virtual void afterWrite(const MemoryWrite&) {}
};
std::unique_ptr<Plant> startPlant(const std::string& firmware, DeviceMemory& memory,
                                  SimRuntime& rt);

} // namespace ardulen::sim
