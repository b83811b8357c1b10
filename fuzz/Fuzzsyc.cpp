#include "FuzzCommon.h"
#include "symbols/SycFile.h"

using namespace ardulen;

// Reading must not fail on any input, and what was read must survive a write and a re-read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SymbolTables t;
    readSycBytes(fuzz::bytesOf(data, size), t);
    SymbolTables again;
    readSycBytes(writeSycBytes(t), again);
    for (int i = 0; i < 5; ++i) {
        const TSymbsColl* a = t.fileList(i);
        const TSymbsColl* b = again.fileList(i);
        if (a->Count() != b->Count())
            std::abort();
        for (int k = 0; k < a->Count(); ++k)
            if (a->at(k).Value != b->at(k).Value ||
                (a->at(k).Name.size() <= 255 && a->at(k).Name != b->at(k).Name))
                std::abort();
    }
    fuzz::exercise(t);
    return 0;
}
