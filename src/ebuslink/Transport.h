#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ebuslink {

// The byte stream of a plain adapter: a serial device at 2400 Bd 8N1 raw, or the same stream
// over TCP ("host:port", default port 9999). Owns its file descriptor.
class Transport {
public:
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    // A device without '/' is a network address. None, with `error` set, when it fails.
    static std::unique_ptr<Transport> open(const std::string& device, std::string& error);

    int fd() const { return m_fd; }
    bool isNetwork() const { return m_network; }
    // Non-blocking; -1 with errno on failure, 0 at end of stream.
    long read(std::uint8_t* buf, std::size_t max);
    // Writes all bytes (waits briefly when the driver's buffer is full); false on failure.
    bool writeAll(const std::uint8_t* buf, std::size_t n);

private:
    Transport(int fd, bool network) : m_fd(fd), m_network(network) {}
    int m_fd = -1;
    bool m_network = false;
};

} // namespace ebuslink
