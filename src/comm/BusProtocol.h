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
    static constexpr int MaxQueueWalk = 16;
    static constexpr std::uint32_t PollInterval = 30;

    TBusProtocol(QString name, ProtocolHost& host);
    virtual ~TBusProtocol();
    TBusProtocol(const TBusProtocol&) = delete;
    TBusProtocol& operator=(const TBusProtocol&) = delete;

    virtual void ProcessQueue();
    virtual void BeginExchange();
    virtual void Schedule(int action, std::uint8_t ch);
    virtual void ActionTimerTick();
    virtual bool Open() = 0;
    virtual bool Close();
    virtual bool IsOpen() const = 0;
    virtual QString PortName() const { return {}; }
    virtual void Run();
    virtual QString StatusText() const;
    virtual QString ScheduleText() const;
    virtual void Cancel(TXChgBytes* x);
    // Blocking single access; -1 when the protocol has none or it failed.
    virtual int DirectExchange(char command, std::uint16_t address, TXChgBytes* x,
                               std::uint16_t value);
    virtual void ShowSetup() {}
    virtual void Setup() {}
    virtual void FinishExchange();
    virtual void FailExchange();

    bool Enqueue(TXChgBytes* x);
    void FailOtherProtocol();

    // Appends prefix + hex bytes to the telegram log when it is on.
    void Log(const QString& prefix, std::span<const std::uint8_t> bytes) const;
    void LogText(const QString& line) const;
    bool logging() const { return TraceLog && TraceLog->tag() > 0; }

    ProtocolHost& host() const { return m_host; }
    Services& services() const { return m_host.services(); }
    Runtime& rt() const { return m_host.services().rt; }

    const QString Name;
    ProtocolKind kind() const { return m_kind; }
    TraceLogPane* TraceLog = nullptr;
    TXChgBytes* Current = nullptr;
    TXChgByte* CurrentItem = nullptr;
    QPointer<QObject> TraceWindow;
    bool RemoteClient = false;
    bool RemoteServing = false;
    int Action = 0;
    std::uint8_t ActionChar = 0;
    std::unique_ptr<Timer> ActionTimer;
    std::unique_ptr<Timer> PollTimer;

protected:
    // Takes Current out of the running slot; returns it (or none).
    TXChgBytes* takeCurrent();

private:
    ProtocolHost& m_host;
    const ProtocolKind m_kind;
};

// Whether `p` exists and is of this kind.
inline bool protocolIs(const TBusProtocol* p, ProtocolKind kind) {
    return p && p->kind() == kind;
}

} // namespace ardulen
