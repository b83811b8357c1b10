/*
 * Parses arbitrary bytes as a symbol INI file and exercises the tables only when the read reports
 * success.
 */
#include "FuzzCommon.h"
#include "symbols/SymIniFile.h"

using namespace ardulen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SymbolTables t;
    QString error;
    if (readSymIniBytes(fuzz::bytesOf(data, size), t, &error))
        fuzz::exercise(t);
    return 0;
}
