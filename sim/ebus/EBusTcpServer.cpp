/*
 * Bridges one TCP client to the simulated bus. listen opens the socket. run keeps looping through
 * three steps: it advances virtual time to the elapsed wall time, flushes the bytes the rig's PC
 * end gathered to the client, and polls for a new connection or client input. Bytes the client
 * sends are written to the bus only after time has caught up, so they land at the current wall
 * instant. A new connection closes the old client, and a failed send or a zero or failed read
 * drops it.
 */
#include "EBusTcpServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace ardulen::sim {

EBusTcpServer::~EBusTcpServer() {
    dropClient();
    if (m_listen >= 0)
        ::close(m_listen);
}

void EBusTcpServer::dropClient() {
    if (m_client >= 0)
        ::close(m_client);
    m_client = -1;
}

bool EBusTcpServer::listen(std::uint16_t port, bool anyInterface, std::string& error) {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(anyInterface ? INADDR_ANY : INADDR_LOOPBACK);
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listen, 1) != 0) {
        error = "cannot listen on port " + std::to_string(port) + ": " + std::strerror(errno);
        return false;
    }
    // When port 0 was asked for, getsockname reports the port the kernel chose.
    socklen_t len = sizeof addr;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    return true;
}

void EBusTcpServer::run(SimRuntime& rt, EBusRig& rig, const volatile std::sig_atomic_t& stop) {
    std::vector<std::uint8_t> out;
    // The callback refers to the local out, so run clears it before returning.
    rig.setPcReceive([&](std::uint8_t b) { out.push_back(b); });
    const auto start = std::chrono::steady_clock::now();
    auto wallUs = [&] {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                              std::chrono::steady_clock::now() - start)
                                              .count());
    };
    std::uint8_t buf[512];
    while (!stop) {
        rt.runUntilUs(wallUs());
        if (!out.empty()) {
            // Without a client the bus bytes go nowhere, as on an unplugged adapter.
            if (m_client >= 0 && ::send(m_client, out.data(), out.size(), MSG_NOSIGNAL) < 0)
                dropClient();
            out.clear();
        }
        const std::uint64_t now = wallUs();
        // With nothing scheduled the wait defaults to 10 ms, and the timeout is capped at 10 ms
        // anyway. The division truncates: an event 25 400 us ahead waits 10 ms, one 700 us ahead
        // waits 0 ms.
        const std::uint64_t next = rt.nextDueUs().value_or(now + 10'000);
        const int waitMs =
            next > now ? static_cast<int>(std::min<std::uint64_t>((next - now) / 1000, 10)) : 0;
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_client, POLLIN, 0}};
        // The client slot is polled only while a client is connected, and an interrupted poll just
        // restarts the loop.
        const int r = ::poll(fds, m_client >= 0 ? 2 : 1, waitMs);
        if (r < 0 && errno != EINTR)
            break;
        if (r <= 0)
            continue;
        if (fds[0].revents & POLLIN) {
            const int c = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) {
                dropClient();
                m_client = c;
                int one = 1;
                ::setsockopt(m_client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            }
        }
        if (m_client >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t n = ::recv(m_client, buf, sizeof buf, 0);
            if (n <= 0) {
                dropClient();
                continue;
            }
            // Time is advanced first so the bytes enter the bus at the wall time they arrived, not
            // at the last loop pass.
            rt.runUntilUs(wallUs());
            rig.pcWrite(std::span(buf, static_cast<std::size_t>(n)));
        }
    }
    rig.setPcReceive({});
}

} // namespace ardulen::sim
