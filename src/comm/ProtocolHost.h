#pragma once

#include "comm/XchgQueue.h"
#include "core/Services.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace ardulen {

class TBusProtocol;
class TXChgBytes;
class SerialLine;
class PolledPort;

// Owner of the program-wide bus state: the one protocol object (CurrentProtocol) and the queue
// of waiting exchanges (XchgQueue). The queue belongs here, not to a protocol, so it survives
// a protocol switch. The main window owns one; the command line and tests own their own.
class ProtocolHost {
public:
    // Runs the current protocol from the idle hook while it is open, so nobody else wires it.
    explicit ProtocolHost(Services& services);
    ~ProtocolHost();
    ProtocolHost(const ProtocolHost&) = delete;
    ProtocolHost& operator=(const ProtocolHost&) = delete;

    Services& services() const { return m_services; }

    TBusProtocol* CurrentProtocol() const { return m_protocol.get(); }
    // Closes and frees the previous protocol; exchanges still queued stay queued.
    void setProtocol(std::unique_ptr<TBusProtocol> protocol);

    // The exchanges waiting for the bus (the program-wide XchgQueue).
    XchgQueue& queue() { return m_queue; }
    const XchgQueue& queue() const { return m_queue; }
    int queueLength() const { return m_queue.size(); }

    // Receiver of the messages protocols send to the main window.
    QPointer<QObject> MainWindowHandle;

    // Where serial protocols get their ports: real devices in the program, the simulator's
    // virtual line in tests. Whoever creates a protocol asks these.
    std::function<std::unique_ptr<SerialLine>()> makeSerialLine;
    std::function<std::unique_ptr<PolledPort>()> makePolledPort;

    // A freed exchange takes itself out of the queue and out of the running slot.
    void forget(TXChgBytes* x);
    void attach(TXChgBytes* x);
    void detach(TXChgBytes* x);

private:
    Services& m_services;
    XchgQueue m_queue;
    std::unique_ptr<TBusProtocol> m_protocol;
    int m_idleHook = 0;
};

} // namespace ardulen
