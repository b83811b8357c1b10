/*
 * Simulates another master that holds one broadcast and sends it after the next SYN. It first
 * writes its own address. Only if that same byte comes back does it send the rest of the telegram,
 * and it then counts its own echo away before listening again. sendBroadcast replaces any pending
 * telegram, and sent and lost count the arbitrations won and lost.
 */
#include "EBusForeignMaster.h"

#include "sim/ebus/EBusDevice.h"

namespace ardulen::sim {

EBusForeignMaster::EBusForeignMaster(EBusBus& bus, std::uint8_t address)
    : m_bus(bus), m_address(address) {
    m_id = m_bus.attach([this](std::uint8_t b) { onByte(b); });
}

EBusForeignMaster::~EBusForeignMaster() {
    m_bus.detach(m_id);
}

void EBusForeignMaster::sendBroadcast(std::uint8_t primary, std::uint8_t secondary,
                                      std::vector<std::uint8_t> data) {
    m_pending = {m_address, 0xFE, primary, secondary, static_cast<std::uint8_t>(data.size())};
    m_pending.insert(m_pending.end(), data.begin(), data.end());
}

void EBusForeignMaster::onByte(std::uint8_t b) {
    switch (m_state) {
    case State::Echo:
        // Counts down the bytes just written, the closing SYN included, so that the own echo is
        // not taken as a fresh SYN.
        if (--m_echoLeft <= 0)
            m_state = State::Idle;
        return;
    case State::Arbitrate:
        // A different byte means another master wrote at the same time and won. The telegram stays
        // pending and is tried again after the next SYN.
        if (b != m_address) {
            ++m_lost;
            m_state = State::Idle;
            return;
        }
        {
            std::vector<std::uint8_t> wire = simEBusEscape(m_pending);
            // The CRC is computed over the escaped bytes and is escaped too, since its value may
            // equal SYN or ESC.
            const auto crc = simEBusEscape({simEBusCrc(wire)});
            wire.insert(wire.end(), crc.begin(), crc.end());
            // The leading address byte already went out and won arbitration, so it is not sent a
            // second time.
            wire.erase(wire.begin());
            wire.push_back(0xAA);
            m_bus.write(m_id, wire);
            m_echoLeft = static_cast<int>(wire.size());
            m_state = State::Echo;
            m_pending.clear();
            ++m_sent;
        }
        return;
    case State::Idle:
        if (b == 0xAA && !m_pending.empty()) {
            m_bus.write(m_id, m_address);
            m_state = State::Arbitrate;
        }
        return;
    }
}

} // namespace ardulen::sim
