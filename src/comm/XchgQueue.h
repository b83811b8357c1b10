#pragma once

#include "core/Tick.h"

#include <functional>

namespace ardulen {

class TXChgBytes;

// The exchanges waiting for the bus, ordered by due time. Only this class touches the links,
// so the order rules live in one place.
class XchgQueue {
public:
    // An exchange that would have to go behind this many entries is refused.
    static constexpr int MaxWalk = 16;

    XchgQueue() = default;
    ~XchgQueue();
    XchgQueue(const XchgQueue&) = delete;
    XchgQueue& operator=(const XchgQueue&) = delete;

    // Before the first entry due strictly later, or at the end; false (and `x` untouched)
    // when the 16th entry examined is not due later.
    bool insertByDue(TXChgBytes& x);
    // Ahead of everything: an interrupted exchange starts over first.
    void pushFront(TXChgBytes& x);
    // False when `x` is not queued.
    bool remove(TXChgBytes& x);
    // Takes the head out when it is due at `now`; none otherwise.
    TXChgBytes* popDue(Tick now);

    TXChgBytes* head() const { return m_head; }
    bool empty() const { return m_head == nullptr; }
    int size() const;
    // Front to back; `visit` must not change the queue.
    void walk(const std::function<void(TXChgBytes&)>& visit) const;
    // Unlinks every entry, handing each to `release` (front to back).
    void clear(const std::function<void(TXChgBytes&)>& release);

private:
    TXChgBytes* m_head = nullptr;
};

} // namespace ardulen
