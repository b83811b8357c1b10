#pragma once

#include "core/Crc8.h"
#include "params/ListingFile.h"
#include "params/PageFile.h"
#include "params/ParamAreas.h"
#include "params/ParamRows.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace ardulen::cli {

struct SymbolFile;

// A page of the EEPROM window as its page file (EBP, EKP, EMR) sees it.
struct PageLayout {
    ParamPage page = ParamPage::FS;
    ParamArea area;
    PageRows rows; // none for the master reset page of a map file, as in the window
};
PageLayout pageLayout(const SymbolFile& symbols, ParamPage page);

// The page file the window saves after reading the copy `r` into `image`: flag bytes and row
// values as its fields show them.
PageFileModel pageModel(const PageLayout& layout, const ParamImage& image, const AreaRange& r);

// One byte a page file sets, at its address in the primary copy.
struct PageEdit {
    int address = 0;
    std::uint8_t value = 0;
};
// What loading `lines` into the page and writing it would change, as "&Laden" and
// "&Eintragen" do: the flag bytes and every row a line names (rows without a line keep the
// device's bytes). The whole file is checked first; a row value that is not a whole number
// within the row's range refuses it, naming the line.
std::optional<std::vector<PageEdit>> pageFileEdits(const PageLayout& layout,
                                                   const QStringList& lines, FileError& error);

} // namespace ardulen::cli
