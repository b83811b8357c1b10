#pragma once

#include "sim/ebus/EBusRig.h"

#include <csignal>
#include <cstdint>
#include <string>

namespace ardulen::sim {

// Serves the simulated bus to a network adapter client: the same raw byte stream as a plain
// adapter, over TCP. One client at a time (a new one replaces the old); virtual time follows
// the wall clock.
class EBusTcpServer {
public:
    EBusTcpServer() = default;
    ~EBusTcpServer();
    EBusTcpServer(const EBusTcpServer&) = delete;
    EBusTcpServer& operator=(const EBusTcpServer&) = delete;

    // Port 0 picks a free one. Listens on the loopback interface unless `anyInterface`.
    bool listen(std::uint16_t port, bool anyInterface, std::string& error);
    std::uint16_t port() const { return m_port; }

    // Runs until `stop` becomes non-zero.
    void run(SimRuntime& rt, EBusRig& rig, const volatile std::sig_atomic_t& stop);

private:
    void dropClient();

    int m_listen = -1;
    int m_client = -1;
    std::uint16_t m_port = 0;
};

} // namespace ardulen::sim
