/*
 * Runs the eBus link of one adapter as a pure state machine. The caller feeds received bytes to
 * onByte and the clock to onTime, then collects queued results with takeOutput, takeCompletion and
 * takeReceived. A submitted request is escaped with its CRC into m_wire and waits for a SYN. It
 * then arbitrates with its source address, sends one byte per echo and, by kind, waits for ACK and
 * the slave's answer. Other bytes go to the passive parser, which acknowledges and queues
 * telegrams sent to our own addresses.
 */
#include "LinkLayer.h"

#include <algorithm>
#include <utility>

namespace ebuslink {

const char* resultText(Result r) {
    switch (r) {
    case Result::Ok:
        return "ok";
    case Result::NoSignal:
        return "no signal on the bus";
    case Result::ArbitrationLost:
        return "arbitration lost";
    case Result::Timeout:
        return "time-out";
    case Result::Collision:
        return "collision";
    case Result::Nak:
        return "refused (NAK)";
    case Result::AckError:
        return "invalid acknowledge";
    case Result::CrcError:
        return "answer CRC error";
    case Result::Cancelled:
        return "cancelled";
    case Result::NotConnected:
        return "not connected";
    case Result::BadArgument:
        return "invalid argument";
    }
    return "unknown";
}

LinkLayer::LinkLayer(LinkTiming timing) : m_timing(timing) {}

// An interval of 0 keeps the previous one; 40 ms becomes 40'000 µs.
void LinkLayer::setAutoSyn(bool on, std::uint32_t intervalMs) {
    m_autoSyn = on;
    if (intervalMs > 0)
        m_autoSynUs = intervalMs * 1000;
}

// A pending request is refused as BadArgument too. Broadcasts must target 0xFE, master-to-master
// another master, and master-to-slave any address that is not SYN, ESC, 0xFE or a master.
Result LinkLayer::submit(const Request& request, std::uint64_t nowUs) {
    if (m_request)
        return Result::BadArgument;
    if (!isMasterAddress(request.source) || request.data.size() > 255)
        return Result::BadArgument;
    switch (request.kind) {
    case Kind::Broadcast:
        if (request.target != Broadcast)
            return Result::BadArgument;
        break;
    case Kind::MasterMaster:
        if (!isMasterAddress(request.target) || request.target == request.source)
            return Result::BadArgument;
        break;
    case Kind::MasterSlave:
        if (!isValidTarget(request.target) || request.target == Broadcast ||
            isMasterAddress(request.target))
            return Result::BadArgument;
        break;
    }
    std::vector<std::uint8_t> logical{request.source, request.target, request.primary,
                                      request.secondary,
                                      static_cast<std::uint8_t>(request.data.size())};
    logical.insert(logical.end(), request.data.begin(), request.data.end());
    m_wire = escape(logical);
    // The CRC covers the escaped bytes and is escaped itself: data {0xAA} becomes A9 01 on the
    // wire, and both bytes enter the CRC.
    appendEscaped(m_wire, crcOfWire(m_wire));

    m_request = request;
    m_active = Active::WaitSyn;
    m_sent = 0;
    m_attempts = 0;
    m_nakCount = 0;
    m_badAnswers = 0;
    m_won = false;
    m_deadline = 0;
    m_waitSince = nowUs;
    m_completion.reset();
    m_answer.clear();
    return Result::Ok;
}

// Does nothing without a request; the Cancelled result is collected through takeCompletion.
void LinkLayer::cancel() {
    if (!m_request)
        return;
    // Mid-telegram we end it with SYN, so the bus is not left waiting for us.
    finish(Result::Cancelled, m_active != Active::WaitSyn && m_active != Active::Arbitrating);
}

void LinkLayer::write(std::uint8_t b) {
    m_out.push_back(b);
}

void LinkLayer::writeSyn() {
    m_out.push_back(Syn);
}

// After a won bus the lock skips m_stopCounter SYNs; our releasing SYN echoes back through onSyn,
// hence one extra. E.g. stop counter 3 with release: lock 4, our echo takes one, three foreign
// SYNs follow. The answer is only handed over with Ok.
void LinkLayer::finish(Result r, bool releaseBus) {
    if (releaseBus)
        writeSyn();
    if (m_won) // fairness: others get the bus first; our own SYN echo counts one
        m_lock = m_stopCounter + (releaseBus ? 1 : 0);
    Completion c;
    c.result = r;
    if (r == Result::Ok)
        c.answer = m_answer;
    m_completion = std::move(c);
    m_request.reset();
    m_active = Active::WaitSyn;
    m_deadline = 0;
    m_won = false;
    resetPassive(Passive::Idle);
}

// Every byte counts as traffic for auto-SYN. An expected echo of our ACK or NAK is swallowed; any
// other byte there drops all expected echoes and is handled normally.
void LinkLayer::onByte(std::uint8_t b, std::uint64_t nowUs, bool moreBuffered) {
    m_clockStarted = true;
    m_lastByteUs = nowUs;
    if (!m_echoSkip.empty()) {
        const std::uint8_t expected = m_echoSkip.front();
        m_echoSkip.pop_front();
        if (b == expected)
            return;
        m_echoSkip.clear();
    }
    if (b == Syn) {
        onSyn(nowUs, moreBuffered);
        return;
    }
    if (m_request && m_active != Active::WaitSyn)
        activeByte(b, nowUs);
    else
        passiveByte(b);
}

// Clearing m_rxNaked gives each telegram between SYNs one NAK retry. Passive parsing restarts at
// every SYN even while the lock holds back our arbitration.
void LinkLayer::onSyn(std::uint64_t nowUs, bool late) {
    m_lastSynUs = nowUs;
    m_rxNaked = false;
    bool lostHere = false;
    if (m_request) {
        switch (m_active) {
        case Active::Sending:
        case Active::WaitAck:
        case Active::Response:
            finish(Result::Timeout, false); // someone ended our telegram
            break;
        case Active::Arbitrating:
            // A SYN before the echo of our address (a slow host or adapter): our address is
            // still on its way and may land after this SYN, so this round counts as lost and
            // nothing goes out again now; a second address would break the telegram.
            lostHere = true;
            m_deadline = 0;
            if (++m_attempts >= m_maxAttempts)
                finish(Result::ArbitrationLost, false);
            else
                m_active = Active::WaitSyn;
            break;
        case Active::WaitSyn:
            break;
        }
    }
    resetPassive(Passive::Header);
    if (m_lock > 0) {
        --m_lock;
        return;
    }
    // Arbitration happens only at a fresh SYN, not one already buffered and not one of a just-lost
    // round.
    if (m_request && m_active == Active::WaitSyn && !late && !lostHere) {
        write(m_request->source);
        m_active = Active::Arbitrating;
        m_deadline = nowUs + m_timing.echoUs;
    }
}

void LinkLayer::startSending(std::uint64_t nowUs) {
    m_active = Active::Sending;
    sendNextByte(nowUs);
}

// The echo of this byte, in activeByte, advances m_sent and writes the next, so one own byte at
// most is unconfirmed.
void LinkLayer::sendNextByte(std::uint64_t nowUs) {
    write(m_wire[m_sent]);
    m_deadline = nowUs + m_timing.echoUs;
}

void LinkLayer::activeByte(std::uint8_t b, std::uint64_t nowUs) {
    switch (m_active) {
    case Active::WaitSyn:
        break;
    case Active::Arbitrating:
        // Master addresses are never SYN or ESC, so m_wire[0] is the address already on the bus
        // and sending continues at index 1.
        if (b == m_request->source) {
            m_won = true;
            m_sent = 1;
            startSending(nowUs);
            return;
        }
        // Lost: the winner's telegram starts with the byte we saw; it may be meant for us.
        m_deadline = 0;
        if (++m_attempts >= m_maxAttempts)
            finish(Result::ArbitrationLost, false);
        else
            m_active = Active::WaitSyn;
        resetPassive(Passive::Header);
        passiveByte(b);
        return;
    case Active::Sending:
        if (b != m_wire[m_sent]) {
            finish(Result::Collision, true);
            return;
        }
        if (++m_sent < m_wire.size()) {
            sendNextByte(nowUs);
            return;
        }
        // A broadcast has no acknowledge slot, so it completes with the echo of its CRC.
        if (m_request->kind == Kind::Broadcast) {
            finish(Result::Ok, true);
            return;
        }
        m_active = Active::WaitAck;
        m_deadline = nowUs + m_timing.answerUs;
        return;
    case Active::WaitAck:
        if (b == Ack) {
            if (m_request->kind == Kind::MasterMaster) {
                finish(Result::Ok, true);
                return;
            }
            m_active = Active::Response;
            m_badAnswers = 0;
            resetResponse();
            m_deadline = nowUs + m_timing.answerUs;
            return;
        }
        // The first NAK raises m_nakCount to 1 and repeats the command; the second ends with Nak.
        // Any other byte gives AckError.
        if (b == Nak && ++m_nakCount < 2) {
            m_sent = 0; // once more from QQ, without a new arbitration
            startSending(nowUs);
            return;
        }
        finish(b == Nak ? Result::Nak : Result::AckError, true);
        return;
    case Active::Response:
        responseByte(b, nowUs);
        return;
    }
}

void LinkLayer::resetResponse() {
    m_answer.clear();
    m_answerLen = -1;
    m_answerCrc = 0;
    m_answerEsc = false;
}

// The answer is NN, NN data bytes and a CRC over their wire bytes, escape pairs included. With NN
// = 2 the fourth logical byte is the CRC; with NN = 0 the second. Each byte restarts the time-out.
void LinkLayer::responseByte(std::uint8_t b, std::uint64_t nowUs) {
    m_deadline = nowUs + m_timing.answerUs;
    // The CRC follows NN and the NN data bytes; the CRC runs over the wire bytes before it.
    const bool isCrc = m_answerLen >= 0 && static_cast<int>(m_answer.size()) == m_answerLen;
    std::uint8_t logical = b;
    bool broken = false;
    if (m_answerEsc) {
        m_answerEsc = false;
        // An escape followed by anything but 0x00 or 0x01 makes the answer count as corrupt, in
        // data or CRC alike.
        broken = b > 0x01;
        logical = b == 0x00 ? Esc : Syn;
        if (!isCrc)
            m_answerCrc = crcStep(m_answerCrc, b);
    } else if (b == Esc) {
        m_answerEsc = true;
        if (!isCrc)
            m_answerCrc = crcStep(m_answerCrc, b);
        return;
    } else if (!isCrc) {
        m_answerCrc = crcStep(m_answerCrc, b);
    }

    if (!broken && !isCrc) {
        if (m_answerLen < 0)
            m_answerLen = logical;
        else
            m_answer.push_back(logical);
        return;
    }
    if (!broken && logical == m_answerCrc) {
        write(Ack);
        m_echoSkip.push_back(Ack);
        finish(Result::Ok, true);
        return;
    }
    // A first bad answer gets a NAK and a fresh read; a second ends with CrcError.
    if (++m_badAnswers >= 2) {
        finish(Result::CrcError, true);
        return;
    }
    write(Nak); // the slave repeats its part once
    m_echoSkip.push_back(Nak);
    resetResponse();
}

void LinkLayer::resetPassive(Passive next) {
    m_passive = next;
    m_rx.clear();
    m_rxCrc = 0;
    m_rxEsc = false;
}

// Only Header state reads; crcIndex stays 0 until five header bytes are in, then is 5 + NN: with
// NN = 3 the ninth logical byte is the CRC.
void LinkLayer::passiveByte(std::uint8_t b) {
    if (m_passive != Passive::Header)
        return;
    // Logical layout: QQ ZZ PB SB NN data... CRC.
    const std::size_t crcIndex = m_rx.size() > 4 ? 5u + m_rx[4] : 0;
    const bool isCrc = crcIndex != 0 && m_rx.size() == crcIndex;
    std::uint8_t logical = b;
    if (m_rxEsc) {
        m_rxEsc = false;
        if (b > 0x01) {
            resetPassive(Passive::Skip);
            return;
        }
        logical = b == 0x00 ? Esc : Syn;
        if (!isCrc)
            m_rxCrc = crcStep(m_rxCrc, b);
    } else if (b == Esc) {
        m_rxEsc = true;
        if (!isCrc)
            m_rxCrc = crcStep(m_rxCrc, b);
        return;
    } else if (!isCrc) {
        m_rxCrc = crcStep(m_rxCrc, b);
    }

    if (!isCrc) {
        m_rx.push_back(logical);
        // The rest up to the next SYN is ignored unless the first byte is a master address and the
        // second one of our own.
        if (m_rx.size() == 1 && !isMasterAddress(logical))
            resetPassive(Passive::Skip); // not the start of a telegram
        else if (m_rx.size() == 2 && !m_own.count(logical))
            resetPassive(Passive::Skip); // not for us
        return;
    }
    if (logical == m_rxCrc) {
        write(Ack);
        m_echoSkip.push_back(Ack);
        passiveTelegramComplete();
        resetPassive(Passive::Skip);
        return;
    }
    // A bad CRC is refused; the first time parsing restarts for the sender's repeat, a second bad
    // one before the next SYN gives up.
    write(Nak);
    m_echoSkip.push_back(Nak);
    if (m_rxNaked) {
        resetPassive(Passive::Skip);
    } else {
        m_rxNaked = true;
        resetPassive(Passive::Header); // the sender repeats from QQ
    }
}

void LinkLayer::passiveTelegramComplete() {
    Received r;
    r.source = m_rx[0];
    r.target = m_rx[1];
    r.primary = m_rx[2];
    r.secondary = m_rx[3];
    // The data starts at index 5, behind QQ ZZ PB SB NN; NN itself is not stored.
    r.data.assign(m_rx.begin() + 5, m_rx.end());
    m_received.push_back(std::move(r));
}

void LinkLayer::onTime(std::uint64_t nowUs) {
    if (!m_clockStarted) { // silence is counted from the first moment we hear the bus
        m_clockStarted = true;
        m_lastByteUs = nowUs;
    }
    // Auto-SYN never interrupts an own telegram; its quiet time counts from the last byte heard or
    // the last auto-SYN.
    if (m_autoSyn && nowUs >= m_lastByteUs + m_autoSynUs &&
        (!m_request || m_active == Active::WaitSyn)) {
        writeSyn();
        m_lastByteUs = nowUs; // the next one only after another quiet interval
    }
    if (!m_request)
        return;
    if (m_active == Active::WaitSyn) {
        // Counted from the later of submit and the last SYN: submitted at 1'000'000 µs with no SYN
        // since, NoSignal comes at 1'250'000 µs.
        if (nowUs >= std::max(m_waitSince, m_lastSynUs) + m_timing.noSignalUs)
            finish(Result::NoSignal, false);
        return;
    }
    if (m_deadline != 0 && nowUs >= m_deadline) {
        // Without the echo of our address the adapter is gone; otherwise release the bus.
        finish(Result::Timeout, m_active != Active::Arbitrating);
    }
}

// The earliest of the auto-SYN time and the request's no-signal time or deadline.
std::optional<std::uint64_t> LinkLayer::nextDeadline() const {
    std::optional<std::uint64_t> next;
    auto consider = [&next](std::uint64_t t) {
        if (!next || t < *next)
            next = t;
    };
    if (m_autoSyn)
        consider(m_lastByteUs + m_autoSynUs);
    if (m_request) {
        if (m_active == Active::WaitSyn)
            consider(std::max(m_waitSince, m_lastSynUs) + m_timing.noSignalUs);
        else if (m_deadline != 0)
            consider(m_deadline);
    }
    return next;
}

// Each take hands over what was queued since the last call and leaves the queue empty.
std::vector<std::uint8_t> LinkLayer::takeOutput() {
    return std::exchange(m_out, {});
}

std::optional<Completion> LinkLayer::takeCompletion() {
    return std::exchange(m_completion, std::nullopt);
}

std::vector<Received> LinkLayer::takeReceived() {
    return std::exchange(m_received, {});
}

} // namespace ebuslink
