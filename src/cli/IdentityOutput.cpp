/*
 * Prints the identity and the four device names as "key: value" lines in UTF-8, then flushes
 * stdout so they appear at once.
 */
#include "cli/IdentityOutput.h"

#include <cstdio>

namespace ardulen::cli {

void printIdentity(const QString& identity, const DeviceClass& c) {
    const auto line = [](const char* key, const QString& value) {
        std::printf("%s: %s\n", key, value.toUtf8().constData());
    };
    line("identity", identity);
    line("display-name", c.displayName);
    line("window-name", c.windowName);
    line("type-name", c.typeName);
    line("symbol-base", c.symbolBase);
    std::fflush(stdout);
}

} // namespace ardulen::cli
