#pragma once

#include "sim/DeviceMemory.h"
#include "sim/core/SimDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ardulen {
class SimRuntime;
}

namespace ardulen::sim {

// A device speaking the byte handshake, from the device's side: it echoes command and
// address, hands out or takes the value, and closes with ACK or NAK. Between telegrams "#" is
// answered "?", and single bytes of 0x80 and above are address commands.
class Vira2Slave final : public SimDevice {
public:
    struct Options {
        std::uint8_t address = 1;              // answers 0x80 + address with 255 - address
        bool substituteEcho = false;           // echo "w" instead of a read command
        std::uint32_t answerDelayUs = 300;     // from the end of a byte to the start of the reply
        std::uint32_t telegramTimeoutMs = 300; // a stalled telegram is forgotten after this
        std::uint32_t bootMs = 20;             // deaf after a reset
    };

    Vira2Slave(SimRuntime& rt, DeviceMemory& memory, Options options);

    ~Vira2Slave() override { *m_alive = false; }

    void receive(std::uint8_t byte) override;
    void reset() override;
    bool midTelegram() const override { return m_state != State::Idle; }

    // Read letter -> EEPROM page, or -1; write letter likewise.
    static int readPage(std::uint8_t letter);
    static int writePage(std::uint8_t letter);

    // Writes committed so far, in order (space, full address, value).
    using Write = MemoryWrite;
    std::vector<Write> writes;
    // Called after each committed write, as the firmware would notice it.
    std::function<void(const MemoryWrite&)> afterWrite;
    // EEPROM cells that ignore writes; such a write is still acknowledged and reported.
    void setStuckEeprom(std::vector<std::uint16_t> cells) { m_stuck = std::move(cells); }

private:
    enum class State { Idle, Command, Address, ValueOut, ValueIn };
    void reply(std::uint8_t b);
    void idleByte(std::uint8_t b);
    std::uint16_t fullAddress() const;
    DeviceMemory::Space space() const;
    bool isRead() const;

    SimRuntime& m_rt;
    // Replies scheduled in the runtime may outlive the device.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    DeviceMemory& m_mem;
    Options m_opt;
    State m_state = State::Idle;
    std::uint8_t m_cmd = 0;
    std::uint8_t m_addr = 0;
    std::uint8_t m_value = 0;
    std::uint64_t m_lastRxUs = 0;
    std::uint64_t m_deafUntilUs = 0;
    std::vector<std::uint16_t> m_stuck;
};

} // namespace ardulen::sim
