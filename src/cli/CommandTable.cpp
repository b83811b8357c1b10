#include "cli/Commands.h"

#include <array>
#include <functional>

namespace ardulen::cli {

std::span<const Command> commandTable() {
    static const std::array<std::reference_wrapper<const Command>, 9> refs = {
        CmdScan,  CmdRead,   CmdWrite, CmdSymbols, CmdClassify,
        CmdParam, CmdLogger, CmdCrc8,  CmdCheck};
    static const auto table = [] {
        std::vector<Command> t;
        for (const Command& c : refs)
            t.push_back(c);
        return t;
    }();
    return table;
}

} // namespace ardulen::cli
