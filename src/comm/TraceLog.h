#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace ardulen {

// The terminal's text pane as the protocols see it: lines are logged only while tag() > 0.
class TraceLogPane {
public:
    virtual ~TraceLogPane() = default;
    virtual int tag() const = 0;
    virtual void appendLine(const QString& line) = 0;
};

// "05 31 80 10 ": two upper-case hex digits and one blank per byte.
QString HexBytes(std::span<const std::uint8_t> bytes);

} // namespace ardulen
