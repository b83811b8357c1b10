#pragma once

#include "cli/Command.h"

// The subcommands of `param`, one file each (CmdParam*.cpp); CmdParam.cpp lists them. A
// subcommand is a Command of its own: `needsDevice` says whether `param NAME ...` opens the
// port, and `check`/`run` get the arguments after NAME.
namespace ardulen::cli {

extern const Command ParamAreasCmd;
extern const Command ParamReadCmd;
extern const Command ParamWriteCmd;
extern const Command ParamCheckCmd;
extern const Command ParamDiffCmd;
extern const Command ParamKpxCmd;

std::span<const Command> paramSubcommands();

} // namespace ardulen::cli
