#pragma once

#include "sim/core/SimRig.h"
#include "sim/runtime/SimRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ardulen::sim::test {

using Bytes = std::vector<std::uint8_t>;

struct Options : RigOptions {
    Options& withBluetooth(bool on) {
        bluetooth = on;
        return *this;
    }
    Options& withOpticalHead(bool on) {
        opticalHead = on;
        return *this;
    }
    Options& withFaults(const FaultPlan& f) {
        faults = f;
        return *this;
    }
};

inline Options rigOptions(WireProtocol p, std::uint32_t baud, bool echo) {
    Options o;
    o.protocol = p;
    o.baud = baud;
    o.echo = echo;
    return o;
}

// A rig whose PC end is driven with raw bytes: send, let virtual time pass, look at what came.
struct RigFixture : ::testing::Test {
    SimRuntime rt{0};
    std::unique_ptr<SimRig> rig;
    Bytes rx;

    void make(RigOptions o, DeviceMemory memory = demoImage()) {
        rig = std::make_unique<SimRig>(rt, std::move(o), std::move(memory));
        rig->setPcReceive([this](std::uint8_t b) { rx.push_back(b); });
    }
    // Sends `bytes`, runs `ms` of virtual time and returns what the PC received meanwhile.
    Bytes talk(const Bytes& bytes, std::uint32_t ms = 20) {
        rx.clear();
        rig->pcWrite(bytes);
        rt.runFor(ms);
        return rx;
    }
};

} // namespace ardulen::sim::test
