#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ardulen::sim {

// The memory of a simulated controller, as its firmware and the bus see it.
// Spaces by read/write letter: EEPROM R/W, internal RAM D/S, external RAM X/Y (64 KiB, the
// high byte of the address is the page), special function registers G/P, code C (read only).
struct DeviceMemory {
    std::array<std::uint8_t, 2048> eeprom{};
    std::array<std::uint8_t, 256> ram{};
    std::vector<std::uint8_t> xram = std::vector<std::uint8_t>(65536, 0);
    std::array<std::uint8_t, 256> sfr{};
    std::vector<std::uint8_t> code = std::vector<std::uint8_t>(65536, 0xFF);
    // 16-bit words by word address, read by the telegram protocol's identity command "V".
    std::vector<std::uint16_t> words = std::vector<std::uint16_t>(65536, 0);

    enum class Space { Eeprom, Ram, Xram, Sfr, Code, None };

    // Space of a command letter (upper or lower case), reading or writing.
    static Space spaceOf(char letter) {
        switch (letter & ~0x20) {
        case 'R':
        case 'W':
            return Space::Eeprom;
        case 'D':
        case 'S':
            return Space::Ram;
        case 'X':
        case 'Y':
            return Space::Xram;
        case 'G':
        case 'P':
            return Space::Sfr;
        case 'C':
            return Space::Code;
        default:
            return Space::None;
        }
    }

    // What the firmware sends at one position of its logger answer: a byte of a memory
    // space, one byte of a 16-bit word, or nothing it knows (0).
    struct LoggerCell {
        enum class Kind : std::uint8_t { None, Byte, WordLow, WordHigh };
        Kind kind = Kind::None;
        Space space = Space::None; // for Byte
        std::uint16_t addr = 0;    // memory address, or the word address
    };
    // The answer to one logger request of the telegram protocol (length 4, command 0x40..0x4F,
    // two parameter bytes): answer position p (1-based) carries cells[p - 1].
    struct LoggerBlock {
        std::array<std::uint8_t, 3> request{}; // command and the two parameter bytes
        std::vector<LoggerCell> cells;
    };
    std::vector<LoggerBlock> logger;

    const LoggerBlock* loggerBlock(std::uint8_t cmd, std::uint8_t p1, std::uint8_t p2) const {
        for (const LoggerBlock& b : logger)
            if (b.request == std::array<std::uint8_t, 3>{cmd, p1, p2})
                return &b;
        return nullptr;
    }
    std::uint8_t loggerByte(const LoggerCell& c) const {
        switch (c.kind) {
        case LoggerCell::Kind::Byte:
            return read(c.space, c.addr);
        case LoggerCell::Kind::WordLow:
            return static_cast<std::uint8_t>(words[c.addr]);
        case LoggerCell::Kind::WordHigh:
            return static_cast<std::uint8_t>(words[c.addr] >> 8);
        case LoggerCell::Kind::None:
            break;
        }
        return 0;
    }

    // Out-of-range addresses read 0xFF and ignore writes, as open bus would.
    std::uint8_t read(Space s, std::uint16_t addr) const {
        switch (s) {
        case Space::Eeprom:
            return addr < eeprom.size() ? eeprom[addr] : 0xFF;
        case Space::Ram:
            return addr < ram.size() ? ram[addr] : 0xFF;
        case Space::Xram:
            return xram[addr];
        case Space::Sfr:
            return addr < sfr.size() ? sfr[addr] : 0xFF;
        case Space::Code:
            return code[addr];
        case Space::None:
            break;
        }
        return 0xFF;
    }
    bool write(Space s, std::uint16_t addr, std::uint8_t v) {
        switch (s) {
        case Space::Eeprom:
            if (addr >= eeprom.size())
                return false;
            eeprom[addr] = v;
            return true;
        case Space::Ram:
            if (addr >= ram.size())
                return false;
            ram[addr] = v;
            return true;
        case Space::Xram:
            xram[addr] = v;
            return true;
        case Space::Sfr:
            if (addr >= sfr.size())
                return false;
            sfr[addr] = v;
            return true;
        case Space::Code:
        case Space::None:
            break;
        }
        return false;
    }
};

// One byte written from the bus (space, full address, value).
struct MemoryWrite {
    DeviceMemory::Space space;
    std::uint16_t addr;
    std::uint8_t value;
};

} // namespace ardulen::sim
