#include "ProtocolHost.h"

#include "comm/BusProtocol.h"
#include "comm/XChgBytes.h"

namespace ardulen {

ProtocolHost::ProtocolHost(Services& services) : m_services(services) {
    m_idleHook = services.rt.addIdleHook([this] {
        if (m_protocol && m_protocol->IsOpen())
            m_protocol->Run();
    });
}

ProtocolHost::~ProtocolHost() {
    m_services.rt.removeIdleHook(m_idleHook);
    setProtocol(nullptr);
    // Exchanges outlive the host only in tests; they must not call back into freed memory.
    m_queue.clear([](TXChgBytes& x) {
        x.m_host = nullptr;
        x.State = XchgState::Idle;
    });
}

void ProtocolHost::setProtocol(std::unique_ptr<TBusProtocol> protocol) {
    if (m_protocol)
        m_protocol->Close();
    // The old object is gone before the new one takes its place, as the program expects of
    // CurrentProtocol.
    m_protocol.reset();
    m_protocol = std::move(protocol);
}

void ProtocolHost::attach(TXChgBytes* x) {
    x->m_host = this;
}

void ProtocolHost::detach(TXChgBytes* x) {
    x->m_host = nullptr;
}

void ProtocolHost::forget(TXChgBytes* x) {
    if (m_protocol)
        m_protocol->forgetCurrent(x);
    m_queue.remove(*x);
    x->m_host = nullptr;
}

} // namespace ardulen
