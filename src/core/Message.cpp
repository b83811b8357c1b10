/*
 * Registers the message event type once, on first use, and returns it.
 */
#include "Message.h"

namespace ardulen {

QEvent::Type MessageEvent::eventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace ardulen
