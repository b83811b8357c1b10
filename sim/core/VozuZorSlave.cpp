/*
 * Plays the device side of the length-prefixed telegram protocol. receive collects bytes into
 * m_frame, whose first byte counts the bytes that follow including the check byte, and calls
 * handle when the frame is complete. handle checks the frame with telegramCheck, may answer "not
 * ready", and then serves identity-word reads, logger blocks, memory reads (commands 0x21..0x2F)
 * and memory writes (0x31..0x35). Answers that carry data get a check byte from withCheck, and
 * each answer goes out through answer after answerDelayUs, guarded by m_alive.
 */
#include "sim/core/VozuZorSlave.h"

#include "sim/core/TelegramCheck.h"
#include "sim/runtime/SimRuntime.h"

#include <algorithm>

namespace ardulen::sim {

namespace {
constexpr std::uint8_t Acknowledge = 0x81;
constexpr std::uint8_t Refused = 0x82;
constexpr std::uint8_t ReadWords = 'V';
constexpr std::uint8_t LoggerFirst = 0x40;
constexpr std::uint8_t LoggerLast = 0x4F;
} // namespace

VozuZorSlave::VozuZorSlave(SimRuntime& rt, DeviceMemory& memory, Options options)
    : m_rt(rt), m_mem(memory), m_opt(options), m_rng(options.seed) {}

void VozuZorSlave::reset() {
    m_frame.clear();
    m_deafUntilUs = m_rt.nowUs() + std::uint64_t{m_opt.bootMs} * 1000;
}

// Example: 0x83 gives EEPROM page 3 and 0x92 gives Xram page 2. 0xA0, 0xFE and 0xFF are tested
// before the broad 0x90 branch, which would otherwise swallow them. Areas below 0x80 are refused.
bool VozuZorSlave::decodeArea(std::uint8_t area, DeviceMemory::Space& space, int& page) {
    page = 0;
    if (area >= 0x80 && area <= 0x8F) {
        space = DeviceMemory::Space::Eeprom;
        page = area - 0x80;
    } else if (area == 0xA0) {
        space = DeviceMemory::Space::Code;
    } else if (area == 0xFE) {
        space = DeviceMemory::Space::Sfr;
    } else if (area == 0xFF) {
        space = DeviceMemory::Space::Ram;
    } else if (area >= 0x90) {
        space = DeviceMemory::Space::Xram;
        page = area - 0x90;
    } else {
        return false;
    }
    return true;
}

void VozuZorSlave::receive(std::uint8_t b) {
    const std::uint64_t now = m_rt.nowUs();
    if (now < m_deafUntilUs)
        return;
    // A pause longer than frameGapMs drops a half-received telegram.
    if (!m_frame.empty() && now - m_lastRxUs > std::uint64_t{m_opt.frameGapMs} * 1000)
        m_frame.clear();
    m_lastRxUs = now;
    if (m_frame.empty()) {
        // Zero bytes between telegrams are skipped silently.
        if (b == 0)
            return;
        // Example: 'A' (65) is above 20, so it is refused at once.
        if (b < 4 || b > MaxLength) {
            // Not a telegram start: a byte of the other serial protocol.
            answer({Refused});
            return;
        }
    }
    m_frame.push_back(b);
    // A first byte of 5 completes the frame at 6 bytes: five covered by the check, then the check
    // byte itself.
    if (m_frame.size() == std::size_t{m_frame[0]} + 1) {
        handle();
        m_frame.clear();
    }
}

std::vector<std::uint8_t> VozuZorSlave::withCheck(std::vector<std::uint8_t> bytes) const {
    bytes.push_back(telegramCheck(bytes));
    return bytes;
}

void VozuZorSlave::answer(std::vector<std::uint8_t> bytes) {
    m_rt.callAtUs(m_rt.nowUs() + m_opt.answerDelayUs,
                  [this, alive = m_alive, bytes = std::move(bytes)] {
                      if (*alive && transmit)
                          transmit(bytes);
                  });
}

void VozuZorSlave::handle() {
    const std::size_t len = m_frame[0];
    const std::span<const std::uint8_t> body(m_frame.data(), len);
    // The check covers the length byte through the last data byte.
    if (telegramCheck(body) != m_frame[len]) {
        ++badChecks;
        return; // a damaged telegram is not answered; the PC repeats it
    }
    // A count set through setNotReadyCount is used up first. Otherwise a random draw answers "not
    // ready" with probability notReady, for example about one telegram in four at 0.25. That
    // answer is a single 0 byte with no check.
    if (m_notReadyLeft > 0 || (m_opt.notReady > 0 && std::uniform_real_distribution<double>(0, 1)(
                                                         m_rng) < m_opt.notReady)) {
        if (m_notReadyLeft > 0)
            --m_notReadyLeft;
        answer({0});
        return;
    }
    const std::uint8_t cmd = m_frame[1];
    if (cmd == ReadWords) {
        // Identity words: 16-bit addresses, high byte first; each answers two bytes.
        if (len < 4 || (len - 2) % 2 != 0) {
            answer({Refused});
            return;
        }
        // An ordinary answer telegram: count, the values, check byte.
        std::vector<std::uint8_t> out{0};
        for (std::size_t i = 2; i + 1 < len; i += 2) {
            // Bytes 0x01 0x02 address word 0x0102.
            const auto w = static_cast<std::uint16_t>(m_frame[i] << 8 | m_frame[i + 1]);
            const std::uint16_t v = m_mem.words[w];
            out.push_back(static_cast<std::uint8_t>(v >> 8));
            out.push_back(static_cast<std::uint8_t>(v));
        }
        // For two words, out holds 5 bytes, so out[0] is 5, and with the check appended 6 bytes go
        // out.
        out[0] = static_cast<std::uint8_t>(out.size()); // bytes that follow, check included
        answer(withCheck(std::move(out)));
        return;
    }
    if (cmd >= LoggerFirst && cmd <= LoggerLast) {
        // A logger request: the firmware's answer block, one byte per position.
        const DeviceMemory::LoggerBlock* block =
            len == 4 ? m_mem.loggerBlock(cmd, m_frame[2], m_frame[3]) : nullptr;
        if (!block) {
            answer({Refused});
            return;
        }
        ++loggerRequests;
        std::vector<std::uint8_t> out{static_cast<std::uint8_t>(block->cells.size() + 1)};
        for (const DeviceMemory::LoggerCell& c : block->cells)
            out.push_back(m_mem.loggerByte(c));
        answer(withCheck(std::move(out)));
        return;
    }
    DeviceMemory::Space space{};
    int page = 0;
    if (len < 4 || !decodeArea(m_frame[2], space, page)) {
        answer({Refused});
        return;
    }
    // Area 0x81 with address byte 0x10 starts at 0x110.
    const int first = page * 256 + m_frame[3];
    if (cmd >= 0x21 && cmd <= 0x2F && len == 4) {
        // Example: 0x24 reads 4 consecutive bytes.
        const int n = cmd - 0x20;
        std::vector<std::uint8_t> out{static_cast<std::uint8_t>(n + 1)};
        for (int i = 0; i < n; ++i)
            out.push_back(m_mem.read(space, static_cast<std::uint16_t>(first + i)));
        answer(withCheck(std::move(out)));
        return;
    }
    // The length must match the value count exactly: 0x32 carries two values, so len is 6.
    if (cmd >= 0x31 && cmd <= 0x35 && len == 4 + std::size_t(cmd - 0x30)) {
        const int n = cmd - 0x30;
        // All or nothing: a write that does not fit is refused before anything changes.
        for (int i = 0; i < n; ++i) {
            const int a = first + i;
            // Code space is never writable. EEPROM is bounded by its size, and RAM and SFR by 256
            // cells.
            if (space == DeviceMemory::Space::Code || a > 0xFFFF ||
                (space == DeviceMemory::Space::Eeprom && a >= int(m_mem.eeprom.size())) ||
                ((space == DeviceMemory::Space::Ram || space == DeviceMemory::Space::Sfr) &&
                 a >= 256)) {
                answer({Refused});
                return;
            }
        }
        for (int i = 0; i < n; ++i) {
            const MemoryWrite w{space, static_cast<std::uint16_t>(first + i),
                                m_frame[4 + std::size_t(i)]};
            // Stuck EEPROM cells skip the memory but are still logged and reported.
            if (space != DeviceMemory::Space::Eeprom ||
                std::find(m_stuck.begin(), m_stuck.end(), w.addr) == m_stuck.end())
                m_mem.write(w.space, w.addr, w.value);
            writes.push_back(w);
            if (afterWrite)
                afterWrite(w);
        }
        // A single acknowledge covers all n bytes.
        answer({Acknowledge});
        return;
    }
    // Anything else is refused, for example a read with extra bytes after the address.
    answer({Refused});
}

} // namespace ardulen::sim
