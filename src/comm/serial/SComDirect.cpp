// The blocking single access of the VIra2 protocol.
#include "comm/serial/SComProtocol.h"

#include "comm/serial/SComLink.h"
#include "comm/serial/SComPages.h"

namespace ardulen {

namespace {

std::span<const std::uint8_t> bytesOf(const QByteArray& a) {
    return {reinterpret_cast<const std::uint8_t*>(a.constData()),
            static_cast<std::size_t>(a.size())};
}
// Blocking read: per byte at most this long.
constexpr std::uint32_t DirectReadMs = 100;
// "#" rounds in one direct access, however often the device confirms them.
constexpr int MaxDirectSyncRounds = 21;
// Before a "#", the line must have been quiet this long.
constexpr std::uint32_t DrainQuietMs = 10;
} // namespace

int TSComProtocol::DirectExchange(char command, std::uint16_t address, TXChgBytes* x,
                                  std::uint16_t value) {
    // Returns -1 while another direct access runs or the port is closed; m_directBusy guards
    // against re-entry from the event loop.
    if (m_directBusy || !IsOpen())
        return -1;
    // 'X' and 'Y' keep only the low address byte: 0x1234 becomes 0x34.
    if ((command == 'X' || command == 'Y') && address > 255)
        address &= 0xFF;
    char cmd = command;
    std::uint16_t addr = address;
    MapCommand(cmd, addr);

    m_directBusy = true;
    // The queued handshake is stopped and its receive handler removed so that no byte reaches both
    // dialogues.
    m_hsState = SComState::Free;
    stopAction();
    m_port.line().onReceive = nullptr; // the dialogue below reads by itself

    // A running exchange goes back to the queue head; its interrupted item runs again later.
    if (TXChgBytes* running = current()) {
        setCurrent(nullptr);
        setCurrentItem(nullptr);
        // One step back, but never below First-1, so the interrupted item is sent again.
        running->Position = std::max(running->Position - 1, running->First - 1);
        requeueFirst(*running);
    }
    if (x) {
        // A queued exchange is taken out of the queue so that it does not run a second time later.
        if (x->State == XchgState::Queued)
            TBusProtocol::Cancel(x);
        x->Position = 0;
        x->State = XchgState::Running;
        host().attach(x); // so that freeing it meanwhile clears the running slot
        setCurrent(x);
    } else {
        // Without an exchange a holder fills the running slot, which keeps the queue from starting
        // meanwhile.
        setCurrent(m_directHold.get());
    }

    const int result = link().direct(cmd, static_cast<std::uint8_t>(addr), value);

    if (x && current() == x) { // neither cancelled nor freed while we waited
        if (result >= 0 && x->Count() > 0) {
            // Only the first item receives the answer, and only a non-negative result is stored.
            x->at(0)->Value = static_cast<std::uint8_t>(result);
            rt().post(x->NotifyWindow.data(), exchangeMessage(MsgId::ItemAnswered, 0, x));
        }
        x->State = XchgState::Idle;
        host().detach(x);
    }
    setCurrent(nullptr);
    setCurrentItem(nullptr);
    m_hsState = SComState::Free;
    if (m_port.line().bytesAvailable() > 0)
        m_port.line().read(m_port.line().bytesAvailable()); // leftovers of the dialogue
    m_skipEcho = false;
    m_port.line().onReceive = [this](int count) { onReceive(count); };
    m_directBusy = false;
    // The queue resumes only after the normal receive handler is back.
    ScheduleQueue();
    return result;
}

void TSComProtocol::DirectSend(std::uint8_t b) {
    m_port.line().write(QByteArray(1, static_cast<char>(b)));
    m_lastSent = b;
    rt().post(TraceWindow.data(), Message{MsgId::ByteSent, b, 0});
}

int TSComProtocol::DirectRead() {
    // With echo the line returns the sent byte first, so two bytes are expected and the last one
    // is the answer.
    const int expected = m_echo ? 2 : 1;
    const bool arrived = rt().waitUntil(
        [&] { return !m_port.line().isOpen() || m_port.line().bytesAvailable() >= expected; },
        DirectReadMs);
    int answer = -2;
    const QByteArray in = m_port.line().read(m_port.line().bytesAvailable());
    // Any other count, too few or too many, gives -2; the bytes are consumed either way, and a
    // closed line ends the wait early.
    if (arrived && in.size() == expected)
        answer = static_cast<std::uint8_t>(in.back());
    rt().post(TraceWindow.data(), Message{MsgId::ByteReceived, answer, 0});
    return answer;
}

void TSComProtocol::DirectDrain() {
    // At most 20 rounds; the first 10 ms without a new byte ends the drain.
    for (int i = 0; i < 20 && m_port.line().isOpen(); ++i) {
        m_port.line().read(m_port.line().bytesAvailable());
        // Quiet for one wait: nothing is under way any more.
        if (!rt().waitUntil([&] { return m_port.line().bytesAvailable() > 0; }, DrainQuietMs))
            return;
    }
}

int TSComProtocol::DirectSerial(char cmd, std::uint8_t addr, std::uint16_t value) {
    // The ':' command sends no command byte: only the address goes out, and one byte comes back as
    // the result.
    const bool address = cmd == ':';
    const bool read = isSComReadLetter(cmd);
    const auto c = static_cast<std::uint8_t>(cmd);
    const auto v = static_cast<std::uint8_t>(value);
    int result = -1;
    SComState state = SComState::Free;
    int rounds = 0;
    while (state != SComState::Ready && state != SComState::Fremd && state != SComState::Error) {
        if (!m_port.line().isOpen()) {
            state = SComState::Error;
            break;
        }
        switch (state) {
        case SComState::Free:
            // Stale input is dropped before the command byte.
            m_port.line().read(m_port.line().bytesAvailable());
            if (!address)
                DirectSend(c);
            state = SComState::Cmd;
            break;
        case SComState::Cmd:
            if (address) {
                DirectSend(addr);
                state = SComState::Adr;
            } else if (const int r = DirectRead(); r == c || (read && r == SubstituteEcho)) {
                DirectSend(addr);
                state = SComState::Adr;
            } else {
                // OtherProtocol ends the dialogue as Fremd; any other answer leads to a resync.
                state = r == OtherProtocol ? SComState::Fremd : SComState::Sync;
            }
            break;
        case SComState::Adr:
            if (address) {
                result = DirectRead();
                state = SComState::Ready;
            } else if (const int r = DirectRead(); r == addr) {
                // A read echoes the address again to ask for the data; a write sends the value.
                DirectSend(read ? addr : v);
                state = SComState::Dat;
            } else if (read && r == SubstituteEcho && ++rounds <= MaxDirectSyncRounds) {
                DirectSend(addr); // as the queued handshake does: the address once more
            } else {
                state = SComState::Sync;
            }
            break;
        case SComState::Dat:
            result = DirectRead();
            if (result < 0) {
                state = SComState::Sync; // nothing to echo: resynchronise
                break;
            }
            // A read echoes the received byte back; a write compares the device's echo with the
            // value and answers ACK or NAK.
            DirectSend(read ? static_cast<std::uint8_t>(result) : (result == v ? ACK : NAK));
            state = SComState::Ack;
            break;
        case SComState::Ack: {
            const int r = DirectRead();
            if (read)
                state = r == ACK ? SComState::Ready : SComState::Sync;
            else if (r == v || r == ACK || (cmd == 'S' && addr == 0 && value == 0))
                state = SComState::Ready;
            else
                state = SComState::Sync;
            break;
        }
        case SComState::Sync:
            if (++rounds > MaxDirectSyncRounds) {
                state = SComState::Error;
                break;
            }
            DirectDrain(); // bytes still under way would shift every answer after this
            DirectSend(SyncRequest);
            // Without SyncConfirm the state stays Sync and the next round tries again.
            if (DirectRead() == SyncConfirm) {
                DirectSend(c);
                state = SComState::Cmd;
            }
            break;
        default:
            state = SComState::Error;
            break;
        }
    }
    // For a write, result holds the device's echo of the value; for ':' it may be -2 when nothing
    // came back.
    if (state == SComState::Ready)
        return result;
    // A dialogue that did not finish never reports a value; a timed-out answer stays -2.
    return (state == SComState::Error && result == -2) ? -2 : -1;
}

// The Bluetooth adapter runs the dialogue itself: one frame out, one answer frame back.
int SComBluetoothLink::direct(char cmd, std::uint8_t addr, std::uint16_t value) {
    m_rx.clear();
    const bool read = isSComReadLetter(cmd);
    m_tx = read ? QByteArray("\xFF\x00\x02", 3) : QByteArray("\xFF\x01\x03", 3);
    m_tx.append(cmd);
    m_tx.append(static_cast<char>(addr));
    if (!read)
        m_tx.append(static_cast<char>(value & 0xFF));
    if (!m_p.m_port.adapter().Connected())
        return -1;
    // The poll timer is stopped so that poll cannot take the answer from this call; every path
    // past the connection check restarts it.
    m_p.pollTimer().stop();
    // Blocks for 100 ms before purging and 300 ms for the answer, plus another 200 ms when the
    // frame is still short, so up to 600 ms in all.
    DelayMs(m_p.rt(), 100);
    m_p.m_port.adapter().Purge();
    m_p.m_port.adapter().Write(m_tx);
    m_errors = 0;
    m_p.Log(QStringLiteral("TelXchg Tx= "), bytesOf(m_tx));
    DelayMs(m_p.rt(), 300);
    QByteArray in;
    if (m_p.m_port.adapter().Read(in) == 0)
        m_rx += in;
    // For example, a header FF 00 03 with four bytes buffered needs six, so the adapter is read
    // once more.
    if (m_rx.size() >= 3 && m_rx.size() < static_cast<std::uint8_t>(m_rx[2]) + 3) {
        DelayMs(m_p.rt(), 200);
        if (m_p.m_port.adapter().Read(in) == 0)
            m_rx += in;
    }
    if (!m_rx.isEmpty())
        m_p.Log(QStringLiteral("TelXchg Rx= "), bytesOf(m_rx));
    int result = -1;
    // Unlike poll, no noise is stripped here: the frame must start with 0xFF.
    const bool complete = m_rx.size() >= 3 && static_cast<std::uint8_t>(m_rx[0]) == 0xFF &&
                          m_rx.size() >= static_cast<std::uint8_t>(m_rx[2]) + 3;
    // Only a successful read answer yields a value; a write returns -1 even when the adapter
    // reports success.
    if (complete && m_rx.size() > 4 && m_rx[3] == 0 && m_rx[1] == 0)
        result = static_cast<std::uint8_t>(m_rx[4]);
    m_rx.clear();
    m_p.pollTimer().start();
    return result;
}

} // namespace ardulen
