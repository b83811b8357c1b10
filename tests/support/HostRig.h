#pragma once

#include "comm/ProtocolHost.h"
#include "core/Services.h"
#include "sim/runtime/SimRuntime.h"
#include "support/MessageRecorder.h"
#include "support/RecordingUserInterface.h"

#include <cstdint>

namespace ardulen::test {

// What every protocol test stands on: virtual time, a scripted user, the host that owns the
// queue and runs its protocol from the idle hook, and a window that records its messages.
struct HostRig {
    explicit HostRig(std::uint32_t startMs = 1000) : rt(startMs) {}

    SimRuntime rt;
    RecordingUserInterface ui;
    Services services{rt, ui};
    ProtocolHost host{services};
    MessageRecorder window{&rt};
};

} // namespace ardulen::test
