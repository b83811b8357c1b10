#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace ardulen::cli {

enum class CliProtocol { Vira2, VozuZor, EBus };

struct GlobalOptions {
    QString port = QStringLiteral("COM1");
    CliProtocol protocol = CliProtocol::Vira2;
    std::uint32_t baud = 9600;
    bool echo = true;
    bool bluetooth = false;
    // The eBus device that reads and writes address; either follows from the other when only
    // one is given (slave = master + 5).
    std::uint8_t ebusSlave = 8;
    std::uint8_t ebusMaster = 3;
};

// Options before the command; `rest` gets the command and its arguments. False with `error`.
bool parseGlobalOptions(const QStringList& args, GlobalOptions& out, QStringList& rest,
                        QString& error);

// Decimal, or hexadecimal with a 0x prefix; none when not a number within 0..max.
std::optional<std::uint32_t> parseNumber(const QString& text, std::uint32_t max);

// Hex bytes: each argument one or more two-digit pairs ("0A", "0a1b", "0x0A"); a lone digit
// is one byte. None when anything is not hex.
std::optional<std::vector<std::uint8_t>> parseHexBytes(const QStringList& args);

} // namespace ardulen::cli
