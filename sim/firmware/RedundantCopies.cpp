/*
 * Carries out redundancy requests from the bus. The constructor takes em_ee_redund only when it is
 * an XRAM symbol, and keeps the non-zero copy lines whose ranges resolve. afterWrite reacts only
 * to writes to that byte.
 */
#include "sim/firmware/RedundantCopies.h"

namespace ardulen::sim {

RedundantCopies::RedundantCopies(DeviceMemory& mem, const Firmware& fw) : m_mem(mem) {
    if (const FwSymbol* s = fw.find(QStringLiteral("em_ee_redund")); s && s->list == FwList::Xram)
        m_redund = s->address;
    for (const Firmware::Copy& c : fw.copies)
        if (c.request != 0)
            if (const auto r = copyRange(fw, c))
                m_requests.push_back({c.request, *r});
}

bool RedundantCopies::afterWrite(const MemoryWrite& w) {
    if (!m_redund || w.space != DeviceMemory::Space::Xram || w.addr != *m_redund)
        return false;
    bool done = false;
    // Several copy lines may share one request value; each is applied, in description order.
    for (const Request& r : m_requests)
        if (r.value == w.value) {
            applyCopy(r.range, m_mem);
            done = true;
        }
    // A value the firmware does not know stays where it is, unanswered.
    if (done)
        m_mem.xram[*m_redund] = 0;
    return done;
}

} // namespace ardulen::sim
