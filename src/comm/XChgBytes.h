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

    QPointer<QObject> Owner;
    QPointer<QObject> NotifyWindow;
    XchgState State = XchgState::Idle;
    Tick DueTime = 0;
    TXChgBytes* Next = nullptr;
    int First = 0;
    int Last = -1;
    int Position = -1;
    bool FailReported = false;
    bool IsRead = false;
    bool IsRaw = false;

private:
    friend class ProtocolHost;
    void outOfRange(int i) const;

    Services& m_services;
    std::vector<std::shared_ptr<TXChgByte>> m_items;
    ProtocolHost* m_host = nullptr; // set while queued or running, so a freed exchange unlinks
};

// The exchange a 0x8003/0x8004/0x800D/0x800F message is about.
inline TXChgBytes* exchangeOf(const Message& m) {
    return reinterpret_cast<TXChgBytes*>(m.lParam);
}
inline std::intptr_t exchangeParam(const TXChgBytes* x) {
    return reinterpret_cast<std::intptr_t>(x);
}

} // namespace ardulen
