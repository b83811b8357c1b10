#include "comm/serial/SComProtocol.h"

#include "comm/CommTexts.h"
#include "comm/serial/SComPages.h"
#include "core/UserInterface.h"

namespace ardulen {

namespace {

// A serial reply not answered within this many repeats fails the exchange.
constexpr int MaxTimeouts = 5;
constexpr int MaxNaks = 5;
constexpr int MaxResyncBytes = 5;
// "#" requests without any reply before the exchange is given up (3000 ms at 500 ms).
constexpr int MaxSilentSyncTicks = 6;
// An item the device keeps disturbing is given up after this many resynchronisations.
constexpr int MaxSyncRestarts = 3;
// ... and after this many restarts following a pause.
constexpr int MaxPauseRestarts = 10;
// An item whose close the device keeps refuting is given up after this many repeats.
constexpr int MaxDisputes = 5;

bool inHandshake(SComState s) {
    return s >= SComState::Cmd && s <= SComState::Sync;
}

// The read letter of the space a write letter writes to; 0 when that space cannot be read.
char readBackLetter(char writeCmd) {
    for (std::size_t i = 0; i < std::size(SComWritePages); ++i)
        if (SComWritePages[i] == writeCmd)
            return SComReadPages[i];
    switch (writeCmd) {
    case 'S':
        return 'D';
    case 'Y':
        return 'X';
    case 'P':
        return 'G';
    default:
        return 0;
    }
}

} // namespace

const char* SComStateName(SComState state) {
    static constexpr const char* Names[] = {"tsFree",  "tsCmd",    "tsAdr",   "tsDat",
                                            "tsAck",   "tsReady",  "tsRetry", "tsSync",
                                            "tsFremd", "TermXchg", "tsError"};
    const auto i = static_cast<std::size_t>(state);
    return i < std::size(Names) ? Names[i] : "";
}

TSComProtocol::TSComProtocol(ProtocolHost& host, std::unique_ptr<SerialLine> line,
                             std::unique_ptr<PolledPort> bt)
    : TBusProtocol(QStringLiteral("SCom"), host),
      m_port(host, std::move(line), std::move(bt), pollTimer()),
      m_serialLink(std::make_unique<SComSerialLink>(*this)),
      m_btLink(std::make_unique<SComBluetoothLink>(*this)),
      m_relayLink(std::make_unique<SComRelayLink>(*this)) {
    m_port.onReceive = [this](int count) { onReceive(count); };
    m_port.onLost = [this] {
        if (current() && !m_directBusy)
            FailExchange();
    };
    m_port.onPoll = [this] { m_btLink->poll(); };
    m_directHold = std::make_unique<TXChgBytes>(services(), nullptr);
}

TSComProtocol::~TSComProtocol() {
    TSComProtocol::Close();
}

SComLink& TSComProtocol::link() const {
    if (RemoteClient)
        return *m_relayLink;
    if (m_port.bluetooth())
        return *m_btLink;
    return *m_serialLink;
}

bool TSComProtocol::bluetooth() const {
    return m_port.bluetooth();
}

const QByteArray& TSComProtocol::relayText() const {
    return m_relayLink->text();
}

bool TSComProtocol::OpenWithSettings(bool doOpen, const SComSettings& record) {
    if (!doOpen)
        return IsOpen();
    Settings = record;
    m_echo = record.Echo;
    return m_port.open(record, services().ui);
}

bool TSComProtocol::Open() {
    OpenWithSettings(true, Settings);
    return IsOpen();
}

bool TSComProtocol::Close() {
    TBusProtocol::Close();
    actionTimer().stop();
    m_port.close();
    m_hsState = SComState::Free;
    return !IsOpen();
}

bool TSComProtocol::IsOpen() const {
    return m_port.isOpen();
}

QString TSComProtocol::PortName() const {
    return m_port.portName(Settings);
}

void TSComProtocol::ProcessQueue() {
    if (!m_directBusy)
        TBusProtocol::ProcessQueue();
}

QString TSComProtocol::StatusText() const {
    if (!IsOpen())
        return QStringLiteral("SCom - Offline");
    const QString port = Settings.Device.isEmpty() ? QString::number(Settings.PortNumber)
                                                   : QLatin1Char(' ') + Settings.Device;
    return QStringLiteral("SCom (Com") + port + QLatin1Char(' ') +
           QString::number(Settings.BaudRate) + QStringLiteral("Baud)");
}

QString TSComProtocol::ScheduleText() const {
    if (!actionTimer().isActive())
        return QStringLiteral("keine Einplanung !");
    return QStringLiteral("eingeplant: Action=") + QString::number(actionCode()) +
           QStringLiteral(" Char=") + QChar(QLatin1Char(static_cast<char>(actionChar())));
}

void TSComProtocol::ShowSetup() {
    if (SetupDialog)
        SetupDialog(*this);
}

void TSComProtocol::Setup() {
    ShowSetup();
}

void TSComProtocol::BeginExchange() {
    TBusProtocol::BeginExchange();
    if (!current())
        return;
    ++current()->Position;
    m_nakCount = 0;
    m_resyncCount = 0;
    m_syncRestarts = 0;
    m_pauseRestarts = 0;
    m_disputes = 0;
    m_unconfirmed.reset();
    m_readBack = false;
    SendItem();
}

void TSComProtocol::FinishExchange() {
    m_unconfirmed.reset();
    m_readBack = false;
    TBusProtocol::FinishExchange();
    m_hsState = SComState::Free;
    ScheduleQueue();
}

void TSComProtocol::FailExchange() {
    m_unconfirmed.reset();
    m_readBack = false;
    TBusProtocol::FailExchange();
    m_hsState = SComState::Free;
}

void TSComProtocol::Cancel(TXChgBytes* x) {
    // The device may be inside a telegram: its next byte starts a resynchronisation.
    if (x && x == current()) {
        m_hsState = SComState::Sync;
        m_unconfirmed.reset();
        m_readBack = false;
    }
    TBusProtocol::Cancel(x);
    if (!current())
        ScheduleQueue();
}

void TSComProtocol::ScheduleQueue() {
    stopAction();
    m_action = SComAction::ProcessQueue;
    if (!current())
        TBusProtocol::ScheduleQueue();
}

void TSComProtocol::schedule(SComAction action, std::uint8_t ch) {
    m_action = action;
    std::uint32_t ms = 0;
    switch (action) {
    case SComAction::ReplyTimeout:
        ms = 1000;
        m_timeoutCount = 0;
        break;
    case SComAction::Resync:
        ms = 500;
        m_syncTicks = 0;
        break;
    case SComAction::ForeignPause:
        ms = 500;
        break;
    case SComAction::ConfirmWait:
        ms = quietAfterCloseMs(Settings);
        break;
    case SComAction::None:
    case SComAction::ProcessQueue:
        break;
    }
    startAction(static_cast<std::uint8_t>(action), ch, ms);
}

void TSComProtocol::ActionTimerTick() {
    if (m_directBusy)
        return; // the direct dialogue runs its own time-outs
    switch (m_action) {
    case SComAction::ReplyTimeout:
        link().replyTimeout();
        return;
    case SComAction::Resync:
        if (m_hsState != SComState::Sync) {
            actionTimer().stop();
            return;
        }
        if (++m_syncTicks > MaxSilentSyncTicks) {
            // The device stays silent: give the exchange up instead of calling forever.
            actionTimer().stop();
            if (current())
                FailExchange();
            m_hsState = SComState::Free;
            ScheduleQueue();
            return;
        }
        SendByte(SyncRequest, false);
        return;
    case SComAction::ForeignPause:
        stopAction();
        Resume();
        return;
    case SComAction::ConfirmWait:
        stopAction();
        if (m_unconfirmed && current()) {
            ConfirmItem();
            FinishExchange();
        }
        return;
    case SComAction::ProcessQueue:
        ProcessQueue();
        return;
    case SComAction::None:
        return;
    }
}

void TSComProtocol::frameReplyTimeout() {
    // No byte to repeat: the answer frame comes or the item fails after 3000 ms.
    if (m_timeoutCount < MaxTimeouts) {
        ++m_timeoutCount;
        actionTimer().setInterval(400);
        actionTimer().start();
    } else {
        actionTimer().stop();
        FailExchange();
    }
}

void TSComProtocol::serialReplyTimeout() {
    if (m_hsState >= SComState::Adr && m_hsState <= SComState::Ack) {
        // Silence inside an item: the device may have reset, and a repeated address or
        // value would then be read as a new command. Resynchronise and restart the item.
        SendByte(SyncRequest, false);
        schedule(SComAction::Resync, SyncRequest);
        m_hsState = SComState::Sync;
        return;
    }
    std::uint32_t next;
    if (m_timeoutCount < MaxTimeouts) {
        ++m_timeoutCount;
        next = 400;
    } else {
        next = 1000;
        FailExchange();
        if (m_action != SComAction::ReplyTimeout)
            return; // the failure handler queued something and rescheduled
    }
    if (inHandshake(m_hsState))
        SendByte(actionChar(), false);
    else
        next = 3000;
    actionTimer().setInterval(next);
    actionTimer().start();
}

void TSComProtocol::SendByte(std::uint8_t b, bool arm) {
    if (m_port.line().isOpen()) {
        m_port.line().write(QByteArray(1, static_cast<char>(b)));
        rt().post(TraceWindow.data(), Message{MsgId::ByteSent, b, 0});
    }
    m_lastSent = b;
    m_skipEcho = m_echo;
    if (arm)
        schedule(SComAction::ReplyTimeout, b);
}

void TSComProtocol::SendItem(bool keepBtErrors) {
    if (!current())
        return;
    TXChgByte* item = current()->at(current()->Position);
    if (!item) {
        services().ui.showMessage(CommTexts::tr("Telegramm error"));
        FailExchange(); // nothing can be sent: free the queue instead of waiting forever
        return;
    }
    setCurrentItem(item);
    m_itemValue = item->Value;
    char cmd = item->Cmd;
    std::uint16_t addr = item->Addr;
    MapCommand(cmd, addr);
    if (m_readBack)
        cmd = readBackLetter(cmd);
    m_wireCmd = cmd;
    m_wireAddr = static_cast<std::uint8_t>(addr);
    m_read = isSComReadLetter(cmd);

    link().startItem(keepBtErrors);
}

void TSComProtocol::onReceive(int count) {
    const QByteArray bytes = m_port.line().read(std::max(count, m_port.line().bytesAvailable()));
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        rt().post(TraceWindow.data(), Message{MsgId::ByteReceived, b, 0});
        if (!link().takesLineBytes() || m_directBusy)
            continue; // the serial handshake is not in charge of this line now
        if (m_skipEcho && b == m_lastSent) {
            m_skipEcho = false;
            continue;
        }
        if (m_unconfirmed && !continuesAfterClose(b)) {
            DisputeItem(b);
            continue;
        }
        // Anything else is the device's, even when it overtook our echo; the echo still comes.
        if (inHandshake(m_hsState)) {
            HandshakeStep(b);
        } else if (m_hsState == SComState::Free || m_hsState == SComState::Fremd ||
                   m_hsState == SComState::TermXchg) {
            // Another master's traffic: wait for the line to fall silent.
            if (current())
                Pause();
        }
    }
}

void TSComProtocol::HandshakeStep(std::uint8_t b) {
    const auto cmd = static_cast<std::uint8_t>(m_wireCmd);
    switch (m_hsState) {
    case SComState::Cmd:
        if (b == cmd || (b == SubstituteEcho && m_read)) {
            SendByte(m_wireAddr, true);
            m_hsState = SComState::Adr;
        } else if (b == SubstituteEcho) {
            schedule(SComAction::Resync, SyncRequest);
            m_hsState = SComState::Sync;
        } else if (b == Abort) {
            FailExchange();
        } else if (b == OtherProtocol) {
            FailOtherProtocol();
            m_hsState = SComState::Fremd;
        } else {
            Pause();
        }
        return;
    case SComState::Adr:
        if (b == m_wireAddr) {
            ConfirmItem(); // the device went on with us: the previous item stands
            SendByte(m_read ? m_wireAddr : m_itemValue, true);
            m_hsState = SComState::Dat;
        } else if (b == SubstituteEcho && m_read) {
            SendByte(m_wireAddr, true);
        } else {
            schedule(SComAction::Resync, SyncRequest);
            m_hsState = SComState::Sync;
        }
        return;
    case SComState::Dat:
        if (m_read) {
            m_itemValue = b;
            SendByte(b, true);
        } else if (b == m_itemValue) {
            SendByte(ACK, true);
            m_resyncCount = 0;
        } else {
            SendByte(NAK, true);
            ++m_nakCount;
        }
        m_hsState = SComState::Ack;
        return;
    case SComState::Ack:
        if (m_read) {
            if (b == ACK) {
                m_resyncCount = 0;
                ItemClosed();
            } else if (b == NAK && ++m_nakCount < MaxNaks) {
                SendByte(cmd, true);
                m_hsState = SComState::Cmd;
            } else {
                schedule(SComAction::Resync, SyncRequest);
                m_hsState = SComState::Sync;
            }
        } else if (m_lastSent == ACK) {
            // Only the device's closing ACK (or its value again) shows it took the value; a NAK
            // means our ACK did not reach it, and a stray byte proves nothing.
            if (m_echo && m_skipEcho && b == m_itemValue && b != ACK) {
                // Our ACK has not even echoed yet, so the device cannot have answered it: this
                // is its value once more (a doubled byte), not the close.
                return;
            }
            if (b == ACK || (b == m_itemValue && b != NAK)) {
                ItemClosed();
            } else if (b == NAK && m_nakCount < MaxNaks) {
                // Writing 21, its echo and a refusal look alike: read it back, do not guess.
                m_readBack = m_itemValue == NAK && readBackLetter(m_wireCmd) != 0;
                SendItem();
                ++m_nakCount;
            } else {
                schedule(SComAction::Resync, SyncRequest);
                m_hsState = SComState::Sync;
            }
        } else if (m_nakCount < MaxNaks) {
            SendItem();
            ++m_nakCount;
        } else {
            schedule(SComAction::Resync, SyncRequest);
            m_hsState = SComState::Sync;
        }
        return;
    case SComState::Sync:
        ++m_resyncCount;
        if (b == SyncConfirm) {
            if (current() && current()->Owner && ++m_syncRestarts > MaxSyncRestarts) {
                actionTimer().stop();
                FailExchange();
            } else if (current() && current()->Owner) {
                SendByte(cmd, true);
                m_hsState = SComState::Cmd;
            } else if (!current()) {
                actionTimer().stop();
                m_hsState = SComState::Free;
            }
        } else if (m_resyncCount > MaxResyncBytes) {
            Pause();
        } else {
            ++m_nakCount;
            if (m_nakCount < MaxNaks)
                schedule(SComAction::Resync, SyncRequest);
            else if (current() && !current()->Owner)
                FinishExchange();
        }
        return;
    default:
        return;
    }
}

void TSComProtocol::ItemDone() {
    m_hsState = SComState::Free;
    m_nakCount = 0;
    m_syncRestarts = 0;
    m_pauseRestarts = 0;
    TXChgBytes* x = current();
    if (!x)
        return;
    if (!x->Owner) {
        FinishExchange();
        return;
    }
    x->StoreValue(m_itemValue);
    if (current() == x && x->State == XchgState::Running && x->Position <= x->Last)
        SendItem();
    else
        FinishExchange();
}

void TSComProtocol::ItemClosed() {
    TXChgBytes* x = current();
    if (!x || !x->Owner) {
        ItemDone();
        return;
    }
    m_hsState = SComState::Free;
    m_nakCount = 0;
    m_syncRestarts = 0;
    m_pauseRestarts = 0;
    if (m_readBack) {
        m_readBack = false;
        const TXChgByte* item = x->at(x->Position);
        if (item && m_itemValue != item->Value) {
            SendItem(); // the device does not hold the value: write it again
            return;
        }
        if (item)
            m_itemValue = item->Value;
    }
    m_unconfirmed = Unconfirmed{x->Position, m_itemValue};
    if (x->State == XchgState::Running && x->Position < x->Last) {
        ++x->Position;
        SendItem();
    } else {
        schedule(SComAction::ConfirmWait, ' ');
    }
}

bool TSComProtocol::continuesAfterClose(std::uint8_t b) const {
    if (m_hsState == SComState::Cmd)
        return b == static_cast<std::uint8_t>(m_wireCmd) || (b == SubstituteEcho && m_read);
    if (m_hsState == SComState::Adr)
        return b == m_wireAddr || (b == SubstituteEcho && m_read);
    return false;
}

void TSComProtocol::ConfirmItem() {
    if (!m_unconfirmed)
        return;
    const Unconfirmed u = *m_unconfirmed;
    m_unconfirmed.reset();
    m_disputes = 0;
    TXChgBytes* x = current();
    if (!x)
        return;
    // Posted in item order; the exchange is at the item after it, or at its end.
    x->Position = u.position;
    x->StoreValue(u.value);
}

void TSComProtocol::DisputeItem(std::uint8_t b) {
    const Unconfirmed u = *m_unconfirmed;
    m_unconfirmed.reset();
    TXChgBytes* x = current();
    if (!x)
        return;
    const TXChgByte* item = x->at(u.position);
    char cmd = item ? item->Cmd : 0;
    std::uint16_t addr = item ? item->Addr : 0;
    MapCommand(cmd, addr);
    const bool write = !isSComReadLetter(cmd);
    // A NAK says the device refused the write, so it goes again. After any other byte it is
    // open whether the device took it, and a second write could run a command cell twice:
    // read it back first.
    const bool readBack = write && b != NAK;
    if (!item || ++m_disputes > MaxDisputes || (readBack && !readBackLetter(cmd))) {
        actionTimer().stop();
        FailExchange();
        return;
    }
    x->Position = u.position;
    m_readBack = readBack;
    m_hsState = SComState::Cmd; // resumes from the command once the line is quiet
    Pause();
}

void TSComProtocol::Pause() {
    if (m_hsState != SComState::Fremd && m_hsState != SComState::TermXchg)
        m_savedState = m_hsState;
    m_hsState = SComState::Fremd;
    schedule(SComAction::ForeignPause, 'F');
}

void TSComProtocol::Resume() {
    if (m_hsState != SComState::Fremd && m_hsState != SComState::TermXchg)
        return;
    m_hsState = m_savedState;
    const bool midItem = (m_hsState >= SComState::Cmd && m_hsState <= SComState::Ack) ||
                         m_hsState == SComState::Sync;
    if (midItem && current() && current()->Owner && ++m_pauseRestarts > MaxPauseRestarts) {
        FailExchange(); // the item never gets through: let the window decide
    } else if (midItem && current() && current()->Owner) {
        SendItem(); // the item restarts from its command
    } else {
        m_hsState = SComState::Free;
    }
}

void TSComProtocol::RelayAnswer(const QByteArray& text) {
    if (text.isEmpty())
        return;
    if (current() && current()->Owner) {
        m_itemValue = static_cast<std::uint8_t>(text[0]);
        ItemDone();
    } else {
        FinishExchange();
    }
}

} // namespace ardulen
