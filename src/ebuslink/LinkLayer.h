#pragma once

#include "EBusSymbols.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <vector>

namespace ebuslink {

enum class Result : std::uint8_t {
    Ok,
    NoSignal,        // no SYN on the bus
    ArbitrationLost, // lost every attempt
    Timeout,         // no echo, ACK or answer in time
    Collision,       // the bus did not echo what we sent
    Nak,             // the addressee refused the command twice
    AckError,        // neither ACK nor NAK in the acknowledge slot
    CrcError,        // the answer was corrupt twice
    Cancelled,
    NotConnected,
    BadArgument,
};
const char* resultText(Result r);

enum class Kind : std::uint8_t { MasterSlave, MasterMaster, Broadcast };

struct Request {
    Kind kind = Kind::MasterSlave;
    std::uint8_t source = 0xFF; // own master address
    std::uint8_t target = 0;
    std::uint8_t primary = 0;
    std::uint8_t secondary = 0;
    std::vector<std::uint8_t> data; // at most 255 bytes
};

struct Completion {
    Result result = Result::Ok;
    std::vector<std::uint8_t> answer; // slave data (master-to-slave only)
};

// A telegram another master sent to one of our own addresses.
struct Received {
    std::uint8_t source = 0;
    std::uint8_t target = 0;
    std::uint8_t primary = 0;
    std::uint8_t secondary = 0;
    std::vector<std::uint8_t> data;
};

struct LinkTiming {
    std::uint32_t echoUs = 10'000 + 10'000;   // own byte back from the adapter (+ host latency)
    std::uint32_t answerUs = 25'000 + 10'000; // ACK or answer byte from the addressee
    std::uint32_t noSignalUs = 250'000;       // no SYN at all
};

// The eBus link layer of one plain adapter (bus echo, arbitration on the host), as a pure state
// machine: fed with received bytes and the time, it produces bytes to write, the result of the
// request in progress and the telegrams addressed to us. No threads, no devices.
class LinkLayer {
public:
    explicit LinkLayer(LinkTiming timing = {});

    // Telegrams to these master addresses are acknowledged and delivered.
    void addOwnAddress(std::uint8_t master) { m_own.insert(master); }
    void removeOwnAddress(std::uint8_t master) { m_own.erase(master); }

    // SYNs to wait after an own telegram before the next arbitration (the lock counter).
    void setStopCounter(int syns) { m_stopCounter = syns < 0 ? 0 : syns; }
    int stopCounter() const { return m_stopCounter; }
    // When on, the layer sends SYN itself after `intervalMs` without traffic.
    void setAutoSyn(bool on, std::uint32_t intervalMs);
    bool autoSyn() const { return m_autoSyn; }
    void setArbitrationAttempts(int n) { m_maxAttempts = n < 1 ? 1 : n; }

    // Starts a request; false (BadArgument or busy) when it cannot be taken.
    Result submit(const Request& request, std::uint64_t nowUs);
    bool busy() const { return m_request.has_value(); }
    void cancel();

    // `moreBuffered`: further bytes were already read behind this one, so a SYN is too old to
    // arbitrate at.
    void onByte(std::uint8_t b, std::uint64_t nowUs, bool moreBuffered = false);
    void onTime(std::uint64_t nowUs);
    // When onTime must be called next; none when nothing waits for time.
    std::optional<std::uint64_t> nextDeadline() const;

    std::vector<std::uint8_t> takeOutput();
    std::optional<Completion> takeCompletion();
    std::vector<Received> takeReceived();

private:
    enum class Active : std::uint8_t {
        WaitSyn,     // request pending, waiting for a SYN we may arbitrate at
        Arbitrating, // own address written, waiting for the bus to show who won
        Sending,     // writing the command byte by byte, checking each echo
        WaitAck,     // command sent, waiting for the addressee's ACK/NAK
        Response,    // reading the slave's answer
    };
    enum class Passive : std::uint8_t {
        Idle,   // between telegrams: wait for SYN
        Header, // reading QQ ZZ PB SB NN data CRC of another master's telegram
        Skip,   // a telegram not for us (or broken): ignore until SYN
    };

    void write(std::uint8_t b);
    void writeSyn();
    void finish(Result r, bool releaseBus);
    void onSyn(std::uint64_t nowUs, bool late);
    void startSending(std::uint64_t nowUs);
    void sendNextByte(std::uint64_t nowUs);
    void activeByte(std::uint8_t b, std::uint64_t nowUs);
    void responseByte(std::uint8_t b, std::uint64_t nowUs);
    void passiveByte(std::uint8_t b);
    void passiveTelegramComplete();
    void resetPassive(Passive next);
    void resetResponse();

    LinkTiming m_timing;
    std::set<std::uint8_t> m_own;
    int m_stopCounter = 3;
    int m_lock = 0;
    bool m_autoSyn = false;
    std::uint32_t m_autoSynUs = 40'000;
    int m_maxAttempts = 3;

    bool m_clockStarted = false;
    std::uint64_t m_lastByteUs = 0;
    std::uint64_t m_lastSynUs = 0;

    // The request in progress.
    std::optional<Request> m_request;
    Active m_active = Active::WaitSyn;
    std::vector<std::uint8_t> m_wire; // the escaped command, QQ to CRC
    std::size_t m_sent = 0;           // bytes of m_wire written and echoed
    int m_attempts = 0;
    int m_nakCount = 0;
    int m_badAnswers = 0;
    bool m_won = false;
    std::uint64_t m_deadline = 0; // 0 = none
    std::uint64_t m_waitSince = 0;

    // The slave's answer being read.
    std::vector<std::uint8_t> m_answer;
    int m_answerLen = -1;
    std::uint8_t m_answerCrc = 0;
    bool m_answerEsc = false;

    // Another master's telegram being read.
    Passive m_passive = Passive::Idle;
    std::vector<std::uint8_t> m_rx; // logical bytes QQ ZZ PB SB NN data
    std::uint8_t m_rxCrc = 0;
    bool m_rxEsc = false;
    bool m_rxNaked = false;

    std::deque<std::uint8_t> m_echoSkip; // echoes of our own ACK/NAK still to come
    std::vector<std::uint8_t> m_out;
    std::optional<Completion> m_completion;
    std::vector<Received> m_received;
};

} // namespace ebuslink
