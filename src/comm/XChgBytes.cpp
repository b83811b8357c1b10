/*
 * Holds an exchange's memory accesses and the fields a protocol reads and advances: the range
 * First to Last, DueTime, Position and a per-process id. While queued or running the exchange
 * knows its host, and its destructor asks that host to unlink it. Answers come back one per
 * StoreValue call, each filling the item at Position and posting a notice to NotifyWindow.
 */
#include "XChgBytes.h"

#include "comm/CommTexts.h"
#include "comm/ProtocolHost.h"
#include "core/Runtime.h"
#include "core/UserInterface.h"

#include <QChar>
#include <array>
#include <atomic>

namespace ardulen {

bool isReadCommand(char cmd) {
    // Casting through unsigned char keeps bytes above 0x7F from turning negative; lower-case
    // letters count as well, so 'r' is a read.
    switch (QChar::toUpper(static_cast<char32_t>(static_cast<unsigned char>(cmd)))) {
    case 'C':
    case 'D':
    case 'G':
    case 'R':
    case 'X':
        return true;
    default:
        return false;
    }
}

namespace {

std::uint32_t nextExchangeId() {
    // Ids only need to differ; one thread makes exchanges, but the counter costs nothing.
    static std::atomic<std::uint32_t> counter{0};
    // The first id is 1, so 0, which exchangeMessage uses for no exchange, only recurs after the
    // counter wraps.
    return ++counter;
}

} // namespace

TXChgBytes::TXChgBytes(Services& services, QObject* owner)
    : Owner(owner), m_services(services), m_id(nextExchangeId()) {}

TXChgBytes::~TXChgBytes() {
    if (m_host)
        m_host->forget(this);
}

TXChgByte* TXChgBytes::Add(std::shared_ptr<TXChgByte> item) {
    m_items.push_back(std::move(item));
    return m_items.back().get();
}

TXChgByte* TXChgBytes::Add(char cmd, std::uint16_t addr, std::uint8_t value,
                           const EBusAddress* data) {
    return Add(std::make_shared<TXChgByte>(cmd, addr, value, data));
}

void TXChgBytes::Clear() {
    m_items.clear();
}

bool TXChgBytes::ScheduleIn(std::uint32_t ms) {
    // Only an Idle exchange with items is accepted; nothing is queued here, and IsRead follows the
    // first item alone.
    if (m_items.empty() || State != XchgState::Idle)
        return false;
    DueTime = m_services.rt.now() + ms;
    IsRead = isReadCommand(m_items.front()->Cmd);
    return true;
}

bool TXChgBytes::ResetState() {
    if (State == XchgState::Idle)
        return false;
    State = XchgState::Idle;
    return true;
}

void TXChgBytes::SetRange(int first, int last) {
    // Arguments count from 1, with 0 or less meaning the ends: with 10 items SetRange(2, 5) gives
    // 1 and 4, and SetRange(0, 20) gives 0 and 9.
    First = first <= 0 ? 0 : first - 1;
    Last = (last <= 0 || last > Count()) ? Count() - 1 : last - 1;
}

void TXChgBytes::AddRange(char cmd, std::uint16_t firstAddr, std::uint16_t lastAddr,
                          const EBusAddress* data) {
    // An unsigned counter lets a range ending at 0xFFFF stop, where a 16-bit one would wrap to 0
    // and never end.
    for (unsigned a = firstAddr; a <= lastAddr; ++a)
        Add(cmd, static_cast<std::uint16_t>(a), 0, data);
    // The range then spans the whole list, items added earlier included.
    First = 0;
    Last = Count() - 1;
}

void TXChgBytes::outOfRange(int i) const {
    m_services.ui.showMessage(
        CommTexts::tr("Property \"XChgBytes[..]\": index=%1 is out of range !").arg(i));
}

TXChgByte* TXChgBytes::at(int i) const {
    return (i >= 0 && i < Count()) ? m_items[static_cast<std::size_t>(i)].get() : nullptr;
}

TXChgByte* TXChgBytes::Items(int i) const {
    TXChgByte* item = at(i);
    if (!item)
        outOfRange(i);
    return item;
}

int TXChgBytes::ValueAt(int i, bool warn) const {
    if (TXChgByte* item = at(i))
        return item->Value;
    if (warn)
        outOfRange(i);
    return -1;
}

void TXChgBytes::SortByCommand() {
    static constexpr std::array<char, 9> Order = {'R', 'D', 'X', 'C', 'G', 'W', 'S', 'Y', 'P'};
    std::vector<std::shared_ptr<TXChgByte>> sorted;
    sorted.reserve(m_items.size());
    // Only items whose Cmd is one of these nine upper-case letters reach the new list.
    for (char letter : Order) {
        const std::size_t groupStart = sorted.size();
        for (const auto& item : m_items)
            if (item->Cmd == letter)
                sorted.push_back(item);
        // Bubble sort keeps items of different devices in their order.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (std::size_t i = groupStart + 1; i < sorted.size(); ++i) {
                const TXChgByte& earlier = *sorted[i - 1];
                const TXChgByte& later = *sorted[i];
                const bool sameDevice =
                    !later.Data || (earlier.Data && earlier.Data->target == later.Data->target);
                // For example, R items at 5 then 3 for one target swap to 3, 5; if the later one
                // names another target they stay as they are.
                if (later.Addr < earlier.Addr && later.Cmd == earlier.Cmd && sameDevice) {
                    std::swap(sorted[i - 1], sorted[i]);
                    swapped = true;
                }
            }
        }
    }
    m_items = std::move(sorted);
}

void TXChgBytes::StoreValue(std::uint8_t value) {
    // A Position outside the list, such as the initial -1, stores and posts nothing.
    TXChgByte* item = at(Position);
    if (!item)
        return;
    item->Value = value;
    m_services.rt.post(NotifyWindow.data(), exchangeMessage(MsgId::ItemAnswered, Position, this));
    ++Position;
}

} // namespace ardulen
