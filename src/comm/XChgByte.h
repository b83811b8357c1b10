#pragma once

#include "comm/EBusAddress.h"

#include <cstdint>

namespace ardulen {

// One memory access on the device: command letter, address, value.
struct TXChgByte {
    TXChgByte() = default;
    TXChgByte(char cmd, std::uint16_t addr, std::uint8_t value = 0,
              const EBusAddress* data = nullptr)
        : Cmd(cmd), Addr(addr), Value(value), Data(data) {}

    char Cmd = 'R';
    std::uint16_t Addr = 0;
    std::uint8_t Value = 0;
    const EBusAddress* Data = nullptr; // the device meant; may be none
};

// Read letters: R (EEPROM), D (RAM), X (XRAM), G (SFR), C (code).
bool isReadCommand(char cmd);

} // namespace ardulen
