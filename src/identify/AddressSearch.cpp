/*
 * Searches for a device by asking a fixed list of values one at a time, with a PauseMs timer pause
 * between steps. The steps run wake-up question, pause, probe, pause, then a comparison with the
 * probe's expected answer. On a miss there is another pause before the next probe. m_phase tells
 * the timer callback which step is next, and m_run lets a question that returns late notice a stop
 * or restart. ended gets true on the first match and false after the last probe.
 */
#include "AddressSearch.h"

#include "core/Runtime.h"

#include <array>

namespace ardulen {

namespace {

struct Probe {
    std::uint16_t value;
    int answer; // what the device at that address replies
};

// Each value goes in twice: i = 1 gives value 129 expecting 254, up to i = 8 giving 136 expecting
// 247, then 253 expecting 130, for 18 entries in all.
constexpr std::array<Probe, AddressSearch::ProbeCount> makeProbes() {
    std::array<Probe, AddressSearch::ProbeCount> probes{};
    int n = 0;
    for (int i = 1; i <= 8; ++i)
        for (int attempt = 0; attempt < 2; ++attempt)
            probes[n++] = {static_cast<std::uint16_t>(128 + i), 255 - i};
    for (int attempt = 0; attempt < 2; ++attempt)
        probes[n++] = {253, 130};
    return probes;
}

constexpr auto Probes = makeProbes();

} // namespace

AddressSearch::AddressSearch(Runtime& rt, Ask ask)
    : m_ask(std::move(ask)), m_timer(rt.createTimer()) {
    m_timer->setInterval(PauseMs);
    m_timer->setCallback([this] {
        // Stopping first makes each start() yield a single callback.
        m_timer->stop();
        onPause();
    });
}

AddressSearch::~AddressSearch() = default;

void AddressSearch::start(std::function<void(bool found)> ended) {
    // A start while running is ignored, and the first ended callback is kept.
    if (running())
        return;
    m_ended = std::move(ended);
    m_probe = 0;
    m_answer = -1;
    m_phase = Phase::AfterWakeUp;
    // The answer to the wake-up value is not used.
    const std::uint64_t run = ++m_run;
    m_ask(WakeUpValue);
    // The question runs the loop while it waits: the search may have been stopped meanwhile.
    if (run == m_run && running())
        m_timer->start();
}

void AddressSearch::stop() {
    m_timer->stop();
    m_phase = Phase::Idle;
    // With m_ended cleared, a stopped search never reports; start and askProbe check running()
    // once their question returns.
    m_ended = nullptr;
}

void AddressSearch::pause(Phase next) {
    m_phase = next;
    m_timer->start();
}

void AddressSearch::askProbe() {
    m_phase = Phase::AfterProbe;
    const std::uint64_t run = m_run;
    const int answer = m_ask(Probes[static_cast<std::size_t>(m_probe)].value);
    // If the search was stopped or restarted during the question, the answer is dropped and no
    // timer is started, which leaves any newer run alone.
    if (run != m_run || !running())
        return;
    m_answer = answer;
    m_timer->start();
}

void AddressSearch::onPause() {
    switch (m_phase) {
    case Phase::Idle:
        return;
    case Phase::AfterWakeUp:
        askProbe();
        return;
    case Phase::AfterProbe:
        // E.g. probe 0 asks 129, and only an answer of 254 counts as found.
        if (m_answer == Probes[static_cast<std::size_t>(m_probe)].answer)
            finish(true);
        else
            pause(Phase::AfterMiss);
        return;
    case Phase::AfterMiss:
        if (++m_probe == ProbeCount)
            finish(false);
        else
            askProbe();
        return;
    }
}

void AddressSearch::finish(bool found) {
    m_phase = Phase::Idle;
    // m_ended is moved out before the call, so the callback can start a new search without its new
    // callback being cleared here.
    auto ended = std::move(m_ended);
    m_ended = nullptr;
    if (ended)
        ended(found);
}

} // namespace ardulen
