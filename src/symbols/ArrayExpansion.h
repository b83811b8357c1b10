#pragma once

#include "symbols/Symbs.h"

#include <QString>

namespace ardulen {

class UserInterface;

// Arrays: a RAM symbol "..._stXX" or an XRAM symbol "..._st" that is followed by a gap gets
// one element symbol (name_0, name_1, ...) per address up to its successor. The last XRAM
// structure asks the user for its size. False (with the conversion error in `error`) when the
// size typed is not an integer.
bool expandArrays(SymbolTables& tables, UserInterface* ui, QString* error);

// The lists used when a device has no symbol file.
void loadDefaultLists(SymbolTables& tables);

} // namespace ardulen
