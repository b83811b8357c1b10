#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace ardulen {
class SimRuntime;
}

namespace ardulen::sim {

class SimLine;

// A Bluetooth adapter in front of the device: the PC sends a whole request as one frame, the
// adapter runs the dialogue with the device on its own line and answers with one frame.
//   byte handshake: FF 00 02 cmd addr -> FF 00 02 result value
//                   FF 01 03 cmd addr value -> FF 01 01 result
//   telegrams:      FF 10 telegram -> FF 10 n 00 answer (n = answer length + 1), or FF 10 01 code
class BluetoothAdapter {
public:
    // `line` connects the adapter (its PC end) with the device; the adapter binds its toPc.
    BluetoothAdapter(SimRuntime& rt, SimLine& line);
    ~BluetoothAdapter();
    BluetoothAdapter(const BluetoothAdapter&) = delete;
    BluetoothAdapter& operator=(const BluetoothAdapter&) = delete;

    // Radio latency each way.
    void setLatencyUs(std::uint32_t us) { m_latencyUs = us; }
    std::uint32_t latencyUs() const { return m_latencyUs; }

    // Bytes from the PC, as they arrive at the adapter.
    void fromPc(std::span<const std::uint8_t> bytes);
    // Answer frames to the PC, as the adapter sends them.
    std::function<void(std::span<const std::uint8_t>)> toPc;

    int requests() const { return m_requests; }

private:
    enum class Step { Idle, CmdEcho, AddrEcho, Value, ValueAck, WriteEcho, WriteClose, Telegram };
    void parse();
    void start(std::vector<std::uint8_t> frame);
    void fromDevice(std::uint8_t b);
    void send(std::uint8_t b, Step next);
    void arm(std::uint32_t ms);
    void timeout();
    void finishVira2(std::uint8_t result, std::uint8_t value = 0);
    void finishTelegram(std::uint8_t code);
    void answer(std::vector<std::uint8_t> frame);
    void next();

    SimRuntime& m_rt;
    SimLine& m_line;
    std::uint32_t m_latencyUs = 5000;
    std::vector<std::uint8_t> m_in;
    std::deque<std::vector<std::uint8_t>> m_pending;
    std::vector<std::uint8_t> m_req;
    std::vector<std::uint8_t> m_answer;
    Step m_step = Step::Idle;
    bool m_read = false;
    std::uint8_t m_value = 0;
    std::uint64_t m_timer = 0; // generation of the armed time-out
    std::uint64_t m_quietUntilUs = 0;
    int m_requests = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace ardulen::sim
