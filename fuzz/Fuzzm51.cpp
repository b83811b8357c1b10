/*
 * Feeds arbitrary bytes to the M51 reader, then exercises whatever symbol tables it filled.
 */
#include "FuzzCommon.h"
#include "symbols/MapFiles.h"

using namespace ardulen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SymbolTables t;
    readM51Bytes(fuzz::bytesOf(data, size), t);
    fuzz::exercise(t);
    return 0;
}
