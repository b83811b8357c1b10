#pragma once

#include "sim/ebus/EBusBus.h"

#include <cstdint>
#include <vector>

namespace ardulen::sim {

// Another master on the bus (a room controller, say) that sends broadcasts: it arbitrates
// after SYN with its own address and, when it wins, sends its telegram and a closing SYN.
class EBusForeignMaster {
public:
    EBusForeignMaster(EBusBus& bus, std::uint8_t address);
    ~EBusForeignMaster();
    EBusForeignMaster(const EBusForeignMaster&) = delete;
    EBusForeignMaster& operator=(const EBusForeignMaster&) = delete;

    void sendBroadcast(std::uint8_t primary, std::uint8_t secondary,
                       std::vector<std::uint8_t> data);
    int sent() const { return m_sent; }
    int lost() const { return m_lost; }

private:
    void onByte(std::uint8_t b);

    EBusBus& m_bus;
    std::uint8_t m_address;
    int m_id = 0;
    std::vector<std::uint8_t> m_pending; // logical telegram, empty when none
    enum class State { Idle, Arbitrate, Echo } m_state = State::Idle;
    int m_echoLeft = 0;
    int m_sent = 0;
    int m_lost = 0;
};

} // namespace ardulen::sim
