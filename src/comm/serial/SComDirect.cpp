// The blocking single access of the VIra2 protocol.
#include "comm/serial/SComProtocol.h"

#include "comm/serial/SComPages.h"

namespace ardulen {

namespace {
// Blocking read: per byte at most this long.
constexpr std::uint32_t DirectReadMs = 100;
// "#" rounds in one direct access, however often the device confirms them.
constexpr int MaxDirectSyncRounds = 21;
// Before a "#", the line must have been quiet this long.
constexpr std::uint32_t DrainQuietMs = 10;

std::span<const std::uint8_t> bytesOf(const QByteArray& a) {
    return {reinterpret_cast<const std::uint8_t*>(a.constData()),
            static_cast<std::size_t>(a.size())};
}
} // namespace

int TSComProtocol::DirectExchange(char command, std::uint16_t address, TXChgBytes* x,
                                  std::uint16_t value) {
    if (DirectBusy || !IsOpen())
        return -1;
    if ((command == 'X' || command == 'Y') && address > 255)
        address &= 0xFF;
    char cmd = command;
    std::uint16_t addr = address;
    MapCommand(cmd, addr);

    DirectBusy = true;
    HsState = tsFree;
    ActionTimer->stop();
    ComPort->onReceive = nullptr; // the dialogue below reads by itself

    // A running exchange goes back to the queue head; its interrupted item runs again later.
    if (TXChgBytes* running = Current) {
        Current = nullptr;
        CurrentItem = nullptr;
        running->Position = std::max(running->Position - 1, running->First - 1);
        running->State = XchgState::Queued;
        running->Next = host().XchgQueue;
        host().XchgQueue = running;
        host().attach(running);
    }
    if (x) {
        if (x->State == XchgState::Queued)
            TBusProtocol::Cancel(x);
        x->Position = 0;
        x->State = XchgState::Running;
        host().attach(x); // so that freeing it meanwhile clears Current
        Current = x;
    } else {
        Current = m_directHold.get();
    }

    const int result = Bluetooth ? DirectBluetooth(cmd, static_cast<std::uint8_t>(addr), value)
                                 : DirectSerial(cmd, static_cast<std::uint8_t>(addr), value);

    if (x && Current == x) { // neither cancelled nor freed while we waited
        if (result >= 0 && x->Count() > 0) {
            x->at(0)->Value = static_cast<std::uint8_t>(result);
            rt().post(x->NotifyWindow.data(), Message{MsgId::ItemAnswered, 0, exchangeParam(x)});
        }
        x->State = XchgState::Idle;
        host().detach(x);
    }
    Current = nullptr;
    CurrentItem = nullptr;
    HsState = tsFree;
    if (!Bluetooth && ComPort->bytesAvailable() > 0)
        ComPort->read(ComPort->bytesAvailable()); // leftovers of the dialogue
    SkipEcho = false;
    ComPort->onReceive = [this](int count) { onReceive(count); };
    DirectBusy = false;
    Schedule(5, ' ');
    return result;
}

void TSComProtocol::DirectSend(std::uint8_t b) {
    ComPort->write(QByteArray(1, static_cast<char>(b)));
    LastSent = b;
    rt().post(TraceWindow.data(), Message{MsgId::ByteSent, b, 0});
}

int TSComProtocol::DirectRead() {
    const int expected = Echo ? 2 : 1;
    const bool arrived = rt().waitUntil(
        [&] { return !ComPort->isOpen() || ComPort->bytesAvailable() >= expected; }, DirectReadMs);
    int answer = -2;
    const QByteArray in = ComPort->read(ComPort->bytesAvailable());
    if (arrived && in.size() == expected)
        answer = static_cast<std::uint8_t>(in.back());
    rt().post(TraceWindow.data(), Message{MsgId::ByteReceived, answer, 0});
    return answer;
}

void TSComProtocol::DirectDrain() {
    for (int i = 0; i < 20 && ComPort->isOpen(); ++i) {
        ComPort->read(ComPort->bytesAvailable());
        // Quiet for one wait: nothing is under way any more.
        if (!rt().waitUntil([&] { return ComPort->bytesAvailable() > 0; }, DrainQuietMs))
            return;
    }
}

int TSComProtocol::DirectSerial(char cmd, std::uint8_t addr, std::uint16_t value) {
    const bool address = cmd == ':';
    const bool read = isSComReadLetter(cmd);
    const auto c = static_cast<std::uint8_t>(cmd);
    const auto v = static_cast<std::uint8_t>(value);
    int result = -1;
    int state = tsFree;
    int rounds = 0;
    while (state != tsReady && state != tsFremd && state != tsError) {
        if (!ComPort->isOpen()) {
            state = tsError;
            break;
        }
        switch (state) {
        case tsFree:
            ComPort->read(ComPort->bytesAvailable());
            if (!address)
                DirectSend(c);
            state = tsCmd;
            break;
        case tsCmd:
            if (address) {
                DirectSend(addr);
                state = tsAdr;
            } else if (const int r = DirectRead(); r == c || (read && r == SubstituteEcho)) {
                DirectSend(addr);
                state = tsAdr;
            } else {
                state = r == OtherProtocol ? tsFremd : tsSync;
            }
            break;
        case tsAdr:
            if (address) {
                result = DirectRead();
                state = tsReady;
            } else if (const int r = DirectRead(); r == addr) {
                DirectSend(read ? addr : v);
                state = tsDat;
            } else if (read && r == SubstituteEcho && ++rounds <= MaxDirectSyncRounds) {
                DirectSend(addr); // as the queued handshake does: the address once more
            } else {
                state = tsSync;
            }
            break;
        case tsDat:
            result = DirectRead();
            if (result < 0) {
                state = tsSync; // nothing to echo: resynchronise
                break;
            }
            DirectSend(read ? static_cast<std::uint8_t>(result) : (result == v ? ACK : NAK));
            state = tsAck;
            break;
        case tsAck: {
            const int r = DirectRead();
            if (read)
                state = r == ACK ? tsReady : tsSync;
            else if (r == v || r == ACK || (cmd == 'S' && addr == 0 && value == 0))
                state = tsReady;
            else
                state = tsSync;
            break;
        }
        case tsSync:
            if (++rounds > MaxDirectSyncRounds) {
                state = tsError;
                break;
            }
            DirectDrain(); // bytes still under way would shift every answer after this
            DirectSend(SyncRequest);
            if (DirectRead() == SyncConfirm) {
                DirectSend(c);
                state = tsCmd;
            }
            break;
        default:
            state = tsError;
            break;
        }
    }
    if (state == tsReady)
        return result;
    // A dialogue that did not finish never reports a value; a timed-out answer stays -2.
    return (state == tsError && result == -2) ? -2 : -1;
}

int TSComProtocol::DirectBluetooth(char cmd, std::uint8_t addr, std::uint16_t value) {
    BtRx.clear();
    const bool read = isSComReadLetter(cmd);
    BtTx = read ? QByteArray("\xFF\x00\x02", 3) : QByteArray("\xFF\x01\x03", 3);
    BtTx.append(cmd);
    BtTx.append(static_cast<char>(addr));
    if (!read)
        BtTx.append(static_cast<char>(value & 0xFF));
    if (!BtPort->Connected())
        return -1;
    PollTimer->stop();
    DelayMs(rt(), 100);
    BtPort->Purge();
    BtPort->Write(BtTx);
    BtErrors = 0;
    Log(QStringLiteral("TelXchg Tx= "), bytesOf(BtTx));
    DelayMs(rt(), 300);
    QByteArray in;
    if (BtPort->Read(in) == 0)
        BtRx += in;
    if (BtRx.size() >= 3 && BtRx.size() < static_cast<std::uint8_t>(BtRx[2]) + 3) {
        DelayMs(rt(), 200);
        if (BtPort->Read(in) == 0)
            BtRx += in;
    }
    if (!BtRx.isEmpty())
        Log(QStringLiteral("TelXchg Rx= "), bytesOf(BtRx));
    int result = -1;
    const bool complete = BtRx.size() >= 3 && static_cast<std::uint8_t>(BtRx[0]) == 0xFF &&
                          BtRx.size() >= static_cast<std::uint8_t>(BtRx[2]) + 3;
    if (complete && BtRx.size() > 4 && BtRx[3] == 0 && BtRx[1] == 0)
        result = static_cast<std::uint8_t>(BtRx[4]);
    BtRx.clear();
    PollTimer->start();
    return result;
}

} // namespace ardulen
