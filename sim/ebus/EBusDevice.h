#pragma once

#include "sim/DeviceMemory.h"
#include "sim/ebus/EBusBus.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace ardulen::sim {

// The eBus telegram CRC as a device computes it: table-driven over the wire bytes.
std::uint8_t simEBusCrc(const std::vector<std::uint8_t>& wire);
// The bytes as they go on the wire: SYN and ESC escaped.
std::vector<std::uint8_t> simEBusEscape(const std::vector<std::uint8_t>& logical);

// A controller on the eBus, seen from its side: as a slave (master address + 5) it answers the
// identification service 0x07 0x04, memory reads 0x50 0x00 and value requests 0x09 0x02 at
// once; as a master it takes memory writes 0x50 0x01, performs them, and later reports them
// with its own telegram 0x50 0x02 to the writer's master address.
class EBusDevice {
public:
    EBusDevice(EBusBus& bus, DeviceMemory& memory, std::uint8_t master = 0x03);
    ~EBusDevice();
    EBusDevice(const EBusDevice&) = delete;
    EBusDevice& operator=(const EBusDevice&) = delete;

    std::uint8_t masterAddress() const { return m_master; }
    std::uint8_t slaveAddress() const { return static_cast<std::uint8_t>(m_master + 5); }

    // The answer to 0x07 0x04: maker, five identity characters, software and hardware version.
    std::vector<std::uint8_t> identification{0x50, 'K', 'L', 'D', '4', '0', 0x01, 0x02, 0x03, 0x04};

    // The values the request 0x09 0x02 (value number low, high, 2) asks for; the answer is two
    // bytes, low first, and FF FF for a number the table does not hold.
    std::map<std::uint16_t, std::uint16_t> values;

    // Behaviour and faults.
    std::uint32_t writeAckDelayMs = 30; // from the write telegram to the acknowledgement
    bool acknowledgeWrites = true;
    int busyAnswers = 0;       // the next reads answer "busy" (status 1)
    int nakCommands = 0;       // the next commands to this device are refused once each
    int corruptAnswers = 0;    // the next answers go out with a wrong CRC
    int shortReads = 0;        // the next reads answer one value short
    int wrongLengthValues = 0; // the next value answers carry a third byte
    bool silentValues = false; // value requests go unanswered (no acknowledgement either)

    struct Stats {
        int reads = 0;
        int writes = 0;
        int acksSent = 0;
        int identifications = 0;
        int valueRequests = 0; // answered ones
        int badChecks = 0;
    };
    const Stats& stats() const { return m_stats; }

private:
    enum class State {
        Idle,      // wait for SYN
        Command,   // reading a telegram after SYN
        Echo,      // our own bytes come back; skip them
        MasterAck, // after our answer: the master's ACK or NAK
        Arbitrate, // own address written after SYN
        OwnAck,    // own telegram sent: the addressee's ACK
    };
    struct Outgoing {
        std::uint8_t target;
        std::vector<std::uint8_t> logical; // QQ ZZ PB SB NN data
        int tries = 0;
    };

    void onByte(std::uint8_t b);
    void onSyn();
    void commandByte(std::uint8_t b);
    void commandComplete();
    void send(const std::vector<std::uint8_t>& wire, State after);
    std::vector<std::uint8_t> answerFor(std::uint8_t pb, std::uint8_t sb,
                                        const std::vector<std::uint8_t>& data);
    std::vector<std::uint8_t> memoryRead(const std::vector<std::uint8_t>& data);
    std::vector<std::uint8_t> valueAnswer(const std::vector<std::uint8_t>& data);
    bool memoryWrite(const std::vector<std::uint8_t>& data);
    std::vector<std::uint8_t> answerWire();
    void queueAck(std::uint8_t writer, bool accepted);

    EBusBus& m_bus;
    DeviceMemory& m_mem;
    std::uint8_t m_master;
    int m_id = 0;
    State m_state = State::Idle;
    State m_afterEcho = State::Idle;
    int m_echoLeft = 0;

    // The telegram being read.
    std::vector<std::uint8_t> m_cmd; // logical bytes
    std::vector<std::uint8_t> m_cmdWire;
    bool m_cmdEsc = false;
    bool m_cmdNaked = false;

    std::vector<std::uint8_t> m_answer; // the slave data being answered
    bool m_answerRepeated = false;

    std::deque<Outgoing> m_outbox;
    int m_lock = 0;
    Stats m_stats;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace ardulen::sim
