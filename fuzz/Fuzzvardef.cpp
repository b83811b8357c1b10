/*
 * Feeds the same bytes to both the parameter-definition and the process-definition parsers. The
 * parity of the size chooses the boolean flag. It aborts if any process variable is left after
 * ResolveAll.
 */
#include "FuzzCommon.h"
#include "symbols/VarDefFile.h"

using namespace ardulen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    ParamDefinitions defs;
    parseParamDefinitions(bytes, size % 2 == 0, nullptr, defs);
    TProcessVars vars;
    parseProcessDefinitions(bytes, vars);
    vars.ResolveAll(nullptr);
    if (vars.Count() != 0)
        std::abort();
    return 0;
}
