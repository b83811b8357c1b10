#pragma once

#include "sim/DeviceMemory.h"
#include "sim/firmware/Firmware.h"

#include <cstdint>
#include <optional>

namespace ardulen::sim {

// The regulation of the simulated boiler controller, run in steps of virtual time: the burner
// switches with a hysteresis around the setpoint and modulates down as the water nears it, the
// boiler water warms while it burns and cools while it is off, the hot water follows the boiler
// and the outside temperature drifts. The values land where the firmware keeps them: the words
// TVIST, TVSOLL, TAUSSEN, TWWIST (0.1 °C) and the byte copies the logger answer sends
// (LG_TKESSEL, LG_TSOLL, LG_TAUSSEN, LG_TWW in °C, LG_MODULATION in %, LG_STATUS, LG_FCODE).
// Symbols the firmware does not have are left alone.
class BoilerProgram {
public:
    // Bits of LG_STATUS.
    static constexpr std::uint8_t StatusBurner = 0x01;
    static constexpr std::uint8_t StatusPump = 0x02;
    static constexpr std::uint8_t StatusHotWater = 0x04;

    BoilerProgram(DeviceMemory& mem, const Firmware& fw);

    // Advances by `ms` milliseconds of virtual time (internally 100 ms ticks).
    void step(std::uint32_t ms);

    int boilerTenths() const { return m_boiler; }
    bool burnerOn() const { return m_burner; }
    int modulation() const { return m_modulation; }

private:
    void tick();
    void publish();
    std::optional<std::uint16_t> address(const char* name, FwList list) const;
    int word(const char* name, int fallback) const;
    void setWord(const char* name, int tenths);
    void setRam(const char* name, int value);

    DeviceMemory& m_mem;
    const Firmware& m_fw;
    std::uint32_t m_carryMs = 0;
    std::uint32_t m_tick = 0;
    int m_boiler = 450;   // 0.1 °C
    int m_hotWater = 480; // 0.1 °C
    int m_outside = -30;  // 0.1 °C
    int m_outsideStep = 1;
    int m_modulation = 0; // %
    int m_heat = 0;       // hundredths of a tenth, carried between ticks
    bool m_burner = false;
};

} // namespace ardulen::sim
