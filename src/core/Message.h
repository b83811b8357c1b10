#pragma once

#include "MsgId.h"

#include <QEvent>
#include <cstdint>

namespace ardulen {

struct Message {
    MsgId id{};
    std::intptr_t wParam = 0;
    std::intptr_t lParam = 0;
    // Which exchange run the message is about, beside the pointer in lParam: a freed exchange
    // and a new one at the same address differ here.
    std::uint32_t seq = 0;
};

// Messages travel as Qt events, so a message for a window that has been closed and
// deleted is dropped by Qt instead of reaching freed memory.
class MessageEvent : public QEvent {
public:
    explicit MessageEvent(const Message& m) : QEvent(eventType()), msg(m) {}
    static QEvent::Type eventType();
    Message msg;
};

// Convenience for receivers: the message carried by `e`, or nullptr for other events.
inline const Message* messageOf(const QEvent* e) {
    return e && e->type() == MessageEvent::eventType() ? &static_cast<const MessageEvent*>(e)->msg
                                                       : nullptr;
}

} // namespace ardulen
