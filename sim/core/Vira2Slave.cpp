/*
 * Plays the device side of the byte handshake as a state machine that receive feeds one byte at a
 * time. idleByte accepts a command letter, the address is echoed next, then a value is read from
 * or written to DeviceMemory, and ACK or NAK ends the telegram. Every answer goes out through
 * reply after answerDelayUs. Letters in ReadLetters and WriteLetters select EEPROM pages; other
 * letters get their space from DeviceMemory::spaceOf. Input is ignored during the boot window
 * after reset, and a telegram that stalls past the timeout is dropped.
 */
#include "sim/core/Vira2Slave.h"

#include "sim/runtime/SimRuntime.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ardulen::sim {

namespace {
constexpr std::uint8_t Ack = 6;
constexpr std::uint8_t Nak = 21;
constexpr std::uint8_t Refused = 0xF0;
// The position in the string is the page number: 'R' is page 0 and 'M' is page 2.
constexpr char ReadLetters[] = "RTMEKHQA";
constexpr char WriteLetters[] = "WZNFLJVB";

int indexIn(const char* letters, std::uint8_t b) {
    // Zero is excluded because strchr would match the terminator and yield index 8.
    const char* p = b ? std::strchr(letters, b) : nullptr;
    return p ? static_cast<int>(p - letters) : -1;
}
} // namespace

Vira2Slave::Vira2Slave(SimRuntime& rt, DeviceMemory& memory, Options options)
    : m_rt(rt), m_mem(memory), m_opt(options) {}

int Vira2Slave::readPage(std::uint8_t letter) {
    return indexIn(ReadLetters, letter);
}

int Vira2Slave::writePage(std::uint8_t letter) {
    return indexIn(WriteLetters, letter);
}

bool Vira2Slave::isRead() const {
    return readPage(m_cmd) >= 0 || m_cmd == 'C' || m_cmd == 'D' || m_cmd == 'G' || m_cmd == 'X';
}

DeviceMemory::Space Vira2Slave::space() const {
    // Page letters are always EEPROM, whatever spaceOf would say.
    if (readPage(m_cmd) >= 0 || writePage(m_cmd) >= 0)
        return DeviceMemory::Space::Eeprom;
    return DeviceMemory::spaceOf(static_cast<char>(m_cmd));
}

std::uint16_t Vira2Slave::fullAddress() const {
    int page = readPage(m_cmd);
    if (page < 0)
        page = writePage(m_cmd);
    // With 'E' (page 3) and address 0x10 the result is 0x310; page 0 and non-page letters use the
    // address byte alone.
    return static_cast<std::uint16_t>((page > 0 ? page * 256 : 0) + m_addr);
}

void Vira2Slave::reset() {
    m_state = State::Idle;
    // Example: with bootMs 20, bytes are ignored for the next 20000 µs.
    m_deafUntilUs = m_rt.nowUs() + std::uint64_t{m_opt.bootMs} * 1000;
}

void Vira2Slave::reply(std::uint8_t b) {
    const std::array<std::uint8_t, 1> out{b};
    m_rt.callAtUs(m_rt.nowUs() + m_opt.answerDelayUs, [this, alive = m_alive, out] {
        if (*alive && transmit)
            transmit(out);
    });
}

void Vira2Slave::receive(std::uint8_t b) {
    const std::uint64_t now = m_rt.nowUs();
    if (now < m_deafUntilUs)
        return;
    // Checked only mid-telegram. With a 300 ms timeout, a byte 400 ms after the last one resets to
    // Idle and is then taken as a new command.
    if (m_state != State::Idle && now - m_lastRxUs > std::uint64_t{m_opt.telegramTimeoutMs} * 1000)
        m_state = State::Idle;
    m_lastRxUs = now;

    switch (m_state) {
    case State::Idle:
        idleByte(b);
        return;
    case State::Command:
        m_addr = b;
        reply(b);
        m_state = State::Address;
        return;
    case State::Address:
        if (isRead()) {
            // The PC repeats the address; anything else means we are out of step.
            if (b != m_addr) {
                m_state = State::Idle;
                return;
            }
            m_value = m_mem.read(space(), fullAddress());
            reply(m_value);
            m_state = State::ValueOut;
        } else {
            m_value = b;
            reply(b);
            m_state = State::ValueIn;
        }
        return;
    case State::ValueOut:
        // The PC echoes the value back; ACK only when it matches what was sent.
        reply(b == m_value ? Ack : Nak);
        m_state = State::Idle;
        return;
    case State::ValueIn:
        if (b == Ack) {
            const MemoryWrite w{space(), fullAddress(), m_value};
            const bool stuck = w.space == DeviceMemory::Space::Eeprom &&
                               std::find(m_stuck.begin(), m_stuck.end(), w.addr) != m_stuck.end();
            // A stuck cell skips the memory write through short-circuiting, yet it is still logged
            // and reported. A write the memory refuses is not logged, but it is still acknowledged
            // below.
            if (stuck || m_mem.write(w.space, w.addr, w.value)) {
                writes.push_back(w);
                if (afterWrite)
                    afterWrite(w);
            }
            reply(Ack);
        } else {
            reply(Nak);
        }
        m_state = State::Idle;
        return;
    }
}

void Vira2Slave::idleByte(std::uint8_t b) {
    if (b == '#') {
        reply('?');
        return;
    }
    if (b >= 0x80) {
        // Address commands: our own address is confirmed, everything else concerns others.
        if (b == 0x80 + m_opt.address)
            reply(static_cast<std::uint8_t>(255 - m_opt.address));
        return;
    }
    m_cmd = b;
    const bool known = readPage(b) >= 0 || writePage(b) >= 0 ||
                       DeviceMemory::spaceOf(static_cast<char>(b)) != DeviceMemory::Space::None;
    // Lowercase letters never start a telegram. Unknown uppercase letters get 0xF0, and any other
    // unknown byte gets silence.
    if (!known || (b >= 'a' && b <= 'z')) {
        if (b >= 'A' && b <= 'Z')
            reply(Refused);
        return;
    }
    // substituteEcho changes only the echo of read commands; the telegram continues as usual.
    reply(m_opt.substituteEcho && isRead() ? std::uint8_t{'w'} : b);
    m_state = State::Command;
}

} // namespace ardulen::sim
