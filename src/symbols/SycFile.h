#pragma once

#include "symbols/Symbs.h"

#include <QByteArray>
#include <QString>

namespace ardulen {

class UserInterface;

// The compiled symbol list: blocks of "z" 0x05, count, four spare bytes, then per symbol the
// tag 1401, a length-prefixed name and a 16-bit value (all little-endian), closed by a spare
// byte and the block's length-prefixed title. Blocks fill RAM, bit, SFR, constant and XRAM
// lists in turn; a wrong tag makes the reader look for the next block header.
void readSycBytes(const QByteArray& bytes, SymbolTables& tables, bool verbose = false,
                  UserInterface* ui = nullptr);
// False (with "Can not open file ..." when `ui` is given) when the file cannot be read.
bool readSycFile(const QString& path, SymbolTables& tables, bool verbose, UserInterface* ui);

// The exact inverse of the reader for the five fixed lists. Names longer than 255 bytes are
// cut, as the format cannot hold them.
QByteArray writeSycBytes(const SymbolTables& tables);

} // namespace ardulen
