#pragma once

#include "sim/firmware/Firmware.h"
#include "symbols/Symbs.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace ardulen::sim {

// The symbol lists the program sees for a firmware: EEPROM symbols and constants in the
// constant list, words among the constants too.
SymbolTables symbolTablesOf(const Firmware& fw);

struct GeneratedFile {
    QString name;
    QByteArray bytes;
};
// The symbol file in the firmware's format (".syc", ".sym" or ".MAP"), the companion ".P" and
// ".PV" files (when it has definitions) and the memory image ".img".
std::vector<GeneratedFile> generateFiles(const Firmware& fw);

// A 78K linker map of the given symbols as (RAM, SFR, XRAM, constant) placement expects:
// RAM at 0xFE00 + address, SFR at 0xFE00 + address (0x100..0x1FF), XRAM and constants as is.
QByteArray mapFileText(const SymbolTables& tables);

} // namespace ardulen::sim
