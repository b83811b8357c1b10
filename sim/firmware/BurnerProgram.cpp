/*
 * Simulates a burner control's sequence as a phase machine stepped in 100 ms ticks, with every
 * input and output kept in device memory where the firmware names it. Each tick reads the safety
 * chain, heat request, pre-flush input and unlock from their bit cells, so whatever writes those
 * bits drives the program. Outputs, program step, fault code, ionisation current and blocking
 * timers are written back. powerOn counts the power-on, clears both blocking timers and enters
 * Start. A fault latches and switches everything off until the eFE bit is seen, which returns to
 * Start.
 */
#include "BurnerProgram.h"

#include <algorithm>
#include <cstdio>

namespace ardulen::sim {

namespace {

constexpr std::uint32_t TickMs = 100;
constexpr std::uint32_t TicksPerHour = 36000;

// Maps each phase to the value written to S5Step. Fault has no step of its own and gives 128, the
// bit fault() sets on the step held when the fault struck.
std::uint8_t stepOf(BurnerProgram::Phase p) {
    using P = BurnerProgram::Phase;
    switch (p) {
    case P::Start:
        return 0;
    case P::Delay:
        return 1;
    case P::SafetyTime:
        return 2;
    case P::Flame:
        return 4;
    case P::PreFlush:
        return 64;
    case P::PostPurge:
        return 65;
    case P::Fault:
        break;
    }
    return 128;
}

} // namespace

BurnerProgram::BurnerProgram(DeviceMemory& mem, const Firmware& fw) : m_mem(mem), m_fw(fw) {
    // Reads the low byte of FW_2FIRMW_L's initial value as an ASCII digit, so '2' gives generation
    // 2. The generation only decides what fault() stores in S5StepVorFC.
    if (const FwSymbol* s = fw.find(QStringLiteral("FW_2FIRMW_L")); s && s->initial)
        m_generation = static_cast<int>(*s->initial & 0xFF) - '0';
}

bool BurnerProgram::bit(const char* name) const {
    const auto n = m_fw.address(QLatin1String(name));
    // Bit n lives in RAM byte 32 + n / 8 at bit n % 8. For example bit 27 is byte 35, bit 3. A bit
    // whose byte would reach 256 reads as false and is never written.
    if (!n || 32 + *n / 8 >= 256)
        return false;
    return (m_mem.ram[32 + *n / 8] >> (*n & 7)) & 1;
}

void BurnerProgram::setBit(const char* name, bool on) {
    const auto n = m_fw.address(QLatin1String(name));
    if (!n || 32 + *n / 8 >= 256)
        return;
    auto& b = m_mem.ram[32 + *n / 8];
    const auto mask = static_cast<std::uint8_t>(1u << (*n & 7));
    b = static_cast<std::uint8_t>(on ? b | mask : b & ~mask);
}

std::uint8_t BurnerProgram::ramByte(const char* name) const {
    const auto a = m_fw.address(QLatin1String(name));
    return a && *a < 256 ? m_mem.ram[*a] : 0;
}

void BurnerProgram::setRam(const char* name, std::uint8_t v) {
    const auto a = m_fw.address(QLatin1String(name));
    if (a && *a < 256)
        m_mem.ram[*a] = v;
}

// Counters are kept low byte first; they stop at their maximum.
void BurnerProgram::countEeprom(const char* name, int cells) {
    const auto a = m_fw.address(QLatin1String(name));
    if (!a || *a + cells > static_cast<int>(m_mem.eeprom.size()))
        return;
    // Reads the counter low byte first: three cells holding FF 00 00 give 255, and the increment
    // stores 00 01 00.
    std::uint32_t v = 0;
    for (int k = cells - 1; k >= 0; --k)
        v = v << 8 | m_mem.eeprom[*a + k];
    // Saturates, so a two-cell counter stays at 65535 instead of wrapping to zero.
    if (v + 1 >= (1u << (8 * cells)))
        return;
    ++v;
    for (int k = 0; k < cells; ++k)
        m_mem.eeprom[*a + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

void BurnerProgram::outputs(bool ignition, bool gas, bool air, bool burnerOn, bool preFlush) {
    setBit("Zuend", ignition);
    setBit("V1ZG", gas);
    setBit("maLV", air);
    setBit("mk_ZG", burnerOn);
    setBit("aPPA", preFlush);
    // aABK follows either gas or air, so it is on in every phase except Start, Delay and Fault.
    setBit("aABK", gas || air);
}

void BurnerProgram::setHeatRequest(bool on) {
    setBit("Th", on);
}
void BurnerProgram::setSafetyChain(bool on) {
    setBit("SK1", on);
}
void BurnerProgram::setPreFlushInput(bool on) {
    setBit("ePP", on);
}
void BurnerProgram::unlock() {
    setBit("eFE", true);
}

std::uint8_t BurnerProgram::faultCode() const {
    return ramByte("F_Code");
}
std::uint8_t BurnerProgram::programStep() const {
    return ramByte("S5Step");
}

void BurnerProgram::powerOn() {
    countEeprom("EEA_N_PON", 3);
    setRam("T_CNT_0007", 0);
    setRam("T_CNT_0009", 0);
    m_flame = false;
    enter(Phase::Start);
}

void BurnerProgram::enter(Phase p) {
    m_phase = p;
    m_phaseTicks = 0;
    // In Fault the step is left to fault(), which writes it with the fault bit.
    if (p != Phase::Fault)
        setRam("S5Step", stepOf(p));
    switch (p) {
    case Phase::Start:
    case Phase::Delay:
        outputs(false, false, false, false, false);
        break;
    case Phase::PreFlush:
    case Phase::PostPurge:
        outputs(false, false, true, false, p == Phase::PreFlush);
        break;
    case Phase::SafetyTime:
        countEeprom("EEA_N_ZUE", 3);
        outputs(true, true, true, false, false);
        break;
    case Phase::Flame:
        // Minimum burning time in seconds, plus one as the device counts.
        setRam("T_CNT_0007", ramByte("epMinBrOn"));
        outputs(false, true, true, true, false);
        break;
    case Phase::Fault:
        break;
    }
}

void BurnerProgram::fault(std::uint8_t code) {
    // The step is taken before m_phase changes, so it names the phase in which the fault happened.
    m_stepAtFault = stepOf(m_phase);
    m_phase = Phase::Fault;
    m_phaseTicks = 0;
    outputs(false, false, false, false, false);
    m_flame = false;
    setRam("F_Code", code);
    setRam("sFault", code);
    setRam("S5Step", static_cast<std::uint8_t>(128 | m_stepAtFault));
    // Generation 2 and later report the fault code with the top bit set; older ones repeat the
    // faulted step.
    setRam("S5StepVorFC", m_generation > 1 ? static_cast<std::uint8_t>(128 | code)
                                           : static_cast<std::uint8_t>(128 | m_stepAtFault));
    setBit("mS_Relais", true);
    char counter[16];
    // Code 4 counts EEA_FC_04 and code 51 counts EEA_FC_51; a code whose counter the firmware
    // lacks counts nothing, because countEeprom skips unknown names.
    std::snprintf(counter, sizeof counter, "EEA_FC_%02d", code);
    countEeprom(counter, 2);
}

void BurnerProgram::step(std::uint32_t ms) {
    m_carryMs += ms;
    while (m_carryMs >= TickMs) {
        m_carryMs -= TickMs;
        tick();
    }
}

void BurnerProgram::tick() {
    ++m_tick;
    ++m_phaseTicks;
    // Counts every tick, faults included, so each 36000 ticks (one virtual hour) add one to the
    // power-on hours.
    if (++m_onTicks % TicksPerHour == 0)
        countEeprom("EEA_H_PON", 3);
    const bool chain = bit("SK1");
    const bool heat = bit("Th");
    const bool gasOpen = m_phase == Phase::SafetyTime || m_phase == Phase::Flame;

    // Flame detector: a real flame only while gas flows, or a stray signal.
    if (gasOpen && m_flameAvailable && m_phaseTicks >= 5)
        m_flame = true;
    if (!gasOpen || !m_flameAvailable)
        m_flame = false;
    const bool flameSignal = m_flame || m_strayFlame;
    setBit("Z_FL", flameSignal);
    // Cycles through -2..2, e.g. tick 1 gives 7 % 5 - 2 = 0 and tick 2 gives 14 % 5 - 2 = 2. This
    // makes the current jitter around m_flameCurrent.
    const int wobble = static_cast<int>((m_tick * 7) % 5) - 2;
    setRam("Z_Ion_dmueA",
           flameSignal ? static_cast<std::uint8_t>(std::clamp(m_flameCurrent + wobble, 0, 255))
                       : 0);
    setRam("Z_Ion", ramByte("Z_Ion_dmueA"));

    // Blocking timers count down to their "zero" of 1.
    if (m_tick % 10 == 0 && ramByte("T_CNT_0007") > 1)
        setRam("T_CNT_0007", static_cast<std::uint8_t>(ramByte("T_CNT_0007") - 1));
    if (ramByte("T_CNT_0009") > 1)
        setRam("T_CNT_0009", static_cast<std::uint8_t>(ramByte("T_CNT_0009") - 1));

    // In Fault the safety chain is not checked and only an unlock leaves. Clearing eFE here makes
    // one set of the bit unlock once.
    if (m_phase == Phase::Fault) {
        if (bit("eFE")) {
            setBit("eFE", false);
            setBit("mS_Relais", false);
            setRam("F_Code", 0);
            enter(Phase::Start);
        }
        return;
    }
    // A broken chain faults every running phase, Start included.
    if (!chain) {
        fault(FaultSafetyChain);
        return;
    }
    switch (m_phase) {
    case Phase::Start:
        if (m_strayFlame)
            fault(FaultFlameAtOff);
        else if (heat && ramByte("T_CNT_0009") <= 1)
            enter(bit("ePP") ? Phase::PreFlush : Phase::Delay);
        break;
    case Phase::PreFlush:
        // Pre-purge time in 0.1 s plus one, at least one second.
        if (m_phaseTicks >= std::max<std::uint32_t>(10, ramByte("epLVVor")))
            enter(Phase::Delay);
        break;
    case Phase::Delay:
        if (m_strayFlame)
            fault(FaultFlameAtOff);
        else if (m_phaseTicks >= 10)
            enter(Phase::SafetyTime);
        break;
    case Phase::SafetyTime: {
        // Flame is tested first, so a flame wins over the safety-time limit in the same tick.
        // epZuend 20 gives 10 ticks, and the flame itself needs at least 5.
        if (m_flame && m_phaseTicks >= std::max<std::uint32_t>(5, ramByte("epZuend") / 2))
            enter(Phase::Flame);
        else if (m_phaseTicks >= std::max<std::uint32_t>(10, ramByte("epSZA")))
            fault(FaultNoFlame);
        break;
    }
    case Phase::Flame:
        // m_flameTicks only advances in Flame and keeps its count across burns, so burner hours
        // accumulate.
        if (++m_flameTicks % TicksPerHour == 0)
            countEeprom("EEA_H_BON", 2);
        if (!m_flame)
            fault(FaultFlameLoss);
        else if (!heat && ramByte("T_CNT_0007") <= 1)
            enter(Phase::PostPurge);
        break;
    case Phase::PostPurge:
        if (m_phaseTicks >= std::max<std::uint32_t>(10, ramByte("epLVNach"))) {
            // Arms the off-time block before Start; Start then waits until T_CNT_0009, counting
            // down per tick, falls to 1.
            setRam("T_CNT_0009", ramByte("epMinBrOff"));
            enter(Phase::Start);
        }
        break;
    case Phase::Fault:
        break;
    }
}

} // namespace ardulen::sim
