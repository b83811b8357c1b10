#pragma once

#include "comm/ProtocolHost.h"
#include "comm/ProtocolKind.h"
#include "comm/TraceLog.h"
#include "comm/XChgBytes.h"
#include "core/Runtime.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>

namespace ardulen {

// The bus protocol every window talks through. Exchanges wait in the host's queue ordered by
// due time; one runs at a time; windows hear of progress by messages to the exchange's
// notify window.
class TBusProtocol {
public:
    // The queue walk stops after this many entries.
    static constexpr int MaxQueueWalk = XchgQueue::MaxWalk;
    static constexpr std::uint32_t PollInterval = 30;
    // The action number that means "start the next due exchange" in every protocol.
    static constexpr std::uint8_t QueueAction = 5;

    TBusProtocol(QString name, ProtocolHost& host);
    virtual ~TBusProtocol();
    TBusProtocol(const TBusProtocol&) = delete;
    TBusProtocol& operator=(const TBusProtocol&) = delete;

    virtual bool Open() = 0;
    virtual bool Close();
    virtual bool IsOpen() const = 0;
    virtual QString PortName() const { return {}; }
    // The idle step: starts what is due. The host calls it.
    virtual void Run();
    virtual QString StatusText() const;
    virtual QString ScheduleText() const;
    virtual void Cancel(TXChgBytes* x);
    // Blocking single access; -1 when the protocol has none or it failed.
    virtual int DirectExchange(char command, std::uint16_t address, TXChgBytes* x,
                               std::uint16_t value);
    virtual void ShowSetup() {}
    virtual void Setup() {}

    bool Enqueue(TXChgBytes* x);

    // Appends prefix + hex bytes to the telegram log when it is on.
    void Log(const QString& prefix, std::span<const std::uint8_t> bytes) const;
    void LogText(const QString& line) const;
    bool logging() const { return TraceLog && TraceLog->tag() > 0; }

    ProtocolHost& host() const { return m_host; }
    Services& services() const { return m_host.services(); }
    Runtime& rt() const { return m_host.services().rt; }
    ProtocolKind kind() const { return m_kind; }

    // The running exchange and item, for windows and tests that show them.
    TXChgBytes* current() const { return m_current; }
    const TXChgByte* currentItem() const { return m_currentItem; }
    // Whether the action timer is armed, and with which action number and character.
    bool actionScheduled() const { return m_actionTimer->isActive(); }
    std::uint8_t actionCode() const { return m_actionCode; }
    std::uint8_t actionChar() const { return m_actionChar; }
    // The poll timer of adapters read by polling; the keep-alive pauses it.
    Timer& pollTimer() const { return *m_pollTimer; }

    // A freed exchange leaves the running slot without a message.
    void forgetCurrent(const TXChgBytes* x);

    const QString Name;
    TraceLogPane* TraceLog = nullptr;
    QPointer<QObject> TraceWindow;
    bool RemoteClient = false;
    bool RemoteServing = false;

protected:
    virtual void ProcessQueue();
    virtual void BeginExchange();
    virtual void FinishExchange();
    virtual void FailExchange();
    // Arms the action timer to start the queue's head when it is due.
    virtual void ScheduleQueue();
    virtual void ActionTimerTick();
    void FailOtherProtocol();

    // Runs `code` after `ms` (the numbers are what ScheduleText shows); 0 arms it silently.
    void startAction(std::uint8_t code, std::uint8_t ch, std::uint32_t ms);
    void stopAction() { m_actionTimer->stop(); }
    Timer& actionTimer() const { return *m_actionTimer; }

    // Takes the running exchange out of the running slot; returns it (or none).
    TXChgBytes* takeCurrent();
    // Takes the head of the queue when due into the running slot.
    TXChgBytes* startDue();
    // Puts an interrupted exchange back at the head of the queue.
    void requeueFirst(TXChgBytes& x);
    // Makes `x` the running exchange without the queue (direct accesses).
    void setCurrent(TXChgBytes* x) { m_current = x; }
    void setCurrentItem(const TXChgByte* item) { m_currentItem = item; }

private:
    ProtocolHost& m_host;
    const ProtocolKind m_kind;
    TXChgBytes* m_current = nullptr;
    const TXChgByte* m_currentItem = nullptr;
    std::uint8_t m_actionCode = 0;
    std::uint8_t m_actionChar = 0;
    std::unique_ptr<Timer> m_actionTimer;
    std::unique_ptr<Timer> m_pollTimer;
};

// Whether `p` exists and is of this kind.
inline bool protocolIs(const TBusProtocol* p, ProtocolKind kind) {
    return p && p->kind() == kind;
}

} // namespace ardulen
