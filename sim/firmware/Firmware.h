#pragma once

#include "sim/DeviceMemory.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ardulen::sim {

// Where a firmware symbol lives; EEPROM symbols are constants holding an EEPROM address,
// Word symbols are 16-bit word addresses of the telegram protocol.
enum class FwList { Ram, Bit, Sfr, Const, Xram, Eeprom, Word };

// Cell layout of an initial value.
enum class FwType { None, U8, S8, U16, U16Le, U24Le, Bit };

struct FwSymbol {
    FwList list = FwList::Const;
    QString name;
    std::uint16_t address = 0;
    FwType type = FwType::None;
    std::optional<std::int64_t> initial;
    // Left out of the symbol file ("drop"); the firmware still uses it.
    bool hidden = false;
};

// The description of one simulated firmware: its symbols with their initial values, the
// checksummed EEPROM blocks, the blocks the firmware copies into RAM at start, text in code
// memory, and the variable definitions that ship with its symbol file.
struct Firmware {
    QString name;
    QString identity;
    QString base;                           // symbol file name without extension
    QString format = QStringLiteral("syc"); // syc, sym or map
    std::vector<FwSymbol> symbols;
    struct Block {
        QString first, crc;
        bool spoiled = false; // "badcrc": the stored checksum is wrong on purpose
    };
    std::vector<Block> crcBlocks;
    struct Mirror {
        QString first, last, target; // target in RAM or XRAM
    };
    std::vector<Mirror> mirrors;
    // A second copy of first..last (EEPROM) at target, made at start and, for a non-zero
    // request, again whenever the bus writes that value into em_ee_redund.
    struct Copy {
        QString first, last, target;
        std::uint8_t request = 0;
    };
    std::vector<Copy> copies;
    struct Text {
        std::uint16_t address;
        QByteArray bytes;
    };
    std::vector<Text> codeTexts;
    QStringList pLines, pvLines;
    // "logger": what the firmware answers at one position of a logger request.
    enum class Part : std::uint8_t { Whole, Low, High };
    struct LoggerLine {
        std::array<std::uint8_t, 3> request{}; // command and the two parameter bytes
        int position = 0;                      // 1-based
        QString symbol;
        Part part = Part::Whole;
        int line = 0; // of the description, for messages
    };
    std::vector<LoggerLine> loggerLines;

    const FwSymbol* find(const QString& name) const;
    // Address of a symbol (for EEPROM symbols the EEPROM address); none when absent.
    std::optional<std::uint16_t> address(const QString& name) const;
};

// Reads a description; `includeDir` resolves "include" lines (built-in descriptions resolve
// them among the built-ins). Errors name the line.
std::optional<Firmware> parseFirmware(const QByteArray& text, const QString& includeDir,
                                      QString* error);
std::optional<Firmware> loadFirmwareFile(const QString& path, QString* error);

// The descriptions compiled into the library: "kld400", "kld400g2", "rgt760", "workbench",
// "eeprom" and its variants "eeprom_hw", "eeprom_analog", "eeprom_nokcrc".
QStringList builtinFirmwareNames();
std::optional<Firmware> builtinFirmware(const QString& name, QString* error = nullptr);

// Fills memory as the firmware leaves it after start-up: initial values, EEPROM checksums,
// code texts, RAM copies of the parameter blocks.
void loadIntoMemory(const Firmware& fw, DeviceMemory& mem);
// The cell a logger line names; none when its symbol is missing or has no memory cell.
std::optional<DeviceMemory::LoggerCell> loggerCell(const Firmware& fw,
                                                   const Firmware::LoggerLine& l);
// Recomputes every checksummed block from the EEPROM as it is now (a "badcrc" block gets its
// checksum with every bit inverted).
void updateChecksums(const Firmware& fw, DeviceMemory& mem);

// The EEPROM addresses of a copy line; none when its symbols are missing or out of range.
struct CopyRange {
    std::uint16_t first = 0, target = 0, size = 0;
};
std::optional<CopyRange> copyRange(const Firmware& fw, const Firmware::Copy& c);
void applyCopy(const CopyRange& r, DeviceMemory& mem);

// A text image of the memory ("SPACE ADDRESS: BYTES", only cells that differ from a fresh
// memory) and its reader.
QByteArray memoryImage(const DeviceMemory& mem);
bool loadMemoryImage(const QByteArray& image, DeviceMemory& mem, QString* error = nullptr);

} // namespace ardulen::sim
