/*
 * Records each message event with its arrival time and passes every other event on to QObject;
 * count and of filter the recorded list by message id.
 */
#include "MessageRecorder.h"

#include "core/Runtime.h"

namespace ardulen::test {

bool MessageRecorder::event(QEvent* e) {
    // A message is consumed here after it is recorded, so the onMessage hook already finds it in
    // received; without a runtime the time is 0.
    if (const Message* m = messageOf(e)) {
        received.push_back({*m, m_rt ? m_rt->now() : Tick{0}});
        if (onMessage)
            onMessage(*m);
        return true;
    }
    return QObject::event(e);
}

int MessageRecorder::count(MsgId id) const {
    int n = 0;
    for (const auto& e : received)
        n += e.msg.id == id;
    return n;
}

std::vector<MessageRecorder::Entry> MessageRecorder::of(MsgId id) const {
    std::vector<Entry> out;
    for (const auto& e : received)
        if (e.msg.id == id)
            out.push_back(e);
    return out;
}

} // namespace ardulen::test
