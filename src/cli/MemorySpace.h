#pragma once

#include "cli/CliArgs.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace ardulen::cli {

// What the command line may address with a letter over the chosen protocol.
struct MemorySpace {
    char letter;
    std::uint32_t size; // addresses 0..size-1
};

// Read letters R D X G C; write letters W S Y P. None for any other letter (case ignored).
// The byte handshake carries only the low address byte for X/Y and C, so there they end at 255.
std::optional<MemorySpace> readSpace(const QString& letter, CliProtocol protocol);
std::optional<MemorySpace> writeSpace(const QString& letter, CliProtocol protocol);

} // namespace ardulen::cli
