/*
 * Gives a bus protocol its base behaviour: it takes exchanges into the host's due-time queue, runs
 * one at a time in a current slot, and tells the exchange's notify window when it finishes or
 * fails. Enqueue inserts an exchange and arms the action timer through ScheduleQueue. When the
 * timer fires with the queue action, ProcessQueue pulls due exchanges into the slot. takeCurrent
 * clears the slot, idles the exchange and detaches it from the host before any message is sent.
 */
#include "BusProtocol.h"

namespace ardulen {

TBusProtocol::TBusProtocol(QString name, ProtocolHost& host)
    : Name(std::move(name)), m_host(host), m_kind(protocolKindOf(Name)) {
    m_actionTimer = rt().createTimer();
    m_actionTimer->setCallback([this] { ActionTimerTick(); });
    m_pollTimer = rt().createTimer();
    m_pollTimer->setInterval(PollInterval);
}

TBusProtocol::~TBusProtocol() {
    // An exchange still running when the object goes is left idle, without a message.
    if (m_current) {
        m_current->State = XchgState::Idle;
        m_host.detach(m_current);
        m_current = nullptr;
    }
}

void TBusProtocol::forgetCurrent(const TXChgBytes* x) {
    // Only clears the slot; the exchange's state and the host are left untouched.
    if (x && m_current == x) {
        m_current = nullptr;
        m_currentItem = nullptr;
    }
}

TXChgBytes* TBusProtocol::takeCurrent() {
    TXChgBytes* x = m_current;
    if (!x)
        return nullptr;
    x->State = XchgState::Idle;
    m_current = nullptr;
    m_currentItem = nullptr;
    m_host.detach(x);
    return x;
}

TXChgBytes* TBusProtocol::startDue() {
    if (m_current)
        return nullptr;
    m_current = m_host.queue().popDue(rt().now());
    return m_current;
}

void TBusProtocol::requeueFirst(TXChgBytes& x) {
    x.State = XchgState::Queued;
    m_host.queue().pushFront(x);
    m_host.attach(&x);
}

bool TBusProtocol::Enqueue(TXChgBytes* x) {
    // An empty exchange, or a host whose current protocol is missing or closed, is refused with x
    // unchanged.
    if (!x || x->Count() == 0)
        return false;
    TBusProtocol* current = m_host.CurrentProtocol();
    if (!current || !current->IsOpen())
        return false;
    // A queued exchange is taken out and inserted again with fresh settings; a running one is
    // refused.
    if (x->State == XchgState::Queued)
        Cancel(x);
    else if (x->State == XchgState::Running)
        return false;

    // Position starts one before First. Last is clipped to the last item: with 4 items and Last 9,
    // Last becomes 3.
    x->Position = x->First - 1;
    if (x->Last >= x->Count())
        x->Last = x->Count() - 1;
    x->FailReported = false;
    if (!m_host.queue().insertByDue(*x))
        return false; // x is left idle
    x->State = XchgState::Queued;
    m_host.attach(x);
    if (!m_current)
        ScheduleQueue();
    return true;
}

void TBusProtocol::Cancel(TXChgBytes* x) {
    if (!x)
        return;
    if (x == m_current) {
        takeCurrent();
        return;
    }
    if (!m_host.queue().remove(*x))
        return; // not queued: unchanged
    x->State = XchgState::Idle;
    m_host.detach(x);
}

void TBusProtocol::ProcessQueue() {
    // An exchange without Owner finishes at once and the loop takes the next. One with an Owner
    // stays in the slot, so startDue returns null and the loop ends.
    while (TXChgBytes* x = startDue()) {
        if (!x->Owner)
            FinishExchange(); // completes without bus traffic
        else
            BeginExchange();
    }
}

void TBusProtocol::BeginExchange() {
    if (m_current)
        m_current->State = XchgState::Running;
}

void TBusProtocol::startAction(std::uint8_t code, std::uint8_t ch, std::uint32_t ms) {
    m_actionTimer->stop();
    m_actionCode = code;
    m_actionChar = ch;
    m_actionTimer->setInterval(ms);
    m_actionTimer->start();
}

void TBusProtocol::ScheduleQueue() {
    m_actionTimer->stop();
    m_actionCode = QueueAction;
    m_actionChar = ' ';
    const TXChgBytes* head = m_host.queue().head();
    if (!head)
        return;
    const std::int32_t wait = tickDiff(head->DueTime, rt().now());
    // An overdue head gets 5 ms instead of a negative interval, so it starts from the timer.
    m_actionTimer->setInterval(wait < 0 ? 5u : static_cast<std::uint32_t>(wait));
    m_actionTimer->start();
}

void TBusProtocol::ActionTimerTick() {
    if (m_actionCode == QueueAction)
        ProcessQueue();
}

bool TBusProtocol::Close() {
    if (m_current)
        FailExchange();
    return true;
}

void TBusProtocol::Run() {
    ProcessQueue();
}

QString TBusProtocol::StatusText() const {
    return QStringLiteral("no valid Protocol - Offline");
}

QString TBusProtocol::ScheduleText() const {
    return QStringLiteral("no valid Protocol - Offline");
}

int TBusProtocol::DirectExchange(char, std::uint16_t, TXChgBytes*, std::uint16_t) {
    return -1;
}

void TBusProtocol::FinishExchange() {
    TXChgBytes* x = takeCurrent();
    if (!x)
        return;
    rt().post(x->NotifyWindow.data(), exchangeMessage(MsgId::ExchangeDone, x->Position, x));
}

void TBusProtocol::FailExchange() {
    TXChgBytes* x = takeCurrent();
    if (!x)
        return;
    // Failure is sent, whereas completion in FinishExchange is posted.
    rt().send(x->NotifyWindow.data(), exchangeMessage(MsgId::ExchangeFailed, x->Position, x));
}

void TBusProtocol::FailOtherProtocol() {
    TXChgBytes* x = takeCurrent();
    if (!x)
        return;
    // Position and notify window are copied first; the failure is sent, then the other-protocol
    // notice posted.
    const std::intptr_t position = x->Position;
    QPointer<QObject> notify = x->NotifyWindow;
    const Message failed = exchangeMessage(MsgId::ExchangeFailed, position, x);
    const Message other = exchangeMessage(MsgId::OtherProtocol, position, x);
    rt().send(notify.data(), failed);
    rt().post(notify.data(), other);
}

void TBusProtocol::Log(const QString& prefix, std::span<const std::uint8_t> bytes) const {
    if (logging())
        TraceLog->appendLine(prefix + HexBytes(bytes));
}

void TBusProtocol::LogText(const QString& line) const {
    if (logging())
        TraceLog->appendLine(line);
}

} // namespace ardulen
