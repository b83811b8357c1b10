#include "comm/serial/SComProtocol.h"

#include "comm/CommTexts.h"
#include "comm/serial/BTPort.h"
#include "comm/serial/SComPages.h"
#include "comm/serial/SerialPortService.h"
#include "core/UserInterface.h"

namespace ardulen {

namespace {

// A serial reply not answered within this many repeats fails the exchange.
constexpr int MaxTimeouts = 5;
constexpr int MaxNaks = 5;
constexpr int MaxResyncBytes = 5;
// "#" requests without any reply before the exchange is given up (3000 ms at 500 ms).
constexpr int MaxSilentSyncTicks = 6;
constexpr int MaxBtErrors = 5;
// An item the device keeps disturbing is given up after this many resynchronisations.
constexpr int MaxSyncRestarts = 3;
// ... and after this many restarts following a pause.
constexpr int MaxPauseRestarts = 10;
// An item whose close the device keeps refuting is given up after this many repeats.
constexpr int MaxDisputes = 5;
// Beyond the two bytes on the wire: the device's turnaround and the adapter's latency.
constexpr std::uint32_t ConfirmSlackMs = 20;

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
    : TBusProtocol(QStringLiteral("SCom"), host), ComPort(std::move(line)), BtPort(std::move(bt)) {
    if (!ComPort && host.makeSerialLine)
        ComPort = host.makeSerialLine();
    if (!ComPort)
        ComPort = std::make_unique<SerialPortService>();
    if (!BtPort && host.makePolledPort)
        BtPort = host.makePolledPort();
    if (!BtPort)
        BtPort = std::make_unique<TBTPort>();
    ComPort->onReceive = [this](int count) { onReceive(count); };
    ComPort->onLost = [this] {
        if (current() && !m_directBusy)
            FailExchange();
    };
    pollTimer().setCallback([this] { BtPoll(); });
    m_directHold = std::make_unique<TXChgBytes>(services(), nullptr);
}

TSComProtocol::~TSComProtocol() {
    TSComProtocol::Close();
    ComPort->onReceive = nullptr;
    ComPort->onLost = nullptr;
}

bool TSComProtocol::OpenWithSettings(bool doOpen, const SComSettings& record) {
    if (!doOpen)
        return IsOpen();
    Settings = record;
    m_echo = record.Echo;
    m_bluetooth = record.Bluetooth;
    if (m_bluetooth) {
        ComPort->close();
        if (BtPort->Open(serialPortNameOf(record)) == 0)
            pollTimer().start();
    } else {
        BtPort->Close();
        pollTimer().stop();
        SerialOpen(*ComPort, record, services().ui);
    }
    return IsOpen();
}

bool TSComProtocol::Open() {
    OpenWithSettings(true, Settings);
    return IsOpen();
}

bool TSComProtocol::Close() {
    TBusProtocol::Close();
    actionTimer().stop();
    ComPort->close();
    BtPort->Close();
    pollTimer().stop();
    m_hsState = SComState::Free;
    return !IsOpen();
}

bool TSComProtocol::IsOpen() const {
    return m_bluetooth ? BtPort->Connected() : ComPort->isOpen();
}

QString TSComProtocol::PortName() const {
    if (m_bluetooth)
        return BtPort->PortName();
    const QString name = ComPort->portName();
    return name.isEmpty() ? serialPortNameOf(Settings) : name;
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
        ms = confirmWaitMs();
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
    case SComAction::ReplyTimeout: {
        if (m_bluetooth || RemoteClient) {
            // No byte to repeat: the answer frame comes or the item fails after 3000 ms.
            if (m_timeoutCount < MaxTimeouts) {
                ++m_timeoutCount;
                actionTimer().setInterval(400);
                actionTimer().start();
            } else {
                actionTimer().stop();
                FailExchange();
            }
            return;
        }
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
        return;
    }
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

void TSComProtocol::SendByte(std::uint8_t b, bool arm) {
    if (ComPort->isOpen()) {
        ComPort->write(QByteArray(1, static_cast<char>(b)));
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

    if (m_bluetooth) {
        m_btRx.clear();
        m_btTx = m_read ? QByteArray("\xFF\x00\x02", 3) : QByteArray("\xFF\x01\x03", 3);
        m_btTx.append(cmd);
        m_btTx.append(static_cast<char>(m_wireAddr));
        if (!m_read)
            m_btTx.append(static_cast<char>(m_itemValue));
        if (BtPort->Connected()) {
            BtPort->Write(m_btTx);
            if (!keepBtErrors)
                m_btErrors = 0;
            Log(QStringLiteral("Tx= "),
                std::span(reinterpret_cast<const std::uint8_t*>(m_btTx.constData()),
                          static_cast<std::size_t>(m_btTx.size())));
        }
        schedule(SComAction::ReplyTimeout, static_cast<std::uint8_t>(cmd));
    } else if (RemoteClient) {
        m_relayText = QByteArray(1, cmd) + ' ' + static_cast<char>(m_wireAddr) + ' ' +
                      static_cast<char>(m_itemValue);
        LogText(QStringLiteral("Tx= ") + QString::fromLatin1(m_relayText));
        schedule(SComAction::ReplyTimeout, static_cast<std::uint8_t>(cmd));
        rt().send(host().MainWindowHandle.data(), Message{MsgId::RelaySend, 0, 0});
    } else {
        SendByte(static_cast<std::uint8_t>(cmd), true);
        m_hsState = SComState::Cmd;
    }
}

void TSComProtocol::onReceive(int count) {
    const QByteArray bytes = ComPort->read(std::max(count, ComPort->bytesAvailable()));
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        rt().post(TraceWindow.data(), Message{MsgId::ByteReceived, b, 0});
        if (m_bluetooth || RemoteClient || m_directBusy)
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
            if (b == ACK || b == m_itemValue) {
                ItemClosed();
            } else if (b == NAK && m_nakCount < MaxNaks) {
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

std::uint32_t TSComProtocol::confirmWaitMs() const {
    const std::uint32_t baud = std::max<std::uint32_t>(Settings.BaudRate, 300);
    return (2 * 10'000 + baud - 1) / baud + ConfirmSlackMs;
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

QString TSComProtocol::BtResultText(int code) {
    switch (code) {
    case 0:
        return QStringLiteral("Okay");
    case 1:
        return QStringLiteral("Cmd gesendet, kein Echo vom Slave");
    case 2:
        return QStringLiteral("Cmd gesendet, Cmd geochet aber unterschiedlich");
    case 3:
        return QStringLiteral("Adr gesendet, kein Echo vom Slave");
    case 4:
        return QStringLiteral("Adr gesendet, Adr geochet aber unterschiedlich");
    case 5:
        return QStringLiteral("Timeout: Value vom Slave (Read Cmd)");
    case 6:
        return QStringLiteral("Timeout: Ack vom Slave");
    case 7:
        return QStringLiteral("Ack erwartet, aber andere daten empfangen");
    case 8:
        return QStringLiteral("Value gesendet, kein Echo vom Slave");
    case 9:
        return QStringLiteral("Value gesendet, Value geochet aber unterschiedlich");
    default:
        return QStringLiteral("unknown response error");
    }
}

void TSComProtocol::BtPoll() {
    if (!m_bluetooth)
        return;
    QByteArray in;
    if (BtPort->Read(in) != 0 || in.isEmpty()) {
        if (m_btRx.isEmpty())
            return;
    } else {
        m_btRx += in;
        // Frames start with 0xFF; anything before it is noise.
        const qsizetype start = m_btRx.indexOf('\xFF');
        if (start < 0) {
            m_btRx.clear();
            return;
        }
        m_btRx.remove(0, start);
        Log(QStringLiteral("Rx= "),
            std::span(reinterpret_cast<const std::uint8_t*>(m_btRx.constData()),
                      static_cast<std::size_t>(m_btRx.size())));
    }
    if (m_btRx.size() < 3)
        return;
    const int n = static_cast<std::uint8_t>(m_btRx[2]);
    if (m_btRx.size() <= n + 2)
        return;
    const int result = m_btRx.size() > 3 ? static_cast<std::uint8_t>(m_btRx[3]) : 255;
    if (result == 0) {
        if (m_btRx[1] == 0 && m_btRx.size() > 4)
            m_itemValue = static_cast<std::uint8_t>(m_btRx[4]);
        m_btRx.clear();
        if (current())
            ItemDone();
        return;
    }
    LogText(BtResultText(result));
    ++m_btErrors;
    m_btRx.clear();
    if (m_btErrors < MaxBtErrors && current()) {
        if (m_wireCmd == 'S' && m_wireAddr == 0)
            FinishExchange();
        else
            SendItem(true);
    } else {
        FailExchange();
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
