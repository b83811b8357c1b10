#pragma once

#include <QString>
#include <optional>
#include <span>

namespace ardulen {

// The signal names the program knows by key, so that a device section of DL.INI may name a
// signal by key ("cFlammenstrom") and every language shows its own text. A text beginning
// with "." is a two-state signal.
struct CatalogueItem {
    const char* source; // German text, the translation's source
    const char* key;    // "cFlammenstrom"; also the translation's disambiguation
    // The translation table's entry name where it is not "strc" + the key without its "c".
    const char* irregularEntry = nullptr;
};

std::span<const CatalogueItem> catalogue();

// The translation entry name of a key: "strcFlammenstrom", "strcABgastemp".
QString catalogueEntryName(const CatalogueItem& item);

// The display text of a catalogue key in the current language; the key matches without
// regard to case. None for a text that is no key.
std::optional<QString> catalogueText(const QString& key);

// A legend value as the user sees it: a trailing "+" and a "#$" suffix of four characters
// are kept around the translated key; a value that is no key stays as it is.
QString translateLegend(const QString& value);

// The three-letter code of a program language (1 Deutsch ... 7 Tschechisch) that names the
// language's legend keys (Legend<n>DEU, Legend<n>ENG, ...); any other number is English.
QString loggerLanguageCode(int language);
// The program language of a code (any case), none for an unknown code.
std::optional<int> languageOfLoggerCode(const QString& code);

} // namespace ardulen
