#pragma once

#include "logger/LogFile.h"

#include <QString>
#include <optional>

// What `logger read` and `logger convert` share.
namespace ardulen::cli {

// The locale's file format (the LANG of the shell).
LogFormat commandLineLogFormat();
// A protocol file or DL.tmp read, its remarks printed on stderr as "ardulen-cli: FILE:LINE:
// why"; none with "FILE: why" when it cannot be read or holds no recording.
std::optional<LogReadResult> loadRecordingFile(const QString& path, QString& error);

} // namespace ardulen::cli
