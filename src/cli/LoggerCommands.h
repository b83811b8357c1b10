#pragma once

#include "cli/Command.h"

// The subcommands of `logger`, one file each (CmdLogger*.cpp); CmdLogger.cpp lists them. A
// subcommand is a Command of its own: `needsDevice` says whether `logger NAME ...` opens the
// port, and `check`/`run` get the arguments after NAME.
namespace ardulen::cli {

extern const Command LoggerSignalsCmd;
extern const Command LoggerReadCmd;
extern const Command LoggerConvertCmd;
extern const Command LoggerRecordCmd;

std::span<const Command> loggerSubcommands();

} // namespace ardulen::cli
