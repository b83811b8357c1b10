#include "BusProtocol.h"

#include <QDebug>

namespace ardulen {

TBusProtocol::TBusProtocol(QString name, ProtocolHost& host)
    : Name(std::move(name)), m_host(host), m_kind(protocolKindOf(Name)) {
    ActionTimer = rt().createTimer();
    ActionTimer->setCallback([this] { ActionTimerTick(); });
    PollTimer = rt().createTimer();
    PollTimer->setInterval(PollInterval);
}

TBusProtocol::~TBusProtocol() {
    // An exchange still running when the object goes is left idle, without a message.
    if (Current) {
        Current->State = XchgState::Idle;
        m_host.detach(Current);
        Current = nullptr;
    }
}

TXChgBytes* TBusProtocol::takeCurrent() {
    TXChgBytes* x = Current;
    if (!x)
        return nullptr;
    x->State = XchgState::Idle;
    Current = nullptr;
    CurrentItem = nullptr;
    m_host.detach(x);
    return x;
}

bool TBusProtocol::Enqueue(TXChgBytes* x) {
    if (!x || x->Count() == 0)
        return false;
    TBusProtocol* current = m_host.CurrentProtocol();
    if (!current || !current->IsOpen())
        return false;
    if (x->State == XchgState::Queued)
        Cancel(x);
    else if (x->State == XchgState::Running)
        return false;

    x->Position = x->First - 1;
    if (x->Last >= x->Count())
        x->Last = x->Count() - 1;
    x->Next = nullptr;
    x->FailReported = false;

    // Insert before the first entry due strictly later, or append; an exchange that would
    // have to go behind MaxQueueWalk entries is refused.
    TXChgBytes* prev = nullptr;
    TXChgBytes* cur = m_host.XchgQueue;
    for (int examined = 1; cur; ++examined) {
        if (tickDiff(cur->DueTime, x->DueTime) > 0)
            break;
        if (examined >= MaxQueueWalk)
            return false; // x is left idle
        prev = cur;
        cur = cur->Next;
    }
    x->Next = cur;
    (prev ? prev->Next : m_host.XchgQueue) = x;
    x->State = XchgState::Queued;
    m_host.attach(x);
    if (!Current)
        Schedule(5, ' ');
    return true;
}

void TBusProtocol::Cancel(TXChgBytes* x) {
    if (!x)
        return;
    if (x == Current) {
        takeCurrent();
        return;
    }
    TXChgBytes*& head = m_host.XchgQueue;
    if (x == head) {
        head = x->Next;
    } else {
        TXChgBytes* p = head;
        while (p && p->Next != x)
            p = p->Next;
        if (!p)
            return; // not queued: unchanged
        p->Next = x->Next;
    }
    x->Next = nullptr;
    x->State = XchgState::Idle;
    m_host.detach(x);
}

void TBusProtocol::ProcessQueue() {
    TXChgBytes*& head = m_host.XchgQueue;
    while (head && !Current) {
        if (tickDiff(head->DueTime, rt().now()) > 0)
            return;
        TXChgBytes* x = head;
        head = x->Next;
        x->Next = nullptr;
        Current = x;
        if (!x->Owner)
            FinishExchange(); // completes without bus traffic
        else
            BeginExchange();
    }
}

void TBusProtocol::BeginExchange() {
    if (Current)
        Current->State = XchgState::Running;
}

void TBusProtocol::Schedule(int action, std::uint8_t ch) {
    ActionTimer->stop();
    Action = action;
    ActionChar = ch;
    if (action == 5) {
        const TXChgBytes* head = m_host.XchgQueue;
        if (!head)
            return;
        const std::int32_t wait = tickDiff(head->DueTime, rt().now());
        ActionTimer->setInterval(wait < 0 ? 5u : static_cast<std::uint32_t>(wait));
    } else {
        ActionTimer->setInterval(0);
    }
    ActionTimer->start();
}

void TBusProtocol::ActionTimerTick() {
    if (Action == 5)
        ProcessQueue();
}

bool TBusProtocol::Close() {
    if (Current)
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
    rt().post(x->NotifyWindow.data(), Message{MsgId::ExchangeDone, x->Position, exchangeParam(x)});
}

void TBusProtocol::FailExchange() {
    TXChgBytes* x = takeCurrent();
    if (!x)
        return;
    rt().send(x->NotifyWindow.data(),
              Message{MsgId::ExchangeFailed, x->Position, exchangeParam(x)});
}

void TBusProtocol::FailOtherProtocol() {
    TXChgBytes* x = takeCurrent();
    if (!x)
        return;
    const std::intptr_t position = x->Position;
    QPointer<QObject> notify = x->NotifyWindow;
    rt().send(notify.data(), Message{MsgId::ExchangeFailed, position, exchangeParam(x)});
    rt().post(notify.data(), Message{MsgId::OtherProtocol, position, exchangeParam(x)});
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
