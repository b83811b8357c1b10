/*
 * Converts between window commands R/W with addresses up to 2047 and VIra2 page letters with an
 * 8-bit address; MapCommand and UnmapCommand undo each other for R/W at 256..2047.
 */
#include "comm/serial/SComPages.h"

namespace ardulen {

namespace {
// Starts at page 1, so R and W give 0, the same as a letter outside the table.
int pageOf(const char (&letters)[8], char cmd) {
    for (int p = 1; p < 8; ++p)
        if (letters[p] == cmd)
            return p;
    return 0;
}
} // namespace

bool isSComReadLetter(char cmd) {
    switch (cmd) {
    case 'C':
    case 'D':
    case 'G':
    case 'X':
    case 'R':
        return true;
    default:
        return pageOf(SComReadPages, cmd) > 0;
    }
}

void MapCommand(char& cmd, std::uint16_t& addr) {
    // Example: R at 564 is page 2, so it becomes M with address 52; UnmapCommand turns M 52 back
    // into R 564.
    if (addr >= 256 && addr <= 2047) {
        if (cmd == 'R')
            cmd = SComReadPages[addr >> 8];
        else if (cmd == 'W')
            cmd = SComWritePages[addr >> 8];
    }
    addr &= 0xFF;
}

void UnmapCommand(char& cmd, std::uint16_t& addr) {
    if (const int p = pageOf(SComReadPages, cmd)) {
        addr = static_cast<std::uint16_t>(addr + 256 * p);
        cmd = 'R';
    } else if (const int q = pageOf(SComWritePages, cmd)) {
        addr = static_cast<std::uint16_t>(addr + 256 * q);
        cmd = 'W';
    }
}

} // namespace ardulen
