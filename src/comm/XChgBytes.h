#pragma once

#include "comm/XChgByte.h"
#include "core/Message.h"
#include "core/Services.h"
#include "core/Tick.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

namespace ardulen {

class ProtocolHost;

enum class XchgState : std::uint8_t { Idle = 0, Queued = 1, Running = 2 };

// An exchange: the ordered memory accesses a window hands to the protocol, processed from
// First to Last; answers are stored in the items and reported to NotifyWindow.
class TXChgBytes {
public:
    TXChgBytes(Services& services, QObject* owner);
    virtual ~TXChgBytes();
    TXChgBytes(const TXChgBytes&) = delete;
    TXChgBytes& operator=(const TXChgBytes&) = delete;

    // List operations. Items are shared with whoever filled the exchange.
    TXChgByte* Add(std::shared_ptr<TXChgByte> item);
    TXChgByte* Add(char cmd, std::uint16_t addr, std::uint8_t value = 0,
                   const EBusAddress* data = nullptr);
    void Clear();
    int Count() const { return static_cast<int>(m_items.size()); }

    virtual bool ScheduleIn(std::uint32_t ms);
    bool ResetState();
    void SetRange(int first, int last);
    void AddRange(char cmd, std::uint16_t firstAddr, std::uint16_t lastAddr,
                  const EBusAddress* data);
    // Out of range: a message, and none.
    TXChgByte* Items(int i) const;
    // Out of range: nullptr without a message.
    TXChgByte* at(int i) const;
    int ValueAt(int i, bool warn) const;
    void SortByCommand();
    void StoreValue(std::uint8_t value);

    Services& services() const { return m_services; }
    // Unique for the life of the process; completion messages carry it.
    std::uint32_t id() const { return m_id; }

    QPointer<QObject> Owner;
    QPointer<QObject> NotifyWindow;
    XchgState State = XchgState::Idle;
    Tick DueTime = 0;
    int First = 0;
    int Last = -1;
    int Position = -1;
    bool FailReported = false;
    bool IsRead = false;
    bool IsRaw = false;

private:
    friend class ProtocolHost;
    friend class XchgQueue;
    void outOfRange(int i) const;

    Services& m_services;
    const std::uint32_t m_id;
    TXChgBytes* m_next = nullptr; // the queue's link
    std::vector<std::shared_ptr<TXChgByte>> m_items;
    ProtocolHost* m_host = nullptr; // set while queued or running, so a freed exchange unlinks
};

// The exchange a 0x8003/0x8004/0x800D/0x800F message is about. Compare with isAbout before
// using it: the pointer alone may name a freed exchange.
inline TXChgBytes* exchangeOf(const Message& m) {
    return reinterpret_cast<TXChgBytes*>(m.lParam);
}
inline std::intptr_t exchangeParam(const TXChgBytes* x) {
    return reinterpret_cast<std::intptr_t>(x);
}
inline Message exchangeMessage(MsgId id, std::intptr_t wParam, const TXChgBytes* x) {
    return Message{id, wParam, exchangeParam(x), x ? x->id() : 0u};
}
// Whether `m` is about `x` itself, not an earlier exchange that lived at the same address.
inline bool isAbout(const Message& m, const TXChgBytes* x) {
    return x && exchangeOf(m) == x && m.seq == x->id();
}

} // namespace ardulen
