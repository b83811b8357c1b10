#pragma once

#include "symbols/Symbs.h"

#include <QByteArray>
#include <QString>

namespace ardulen {

class UserInterface;

// The 8051 linker map: a format line ("D:0020H" with the colon at position 2 or 4) decides
// whether two leading characters are skipped; then fixed-column symbol lines are placed by
// memory space and value.
void readM51Bytes(const QByteArray& bytes, SymbolTables& tables);
// False, with "File "path" does not exsist", when the file is missing or unreadable.
bool readM51File(const QString& path, SymbolTables& tables, UserInterface* ui);

// The 78K linker map: symbol tables under column headers (ENTRY/LOCAL, ADDRESS, REF BY) and
// an underline; values are placed by range, and XRAM structures gain their members.
void readMapBytes(const QByteArray& bytes, SymbolTables& tables);
// False, with "Datei "path" nicht vorhanden", when the file is missing or unreadable.
bool readMapFile(const QString& path, SymbolTables& tables, UserInterface* ui);

// Adds the members of XRAM structures described by "var__", "type__" constants.
void expandMapStructures(SymbolTables& tables);

} // namespace ardulen
