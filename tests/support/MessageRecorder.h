#pragma once

#include "core/Message.h"
#include "core/Tick.h"

#include <QObject>
#include <functional>
#include <vector>

namespace ardulen {
class Runtime;
}

namespace ardulen::test {

// A stand-in window: records every message it receives with the time it arrived, and can
// react to messages through `onMessage` (for example re-queue on a failure).
class MessageRecorder : public QObject {
public:
    struct Entry {
        Message msg;
        Tick at;
    };
    explicit MessageRecorder(Runtime* rt = nullptr) : m_rt(rt) {}

    std::vector<Entry> received;
    std::function<void(const Message&)> onMessage;

    int count(MsgId id) const;
    std::vector<Entry> of(MsgId id) const;
    void clear() { received.clear(); }

protected:
    bool event(QEvent* e) override;

private:
    Runtime* m_rt;
};

} // namespace ardulen::test
