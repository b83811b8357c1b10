#pragma once

#include "comm/XChgBytes.h"

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <span>

namespace ardulen {

// The VozuZor check byte: an 8-bit register fed with every bit, most significant first;
// a 1 shifted out at the top XORs the register with 0x9B. No zero bits are appended.
std::uint8_t CComCheck(std::span<const std::uint8_t> bytes);
std::uint8_t CComCheck(const QByteArray& bytes);

// Appends the check byte to a prepared telegram.
void Checksum(QByteArray& telegram);

// The memory-area byte of a command letter (either case) at `addr`: 0x80 + page for R/W,
// 0x90 + page for X/Y, 0xFF for D/S, 0xFE for G/P, 0xA0 for C; none for other letters.
std::optional<std::uint8_t> CComArea(char cmd, std::uint16_t addr);

// An exchange that can also carry one prepared telegram and its answer.
class TXChgBytes_CCom : public TXChgBytes {
public:
    using TXChgBytes::TXChgBytes;

    // >= 0 expects an answer telegram, < 0 an acknowledge byte.
    std::int32_t RawMode = 0;
    QByteArray RawTelegram;
    QByteArray RawAnswer;
};

// Prepares `x` for a raw telegram to `window`: one placeholder item, answer telegram expected.
void InitRaw(TXChgBytes_CCom& x, QObject* window);

} // namespace ardulen
