#pragma once

#include "comm/XChgBytes.h"

#include <array>
#include <cstdint>

namespace ardulen {

// The eBus interface settings (Vyr.ini section Interface: PC_Adr, Port, ConnectionType,
// StopCntr; retries and the AutoSyn time are not stored).
struct eBusSettings {
    std::uint8_t PcAddress = 255;
    int Retries = 0;     // taken as 3 outside 1..25
    int AutoSynTime = 0; // ms; 0 = off
    int StopCounter = 25;
    std::uint8_t Port = 2;
    int ConnectionType = 1; // 0 system driver, 1 adapter, other: the library decides

    friend bool operator==(const eBusSettings&, const eBusSettings&) = default;
};

// A raw eBus exchange: a prepared telegram instead of memory items (IsRaw).
class TXChgBytes_eBus : public TXChgBytes {
public:
    using TXChgBytes::TXChgBytes;

    enum : std::uint8_t { MasterToMaster = 0, MasterToSlave = 1, ToBroadcast = 2 };

    std::uint8_t RawKind = MasterToSlave;
    std::uint8_t RawMaster = 3;
    std::uint8_t RawSlave = 8;
    std::uint32_t RawWord = 0; // free for the caller
    std::uint8_t RawPrimary = 0;
    std::uint8_t RawSecondary = 0;
    std::uint8_t RawTxLen = 0;
    std::uint32_t RawRxLen = 0; // answer length
    std::array<std::uint8_t, 256> RawTx{};
    std::array<std::uint8_t, 258> RawRx{};
};

} // namespace ardulen
