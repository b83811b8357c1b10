/*
 * Runs eBus exchanges from the generic bus queue through the adapter library driver. Open loads
 * the library and connects, and Connect takes the bus handle every send uses. Reads ask a slave
 * and store the answer bytes; writes go master to master and continue only after OnReceive sees
 * the acknowledgement or AckTimeout resends. A driver call can run handlers that delete this
 * object, so callers keep a weak pointer to m_life and return once it expires. InLibraryCall keeps
 * the queue and timer handlers out meanwhile.
 */
#include "EBusProtocol.h"

#include "comm/CommTexts.h"
#include "comm/ebus/EBusPayload.h"
#include "core/Runtime.h"
#include "core/UserInterface.h"

#include <algorithm>

namespace ardulen {

namespace {

constexpr int StatusPanel = 3;
// Memory service with its secondary commands: read from a slave, write to a master, and the
// master's write acknowledgement.
constexpr std::uint8_t MemoryService = 0x50;
constexpr std::uint8_t MemRead = 0x00;
constexpr std::uint8_t MemWrite = 0x01;
constexpr std::uint8_t MemWriteAck = 0x02;

QString hex2(int v) {
    return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

TeBusProtocol::TeBusProtocol(ProtocolHost& host, std::unique_ptr<EBusDriver> driver)
    : TBusProtocol(QStringLiteral("eBus"), host), m_driver(std::move(driver)) {
    m_driver->onReceive = [this](std::uint32_t message) { OnReceive(message); };
}

TeBusProtocol::~TeBusProtocol() {
    m_driver->onReceive = nullptr;
    if (LibHandle != 0)
        m_driver->freeHandle(LibHandle);
    LibHandle = 0;
}

void TeBusProtocol::status(const QString& text) const {
    services().ui.setStatusText(StatusPanel, text);
}

bool TeBusProtocol::Open() {
    // Taken before the first driver call, so the checks below can tell whether this object still
    // exists.
    const std::weak_ptr<bool> life = m_life;
    if (!m_driver->LoadEBusLibrary())
        return false;
    // A connection that already exists in the library is adopted, and Settings is rewritten from
    // the library's configuration. Connect types 10, 20, 30 and 50 map to types 1, 0, 2 and 3, and
    // any other to -1. The port becomes 0 when the configuration asks for the connect dialog.
    if (m_driver->checkConnection()) {
        Connect(true);
        const EBusLibraryConfig c = m_driver->readConfig();
        Settings.Port = static_cast<std::uint8_t>(c.connectDialog != 0 ? 0 : c.connectingPort);
        switch (c.connectType) {
        case 10:
            Settings.ConnectionType = 1;
            break;
        case 20:
            Settings.ConnectionType = 0;
            break;
        case 30:
            Settings.ConnectionType = 2;
            break;
        case 50:
            Settings.ConnectionType = 3;
            break;
        default:
            Settings.ConnectionType = -1;
            break;
        }
    } else {
        // Without a connection, type 0 connects the VxD driver on the port, type 1 an adapter on
        // it, and any other type opens the library's dialog.
        switch (Settings.ConnectionType) {
        case 0:
            m_driver->connectVxD(Settings.Port);
            break;
        case 1:
            m_driver->connectAdapter(Settings.Port);
            break;
        default:
            m_driver->connectDialog();
            break;
        }
        if (life.expired())
            return false;
        // Through Connect, so a connection that failed is reported and leaves us closed.
        Connect(true);
    }
    // ConnectionText reads this code to name the kind of connection.
    ConnTypeCode = m_driver->connectionType();
    // The stop counter is written only in adapter config mode -1, and the mode goes back to 0
    // afterwards. Values from -26 to -2 are replaced by 25, and a failed write is tried once more.
    if (IsOpen() && m_driver->adapterConfigAvailable() && m_driver->setAdapterConfigMode(-1)) {
        if (Settings.StopCounter >= -26 && Settings.StopCounter <= -2)
            Settings.StopCounter = 25;
        if (!m_driver->setAdapterStopCounter(Settings.StopCounter))
            m_driver->setAdapterStopCounter(Settings.StopCounter);
        m_driver->setAdapterConfigMode(0);
    }
    return IsOpen();
}

void TeBusProtocol::Connect(bool connect) {
    // When the disconnect fails, a message is shown and the method returns at once, keeping the
    // old handle and leaving Retries as it was.
    if (IsOpen()) {
        if (!m_driver->disconnect()) {
            services().ui.showMessage(
                CommTexts::tr("funktion \"eBUS_DisConnect\" war erfolglos ???"));
            return;
        }
        m_driver->freeHandle(LibHandle);
        LibHandle = 0;
    }
    if (connect) {
        PcAddress = Settings.PcAddress;
        LibHandle = m_driver->allocHandle(PcAddress);
        // A handle that comes with a library error is released again, leaving LibHandle at 0.
        if (LibHandle != 0 && m_driver->lastError() != 0) {
            services().ui.showMessage(CommTexts::tr("Connecting error!"));
            m_driver->freeHandle(LibHandle);
            LibHandle = 0;
        }
    }
    // Retries outside 1..25 fall back to 3.
    Retries = (Settings.Retries >= 1 && Settings.Retries <= 25) ? Settings.Retries : 3;
}

bool TeBusProtocol::Close() {
    TBusProtocol::Close();
    Connect(false);
    // A connection that refused to end keeps its handle; the library must stay for it.
    if (!IsOpen())
        m_driver->UnloadEBusLibrary();
    stopAction();
    return !IsOpen();
}

QString TeBusProtocol::PortName() const {
    return IsOpen() ? QStringLiteral("eBus-Port %1").arg(Settings.Port) : QString();
}

QString TeBusProtocol::StatusText() const {
    return IsOpen() ? QStringLiteral("eBus (Adr=$") + hex2(PcAddress) + QLatin1Char(')')
                    : QStringLiteral("eBus - Offline");
}

QString TeBusProtocol::ScheduleText() const {
    return actionScheduled() ? QStringLiteral("eingeplant: Action=") + QString::number(actionCode())
                             : QStringLiteral("Timer nicht eingeplant !! (Action=") +
                                   QString::number(actionCode()) + QLatin1Char(')');
}

QString TeBusProtocol::ConnectionText(const TBusProtocol* current) {
    const auto* p = dynamic_cast<const TeBusProtocol*>(current);
    if (!p)
        return QStringLiteral("- ? -");
    switch (p->ConnTypeCode) {
    case 10:
        return QStringLiteral("Adapter (direkt)");
    case 20:
        return QStringLiteral("VXD-Treiber (Win-9x)");
    case 30:
        return QStringLiteral("Adapter (Modem)");
    case 40:
        return QStringLiteral("PeerToPeer");
    case 50:
        return QStringLiteral("USB Adapter");
    default:
        return QStringLiteral("No-Port");
    }
}

void TeBusProtocol::ShowSetup() {
    if (SetupDialog)
        SetupDialog(*this);
}

void TeBusProtocol::Setup() {
    ShowSetup();
}

void TeBusProtocol::ProcessQueue() {
    // While a driver call runs, or a busy device's retry is pending, no new exchange may start.
    if (InLibraryCall || (m_action == EBusAction::BusyRetry && current()))
        return; // a busy device's retry continues the running exchange
    // OnReceive moves Position past LastSent when a write payload is acknowledged, so this
    // condition means the next payload of that write is due.
    if (current() && !current()->IsRaw && !current()->IsRead && LastSent < current()->Position) {
        SendNext(); // the last write payload is acknowledged: on with the next
        return;
    }
    // The queue walk of the base, but it stops when a handler inside a library call has
    // freed this protocol.
    const std::weak_ptr<bool> life = m_life;
    while (TXChgBytes* x = startDue()) {
        if (!x->Owner)
            FinishExchange(); // completes without bus traffic
        else
            BeginExchange();
        if (life.expired())
            return;
    }
}

void TeBusProtocol::BeginExchange() {
    TBusProtocol::BeginExchange();
    TXChgBytes* x = current();
    // The first payload starts at First, and Position marks the first item still awaiting its
    // answer.
    LastSent = x->First - 1;
    ++x->Position;
    WriteResends = 0; // each exchange has its own resends
    m_unusableAnswers = 0;
    const std::weak_ptr<bool> life = m_life;
    if (x->IsRaw)
        SendRaw();
    else
        SendNext();
    if (life.expired())
        return;
    // When the send finished or failed the exchange at once, a 1000 ms rest is armed.
    if (!current())
        schedule(EBusAction::Rest);
}

void TeBusProtocol::FinishExchange() {
    TBusProtocol::FinishExchange();
    LogText = QStringLiteral("EndOfService ") + LogText;
    schedule(EBusAction::Rest);
}

void TeBusProtocol::ScheduleQueue() {
    // Run starts due exchanges; the timer only makes sure one due later is not missed while
    // the loop sleeps.
    m_action = EBusAction::ProcessQueue;
    TBusProtocol::ScheduleQueue();
}

// Each action arms the action timer with its own code, letter and interval. ActionTimerTick
// dispatches on m_action, and it ignores Rest ticks.
void TeBusProtocol::schedule(EBusAction action) {
    m_action = action;
    switch (action) {
    case EBusAction::AckTimeout:
        startAction(static_cast<std::uint8_t>(action), ' ', AckTimeoutMs);
        break;
    case EBusAction::Rest:
        startAction(static_cast<std::uint8_t>(action), 'd', 1000);
        break;
    case EBusAction::BusyRetry:
        startAction(static_cast<std::uint8_t>(action), 'b', BusyWaitMs);
        break;
    case EBusAction::ProcessQueue:
        ScheduleQueue();
        break;
    case EBusAction::None:
        stopAction();
        break;
    }
}

void TeBusProtocol::ActionTimerTick() {
    switch (m_action) {
    case EBusAction::ProcessQueue:
        ProcessQueue();
        break;
    case EBusAction::AckTimeout:
        AckTimeout();
        break;
    case EBusAction::BusyRetry:
        // The timer is stopped and the action cleared before SendNext, so ProcessQueue no longer
        // holds back and SendNext can arm a new wait.
        stopAction();
        m_action = EBusAction::None;
        SendNext();
        break;
    case EBusAction::Rest:
    case EBusAction::None:
        break;
    }
}

void TeBusProtocol::TracePayload() {
    if (!TraceWindow || !TraceLog)
        rt().send(TraceWindow.data(), Message{MsgId::ByteSent, PayloadLen, 0});
    Log(QStringLiteral("eBus Tx= "), Payload);
}

bool TeBusProtocol::callRead(std::uint8_t slave, std::uint8_t primary, std::uint8_t secondary,
                             std::span<const std::uint8_t> data,
                             std::vector<std::uint8_t>& answer) {
    const std::weak_ptr<bool> life = m_life;
    // Set around the blocking call so that ProcessQueue, AckTimeout and DirectExchange back off if
    // they are re-entered meanwhile.
    InLibraryCall = true;
    const bool ok = m_driver->sendMasterToSlave(LibHandle, slave, primary, secondary, data, answer);
    if (life.expired())
        return false; // the caller checks as well
    InLibraryCall = false;
    return ok;
}

void TeBusProtocol::SendNext() {
    const std::weak_ptr<bool> life = m_life;
    // Reads loop here payload after payload until the exchange ends. A write leaves after one
    // payload and is continued by the acknowledgement.
    while (TXChgBytes* x = current()) {
        if (!IsOpen()) {
            services().ui.showMessage(CommTexts::tr("No address initialized!"));
            FailExchange();
            return;
        }
        const EBusPayload built = x->IsRead ? buildEBusReadPayload(*x, LastSent + 1, x->Last)
                                            : buildEBusWritePayload(*x, LastSent + 1, x->Last);
        if (built.status == EBusPayload::Status::BadCommand) {
            // A letter the memory service does not know can never be answered.
            FailExchange();
            return;
        }
        // Empty means no item is left from LastSent+1 on, so the exchange is complete.
        if (built.status == EBusPayload::Status::Empty) {
            FinishExchange();
            return;
        }
        LastSent = built.lastTaken;
        Target = built.target;
        LogText = built.logText;
        Payload = withPayloadCheck(built.body);
        PayloadLen = static_cast<int>(Payload.size());
        TracePayload();

        if (!x->IsRead) {
            SendWritePayload();
            return; // the acknowledgement continues the exchange
        }

        const QString text = QStringLiteral("SendMasterToSlave");
        QString dots;
        std::vector<std::uint8_t> answer;
        bool ok = false;
        // Each attempt adds a dot to the status panel. The loop stops early if another path
        // replaced the running exchange.
        for (int attempt = 0; attempt < Retries && current() == x && !ok; ++attempt) {
            dots += QLatin1Char('.');
            status(text + dots);
            answer.clear();
            ok = callRead(Target.target, MemoryService, MemRead, Payload, answer);
            if (life.expired())
                return;
        }
        if (current() != x)
            return; // cancelled meanwhile
        if (!ok) {
            ++FailCount;
            FailExchange();
            return;
        }
        // Each success lowers FailCount by one, but not below 0; each failure raises it by one.
        FailCount = std::max(0, FailCount - 1);
        status(text + dots + QStringLiteral("-> L= ") + QString::number(answer.size()));
        rt().send(TraceWindow.data(),
                  Message{MsgId::ByteReceived, static_cast<std::intptr_t>(answer.size()), 0});
        Log(QStringLiteral("eBus Rx= "), answer);
        if (current() != x)
            return;

        const std::size_t items = static_cast<std::size_t>(built.items);
        // A usable answer is a zero status byte followed by one byte per packed item. Example: 3
        // packed items need 4 bytes, 0 followed by three values.
        if (answer.size() != items + 1 || answer[0] != 0) {
            // After MaxUnusableAnswers bad answers in a row, the exchange fails.
            if (++m_unusableAnswers >= MaxUnusableAnswers) {
                FailExchange();
                return;
            }
            LastSent = x->Position - 1; // ask for the same items again
            if (!answer.empty() && answer[0] != 0) {
                schedule(EBusAction::BusyRetry); // a busy device is asked again later
                return;
            }
            // An empty answer, or one of the wrong length with a zero status, is asked again at
            // once.
            continue;
        }
        m_unusableAnswers = 0;
        for (std::size_t i = 1; i < answer.size(); ++i)
            x->StoreValue(answer[i]);
        // Otherwise the loop packs the next payload from LastSent+1.
        if (LastSent >= x->Last) {
            FinishExchange();
            return;
        }
    }
}

void TeBusProtocol::SendWritePayload() {
    TXChgBytes* x = current();
    if (!x)
        return;
    const std::weak_ptr<bool> life = m_life;
    const QString text = QStringLiteral("SendMasterToMaster ");
    QString dots;
    bool ok = false;
    // The same payload goes to the target's master address until it is accepted or Retries
    // attempts are used.
    for (int attempt = 0; attempt < Retries && current() == x && !ok; ++attempt) {
        dots += QLatin1Char('.');
        status(text + dots);
        InLibraryCall = true;
        ok = m_driver->sendMasterToMaster(LibHandle, Target.source, MemoryService, MemWrite,
                                          Payload);
        if (life.expired())
            return;
        InLibraryCall = false;
    }
    if (current() != x)
        return;
    if (ok) {
        FailCount = std::max(0, FailCount - 1);
        // Once the payload is accepted, the acknowledgement is awaited for AckTimeoutMs before
        // AckTimeout resends.
        schedule(EBusAction::AckTimeout);
        status(text + dots + QStringLiteral("! - "));
        return;
    }
    ++FailCount;
    stopAction();
    FailExchange();
}

void TeBusProtocol::AckTimeout() {
    if (InLibraryCall)
        return; // a send is on its way; it arms its own time-out
    TXChgBytes* x = current();
    if (!x || x->IsRaw || x->IsRead) {
        stopAction();
        return;
    }
    // Up to Retries resends per exchange. WriteResends is reset by each acknowledgement and by
    // BeginExchange.
    if (WriteResends < Retries) {
        ++WriteResends;
        const TXChgByte* first = x->at(x->First);
        if (first && (first->Cmd == 'S' || first->Cmd == 's') && first->Addr == 0 &&
            first->Value == 0) {
            stopAction();
            FinishExchange(); // this write resets the device, which then cannot acknowledge
            return;
        }
        TracePayload();
        SendWritePayload(); // arms the next time-out itself
        return;
    }
    // With the resends used up, the exchange fails with FailReported set.
    stopAction();
    status(QStringLiteral("TimeOut"));
    x->FailReported = true;
    FailExchange();
}

void TeBusProtocol::OnReceive(std::uint32_t message) {
    // Every master message is shown and logged. Only a memory-service acknowledgement with a zero
    // status byte can move a write on.
    const std::optional<EBusMasterMessage> m = m_driver->getDataFromMaster(message);
    if (!m)
        return;
    status(QStringLiteral("Get_") + QString::number(m->data.size()) +
           QStringLiteral("_DataFromMaster"));
    Log(QStringLiteral("eBus Rx from M") + hex2(m->source) + QStringLiteral("= "), m->data);
    TXChgBytes* x = current();
    if (m->primary != MemoryService || m->secondary != MemWriteAck || m->data.empty() ||
        m->data[0] != 0 || !x)
        return;
    // Only the device we wrote to may acknowledge, and only a write waiting for it.
    if (x->IsRaw || x->IsRead || m->source != Target.source || x->Position > LastSent)
        return;
    // Each item from Position through LastSent gets one ItemAnswered notification, as long as it
    // is within Count. This leaves Position at LastSent+1, which ProcessQueue takes as the cue for
    // the next payload.
    for (; x->Position <= LastSent; ++x->Position)
        if (x->Position < x->Count())
            rt().post(x->NotifyWindow.data(), exchangeMessage(MsgId::ItemAnswered, x->Position, x));
    WriteResends = 0;
    stopAction(); // acknowledged: the next payload arms its own time-out
}

void TeBusProtocol::SendRaw() {
    TXChgBytes* x = current();
    auto* raw = dynamic_cast<TXChgBytes_eBus*>(x);
    if (!raw || !IsOpen()) {
        FailExchange();
        return;
    }
    const std::weak_ptr<bool> life = m_life;
    const std::span<const std::uint8_t> tx(raw->RawTx.data(), raw->RawTxLen);
    bool ok = false;
    bool answered = false;
    // One flag covers the whole switch. Only master-to-slave requests are retried;
    // master-to-master and broadcast sends get a single attempt.
    InLibraryCall = true;
    switch (raw->RawKind) {
    case TXChgBytes_eBus::MasterToMaster:
        ok = m_driver->sendMasterToMaster(LibHandle, raw->RawMaster, raw->RawPrimary,
                                          raw->RawSecondary, tx);
        answered = ok;
        break;
    case TXChgBytes_eBus::MasterToSlave: {
        std::vector<std::uint8_t> answer;
        for (int attempt = 0; attempt < Retries && current() == x && !ok; ++attempt) {
            answer.clear();
            ok = m_driver->sendMasterToSlave(LibHandle, raw->RawSlave, raw->RawPrimary,
                                             raw->RawSecondary, tx, answer);
        }
        if (current() != x)
            break;
        // The answer is cut to RawRx's size, and RawRxLen is 0 when the request failed.
        const std::size_t n = std::min(answer.size(), raw->RawRx.size());
        std::copy_n(answer.begin(), n, raw->RawRx.begin());
        raw->RawRxLen = ok ? static_cast<std::uint32_t>(n) : 0;
        // An empty answer counts only for primary 0x09 with secondary 0x03; any other request
        // needs at least one answer byte.
        answered = ok && (n > 0 || (raw->RawPrimary == 0x09 && raw->RawSecondary == 0x03));
        break;
    }
    case TXChgBytes_eBus::ToBroadcast:
        ok = m_driver->sendBroadcast(LibHandle, raw->RawPrimary, raw->RawSecondary, tx);
        answered = ok;
        break;
    default:
        break; // an unknown kind cannot be sent
    }
    if (life.expired())
        return;
    InLibraryCall = false;
    if (current() != x)
        return;
    if (answered)
        FinishExchange();
    else
        FailExchange();
}

// Reads outside the queue and waits for the answer. It returns the first item's value (0..255), or
// -1 when it cannot send or gets no usable answer.
int TeBusProtocol::DirectExchange(char, std::uint16_t, TXChgBytes* x, std::uint16_t) {
    if (!x || !IsOpen() || InLibraryCall || x->Count() == 0)
        return -1;
    // The running exchange is taken off with its timer stopped. Position is reset so that it
    // restarts from First when it comes up again at the head of the queue.
    if (current() && current() != x) {
        // The running exchange goes back to the head of the queue and starts over later.
        TXChgBytes* running = takeCurrent();
        stopAction();
        m_action = EBusAction::None;
        running->Position = running->First - 1;
        requeueFirst(*running);
    }
    if (x->State == XchgState::Queued)
        Cancel(x);
    setCurrent(x);
    x->State = XchgState::Running;
    host().attach(x);
    LastSent = -1;
    // All items are packed, but only item 0 receives a value from the answer.
    const EBusPayload built = buildEBusReadPayload(*x, 0, x->Count() - 1);
    if (built.status != EBusPayload::Status::Ok) {
        takeCurrent();
        return -1;
    }
    Target = built.target;
    Payload = withPayloadCheck(built.body);
    PayloadLen = static_cast<int>(Payload.size());
    TracePayload();
    std::vector<std::uint8_t> answer;
    const std::weak_ptr<bool> life = m_life;
    const bool ok = callRead(Target.target, MemoryService, MemRead, Payload, answer);
    if (life.expired() || current() != x)
        return -1;
    // A busy or short answer carries no value.
    if (!ok || answer.size() < 2 || answer[0] != 0) {
        takeCurrent();
        return -1;
    }
    x->at(0)->Value = answer[1];
    rt().post(x->NotifyWindow.data(), exchangeMessage(MsgId::ItemAnswered, 0, x));
    takeCurrent();
    return answer[1];
}

} // namespace ardulen
