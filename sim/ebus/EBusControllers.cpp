/*
 * Maps an --ebus-controller name to a controller. For the boiler it replaces the device's
 * identification bytes and value table; for the burner the device keeps what it was constructed
 * with.
 */
#include "EBusControllers.h"

namespace ardulen::sim {

std::optional<EBusController> eBusControllerByName(const std::string& name) {
    if (name == "burner")
        return EBusController::Burner;
    if (name == "boiler")
        return EBusController::Boiler;
    return std::nullopt;
}

void playController(EBusDevice& device, EBusController controller) {
    if (controller == EBusController::Burner)
        return; // as the device starts
    // Maker 0x50, "BRG20", software 2.01, hardware 1.03.
    device.identification = {0x50, 'B', 'R', 'G', '2', '0', 0x02, 0x01, 0x01, 0x03};
    // The outside temperature of -30 (-3.0 °C in 0.1 °C units) is stored as its 16-bit two's
    // complement, 0xFFE2.
    device.values = {
        {BoilerValues::FlowTemperature, 452},
        {BoilerValues::FlowSetpoint, 500},
        {BoilerValues::OutsideTemperature, static_cast<std::uint16_t>(-30)},
        {BoilerValues::HotWaterTemperature, 480},
        {BoilerValues::BurnerOn, 1},
        {BoilerValues::Modulation, 65},
    };
}

} // namespace ardulen::sim
