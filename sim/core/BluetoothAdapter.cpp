/*
 * Implements the adapter's state machine. fromPc buffers bytes, parse cuts them into frames at
 * 0xFF starts and queues them, and next starts one request at a time once any quiet period has
 * passed. A byte handshake advances one byte at a time through send: each device byte in
 * fromDevice picks the next step, and each step is guarded by a time-out. The generation counter
 * m_timer discards stale time-outs. Telegrams are forwarded whole and collected until complete.
 * finishVira2 and finishTelegram return to Idle, answer after the radio latency and pull the next
 * queued frame.
 */
#include "sim/core/BluetoothAdapter.h"

#include "sim/core/SimLine.h"
#include "sim/runtime/SimRuntime.h"

#include <algorithm>

namespace ardulen::sim {

namespace {
// The ACK and NAK control characters of the handshake.
constexpr std::uint8_t Ack = 6;
constexpr std::uint8_t Nak = 21;
// Time-out per handshake byte; a telegram instead gets TelegramTimeoutMs plus its own transmission
// time.
constexpr std::uint32_t ByteTimeoutMs = 100;
constexpr std::uint32_t TelegramTimeoutMs = 300;
// After a failed dialogue the device needs this long to forget it.
constexpr std::uint32_t RecoverMs = 350;

// Read commands for which the device may answer with a lowercase 'w' instead of echoing the
// letter.
bool readLetter(std::uint8_t c) {
    return c == 'R' || c == 'T' || c == 'M' || c == 'E' || c == 'K' || c == 'H' || c == 'Q' ||
           c == 'A' || c == 'C' || c == 'D' || c == 'G' || c == 'X';
}
} // namespace

// Binding toPc routes every byte the line delivers to its PC end into fromDevice; the destructor
// clears it again.
BluetoothAdapter::BluetoothAdapter(SimRuntime& rt, SimLine& line) : m_rt(rt), m_line(line) {
    m_line.toPc = [this](std::uint8_t b) { fromDevice(b); };
}

BluetoothAdapter::~BluetoothAdapter() {
    *m_alive = false;
    m_line.toPc = nullptr;
}

void BluetoothAdapter::fromPc(std::span<const std::uint8_t> bytes) {
    m_in.insert(m_in.end(), bytes.begin(), bytes.end());
    parse();
}

void BluetoothAdapter::parse() {
    for (;;) {
        // Everything before the first 0xFF is discarded; with no 0xFF at all the buffer empties.
        auto ff = std::find(m_in.begin(), m_in.end(), std::uint8_t{0xFF});
        m_in.erase(m_in.begin(), ff); // noise before a frame start
        if (m_in.size() < 3)
            return;
        std::size_t need = 0;
        // Frame length from the header: a read FF 00 02 cmd addr is 5 bytes, a write FF 01 03 cmd
        // addr value is 6, a telegram FF 10 n is followed by n bytes, e.g. FF 10 04 needs 2 + 4 +
        // 1 = 7.
        if (m_in[1] == 0x00 && m_in[2] == 0x02)
            need = 5;
        else if (m_in[1] == 0x01 && m_in[2] == 0x03)
            need = 6;
        else if (m_in[1] == 0x10 && m_in[2] >= 1)
            need = 2 + std::size_t{m_in[2]} + 1;
        else {
            // Dropping only the 0xFF lets the next loop search for a later 0xFF inside the buffer.
            m_in.erase(m_in.begin()); // not a frame start after all
            continue;
        }
        // An incomplete frame stays in m_in until more bytes arrive.
        if (m_in.size() < need)
            return;
        m_pending.emplace_back(m_in.begin(), m_in.begin() + static_cast<std::ptrdiff_t>(need));
        m_in.erase(m_in.begin(), m_in.begin() + static_cast<std::ptrdiff_t>(need));
        // Only a frame that finds the adapter idle with an empty queue starts at once; the others
        // wait for next after the current dialogue finishes.
        if (m_step == Step::Idle && m_pending.size() == 1)
            next();
    }
}

void BluetoothAdapter::next() {
    if (m_step != Step::Idle || m_pending.empty())
        return;
    const std::uint64_t now = m_rt.nowUs();
    // During a recovery period the frame stays queued and next is retried when the period ends.
    if (now < m_quietUntilUs) {
        m_rt.callAtUs(m_quietUntilUs, [this, alive = m_alive] {
            if (*alive)
                next();
        });
        return;
    }
    std::vector<std::uint8_t> frame = std::move(m_pending.front());
    m_pending.pop_front();
    start(std::move(frame));
}

void BluetoothAdapter::start(std::vector<std::uint8_t> frame) {
    ++m_requests;
    m_req = std::move(frame);
    m_answer.clear();
    // A telegram goes out without its FF 10 header. Its time-out grows with its length, e.g. a
    // 7-byte frame at 1042 µs per byte adds 7 ms to the 300 ms.
    if (m_req[1] == 0x10) {
        m_step = Step::Telegram;
        m_line.sendFromPc(std::span(m_req).subspan(2));
        arm(TelegramTimeoutMs +
            static_cast<std::uint32_t>(m_req.size() * m_line.byteTimeUs() / 1000));
        return;
    }
    // FF 00 marks a read. Both reads and writes begin by sending the command letter m_req[3].
    m_read = m_req[1] == 0x00;
    send(m_req[3], Step::CmdEcho);
}

void BluetoothAdapter::send(std::uint8_t b, Step next) {
    m_step = next;
    const std::uint8_t one[1] = {b};
    m_line.sendFromPc(one);
    arm(ByteTimeoutMs);
}

void BluetoothAdapter::arm(std::uint32_t ms) {
    // Each arm bumps the generation, so only the newest timer reaches timeout and older ones find
    // their gen stale.
    const std::uint64_t gen = ++m_timer;
    m_rt.callAtUs(m_rt.nowUs() + std::uint64_t{ms} * 1000, [this, alive = m_alive, gen] {
        if (*alive && gen == m_timer)
            timeout();
    });
}

void BluetoothAdapter::timeout() {
    // Result codes by step: 1 no command echo, 3 no address echo, 5 no value, 6 no closing byte, 8
    // no write echo. A telegram reports 1 when nothing came back and 2 when its answer was cut
    // short.
    switch (m_step) {
    case Step::CmdEcho:
        return finishVira2(1);
    case Step::AddrEcho:
        return finishVira2(3);
    case Step::Value:
        return finishVira2(5);
    case Step::ValueAck:
    case Step::WriteClose:
        return finishVira2(6);
    case Step::WriteEcho:
        return finishVira2(8);
    case Step::Telegram:
        return finishTelegram(m_answer.empty() ? 1 : 2);
    case Step::Idle:
        return;
    }
}

void BluetoothAdapter::fromDevice(std::uint8_t b) {
    // These fall back to 0 when m_req is too short to hold them; only the handshake steps use
    // them.
    const std::uint8_t cmd = m_req.size() > 3 ? m_req[3] : 0;
    const std::uint8_t addr = m_req.size() > 4 ? m_req[4] : 0;
    switch (m_step) {
    case Step::Idle:
        return; // stray byte
    case Step::CmdEcho:
        // A wrong command echo ends the dialogue with 2, a wrong address echo with 4.
        if (b == cmd || (m_read && b == 'w' && readLetter(cmd)))
            return send(addr, Step::AddrEcho);
        return finishVira2(2);
    case Step::AddrEcho:
        if (b != addr)
            return finishVira2(4);
        // A read sends the address again to ask for the value; a write sends the value byte
        // m_req[5].
        if (m_read)
            return send(addr, Step::Value);
        return send(m_req[5], Step::WriteEcho);
    case Step::Value:
        m_value = b;
        // The value is echoed back to the device, whose next byte must be ACK for success.
        return send(b, Step::ValueAck);
    case Step::ValueAck:
        return b == Ack ? finishVira2(0, m_value) : finishVira2(7);
    case Step::WriteEcho:
        // A mismatching write echo is answered with NAK and later reports 9; a matching one gets
        // ACK and reports 0 only if the device closes with ACK.
        if (b != m_req[5]) {
            send(Nak, Step::WriteClose);
            m_value = 9; // reported once the device has closed
            return;
        }
        m_value = 0;
        return send(Ack, Step::WriteClose);
    case Step::WriteClose:
        // Only the device's ACK shows that it took the value; anything else is no success.
        if (m_value == 0 && b != Ack)
            return finishVira2(7);
        return finishVira2(m_value);
    case Step::Telegram:
        m_answer.push_back(b);
        // A single 0x81, 0x82 or 0 is a complete answer; otherwise the first byte counts the bytes
        // that follow, e.g. 03 completes after 4 bytes in all.
        if (m_answer.size() == 1 && (b == 0x81 || b == 0x82 || b == 0))
            return finishTelegram(0);
        if (m_answer.size() == std::size_t{m_answer[0]} + 1)
            return finishTelegram(0);
        return;
    }
}

void BluetoothAdapter::finishVira2(std::uint8_t result, std::uint8_t value) {
    // Bumping m_timer cancels the time-out still pending.
    ++m_timer;
    m_step = Step::Idle;
    // Any failure imposes RecoverMs of quiet before the next queued request may start.
    if (result != 0)
        m_quietUntilUs = m_rt.nowUs() + RecoverMs * 1000ull;
    if (m_read)
        answer({0xFF, 0x00, 0x02, result, result == 0 ? value : std::uint8_t{0}});
    else
        answer({0xFF, 0x01, 0x01, result});
    next();
}

void BluetoothAdapter::finishTelegram(std::uint8_t code) {
    ++m_timer;
    m_step = Step::Idle;
    if (code != 0) {
        // A failed telegram holds off the next request for 100 ms.
        m_quietUntilUs = m_rt.nowUs() + 100'000;
        answer({0xFF, 0x10, 0x01, code});
    } else {
        // The length byte counts the 00 status plus the answer, e.g. a 4-byte answer gives FF 10
        // 05 00 followed by the four bytes.
        std::vector<std::uint8_t> frame{0xFF, 0x10, static_cast<std::uint8_t>(m_answer.size() + 1),
                                        0x00};
        frame.insert(frame.end(), m_answer.begin(), m_answer.end());
        answer(std::move(frame));
    }
    next();
}

void BluetoothAdapter::answer(std::vector<std::uint8_t> frame) {
    // The frame reaches the PC after the radio latency, and only if the adapter still exists and
    // toPc is set.
    m_rt.callAtUs(m_rt.nowUs() + m_latencyUs, [this, alive = m_alive, frame = std::move(frame)] {
        if (*alive && toPc)
            toPc(frame);
    });
}

} // namespace ardulen::sim
