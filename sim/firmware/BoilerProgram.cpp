/*
 * Runs a two-point burner control with modulation in virtual time. Each tick it reads the setpoint
 * from the firmware word TVSOLL and writes the temperatures back through publish. The constructor
 * takes its starting values from the device words when the firmware names them, then publishes
 * once, so memory matches the model before the first step. step cuts elapsed milliseconds into 100
 * ms ticks and carries the remainder. Each tick updates burner, heat, hot water and outside drift,
 * then publishes again. Every access looks up its symbol by name, so a firmware without a symbol
 * simply loses that value.
 */
#include "BoilerProgram.h"

#include <algorithm>

namespace ardulen::sim {

namespace {

constexpr std::uint32_t TickMs = 100;
constexpr int SwitchOnBelow = 50; // 0.1 K under the setpoint
constexpr int SwitchOffAbove = 30;
constexpr int MinModulation = 20;
// Per tick, in hundredths of 0.1 K: full fire warms by 0.3 K/s, standing water cools by
// 0.1 K/s.
constexpr int HeatAtFullFire = 30;
constexpr int CoolingPerTick = 10;
constexpr std::uint32_t OutsideTicks = 60; // the outside moves 0.1 K every 6 s
constexpr int OutsideSwing = 50;

// Rounds half away from zero: roundedDiv(455, 10) is 46, roundedDiv(-455, 10) is -46 and
// roundedDiv(454, 10) is 45.
int roundedDiv(int v, int d) {
    return v >= 0 ? (v + d / 2) / d : -((-v + d / 2) / d);
}

} // namespace

BoilerProgram::BoilerProgram(DeviceMemory& mem, const Firmware& fw) : m_mem(mem), m_fw(fw) {
    m_boiler = word("TVIST", m_boiler);
    m_hotWater = word("TWWIST", m_hotWater);
    m_outside = static_cast<std::int16_t>(word("TAUSSEN", m_outside));
    publish();
}

std::optional<std::uint16_t> BoilerProgram::address(const char* name, FwList list) const {
    const FwSymbol* s = m_fw.find(QLatin1String(name));
    return s && s->list == list ? std::optional<std::uint16_t>(s->address) : std::nullopt;
}

int BoilerProgram::word(const char* name, int fallback) const {
    const auto a = address(name, FwList::Word);
    return a ? m_mem.words[*a] : fallback;
}

void BoilerProgram::setWord(const char* name, int tenths) {
    if (const auto a = address(name, FwList::Word))
        m_mem.words[*a] = static_cast<std::uint16_t>(tenths);
}

void BoilerProgram::setRam(const char* name, int value) {
    if (const auto a = address(name, FwList::Ram))
        m_mem.write(DeviceMemory::Space::Ram, *a, static_cast<std::uint8_t>(value));
}

void BoilerProgram::step(std::uint32_t ms) {
    m_carryMs += ms;
    while (m_carryMs >= TickMs) {
        m_carryMs -= TickMs;
        tick();
    }
}

void BoilerProgram::tick() {
    ++m_tick;
    const int setpoint = word("TVSOLL", 500);
    // Hysteresis: with setpoint 500 the burner starts below 450 and stops above 530; in between it
    // keeps its state.
    if (m_boiler < setpoint - SwitchOnBelow)
        m_burner = true;
    else if (m_boiler > setpoint + SwitchOffAbove)
        m_burner = false;
    // Modulation falls as the water nears the switch-off point. With setpoint 500 and boiler 470,
    // (530 - 470) * 2 = 120 clamps to 100. With boiler 520, (10) * 2 = 20 is exactly the minimum.
    m_modulation =
        m_burner ? std::clamp((setpoint + SwitchOffAbove - m_boiler) * 2, MinModulation, 100) : 0;
    // At 50 % modulation heat grows by 30 * 50 / 100 = 15 per tick, so the boiler gains a tenth
    // about every seven ticks. The remainder keeps its sign, so cooling subtracts a tenth once
    // -100 is reached, every ten ticks.
    m_heat += m_burner ? HeatAtFullFire * m_modulation / 100 : -CoolingPerTick;
    m_boiler += m_heat / 100;
    m_heat %= 100;
    // The store takes a tenth of the way to the boiler water every 10 s.
    if (m_tick % 100 == 0)
        m_hotWater += roundedDiv(m_boiler - m_hotWater, 10);
    if (m_tick % OutsideTicks == 0) {
        // The outside bounces between -5.0 and +5.0 °C: at either bound the direction flips, then
        // it moves one tenth every 60 ticks.
        if (m_outside >= OutsideSwing || m_outside <= -OutsideSwing)
            m_outsideStep = m_outside >= OutsideSwing ? -1 : 1;
        m_outside += m_outsideStep;
    }
    publish();
}

void BoilerProgram::publish() {
    const int setpoint = word("TVSOLL", 500);
    setWord("TVIST", m_boiler);
    setWord("TWWIST", m_hotWater);
    setWord("TAUSSEN", m_outside);
    setRam("LG_TKESSEL", std::clamp(roundedDiv(m_boiler, 10), 0, 255));
    setRam("LG_TSOLL", std::clamp(roundedDiv(setpoint, 10), 0, 255));
    setRam("LG_TAUSSEN", std::clamp(roundedDiv(m_outside, 10), -128, 127));
    setRam("LG_TWW", std::clamp(roundedDiv(m_hotWater, 10), 0, 255));
    setRam("LG_MODULATION", m_modulation);
    // The pump runs while burning and also afterwards while the boiler is still above the
    // setpoint.
    const bool pump = m_burner || m_boiler > setpoint;
    const bool hotWater = m_hotWater < setpoint - SwitchOnBelow;
    setRam("LG_STATUS", (m_burner ? StatusBurner : 0) | (pump ? StatusPump : 0) |
                            (hotWater ? StatusHotWater : 0));
    setRam("LG_FCODE", word("F_CODE", 0) & 0xFF);
}

} // namespace ardulen::sim
