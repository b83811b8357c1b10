#pragma once

#include "cli/CliContext.h"
#include "params/EpxInput.h"
#include "params/ParamAreas.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ardulen {
class TBusDevice;
}

// What the param subcommands share: their files, the symbol file, and the bytes they move.
namespace ardulen::cli {

// The files the param commands read and write, told apart by their extension.
enum class ParamFileKind { Epx, Kpx, Ebp, Ekp, Emr, Other };
ParamFileKind paramFileKind(const QString& path);
// The page a page file belongs to (EBP fs, EKP nfs, EMR mr); none for the listings.
std::optional<ParamPage> pageOfFileKind(ParamFileKind kind);

// A symbol file loaded as the EEPROM window loads it.
struct SymbolFile {
    std::unique_ptr<TBusDevice> device;
    bool mapFile = false;
    ParamArea area(ParamPage page) const;
};
// None with "FILE: why" when it cannot be read or is no valid symbol file.
std::optional<SymbolFile> loadSymbolFile(const QString& path, QString& error);

// The lines of a text file (Windows-1252, CR LF or LF); none with "FILE: why".
std::optional<QStringList> readTextLines(const QString& path, QString& error);
// Written as the program writes its files (Windows-1252, CR LF), renamed into place.
bool writeTextLines(const QString& path, const QStringList& lines, QString& error);
// Why a file cannot be created at `path` (its folder missing or not writable); empty if fine.
QString outputPathError(const QString& path);

// Two upper-case hex digits.
QString hex2(std::uint8_t value);
// "crc PAGE stored HH computed HH ok|mismatch".
QString crcLine(const QString& name, std::uint8_t stored, std::uint8_t computed);

// Arguments split into positionals and the options a subcommand allows ("--out" etc., each
// taking one value). False with `error` on an unknown or valueless option.
struct SubArgs {
    QStringList positional;
    std::vector<std::pair<QString, QString>> options;
    std::optional<QString> option(const QString& name) const;
};
bool splitSubArgs(const QStringList& args, const QStringList& allowed, SubArgs& out,
                  QString& error);

// Device access through one exchange each; false/none with the reason.
std::optional<std::vector<std::uint8_t>>
readEeprom(CliContext& ctx, const std::vector<int>& addresses, QString& error);
bool writeEeprom(CliContext& ctx, const std::vector<WriteRequest>& requests, QString& error);
// Reads back every written address (the last value written to it counts) and prints
// "verify N ok", or "verify ADDR wrote V read R" per address that differs: Ok, Different, or
// Failed when the read-back failed.
ExitCode verifyWritten(CliContext& ctx, const std::vector<WriteRequest>& requests, QString& error);

} // namespace ardulen::cli
