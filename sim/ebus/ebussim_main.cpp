// ardulen-ebussim: the simulated eBus with one controller, served as a network adapter (TCP).
#include "sim/ebus/EBusRig.h"
#include "sim/ebus/EBusTcpServer.h"
#include "sim/runtime/SimRuntime.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace ardulen;
using namespace ardulen::sim;

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) {
    g_stop = 1;
}

int usage() {
    std::fprintf(stderr, "usage: ardulen-ebussim [--tcp PORT] [--any] [--address MASTER]\n"
                         "  PORT 0 picks a free port; --any listens on every interface\n");
    return 2;
}

bool number(const char* text, unsigned long max, unsigned long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoul(text, &end, 0);
    return end != text && *end == '\0' && errno == 0 && out <= max;
}

} // namespace

int main(int argc, char** argv) {
    unsigned long port = 9999;
    unsigned long master = 0x03;
    bool any = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--tcp" && i + 1 < argc) {
            if (!number(argv[++i], 65535, port))
                return usage();
        } else if (a == "--address" && i + 1 < argc) {
            if (!number(argv[++i], 255, master))
                return usage();
        } else if (a == "--any") {
            any = true;
        } else {
            return usage();
        }
    }
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(s, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    EBusTcpServer server;
    std::string error;
    if (!server.listen(static_cast<std::uint16_t>(port), any, error)) {
        std::fprintf(stderr, "ardulen-ebussim: %s\n", error.c_str());
        return 1;
    }
    SimRuntime rt;
    EBusRig rig(rt, DeviceMemory{}, static_cast<std::uint8_t>(master));
    std::printf("ardulen-ebussim: ebus 2400 baud, controller %02lX, tcp port %u\n", master,
                unsigned{server.port()});
    std::fflush(stdout);
    server.run(rt, rig, g_stop);
    return 0;
}
