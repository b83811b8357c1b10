#include "comm/serial/SComProtocol.h"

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

bool inHandshake(std::uint8_t s) {
    return s >= tsCmd && s <= tsSync;
}

} // namespace

const char* SComStateName(int state) {
    static constexpr const char* Names[] = {"tsFree",  "tsCmd",    "tsAdr",   "tsDat",
                                            "tsAck",   "tsReady",  "tsRetry", "tsSync",
                                            "tsFremd", "TermXchg", "tsError"};
    return (state >= 0 && state <= 10) ? Names[state] : "";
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
        if (Current && !DirectBusy)
            FailExchange();
    };
    PollTimer->setCallback([this] { BtPoll(); });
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
    Baud = record.BaudRate;
    PortNumber = record.PortNumber;
    ParityLetter = record.Parity.toLatin1();
    Echo = record.Echo;
    UsbFlag = record.USB;
    Bluetooth = record.Bluetooth;
    if (Bluetooth) {
        ComPort->close();
        if (BtPort->Open(serialPortNameOf(record)) == 0)
            PollTimer->start();
    } else {
        BtPort->Close();
        PollTimer->stop();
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
    ActionTimer->stop();
    ComPort->close();
    BtPort->Close();
    PollTimer->stop();
    HsState = tsFree;
    return !IsOpen();
}

bool TSComProtocol::IsOpen() const {
    return Bluetooth ? BtPort->Connected() : ComPort->isOpen();
}

QString TSComProtocol::PortName() const {
    if (Bluetooth)
        return BtPort->PortName();
    const QString name = ComPort->portName();
    return name.isEmpty() ? serialPortNameOf(Settings) : name;
}

void TSComProtocol::Run() {
    ProcessQueue();
}

void TSComProtocol::ProcessQueue() {
    if (!DirectBusy)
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
    if (!ActionTimer->isActive())
        return QStringLiteral("keine Einplanung !");
    return QStringLiteral("eingeplant: Action=") + QString::number(Action) +
           QStringLiteral(" Char=") + QChar(QLatin1Char(static_cast<char>(ActionChar)));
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
    if (!Current)
        return;
    ++Current->Position;
    NakCount = 0;
    ResyncCount = 0;
    m_syncRestarts = 0;
    m_pauseRestarts = 0;
    SendItem();
}

void TSComProtocol::FinishExchange() {
    TBusProtocol::FinishExchange();
    HsState = tsFree;
    Schedule(5, ' ');
}

void TSComProtocol::FailExchange() {
    TBusProtocol::FailExchange();
    HsState = tsFree;
}

void TSComProtocol::Cancel(TXChgBytes* x) {
    // The device may be inside a telegram: its next byte starts a resynchronisation.
    if (x && x == Current)
        HsState = tsSync;
    TBusProtocol::Cancel(x);
    if (!Current)
        Schedule(5, ' ');
}

void TSComProtocol::Schedule(int action, std::uint8_t ch) {
    ActionTimer->stop();
    if (action == 5) {
        if (!Current)
            TBusProtocol::Schedule(5, ch);
        return;
    }
    Action = action;
    ActionChar = ch;
    switch (action) {
    case 1:
        ActionTimer->setInterval(1000);
        TimeoutCount = 0;
        break;
    case 2:
        ActionTimer->setInterval(150);
        break;
    case 3:
        ActionTimer->setInterval(500);
        m_syncTicks = 0;
        break;
    case 4:
        ActionTimer->setInterval(500);
        break;
    default:
        ActionTimer->setInterval(0);
        break;
    }
    ActionTimer->start();
}

void TSComProtocol::ActionTimerTick() {
    if (DirectBusy)
        return; // the direct dialogue runs its own time-outs
    switch (Action) {
    case 1: {
        if (Bluetooth || RemoteClient) {
            // No byte to repeat: the answer frame comes or the item fails after 3000 ms.
            if (TimeoutCount < MaxTimeouts) {
                ++TimeoutCount;
                ActionTimer->setInterval(400);
                ActionTimer->start();
            } else {
                ActionTimer->stop();
                FailExchange();
            }
            return;
        }
        if (HsState >= tsAdr && HsState <= tsAck) {
            // Silence inside an item: the device may have reset, and a repeated address or
            // value would then be read as a new command. Resynchronise and restart the item.
            SendByte(SyncRequest, false);
            Schedule(3, SyncRequest);
            HsState = tsSync;
            return;
        }
        std::uint32_t next;
        if (TimeoutCount < MaxTimeouts) {
            ++TimeoutCount;
            next = 400;
        } else {
            next = 1000;
            FailExchange();
            if (Action != 1)
                return; // the failure handler queued something and rescheduled
        }
        if (inHandshake(HsState))
            SendByte(ActionChar, false);
        else
            next = 3000;
        ActionTimer->setInterval(next);
        ActionTimer->start();
        return;
    }
    case 3:
        if (HsState != tsSync) {
            ActionTimer->stop();
            return;
        }
        if (++m_syncTicks > MaxSilentSyncTicks) {
            // The device stays silent: give the exchange up instead of calling forever.
            ActionTimer->stop();
            if (Current)
                FailExchange();
            HsState = tsFree;
            Schedule(5, ' ');
            return;
        }
        SendByte(SyncRequest, false);
        return;
    case 4:
        ActionTimer->stop();
        Resume();
        return;
    default:
        TBusProtocol::ActionTimerTick();
        return;
    }
}

void TSComProtocol::SendByte(std::uint8_t b, bool arm) {
    if (ComPort->isOpen()) {
        ComPort->write(QByteArray(1, static_cast<char>(b)));
        rt().post(TraceWindow.data(), Message{MsgId::ByteSent, b, 0});
    }
    LastSent = b;
    SkipEcho = Echo;
    if (arm)
        Schedule(1, b);
}

void TSComProtocol::SendItem(bool keepBtErrors) {
    if (!Current)
        return;
    TXChgByte* item = Current->at(Current->Position);
    if (!item) {
        services().ui.showMessage(QStringLiteral("Telegramm error"));
        FailExchange(); // nothing can be sent: free the queue instead of waiting forever
        return;
    }
    CurrentItem = item;
    ItemValue = item->Value;
    char cmd = item->Cmd;
    std::uint16_t addr = item->Addr;
    MapCommand(cmd, addr);
    m_wireCmd = cmd;
    m_wireAddr = static_cast<std::uint8_t>(addr);
    m_read = isSComReadLetter(cmd);

    if (Bluetooth) {
        BtRx.clear();
        BtTx = m_read ? QByteArray("\xFF\x00\x02", 3) : QByteArray("\xFF\x01\x03", 3);
        BtTx.append(cmd);
        BtTx.append(static_cast<char>(m_wireAddr));
        if (!m_read)
            BtTx.append(static_cast<char>(ItemValue));
        if (BtPort->Connected()) {
            BtPort->Write(BtTx);
            if (!keepBtErrors)
                BtErrors = 0;
            Log(QStringLiteral("Tx= "),
                std::span(reinterpret_cast<const std::uint8_t*>(BtTx.constData()),
                          static_cast<std::size_t>(BtTx.size())));
        }
        Schedule(1, static_cast<std::uint8_t>(cmd));
    } else if (RemoteClient) {
        RelayText = QByteArray(1, cmd) + ' ' + static_cast<char>(m_wireAddr) + ' ' +
                    static_cast<char>(ItemValue);
        LogText(QStringLiteral("Tx= ") + QString::fromLatin1(RelayText));
        Schedule(1, static_cast<std::uint8_t>(cmd));
        rt().send(host().MainWindowHandle.data(), Message{MsgId::RelaySend, 0, 0});
    } else {
        SendByte(static_cast<std::uint8_t>(cmd), true);
        HsState = tsCmd;
    }
}

void TSComProtocol::onReceive(int count) {
    const QByteArray bytes = ComPort->read(std::max(count, ComPort->bytesAvailable()));
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        rt().post(TraceWindow.data(), Message{MsgId::ByteReceived, b, 0});
        if (Bluetooth || RemoteClient || DirectBusy)
            continue; // the serial handshake is not in charge of this line now
        if (SkipEcho && b == LastSent) {
            SkipEcho = false;
            continue;
        }
        // Anything else is the device's, even when it overtook our echo; the echo still comes.
        LastRx = b;
        if (inHandshake(HsState)) {
            HandshakeStep(b);
        } else if (HsState == tsFree || HsState == tsFremd || HsState == TermXchg) {
            // Another master's traffic: wait for the line to fall silent.
            if (Current)
                Pause();
        }
    }
}

void TSComProtocol::HandshakeStep(std::uint8_t b) {
    const auto cmd = static_cast<std::uint8_t>(m_wireCmd);
    switch (HsState) {
    case tsCmd:
        if (b == cmd || (b == SubstituteEcho && m_read)) {
            SendByte(m_wireAddr, true);
            HsState = tsAdr;
        } else if (b == SubstituteEcho) {
            Schedule(3, SyncRequest);
            HsState = tsSync;
        } else if (b == Abort) {
            FailExchange();
        } else if (b == OtherProtocol) {
            FailOtherProtocol();
            HsState = tsFremd;
        } else {
            Pause();
        }
        return;
    case tsAdr:
        if (b == m_wireAddr) {
            SendByte(m_read ? m_wireAddr : ItemValue, true);
            HsState = tsDat;
        } else if (b == SubstituteEcho && m_read) {
            SendByte(m_wireAddr, true);
        } else {
            Schedule(3, SyncRequest);
            HsState = tsSync;
        }
        return;
    case tsDat:
        if (m_read) {
            ItemValue = b;
            SendByte(b, true);
        } else if (b == ItemValue) {
            SendByte(ACK, true);
            ResyncCount = 0;
        } else {
            SendByte(NAK, true);
            ++NakCount;
        }
        HsState = tsAck;
        return;
    case tsAck:
        if (m_read) {
            if (b == ACK) {
                ResyncCount = 0;
                ItemDone();
            } else if (b == NAK && ++NakCount < MaxNaks) {
                SendByte(cmd, true);
                HsState = tsCmd;
            } else {
                Schedule(3, SyncRequest);
                HsState = tsSync;
            }
        } else if (LastSent == ACK) {
            // Only the device's closing ACK (or its value again) shows it took the value; a NAK
            // means our ACK did not reach it, and a stray byte proves nothing.
            if (b == ACK || b == ItemValue) {
                ItemDone();
            } else if (b == NAK && NakCount < MaxNaks) {
                SendItem();
                ++NakCount;
            } else {
                Schedule(3, SyncRequest);
                HsState = tsSync;
            }
        } else if (NakCount < MaxNaks) {
            SendItem();
            ++NakCount;
        } else {
            Schedule(3, SyncRequest);
            HsState = tsSync;
        }
        return;
    case tsSync:
        ++ResyncCount;
        if (b == SyncConfirm) {
            if (Current && Current->Owner && ++m_syncRestarts > MaxSyncRestarts) {
                ActionTimer->stop();
                FailExchange();
            } else if (Current && Current->Owner) {
                SendByte(cmd, true);
                HsState = tsCmd;
            } else if (!Current) {
                ActionTimer->stop();
                HsState = tsFree;
            }
        } else if (ResyncCount > MaxResyncBytes) {
            Pause();
        } else {
            ++NakCount;
            if (NakCount < MaxNaks)
                Schedule(3, SyncRequest);
            else if (Current && !Current->Owner)
                FinishExchange();
        }
        return;
    default:
        return;
    }
}

void TSComProtocol::ItemDone() {
    HsState = tsFree;
    NakCount = 0;
    m_syncRestarts = 0;
    m_pauseRestarts = 0;
    TXChgBytes* x = Current;
    if (!x)
        return;
    if (!x->Owner) {
        FinishExchange();
        return;
    }
    x->StoreValue(ItemValue);
    if (Current == x && x->State == XchgState::Running && x->Position <= x->Last)
        SendItem();
    else
        FinishExchange();
}

void TSComProtocol::Pause() {
    if (HsState != tsFremd && HsState != TermXchg)
        SavedState = HsState;
    HsState = tsFremd;
    Schedule(4, 'F');
}

void TSComProtocol::Resume() {
    if (HsState != tsFremd && HsState != TermXchg)
        return;
    HsState = SavedState;
    const bool midItem = (HsState >= tsCmd && HsState <= tsAck) || HsState == tsSync;
    if (midItem && Current && Current->Owner && ++m_pauseRestarts > MaxPauseRestarts) {
        FailExchange(); // the item never gets through: let the window decide
    } else if (midItem && Current && Current->Owner) {
        SendItem(); // the item restarts from its command
    } else {
        HsState = tsFree;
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
    if (!Bluetooth)
        return;
    QByteArray in;
    if (BtPort->Read(in) != 0 || in.isEmpty()) {
        if (BtRx.isEmpty())
            return;
    } else {
        BtRx += in;
        // Frames start with 0xFF; anything before it is noise.
        const qsizetype start = BtRx.indexOf('\xFF');
        if (start < 0) {
            BtRx.clear();
            return;
        }
        BtRx.remove(0, start);
        Log(QStringLiteral("Rx= "),
            std::span(reinterpret_cast<const std::uint8_t*>(BtRx.constData()),
                      static_cast<std::size_t>(BtRx.size())));
    }
    if (BtRx.size() < 3)
        return;
    const int n = static_cast<std::uint8_t>(BtRx[2]);
    if (BtRx.size() <= n + 2)
        return;
    const int result = BtRx.size() > 3 ? static_cast<std::uint8_t>(BtRx[3]) : 255;
    if (result == 0) {
        if (BtRx[1] == 0 && BtRx.size() > 4)
            ItemValue = static_cast<std::uint8_t>(BtRx[4]);
        BtRx.clear();
        if (Current)
            ItemDone();
        return;
    }
    LogText(BtResultText(result));
    ++BtErrors;
    BtRx.clear();
    if (BtErrors < MaxBtErrors && Current) {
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
    if (Current && Current->Owner) {
        ItemValue = static_cast<std::uint8_t>(text[0]);
        ItemDone();
    } else {
        FinishExchange();
    }
}

} // namespace ardulen
