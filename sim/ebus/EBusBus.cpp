/*
 * Simulates eBus byte slots in virtual time. Writers queue bytes per participant. startSlot ANDs
 * the first queued byte of every waiting participant into one slot value and schedules endSlot
 * ByteUs later. endSlot pops those bytes, appends the value to the trace, hands it to every
 * listener, then starts the next slot if bytes wait. A shared alive flag makes scheduled callbacks
 * do nothing once the bus is gone, and the optional SYN generator re-arms after every byte.
 */
#include "EBusBus.h"

namespace ardulen::sim {

EBusBus::EBusBus(SimRuntime& rt) : m_rt(rt) {
    // The generator and the injector attach without a listener, so they can send but hear nothing.
    m_generatorId = attach({});
    m_injectorId = attach({});
}

EBusBus::~EBusBus() {
    *m_alive = false;
}

int EBusBus::attach(Listener onByte) {
    const int id = m_nextId++;
    m_parts[id].onByte = std::move(onByte);
    return id;
}

void EBusBus::detach(int id) {
    m_parts.erase(id);
}

void EBusBus::write(int id, std::uint8_t b) {
    auto it = m_parts.find(id);
    if (it == m_parts.end())
        return;
    Participant& p = it->second;
    p.queue.push_back(b);
    if (!m_slotActive) {
        startSlot();
    } else if (!p.inSlot && p.queue.size() == 1 && m_rt.nowUs() - m_slotStartUs <= JoinWindowUs) {
        p.inSlot = true; // started together with the byte on the bus: both drive it
        m_slotValue &= b;
    }
}

void EBusBus::write(int id, const std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t b : bytes)
        write(id, b);
}

void EBusBus::purge(int id) {
    auto it = m_parts.find(id);
    if (it == m_parts.end())
        return;
    Participant& p = it->second;
    // A byte already on the bus stays queued, because endSlot pops it.
    while (p.queue.size() > (p.inSlot ? 1u : 0u))
        p.queue.pop_back();
}

void EBusBus::inject(const std::vector<std::uint8_t>& bytes) {
    write(m_injectorId, bytes);
}

void EBusBus::startSlot() {
    bool any = false;
    m_slotValue = 0xFF;
    for (auto& [id, p] : m_parts) {
        if (p.queue.empty())
            continue;
        p.inSlot = true;
        m_slotValue &= p.queue.front();
        any = true;
    }
    if (!any)
        return;
    m_slotActive = true;
    m_slotStartUs = m_rt.nowUs();
    std::weak_ptr<bool> alive = m_alive;
    m_rt.callAtUs(m_slotStartUs + ByteUs, [this, alive] {
        if (alive.lock())
            endSlot();
    });
}

void EBusBus::endSlot() {
    const std::uint8_t value = m_slotValue;
    for (auto& [id, p] : m_parts) {
        if (p.inSlot && !p.queue.empty())
            p.queue.pop_front();
        p.inSlot = false;
    }
    m_slotActive = false;
    m_lastActivityUs = m_rt.nowUs();
    m_trace.push_back(value);
    // Listeners may write, detach or attach while hearing the byte.
    std::vector<int> ids;
    for (const auto& [id, p] : m_parts)
        ids.push_back(id);
    for (int id : ids) {
        auto it = m_parts.find(id);
        if (it != m_parts.end() && it->second.onByte)
            it->second.onByte(value);
    }
    // A listener's write may already have opened a new slot; otherwise the bytes still queued
    // start one here.
    if (!m_slotActive)
        startSlot();
    armGenerator();
}

void EBusBus::setSynGenerator(bool on, std::uint32_t intervalMs) {
    m_generator = on;
    // An interval of 0 falls back to 40 ms.
    m_intervalMs = intervalMs == 0 ? 40 : intervalMs;
    m_lastActivityUs = m_rt.nowUs();
    armGenerator();
}

void EBusBus::armGenerator() {
    if (!m_generator)
        return;
    // Every arming bumps the generation, so only the most recently scheduled callback acts and
    // older ones return.
    const std::uint64_t gen = ++m_generation;
    // Example: with the last byte ending at 100,000 µs and a 40 ms interval, the SYN is due at
    // 140,000 µs.
    const std::uint64_t due = m_lastActivityUs + std::uint64_t{m_intervalMs} * 1000;
    std::weak_ptr<bool> alive = m_alive;
    m_rt.callAtUs(due, [this, alive, gen] {
        if (!alive.lock() || gen != m_generation || !m_generator)
            return;
        if (m_slotActive) {
            armGenerator(); // traffic: wait for silence again
            return;
        }
        write(m_generatorId, std::uint8_t{0xAA});
    });
}

} // namespace ardulen::sim
