/*
 * Maps a one-letter memory space from the command line to its letter and address count. Read and
 * write letters are separate sets, and both go through one lookup that checks the set first and
 * then picks the size.
 */
#include "cli/MemorySpace.h"

#include <cstring>

namespace ardulen::cli {

namespace {

std::optional<MemorySpace> lookup(const QString& text, const char* letters, CliProtocol p) {
    if (text.size() != 1)
        return std::nullopt;
    const char c = text[0].toUpper().toLatin1();
    // toLatin1 gives 0 for a character outside Latin-1; strchr would match 0 against the string's
    // terminator, so it is rejected first.
    if (!c || !std::strchr(letters, c))
        return std::nullopt;
    switch (c) {
    case 'R':
    case 'W':
        return MemorySpace{c, 2048};
    case 'D':
    case 'S':
    case 'G':
    case 'P':
        return MemorySpace{c, 256};
    case 'X':
    case 'Y':
        return MemorySpace{c, p == CliProtocol::Vira2 ? 256u : 65536u};
    case 'C':
        return MemorySpace{c, 256};
    }
    return std::nullopt;
}

} // namespace

std::optional<MemorySpace> readSpace(const QString& letter, CliProtocol protocol) {
    return lookup(letter, "RDXGC", protocol);
}

std::optional<MemorySpace> writeSpace(const QString& letter, CliProtocol protocol) {
    return lookup(letter, "WSYP", protocol);
}

} // namespace ardulen::cli
