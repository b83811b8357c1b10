#pragma once

#include "symbols/Symbs.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace ardulen {

// The INI symbol list: sections RAMLIST, BITLIST, SFRLIST, CONSTLIST, XRAMLIST with
// "name=value" lines in decimal. A value that is not a decimal integer stops the reader:
// false, with "'text' ist kein gültiger Integerwert" in `error`.
bool readSymIniBytes(const QByteArray& bytes, SymbolTables& tables, QString* error);
QByteArray writeSymIniBytes(const SymbolTables& tables);

// The conversion error text of a number that is not an integer.
QString notAnIntegerText(const QString& text);
// Strict decimal integer (blanks around allowed), as the conversion of a typed size.
std::optional<int> parseDecimalInt(const QString& text);

} // namespace ardulen
