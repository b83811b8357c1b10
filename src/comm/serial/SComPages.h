#pragma once

#include <cstdint>

namespace ardulen {

// VIra2 carries the EEPROM page (address / 256) in the command letter:
// page 0..7 read R T M E K H Q A, write W Z N F L J V B.
constexpr char SComReadPages[8] = {'R', 'T', 'M', 'E', 'K', 'H', 'Q', 'A'};
constexpr char SComWritePages[8] = {'W', 'Z', 'N', 'F', 'L', 'J', 'V', 'B'};

// R and its page letters, C, D, G, X.
bool isSComReadLetter(char cmd);

// "R"/"W" at 256..2047 become the page letter; every address keeps its low 8 bits.
void MapCommand(char& cmd, std::uint16_t& addr);
// The page base back onto the address, page letters back to "R"/"W".
void UnmapCommand(char& cmd, std::uint16_t& addr);

} // namespace ardulen
