/*
 * Builds the command table from the listed commands through commandList, once, in the order the
 * help shows them.
 */
#include "cli/Commands.h"
#include "cli/Subcommands.h"

namespace ardulen::cli {

std::span<const Command> commandTable() {
    // Being static, the table is built on the first call and the returned span stays valid for the
    // whole program.
    static const std::vector<Command> table =
        commandList({CmdScan, CmdRead, CmdWrite, CmdSymbols, CmdClassify, CmdParam, CmdLogger,
                     CmdCrc8, CmdCheck});
    return table;
}

} // namespace ardulen::cli
