#pragma once

#include "sim/core/SimRig.h"
#include "sim/ebus/EBusControllers.h"

#include <optional>
#include <string>
#include <vector>

namespace ardulen::sim {

struct DevsimOptions {
    RigOptions rig;
    std::string link = "/tmp/ardulen-sim";
    std::string firmware = "kld400";
    std::string statsFile; // turnaround figures are also written here at exit
    bool pacing = true;
    bool ebus = false;              // an eBus with one controller instead of a serial line
    std::uint8_t ebusMaster = 0x03; // the controller's master address (slave = master + 5)
    EBusController ebusController = EBusController::Burner; // its identity and values
    bool help = false; // --help: print the usage and do nothing else
};

// Parses the command line (without argv[0]). On failure returns none and sets `error`.
std::optional<DevsimOptions> parseDevsimOptions(const std::vector<std::string>& args,
                                                std::string& error);

// Parses a fault list "drop=0.01,corrupt=0.01,dup=0.01,insert=0.01,foreign=200,reset=0.001,
// silent,notready=0.05,stuck=100,101" into `plan` / `rig`; false with `error` on a bad entry.
bool parseFaults(const std::string& text, RigOptions& rig, std::string& error);

extern const char* const DevsimUsage;

} // namespace ardulen::sim
