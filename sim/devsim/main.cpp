// ardulen-devsim: the simulated device on a pseudo-terminal, paced in real time.
#include "sim/core/SimRig.h"
#include "sim/devsim/DeviceImage.h"
#include "sim/devsim/DevsimOptions.h"
#include "sim/devsim/PtyLink.h"
#include "sim/devsim/Turnaround.h"
#include "sim/ebus/EBusRig.h"
#include "sim/runtime/SimRuntime.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <poll.h>
#include <unistd.h>
#include <vector>

using namespace ardulen;
using namespace ardulen::sim;

namespace {

// Written only by the signal handler and polled by the main loop; volatile sig_atomic_t is the
// type such a handler may write.
volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) {
    g_stop = 1;
}

// Each of these signals only sets g_stop and interrupts the ppoll wait, so the loop ends and still
// writes its summary. SIGPIPE is ignored, so a failing write returns an error instead of ending
// the process.
void installSignals() {
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(s, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

// Without pacing bytes still arrive in order, but take next to no wire time.
constexpr std::uint32_t UnpacedBaud = 4'000'000;

} // namespace

int main(int argc, char** argv) {
    std::string error;
    // argv[0] is left out, as parseDevsimOptions expects.
    const auto parsed = parseDevsimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::cerr << "ardulen-devsim: " << error << "\n" << DevsimUsage;
        // Exit code 2 is for bad usage or an unusable firmware, and 1 for a terminal that cannot
        // be set up.
        return 2;
    }
    if (parsed->help) {
        std::cout << DevsimUsage;
        return 0;
    }
    DevsimOptions opt = *parsed;
    auto image = deviceImage(opt.firmware, error);
    if (!image) {
        std::cerr << "ardulen-devsim: " << error << "\n";
        return 2;
    }
    // Saved for the banner, which shows the configured rate even when pacing replaces it.
    const std::uint32_t nominalBaud = opt.rig.baud;
    if (!opt.pacing)
        opt.rig.baud = UnpacedBaud;

    installSignals();
    PtyLink pty;
    if (!pty.open(opt.link, error)) {
        std::cerr << "ardulen-devsim: " << error << "\n";
        return 1;
    }

    SimRuntime rt;
    std::vector<std::uint8_t> out;
    // The eBus runs at its own 2400 Bd, as a plain adapter shows it: every bus byte comes back.
    std::unique_ptr<SimRig> serialRig;
    std::unique_ptr<EBusRig> ebusRig;
    if (opt.ebus) {
        // The eBus rig gets only the runtime, the image and the master address; none of opt.rig
        // (faults, baud, echo) reaches it.
        ebusRig = std::make_unique<EBusRig>(rt, std::move(*image), opt.ebusMaster);
        playController(ebusRig->device(), opt.ebusController);
        // Both rigs push device output into `out`, which the loop drains to the terminal. `out` is
        // declared before the rigs, so it outlives the lambdas that capture it.
        ebusRig->setPcReceive([&](std::uint8_t b) { out.push_back(b); });
    } else {
        serialRig = std::make_unique<SimRig>(rt, opt.rig, std::move(*image));
        serialRig->setPcReceive([&](std::uint8_t b) { out.push_back(b); });
    }
    // The plant works on the memory of whichever rig exists, but afterWrite is wired only for the
    // serial rig.
    const auto plant =
        startPlant(opt.firmware, ebusRig ? ebusRig->memory() : serialRig->memory(), rt);
    if (plant && serialRig)
        serialRig->setAfterWrite([p = plant.get()](const MemoryWrite& w) { p->afterWrite(w); });
    auto pcWrite = [&](std::span<const std::uint8_t> bytes) {
        if (ebusRig)
            ebusRig->pcWrite(bytes);
        else
            serialRig->pcWrite(bytes);
    };

    const auto start = std::chrono::steady_clock::now();
    // Microseconds since start. catchUp drives virtual time to this value, so both clocks share
    // this origin.
    auto wallUs = [&] {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                              std::chrono::steady_clock::now() - start)
                                              .count());
    };
    // Virtual time follows the wall clock.
    auto catchUp = [&] { rt.runUntilUs(wallUs()); };
    // Sleep until the next simulated event is due, at most 10 ms (signals end it earlier).
    auto waitTime = [&] {
        const std::uint64_t now = wallUs();
        const std::uint64_t next = rt.nextDueUs().value_or(now + 10'000);
        // Example: an event due in 3 ms gives a 3 ms sleep, no event gives 10 ms, and an overdue
        // event gives zero, so ppoll only checks for input.
        const std::uint64_t us = next > now ? std::min<std::uint64_t>(next - now, 10'000) : 0;
        return timespec{0, static_cast<long>(us * 1000)};
    };

    std::cout << "ardulen-devsim: "
              << (opt.ebus                                  ? "ebus"
                  : opt.rig.protocol == WireProtocol::Vira2 ? "vira2"
                                                            : "vozuzor")
              << " " << (opt.ebus ? 2400 : nominalBaud) << " baud"
              << (opt.rig.bluetooth ? " bluetooth" : "")
              << (opt.rig.echo && !opt.rig.bluetooth ? " echo" : "") << " on " << pty.slaveName()
              << " link " << opt.link << std::endl;

    Turnaround turnaround;
    std::uint64_t lost = 0;
    std::uint64_t fromPc = 0;
    std::vector<std::uint8_t> in(4096);
    // Each round advances virtual time to now, flushes whatever the device produced, then waits
    // for PC input or the next due event.
    while (!g_stop) {
        catchUp();
        if (!out.empty()) {
            const ssize_t n = ::write(pty.master(), out.data(), out.size());
            // Only a write that took bytes starts a turnaround measurement.
            if (n > 0)
                turnaround.toPc(wallUs());
            // A PC that does not read loses what its buffer cannot hold, as on a real line.
            lost += n < 0 ? out.size() : out.size() - static_cast<std::size_t>(n);
            out.clear();
        }
        pollfd p{pty.master(), POLLIN, 0};
        const timespec wait = waitTime();
        const int r = ::ppoll(&p, 1, &wait, nullptr);
        // EINTR from a signal just leads back to the g_stop check. Any other error ends the loop,
        // and the summary is still printed.
        if (r < 0 && errno != EINTR)
            break;
        if (r > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(pty.master(), in.data(), in.size());
            if (n > 0) {
                fromPc += static_cast<std::uint64_t>(n);
                turnaround.fromPc(wallUs());
                // Runs the events that fell due during the wait before the PC's bytes are fed in.
                catchUp();
                pcWrite(std::span(in.data(), static_cast<std::size_t>(n)));
            }
        }
    }

    const std::string summary = turnaround.summary() + " pc-bytes=" + std::to_string(fromPc) +
                                " lost=" + std::to_string(lost);
    std::cerr << "ardulen-devsim: " << summary << "\n";
    if (!opt.statsFile.empty()) {
        std::ofstream stats(opt.statsFile);
        stats << summary << "\n";
    }
    // Called explicitly so that the symlink is removed before returning.
    pty.close();
    return 0;
}
