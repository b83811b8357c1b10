#pragma once

#include "symbols/Symbs.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace ardulen {

// The four parameter pages of the EEPROM window.
enum class ParamPage : std::uint8_t { FS, NFS, MR, BCC };
// Which area a page serves, as the firmware's symbols place it.
enum class AreaKind : std::uint8_t { None, Const, FS1A, K, V, FS2A, MR, HW, Analog, Id };
// Where the firmware mirrors an area at start-up.
enum class MirrorSpace : std::uint8_t { None, Ram, Xram };

// "fs", "nfs", "mr", "bcc".
QString pageKey(ParamPage page);
std::optional<ParamPage> pageFromKey(const QString& key);
// "none", "const", "fs1a", "k", "v", "fs2a", "mr", "hw", "analog", "id".
QString areaKindKey(AreaKind kind);

// One copy of an area: bytes first..crc-1 protected by the checksum byte at crc.
struct AreaRange {
    int first = 0;
    int crc = 0;
    int size() const { return crc - first + 1; }
    bool contains(int address) const { return address >= first && address <= crc; }
    bool operator==(const AreaRange&) const = default;
};

// A page's parameter area. Missing symbols never turn into address 0: such an area is
// not usable and `problem` names the symbol, so the page keeps its buttons off.
struct ParamArea {
    ParamPage page = ParamPage::FS;
    AreaKind kind = AreaKind::None;
    AreaRange primary;
    // The second copy, when its symbols exist and give a sound range (never in map-file mode,
    // never for the hardware/second-failsafe blocks).
    std::optional<AreaRange> copy;
    // Empty when usable; else the missing symbol, or the symbol whose address cannot be used.
    QString problem;

    MirrorSpace mirrorSpace = MirrorSpace::None;
    // Mirror offset of the primary copy for reading and writing: the variable shown for EEPROM
    // address a is at (a + offset) mod 2^16 in `mirrorSpace`.
    std::uint16_t offset = 0;
    // The offset the row names are taken with (differs from `offset` only for the failsafe
    // constants when both EE_CONST_ANF and MB_0003 exist).
    std::uint16_t nameOffset = 0;
    // The mirror symbol is missing: rows are not named from the mirror (the area itself can
    // still be read and written).
    bool mirrorMissing = false;

    // What the firmware is asked after a write of the primary copy: the XRAM address of
    // em_ee_redund and the value (MR 16, HW 64, BCC-ID 32); none where the page makes no
    // request or the symbol is missing (`redundMissing` then says so).
    std::optional<std::uint16_t> redundAddress;
    std::uint8_t redundValue = 0;
    bool redundMissing = false;
    // BCC-ID: the status byte reset after the empty identification number is written.
    std::optional<int> statusAddress;

    bool usable() const { return kind != AreaKind::None && problem.isEmpty(); }
    // The copy a read or write works on: the second one when `redund` is ticked and exists.
    AreaRange range(bool redund) const { return redund && copy ? *copy : primary; }
    // Where the byte at `address` of the primary copy lies in `r`.
    int translate(int address, const AreaRange& r) const {
        return address - primary.first + r.first;
    }
};

// Finds the area a page serves. `mapFile`: the symbols came from a ".MAP" file.
ParamArea findArea(const SymbolTables& symbols, ParamPage page, bool mapFile);

} // namespace ardulen
