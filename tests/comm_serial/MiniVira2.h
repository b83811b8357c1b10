#pragma once

#include "FakeLines.h"

#include <array>
#include <functional>

namespace ardulen::test {

// The device side of the VIra2 handshake, small enough to read at a glance: echoes command
// and address, answers reads with the value and ACK, echoes write values and closes with ACK,
// answers "#" with "?". `intercept` lets a test replace the answer to any byte.
class MiniVira2 {
public:
    explicit MiniVira2(FakeSerialLine& line) : m_line(line) {
        line.device = [this](std::uint8_t b) { receive(b); };
    }

    std::array<std::uint8_t, 2048> eeprom{};
    std::array<std::uint8_t, 256> ram{};
    std::uint32_t replyMs = 2;
    bool silent = false;
    // Return true when the test answered the byte itself.
    std::function<bool(std::uint8_t b, int state)> intercept;
    // Replaces the regular answer given in `state` (0 command echo .. 3 closing byte).
    std::function<std::uint8_t(int state, std::uint8_t answer)> mangle;

    void send(std::uint8_t b) { m_line.deliver(QByteArray(1, static_cast<char>(b)), replyMs); }

private:
    static int pageRead(char c) {
        static const char* letters = "RTMEKHQA";
        for (int p = 0; p < 8; ++p)
            if (letters[p] == c)
                return p;
        return -1;
    }
    static int pageWrite(char c) {
        static const char* letters = "WZNFLJVB";
        for (int p = 0; p < 8; ++p)
            if (letters[p] == c)
                return p;
        return -1;
    }
    std::uint8_t& cell() {
        const int p = std::max(pageRead(m_cmd), pageWrite(m_cmd));
        if (p >= 0)
            return eeprom[static_cast<std::size_t>(p * 256 + m_addr)];
        return ram[m_addr];
    }
    bool isRead() const { return pageRead(m_cmd) >= 0 || m_cmd == 'D' || m_cmd == 'X'; }

    void answer(std::uint8_t b) { send(mangle ? mangle(m_state, b) : b); }

    void receive(std::uint8_t b) {
        if (silent)
            return;
        if (intercept && intercept(b, m_state))
            return;
        if (b == '#') {
            m_state = 0;
            send('?');
            return;
        }
        switch (m_state) {
        case 0:
            m_cmd = static_cast<char>(b);
            answer(b);
            m_state = 1;
            break;
        case 1:
            m_addr = b;
            answer(b);
            m_state = 2;
            break;
        case 2:
            if (isRead()) {
                answer(cell());
            } else {
                m_value = b;
                answer(b);
            }
            m_state = 3;
            break;
        case 3:
            if (isRead()) {
                answer(6);
            } else {
                if (b == 6)
                    cell() = m_value;
                answer(6);
            }
            m_state = 0;
            break;
        }
    }

    FakeSerialLine& m_line;
    int m_state = 0;
    char m_cmd = 0;
    std::uint8_t m_addr = 0;
    std::uint8_t m_value = 0;
};

} // namespace ardulen::test
