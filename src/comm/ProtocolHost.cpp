#include "ProtocolHost.h"

#include "comm/BusProtocol.h"
#include "comm/XChgBytes.h"

namespace ardulen {

ProtocolHost::ProtocolHost(Services& services) : m_services(services) {}

ProtocolHost::~ProtocolHost() {
    setProtocol(nullptr);
    // Exchanges outlive the host only in tests; they must not call back into freed memory.
    for (TXChgBytes* x = XchgQueue; x;) {
        TXChgBytes* next = x->Next;
        x->m_host = nullptr;
        x->Next = nullptr;
        x->State = XchgState::Idle;
        x = next;
    }
    XchgQueue = nullptr;
}

void ProtocolHost::setProtocol(std::unique_ptr<TBusProtocol> protocol) {
    if (m_protocol)
        m_protocol->Close();
    // The old object is gone before the new one takes its place, as the program expects of
    // CurrentProtocol.
    m_protocol.reset();
    m_protocol = std::move(protocol);
}

int ProtocolHost::queueLength() const {
    int n = 0;
    for (const TXChgBytes* x = XchgQueue; x; x = x->Next)
        ++n;
    return n;
}

void ProtocolHost::attach(TXChgBytes* x) {
    x->m_host = this;
}

void ProtocolHost::detach(TXChgBytes* x) {
    x->m_host = nullptr;
}

void ProtocolHost::forget(TXChgBytes* x) {
    if (m_protocol && m_protocol->Current == x) {
        m_protocol->Current = nullptr;
        m_protocol->CurrentItem = nullptr;
    }
    if (XchgQueue == x) {
        XchgQueue = x->Next;
    } else {
        for (TXChgBytes* p = XchgQueue; p; p = p->Next)
            if (p->Next == x) {
                p->Next = x->Next;
                break;
            }
    }
    x->Next = nullptr;
    x->m_host = nullptr;
}

} // namespace ardulen
