// The acquisition: answers of the three exchanges become points of the recording, each
// completed pass a row of DL.tmp, and failures new attempts.
#include "DataLoggerCore.h"

#include "comm/BusProtocol.h"
#include "comm/ebus/EBusTypes.h"
#include "comm/serial/VozuZorTelegram.h"
#include "core/UserInterface.h"
#include "logger/DataLoggerTexts.h"
#include "logger/DataLoggerView.h"
#include "logger/TmpFile.h"

#include <QLocale>

namespace ardulen {

namespace {
constexpr std::uint8_t Refused = 0x82;
} // namespace

bool DataLoggerCore::event(QEvent* e) {
    const Message* m = messageOf(e);
    if (!m)
        return QObject::event(e);
    // Only messages about our own exchanges count: a freed one may have had the address.
    TXChgBytes* x = nullptr;
    for (TXChgBytes* own : {m_xchgView.get(), m_xchgVozuzor.get(), m_xchgEBus.get()})
        if (isAbout(*m, own))
            x = own;
    if (!x)
        return true;
    switch (m->id) {
    case MsgId::ItemAnswered:
        onItemAnswered(x, static_cast<int>(m->wParam));
        break;
    case MsgId::ExchangeDone:
        onDone(x);
        break;
    case MsgId::ExchangeFailed:
        onFailed(x);
        break;
    default:
        break;
    }
    return true;
}

void DataLoggerCore::onItemAnswered(TXChgBytes* x, int index) {
    if (m_stopped)
        return;
    ++m_counter;
    if (x == m_xchgView.get())
        m_viewList.Dispatch(*x, index);
}

void DataLoggerCore::onDone(TXChgBytes* x) {
    // A pass cancelled by pause or stop may still report; and one already asked again (the
    // watchdog) is not asked twice.
    if (m_stopped || x->State != XchgState::Idle)
        return;
    if (x == m_xchgView.get()) {
        completedPass();
        requeue(x, m_passDelay);
    } else if (x == m_xchgVozuzor.get()) {
        vozuzorDone(*vozuzorExchange());
    } else if (x == m_xchgEBus.get()) {
        ebusDone(*ebusExchange());
    }
}

void DataLoggerCore::onFailed(TXChgBytes* x) {
    x->ResetState();
    if (TBusProtocol* p = protocol())
        p->Cancel(x);
    if (m_stopped)
        return;
    if (x == m_xchgEBus.get())
        ebusFailed();
    else
        requeue(x, RetryDelay); // the view list, and the VozuZor request too
}

void DataLoggerCore::vozuzorDone(TXChgBytes_CCom& x) {
    const QByteArray& a = x.RawAnswer;
    // The device answers ahead of the others: its request goes out a little earlier.
    const std::uint32_t delay = m_passDelay > VozuZorLead ? m_passDelay - VozuZorLead : 0;
    if (a.size() == 1 && static_cast<std::uint8_t>(a[0]) == Refused) {
        m_view.setPanel(LoggerPanel::Rate,
                        DataLoggerTexts::tr("Das Gerät lehnt die Datalogger-Anfrage ab (0x82)"));
        requeue(&x, RetryDelay);
        return;
    }
    // Length byte, n - 1 values, check byte; an answer shorter than its length byte says, an
    // empty one included, is asked again without a point.
    const int n = a.isEmpty() ? 0 : static_cast<std::uint8_t>(a[0]);
    if (n < 1 || a.size() < n + 1) {
        requeue(&x, delay);
        return;
    }
    for (const SignalSlot& slot : m_vozuzorSlots)
        if (slot.number <= n - 1) // the check byte is no value
            addPoint(slot.line, vozuzorValue(slot, static_cast<std::uint8_t>(a[slot.number])));
    completedPass();
    requeue(&x, delay);
}

void DataLoggerCore::prepareEBusRequest() {
    TXChgBytes_eBus* x = ebusExchange();
    if (!x || m_ebusIndex >= m_ebusSlots.size())
        return;
    const SignalSlot& slot = m_ebusSlots[m_ebusIndex];
    m_ebusAddress.source = slot.source;
    m_ebusAddress.target = slot.target;
    x->RawMaster = slot.source;
    x->RawSlave = slot.target;
    x->RawTx[0] = static_cast<std::uint8_t>(slot.number);
    x->RawTx[1] = static_cast<std::uint8_t>(slot.number >> 8);
    x->RawTx[2] = 2;
    x->RawTxLen = 3;
    x->RawRxLen = 0;
}

void DataLoggerCore::ebusDone(TXChgBytes_eBus& x) {
    m_watchdog = 0;
    // Two bytes, low first; anything else is no answer to this request.
    if (x.RawRxLen != 2 || m_ebusIndex >= m_ebusSlots.size()) {
        ebusFailed();
        return;
    }
    const SignalSlot& slot = m_ebusSlots[m_ebusIndex];
    if (const std::optional<double> v = ebusValue(slot, x.RawRx[0], x.RawRx[1]))
        addPoint(slot.line, *v);
    m_ebusFailures = 0;
    ebusNext();
}

void DataLoggerCore::ebusFailed() {
    if (++m_ebusFailures < EBusFailures) {
        requeue(m_xchgEBus.get(), RetryDelay);
        return;
    }
    // Given up for this pass: the value gets no point, the next one is asked.
    m_ebusFailures = 0;
    ebusNext();
}

void DataLoggerCore::ebusNext() {
    const bool wrap =
        m_ebusIndex + 1 >= m_ebusSlots.size() || m_ebusIndex + 1 >= std::size_t{MaxSlots};
    m_ebusIndex = wrap ? 0 : m_ebusIndex + 1;
    prepareEBusRequest();
    m_last = nowMs();
    if (wrap) {
        completedPass();
        requeue(m_xchgEBus.get(), m_passDelay);
    } else {
        requeue(m_xchgEBus.get(), 1);
    }
}

void DataLoggerCore::addPoint(std::size_t line, double value) {
    if (m_stopped || line >= m_recording.lines.size())
        return;
    m_recording.lines[line].points.push_back({nowMs(), value});
}

void DataLoggerCore::completedPass() {
    const WallMs now = nowMs();
    m_last = now;
    if (RecordingLine* base = m_recording.timeBase())
        base->points.push_back({now, 0});
    m_view.setPanel(LoggerPanel::Rate,
                    DataLoggerTexts::tr("Abtastrate") + QLatin1Char(' ') +
                        QLocale().toString(double(now - m_previousPass) / 1000.0, 'f', 3) +
                        QLatin1Char('s'));
    m_previousPass = now;
    if (m_tmpOn && m_tmp) {
        if (const std::optional<QString> row = tmpFileRow(m_recording, m_format))
            m_tmp->append(*row);
        if (const auto e = m_tmp->takeError())
            m_host.services().ui.showWarning(*e);
    }
    m_watchdog = 0;
    ++m_counter;
    m_view.setPanel(LoggerPanel::Counter, QString::number(m_counter));
    m_view.pointsAdded(m_recording);
}

} // namespace ardulen
