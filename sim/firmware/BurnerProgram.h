#pragma once

#include "sim/DeviceMemory.h"
#include "sim/firmware/Firmware.h"

#include <cstdint>
#include <optional>

namespace ardulen::sim {

// The program of the simulated burner control, run in steps of virtual time on the device's
// memory: inputs are read from their bits (so a bus write or a test can change them), outputs,
// program step, fault code, flame current and timers are written where the firmware keeps
// them, and the statistics counters in EEPROM count.
class BurnerProgram {
public:
    enum class Phase { Start, Delay, PreFlush, SafetyTime, Flame, PostPurge, Fault };

    // Fault codes as the device reports them in F_Code.
    static constexpr std::uint8_t FaultFlameAtOff = 1;
    static constexpr std::uint8_t FaultNoFlame = 2;
    static constexpr std::uint8_t FaultFlameLoss = 4;
    static constexpr std::uint8_t FaultSafetyChain = 51;

    BurnerProgram(DeviceMemory& mem, const Firmware& fw);

    // Mains on: counts the power-on and enters the start position.
    void powerOn();
    // Advances the program by `ms` milliseconds of virtual time (internally 100 ms ticks).
    void step(std::uint32_t ms);

    // The plant around the control unit.
    void setHeatRequest(bool on);
    void setSafetyChain(bool on);
    void setPreFlushInput(bool on);
    // Whether a flame forms when the gas valve opens, and its current in 0.1 uA.
    void setFlameAvailable(bool on) { m_flameAvailable = on; }
    void setFlameCurrent(std::uint8_t dmueA) { m_flameCurrent = dmueA; }
    // A stray flame signal while the burner is off.
    void setStrayFlame(bool on) { m_strayFlame = on; }
    // Remote unlocking, as the input eFE does.
    void unlock();

    Phase phase() const { return m_phase; }
    std::uint8_t faultCode() const;
    std::uint8_t programStep() const;

private:
    void tick();
    void enter(Phase p);
    void fault(std::uint8_t code);
    bool bit(const char* name) const;
    void setBit(const char* name, bool on);
    std::uint8_t ramByte(const char* name) const;
    void setRam(const char* name, std::uint8_t v);
    void countEeprom(const char* name, int cells);
    void outputs(bool ignition, bool gas, bool air, bool burnerOn, bool preFlush);

    DeviceMemory& m_mem;
    const Firmware& m_fw;
    Phase m_phase = Phase::Start;
    std::uint32_t m_carryMs = 0;
    std::uint32_t m_phaseTicks = 0;
    std::uint32_t m_flameTicks = 0;
    std::uint32_t m_onTicks = 0;
    std::uint32_t m_tick = 0;
    bool m_flameAvailable = true;
    bool m_strayFlame = false;
    bool m_flame = false;
    std::uint8_t m_flameCurrent = 110;
    std::uint8_t m_stepAtFault = 0;
    int m_generation = 1;
};

} // namespace ardulen::sim
