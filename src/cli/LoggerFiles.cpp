/*
 * Reads a recording file for the logger subcommands, parsing it in the number format of the
 * shell's locale. Each parse warning goes to stderr before the result is returned.
 */
#include "cli/LoggerFiles.h"

#include <QFile>
#include <QLocale>
#include <cstdio>

namespace ardulen::cli {

LogFormat commandLineLogFormat() {
    return logFormatFor(QLocale());
}

std::optional<LogReadResult> loadRecordingFile(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    LogWarning refusal;
    // Warnings do not stop the read; only a refusal, left in `refusal`, yields none.
    auto result = readLogFile(file.readAll(), commandLineLogFormat(), &refusal);
    if (!result) {
        error = refusal.text(path);
        return std::nullopt;
    }
    for (const LogWarning& w : result->warnings)
        std::fprintf(stderr, "ardulen-cli: %s\n", w.text(path).toUtf8().constData());
    std::fflush(stderr);
    return result;
}

} // namespace ardulen::cli
