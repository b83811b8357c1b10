#pragma once

#include "sim/runtime/SimRuntime.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace ardulen::sim {

// An eBus two-wire bus in virtual time. Every byte takes 10 bit times at 2400 Bd and is heard
// by every participant, the sender included (the adapter echo). Bytes that several
// participants start within the same arbitration window combine bit by bit with 0 dominant,
// as on the real bus, so two masters answering the same SYN collide. An optional SYN
// generator sends SYN after `interval` of silence.
class EBusBus {
public:
    static constexpr std::uint64_t ByteUs = 4167;
    // A byte started this soon after another one's start joins it instead of waiting.
    static constexpr std::uint64_t JoinWindowUs = 300;

    explicit EBusBus(SimRuntime& rt);
    ~EBusBus();
    EBusBus(const EBusBus&) = delete;
    EBusBus& operator=(const EBusBus&) = delete;

    using Listener = std::function<void(std::uint8_t)>;
    int attach(Listener onByte);
    void detach(int id);

    // Queues `b` for sending by participant `id`.
    void write(int id, std::uint8_t b);
    void write(int id, const std::vector<std::uint8_t>& bytes);
    // Drops what `id` has not started sending yet.
    void purge(int id);

    void setSynGenerator(bool on, std::uint32_t intervalMs = 40);
    // Bytes from nowhere (a foreign device, noise).
    void inject(const std::vector<std::uint8_t>& bytes);

    SimRuntime& runtime() const { return m_rt; }
    bool idle() const { return !m_slotActive; }
    // Every byte that was on the bus, in order.
    const std::vector<std::uint8_t>& trace() const { return m_trace; }
    void clearTrace() { m_trace.clear(); }

private:
    struct Participant {
        Listener onByte;
        std::deque<std::uint8_t> queue;
        bool inSlot = false;
    };
    void startSlot();
    void endSlot();
    void armGenerator();

    SimRuntime& m_rt;
    std::map<int, Participant> m_parts;
    int m_nextId = 1;
    int m_generatorId = 0;
    int m_injectorId = 0;
    bool m_slotActive = false;
    std::uint64_t m_slotStartUs = 0;
    std::uint8_t m_slotValue = 0xFF;
    bool m_generator = false;
    std::uint32_t m_intervalMs = 40;
    std::uint64_t m_lastActivityUs = 0;
    std::uint64_t m_generation = 0;
    std::vector<std::uint8_t> m_trace;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace ardulen::sim
