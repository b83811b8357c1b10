/*
 * Opens the adapter's byte stream. A device path becomes a raw serial port at 2400 Bd; anything
 * else becomes a TCP connection. Both descriptors are non-blocking and close-on-exec. The
 * Transport owns its descriptor, which LinkService polls before it reads or writes through the two
 * thin I/O methods. Each failure closes whatever was opened and returns null, with a readable
 * message in error.
 */
#include "Transport.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/serial.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace ebuslink {

namespace {

std::unique_ptr<Transport> fail(std::string& error, const std::string& what, int fd = -1) {
    // errno is read into the message before close() can change it.
    error = what + ": " + std::strerror(errno);
    if (fd >= 0)
        ::close(fd);
    return nullptr;
}

} // namespace

Transport::~Transport() {
    if (m_fd >= 0)
        ::close(m_fd);
}

std::unique_ptr<Transport> Transport::open(const std::string& device, std::string& error) {
    if (device.empty()) {
        error = "no device configured";
        return nullptr;
    }
    // Any '/' means a file path such as /dev/ttyUSB0; O_NOCTTY keeps the port from becoming the
    // controlling terminal.
    if (device.find('/') != std::string::npos) {
        const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return fail(error, "cannot open " + device);
        termios tio{};
        // tcgetattr fails on a file that is not a terminal, so plain files are refused here.
        if (::tcgetattr(fd, &tio) != 0)
            return fail(error, device + " is not a serial port", fd);
        ::cfmakeraw(&tio);
        // 8 data bits, no parity, one stop bit and no hardware flow control. VMIN and VTIME at 0
        // make read() return at once with whatever is buffered.
        tio.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
        tio.c_cflag |= CS8 | CLOCAL | CREAD;
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        ::cfsetispeed(&tio, B2400);
        ::cfsetospeed(&tio, B2400);
        if (::tcsetattr(fd, TCSANOW, &tio) != 0)
            return fail(error, "cannot set 2400 Bd on " + device, fd);
        // USB adapters hold bytes back for up to 16 ms unless told otherwise; arbitration
        // after SYN cannot wait that long. Not every driver knows the flag.
        serial_struct ss{};
        // If the driver refuses either ioctl, the port still works with its default latency; bytes
        // buffered before the new settings are then flushed.
        if (::ioctl(fd, TIOCGSERIAL, &ss) == 0) {
            ss.flags |= ASYNC_LOW_LATENCY;
            ::ioctl(fd, TIOCSSERIAL, &ss);
        }
        ::tcflush(fd, TCIOFLUSH);
        return std::unique_ptr<Transport>(new Transport(fd, false));
    }

    std::string host = device;
    std::string port = "9999";
    // An optional "tcp:" prefix is stripped and the last ':' splits off the port, so
    // "tcp:adapter:5000" connects to host adapter on port 5000, and "adapter" alone uses 9999.
    if (host.rfind("tcp:", 0) == 0)
        host = host.substr(4);
    if (const auto colon = host.rfind(':'); colon != std::string::npos) {
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    addrinfo hints{};
    // AF_UNSPEC lets the resolver return IPv4 and IPv6 addresses, which are tried in order until
    // one connects.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (const int rc = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &list); rc != 0) {
        error = "cannot resolve " + device + ": " + ::gai_strerror(rc);
        return nullptr;
    }
    int fd = -1;
    for (addrinfo* ai = list; ai && fd < 0; ai = ai->ai_next) {
        fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                      ai->ai_protocol);
        if (fd < 0)
            continue;
        const int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
        // A non-blocking connect normally returns EINPROGRESS; any other error moves on to the
        // next address.
        if (rc != 0 && errno != EINPROGRESS) {
            ::close(fd);
            fd = -1;
            continue;
        }
        if (rc != 0) {
            // Waits up to 3 s for the socket to become writable, then reads the outcome from
            // SO_ERROR. If poll times out, soError stays ETIMEDOUT and the address is given up.
            pollfd p{fd, POLLOUT, 0};
            int soError = ETIMEDOUT;
            socklen_t len = sizeof soError;
            if (::poll(&p, 1, 3000) == 1)
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len);
            if (soError != 0) {
                // Setting errno lets fail() report the last address's real error.
                errno = soError;
                ::close(fd);
                fd = -1;
            }
        }
    }
    ::freeaddrinfo(list);
    if (fd < 0)
        return fail(error, "cannot connect to " + device);
    // TCP_NODELAY sends each small write at once instead of holding it back to batch it.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return std::unique_ptr<Transport>(new Transport(fd, true));
}

long Transport::read(std::uint8_t* buf, std::size_t max) {
    return static_cast<long>(::read(m_fd, buf, max));
}

// Keeps writing after partial writes; e.g. 5 bytes with 3 accepted send the last 2 in the next
// round. When the descriptor is full (EAGAIN, or a write of 0), it waits up to 100 ms for room and
// returns false if none comes.
bool Transport::writeAll(const std::uint8_t* buf, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(m_fd, buf + done, n - done);
        if (w > 0) {
            done += static_cast<std::size_t>(w);
            continue;
        }
        if (w < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        pollfd p{m_fd, POLLOUT, 0};
        if (::poll(&p, 1, 100) <= 0)
            return false;
    }
    return true;
}

} // namespace ebuslink
