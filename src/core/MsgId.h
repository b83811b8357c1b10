#pragma once

#include <cstdint>

namespace ardulen {

// Window messages between the subsystems; the numbers are fixed.
enum class MsgId : std::uint32_t {
    ByteReceived = 0x8001,     // protocol -> terminal
    ByteSent = 0x8002,         // protocol -> terminal
    ItemAnswered = 0x8003,     // protocol -> exchange's window (posted)
    ExchangeDone = 0x8004,     // protocol -> exchange's window (posted)
    ExchangeFailed = 0x800D,   // protocol -> exchange's window (sent)
    OtherProtocol = 0x800F,    // protocol -> exchange's window, after ExchangeFailed
    OpenDeviceWindow = 0x8066, // bus structure window -> main window
    RelaySend = 0x8070,        // VIra2 -> main window
    DecodedValue = 0x8075,     // terminal -> developer logger page
};

} // namespace ardulen
