// The special-access window's exchange: start, answers, end, failure with retry, cancel, and
// the read back after a write.
#include "params/EpxCore.h"

#include "comm/BusProtocol.h"
#include "comm/ProtocolHost.h"
#include "core/Normalize.h"
#include "core/UserInterface.h"
#include "params/EpxAnnotation.h"
#include "params/EpxTexts.h"
#include "params/EpxView.h"
#include "symbols/BusDevice.h"

#include <QDateTime>
#include <QPointer>
#include <algorithm>
#include <map>

namespace ardulen {

// Refuses silently on an empty request list but tells the user when offline or when the queue
// refuses. One item is added per request, in request order, and each item points at m_address. The
// phase, hold and index change only after the protocol has accepted the new exchange.
bool EpxCore::startExchange(EpxPhase phase, char cmd, const std::vector<WriteRequest>& requests,
                            const std::shared_ptr<TBusDevice>& dev) {
    UserInterface& ui = m_host.services().ui;
    TBusProtocol* p = protocol();
    if (!p || !p->IsOpen()) {
        ui.showMessage(EpxTexts::offline());
        return false;
    }
    if (requests.empty())
        return false;
    // A still running exchange is cancelled at the protocol before the new one replaces it in
    // m_xchg.
    if (m_xchg)
        p->Cancel(m_xchg.get());
    // The items name our own copy of the address: a device freed meanwhile cannot dangle there.
    m_address = dev->Address;
    auto x = std::make_unique<TXChgBytes>(m_host.services(), this);
    x->NotifyWindow = this;
    for (const WriteRequest& r : requests)
        x->Add(cmd, static_cast<std::uint16_t>(r.address), r.value, &m_address);
    x->SetRange(0, 0); // all items
    x->ScheduleIn(0);
    if (!p->Enqueue(x.get())) {
        ui.showMessage(EpxTexts::tr("Das Protokoll hat den Auftrag abgelehnt (Warteschlange "
                                    "voll). Bitte später noch einmal versuchen."));
        return false;
    }
    m_xchg = std::move(x);
    m_nextIndex = 0;
    m_phase = phase;
    m_hold = dev;
    if (phase == EpxPhase::Write) {
        m_written = requests;
        m_mismatches.clear();
        m_constNames.clear();
        // The constants-list name at exactly each address, first in list order.
        for (const TSymbs& s : dev->Symbols.Const.items())
            m_constNames.try_emplace(s.Value, s.Name);
    }
    // A verify keeps the write's start time, so its completion line counts the write and the read
    // back together.
    if (phase != EpxPhase::Verify)
        m_started = m_host.services().rt.now();
    m_view.setProgress(0, static_cast<int>(requests.size()));
    updateActions();
    return true;
}

// Leaves m_xchg in place; with the phase Idle, later item answers for it are ignored by
// onItemAnswered.
void EpxCore::endOperation() {
    m_phase = EpxPhase::Idle;
    m_failurePending = false;
    if (m_failureTimer)
        m_failureTimer->stop();
    m_annotator.reset();
    m_hold.reset();
    m_view.setProgress(0, 0);
    m_view.setCaption(m_caption);
    updateActions();
}

bool EpxCore::event(QEvent* e) {
    const Message* m = messageOf(e);
    if (!m)
        return QObject::event(e);
    // Only a message about our own exchange counts: a freed one may have had its address.
    if (m_closed || !isAbout(*m, m_xchg.get()))
        return true;
    switch (m->id) {
    case MsgId::ItemAnswered:
        onItemAnswered(static_cast<int>(m->wParam));
        break;
    case MsgId::ExchangeDone:
        onDone();
        break;
    case MsgId::ExchangeFailed:
        onFailed();
        break;
    default:
        break;
    }
    return true;
}

// m_nextIndex is one past the highest answered item; repeated or older indexes are dropped. For
// example, with items 0..4, an answer for 2 sets it to 3, and askRetry uses it to decide what is
// left. A read writes a listing line with the annotator's name and fills a CRC field when the
// address holds a checksum byte. A write lists the value with its constant name, except in KPX
// mode, and a verify only moves the progress bar.
void EpxCore::onItemAnswered(int index) {
    const TXChgByte* item = m_xchg->at(index);
    if (!item || index < m_nextIndex || m_phase == EpxPhase::Idle)
        return;
    m_nextIndex = index + 1;
    const int address = item->Addr;
    switch (m_phase) {
    case EpxPhase::Read: {
        m_view.appendListingLine(formatListingLine(
            {address, item->Value, m_annotator ? m_annotator->nameAt(address) : QString()}));
        if (m_hold && m_hold->Loaded)
            if (const auto field = crcFieldAt(m_hold->Symbols, address))
                m_view.setCrcField(*field, QString::number(item->Value));
        break;
    }
    case EpxPhase::Write:
        if (!m_kpxMode) {
            const auto name = m_constNames.find(address);
            m_view.appendListingLine(formatListingLine(
                {address, item->Value, name == m_constNames.end() ? QString() : name->second}));
        }
        break;
    default:
        break;
    }
    m_view.setProgress(m_nextIndex, m_xchg->Count());
}

// A finished write is not complete until its read back has run, so it leads into startVerify
// instead of ending.
void EpxCore::onDone() {
    switch (m_phase) {
    case EpxPhase::Read:
        finishRead();
        break;
    case EpxPhase::Write:
        startVerify();
        break;
    case EpxPhase::Verify:
        finishVerify();
        break;
    default:
        break;
    }
}

// The elapsed time is capped at 86399999 ms, the last millisecond of a day, because QTime cannot
// hold more. The date only carries the time into TimeText.
QString EpxCore::completionLine() const {
    const std::uint32_t ms = tickElapsed(m_host.services().rt.now(), m_started);
    const QTime elapsed =
        QTime(0, 0).addMSecs(static_cast<int>(std::min<std::uint32_t>(ms, 86399999)));
    return completionLinePrefix() + TimeText(QDateTime(QDate(2000, 1, 1), elapsed));
}

void EpxCore::finishRead() {
    m_view.appendListingLine(completionLine());
    m_writeEnabled = true;
    endOperation();
}

// Builds one read per distinct address, in the order each was first written, and expects the value
// it was last written. For example, writes (10,1), (11,2), (10,5) give reads 10 and 11 and expect
// 5 and 2.
void EpxCore::startVerify() {
    // What each address should hold now: its last write.
    std::map<int, std::uint8_t> expected;
    std::vector<WriteRequest> reads;
    for (const WriteRequest& r : m_written) {
        if (expected.find(r.address) == expected.end())
            reads.push_back({r.address, 0});
        expected[r.address] = r.value;
    }
    const std::shared_ptr<TBusDevice> dev = m_hold;
    const std::vector<WriteRequest> written = m_written;
    if (!dev || !startExchange(EpxPhase::Verify, 'R', reads, dev)) {
        endOperation();
        return;
    }
    // m_written now holds one entry per read, in read order, so finishVerify can pair item i with
    // entry i.
    m_written.clear();
    for (const WriteRequest& r : reads)
        m_written.push_back({r.address, expected[r.address]});
}

// Only as many items as both lists have are compared. The warning comes after endOperation, so the
// window is already idle while it shows. At most 20 mismatches are listed, and the rest are only
// counted.
void EpxCore::finishVerify() {
    m_mismatches.clear();
    for (int i = 0; i < m_xchg->Count() && i < static_cast<int>(m_written.size()); ++i) {
        const WriteRequest& w = m_written[static_cast<std::size_t>(i)];
        const int read = m_xchg->at(i)->Value;
        if (read != w.value)
            m_mismatches.push_back({w.address, w.value, read});
    }
    m_view.appendListingLine(completionLine());
    m_writeEnabled = true;
    endOperation();
    if (m_mismatches.empty())
        return;
    QString text = EpxTexts::tr("Nach dem Schreiben wurden diese Adressen anders gelesen:");
    constexpr std::size_t Shown = 20;
    for (std::size_t i = 0; i < m_mismatches.size() && i < Shown; ++i) {
        const Mismatch& m = m_mismatches[i];
        text += QLatin1Char('\n') + EpxTexts::tr("%1: geschrieben %2, gelesen %3")
                                        .arg(m.address)
                                        .arg(m.written)
                                        .arg(m.read);
    }
    if (m_mismatches.size() > Shown)
        text +=
            QLatin1Char('\n') + EpxTexts::tr("... und %1 weitere").arg(m_mismatches.size() - Shown);
    m_host.services().ui.showWarning(text);
}

// The failure is only noted here, and the exchange's state is reset; the timer calls askRetry
// later.
void EpxCore::onFailed() {
    if (m_phase != EpxPhase::Read && m_phase != EpxPhase::Write && m_phase != EpxPhase::Verify)
        return;
    // Sent while the protocol waits: ask later, once the answers posted before are in.
    m_failurePending = true;
    m_xchg->ResetState();
    updateActions();
    m_failureTimer->start();
}

// The question runs a modal dialog, during which the window may close or the operation may end.
// For that reason the QPointer and both flags are checked again after it returns.
void EpxCore::askRetry() {
    m_failureTimer->stop();
    if (!m_failurePending || m_closed)
        return;
    QPointer<EpxCore> self(this);
    const Answer answer =
        m_host.services().ui.askOkCancel(EpxTexts::tr("Error during data transfer!"));
    if (!self || m_closed || !m_failurePending)
        return;
    if (answer != Answer::Ok) {
        // Ends; a write gives the user's listing back instead of the part written.
        if (m_phase == EpxPhase::Write && !m_kpxMode)
            m_view.setListing(m_kept);
        endOperation();
        return;
    }
    TXChgBytes* x = m_xchg.get();
    if (m_nextIndex >= x->Count()) { // everything was answered after all
        m_failurePending = false;
        onDone();
        return;
    }
    // Again from the request that failed.
    x->SetRange(m_nextIndex + 1, x->Count());
    x->ScheduleIn(0);
    TBusProtocol* p = protocol();
    // A protocol that is gone, closed or refuses the retry ends the operation with the offline
    // message.
    if (!p || !p->IsOpen() || !p->Enqueue(x)) {
        m_host.services().ui.showMessage(EpxTexts::offline());
        endOperation();
        return;
    }
    m_failurePending = false;
    updateActions();
}

// During PreRead it only sets m_abortPreRead and leaves the phase as it is. Otherwise it cancels
// the exchange at the protocol, puts the user's listing back after a write in either mode, allows
// writing again and ends.
void EpxCore::Cancel() {
    if (m_phase == EpxPhase::PreRead) {
        m_abortPreRead = true;
        return;
    }
    if (m_phase == EpxPhase::Idle)
        return;
    if (m_xchg) {
        if (TBusProtocol* p = protocol())
            p->Cancel(m_xchg.get());
        m_xchg->ResetState();
    }
    if (m_phase == EpxPhase::Write)
        m_view.setListing(m_kept);
    m_writeEnabled = true;
    endOperation();
}

} // namespace ardulen
