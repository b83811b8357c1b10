#pragma once

#include "sim/ebus/EBusDevice.h"

#include <optional>
#include <string>

namespace ardulen::sim {

// Which controller a simulated eBus device plays: the burner control the device starts as, or a
// boiler controller with an identity of its own ("BRG20") and the values of its regulation for
// the value request 0x09 0x02.
enum class EBusController { Burner, Boiler };

std::optional<EBusController> eBusControllerByName(const std::string& name);

// The boiler controller's value numbers (in 0.1 °C unless said otherwise).
struct BoilerValues {
    static constexpr std::uint16_t FlowTemperature = 1;
    static constexpr std::uint16_t FlowSetpoint = 2;
    static constexpr std::uint16_t OutsideTemperature = 3; // signed
    static constexpr std::uint16_t HotWaterTemperature = 4;
    static constexpr std::uint16_t BurnerOn = 5;   // 0 or 1
    static constexpr std::uint16_t Modulation = 6; // %
};

// Gives `device` the identity and the value table of the chosen controller.
void playController(EBusDevice& device, EBusController controller);

} // namespace ardulen::sim
