/*
 * Keeps waiting exchanges in a singly linked list threaded through their own m_next fields, so
 * queueing allocates nothing; popDue looks only at the head.
 */
#include "XchgQueue.h"

#include "comm/XChgBytes.h"

namespace ardulen {

XchgQueue::~XchgQueue() {
    clear([](TXChgBytes&) {});
}

bool XchgQueue::insertByDue(TXChgBytes& x) {
    TXChgBytes* prev = nullptr;
    TXChgBytes* cur = m_head;
    for (int examined = 1; cur; ++examined) {
        // Entries due at the same tick as x are passed, so equal due times keep arrival order;
        // with 16 entries none due later, the 16th examined refuses x.
        if (tickDiff(cur->DueTime, x.DueTime) > 0)
            break;
        if (examined >= MaxWalk)
            return false;
        prev = cur;
        cur = cur->m_next;
    }
    x.m_next = cur;
    (prev ? prev->m_next : m_head) = &x;
    return true;
}

void XchgQueue::pushFront(TXChgBytes& x) {
    x.m_next = m_head;
    m_head = &x;
}

bool XchgQueue::remove(TXChgBytes& x) {
    // Walking the link slots treats the head and inner entries alike.
    TXChgBytes** link = &m_head;
    while (*link && *link != &x)
        link = &(*link)->m_next;
    if (!*link)
        return false;
    *link = x.m_next;
    x.m_next = nullptr;
    return true;
}

TXChgBytes* XchgQueue::popDue(Tick now) {
    TXChgBytes* x = m_head;
    if (!x || tickDiff(x->DueTime, now) > 0)
        return nullptr;
    m_head = x->m_next;
    x->m_next = nullptr;
    return x;
}

int XchgQueue::size() const {
    int n = 0;
    for (const TXChgBytes* x = m_head; x; x = x->m_next)
        ++n;
    return n;
}

void XchgQueue::walk(const std::function<void(TXChgBytes&)>& visit) const {
    for (TXChgBytes* x = m_head; x; x = x->m_next)
        visit(*x);
}

void XchgQueue::clear(const std::function<void(TXChgBytes&)>& release) {
    // Each entry is off the list, its m_next cleared, before release is called on it.
    while (TXChgBytes* x = m_head) {
        m_head = x->m_next;
        x->m_next = nullptr;
        release(*x);
    }
}

} // namespace ardulen
