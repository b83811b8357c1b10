#pragma once

#include "cli/Command.h"

// The commands, one file each (Cmd*.cpp); CommandTable.cpp lists them.
namespace ardulen::cli {

extern const Command CmdRead;
extern const Command CmdWrite;
extern const Command CmdCrc8;
extern const Command CmdCheck;
extern const Command CmdSymbols;
extern const Command CmdScan;
extern const Command CmdClassify;
extern const Command CmdParam;
extern const Command CmdLogger;

} // namespace ardulen::cli
