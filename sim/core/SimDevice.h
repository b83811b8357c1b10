#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace ardulen::sim {

// A device at the far end of a simulated line, seen from the line: it is handed every byte
// that reaches it and transmits through `transmit`.
class SimDevice {
public:
    virtual ~SimDevice() = default;
    virtual void receive(std::uint8_t byte) = 0;
    // Power-on state: forgets any telegram in progress.
    virtual void reset() = 0;
    // True while a telegram is half received or half answered.
    virtual bool midTelegram() const = 0;

    std::function<void(std::span<const std::uint8_t>)> transmit;
};

} // namespace ardulen::sim
