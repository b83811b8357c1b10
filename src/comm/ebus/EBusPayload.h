#pragma once

#include "comm/EBusAddress.h"
#include "comm/XChgBytes.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace ardulen {

// Memory kind codes of the device maker's memory service (primary command 0x50); 0 = none.
int eBusReadCode(char cmd);  // D 1, R 2, X 3, G 4, C 5
int eBusWriteCode(char cmd); // S 1, W 2, Y 3, P 4, Z 6

// One payload of the memory service, packed from consecutive items of an exchange.
struct EBusPayload {
    enum class Status { Ok, Empty, BadCommand };
    Status status = Status::Empty;
    std::vector<std::uint8_t> body; // without the check byte
    int lastTaken = -1;             // index of the last item packed
    int items = 0;
    EBusAddress target; // the device addressed (the first item's)
    QString logText;
};

// Packs items from..last: read groups "code, address" (0x06 page before a page change),
// as many as fit an answer.
EBusPayload buildEBusReadPayload(const TXChgBytes& x, int from, int last);
// Packs items from..last: write groups "code, address, values" (0x05 page before a page
// change), at most 7 bytes.
EBusPayload buildEBusWritePayload(const TXChgBytes& x, int from, int last);

// The check byte followed by the body, as it goes to the library.
std::vector<std::uint8_t> withPayloadCheck(const std::vector<std::uint8_t>& body);

} // namespace ardulen
