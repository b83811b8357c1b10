#include "params/EEPromCore.h"

#include "comm/BusProtocol.h"
#include "comm/ProtocolHost.h"
#include "core/Runtime.h"
#include "core/UserInterface.h"
#include "params/EEPromDialogScope.h"
#include "params/EEPromTexts.h"
#include "params/EEPromView.h"
#include "symbols/BusDevice.h"
#include "symbols/ViewItem.h"

// The page cycles: read, write with its read-back, the firmware requests that follow, and the
// protocol's messages about them.
namespace ardulen {

namespace {
// A warning that must not open inside the protocol's failure call: posted to ourselves.
constexpr auto DeferredWarning = static_cast<MsgId>(0x8E01);
} // namespace

// ---- exchanges ----

bool EEPromCore::start(Page& p, Step step, const std::vector<Request>& requests) {
    TBusProtocol* proto = protocol();
    // An empty exchange is never queued: it would end at once and read as success.
    if (requests.empty() || !proto || !proto->IsOpen() || m_closed)
        return false;
    stop(p);
    auto x = std::make_unique<TXChgBytes>(m_host.services(), this);
    x->NotifyWindow = this;
    const EBusAddress* device = m_device ? &m_device->Address : nullptr;
    for (const Request& r : requests)
        x->Add(r.cmd, r.addr, r.value, device);
    x->SetRange(0, 0); // every item
    if (!x->ScheduleIn(0) || !proto->Enqueue(x.get()))
        return false;
    // A new exchange each time: late messages of the last one carry another id.
    p.xchg = std::move(x);
    p.step = step;
    return true;
}

void EEPromCore::stop(Page& p) {
    if (p.xchg)
        if (TBusProtocol* proto = protocol())
            proto->Cancel(p.xchg.get());
    p.xchg.reset();
    p.step = Step::Idle;
}

bool EEPromCore::checkStart(ParamPage page) {
    const Page& p = at(page);
    if (m_closed || inDialog() || p.step != Step::Idle)
        return false;
    if (!p.usable) {
        setStatus(page, m_device ? eeprom::missingSymbol(p.area.problem) : eeprom::noSymbolFile());
        return false;
    }
    if (!online()) {
        say(eeprom::offline());
        return false;
    }
    return true;
}

void EEPromCore::BtnReadClick(ParamPage page) {
    if (!checkStart(page))
        return;
    Page& p = at(page);
    p.redund = p.area.copy && m_view.redund(page);
    const AreaRange r = p.area.range(p.redund);
    std::vector<Request> requests;
    for (int a = r.first; a <= r.crc; ++a)
        requests.push_back({'R', static_cast<std::uint16_t>(a), 0});
    if (!start(p, Step::Read, requests)) {
        setStatus(page, eeprom::busBusy());
        return;
    }
    p.range = r;
    blankPage(page);
    setButtons(page, false, false);
    setStatus(page, eeprom::reading());
}

void EEPromCore::BtnWriteClick(ParamPage page) {
    if (!checkStart(page))
        return;
    Page& p = at(page);
    const bool redund = p.area.copy && m_view.redund(page);
    const AreaRange r = p.area.range(redund);
    ParamImage composed = Image;
    if (!storeItems(page, r, composed)) {
        setStatus(page, eeprom::outOfLimits());
        say(eeprom::outOfLimits());
        return;
    }
    // The checksum replaces whatever was typed into its row, and goes last.
    composed[static_cast<std::size_t>(r.crc)] = CalcCrc8(composed, r.first, r.crc, false, nullptr);
    std::vector<Request> requests;
    std::vector<std::uint8_t> written;
    for (int a = r.first; a <= r.crc; ++a) {
        const std::uint8_t v = composed[static_cast<std::size_t>(a)];
        requests.push_back({'W', static_cast<std::uint16_t>(a), v});
        written.push_back(v);
    }
    if (!start(p, Step::Write, requests)) {
        setStatus(page, eeprom::busBusy());
        return;
    }
    Image = composed;
    p.redund = redund;
    p.range = r;
    p.written = std::move(written);
    blankPage(page);
    setButtons(page, false, false);
    setStatus(page, eeprom::writing());
}

bool EEPromCore::storeItems(ParamPage page, const AreaRange& r, ParamImage& image) {
    Page& p = at(page);
    // The items hold primary addresses; base shifts them onto the copy.
    const int base = p.area.primary.first - r.first;
    EEPromDialogScope scope(m_dialogDepth, onDialogClosed);
    for (auto* list : {&p.flags, &p.fields})
        for (const auto& item : *list)
            if (!item->Store(std::span(image), base))
                return false;
    return true;
}

// ---- messages ----

bool EEPromCore::event(QEvent* e) {
    const Message* m = messageOf(e);
    if (!m)
        return QObject::event(e);
    if (m->id == DeferredWarning) {
        if (!m_closed)
            warn(eeprom::writeFailed() + QLatin1Char('\n') + eeprom::writeAgain());
        return true;
    }
    for (Page& p : m_pages) {
        if (!isAbout(*m, p.xchg.get()))
            continue;
        switch (m->id) {
        case MsgId::ItemAnswered:
            onItemAnswered(p, static_cast<int>(m->wParam));
            break;
        case MsgId::ExchangeDone:
            onDone(p);
            break;
        case MsgId::ExchangeFailed:
            onFailed(p);
            break;
        default:
            break;
        }
        break;
    }
    return true;
}

void EEPromCore::onItemAnswered(Page& p, int index) {
    const TXChgByte* item = p.xchg ? p.xchg->at(index) : nullptr;
    // Only the area's own reads and writes reach the image and the rows, never the firmware
    // request or the status byte that may follow.
    if (!item || !p.range.contains(item->Addr))
        return;
    switch (p.step) {
    case Step::Read:
    case Step::ReadBack:
        Image[item->Addr] = item->Value;
        break;
    case Step::Write:
        break; // the image already holds what is written
    default:
        return;
    }
    showAddress(pageOf(p), item->Addr);
}

void EEPromCore::onDone(Page& p) {
    if (p.xchg && p.xchg->State != XchgState::Idle)
        return;
    const ParamPage page = pageOf(p);
    switch (p.step) {
    case Step::Read:
        endRead(page);
        break;
    case Step::Write:
        endWrite(page);
        break;
    case Step::ReadBack:
        endReadBack(page);
        break;
    case Step::Request:
        p.step = Step::Idle;
        setButtons(page, true, true);
        break;
    case Step::Idle:
        break;
    }
}

void EEPromCore::endRead(ParamPage page) {
    Page& p = at(page);
    p.step = Step::Idle;
    showFlagBytes(page);
    setButtons(page, true, true);
    setStatus(page, eeprom::readDone());
    checkCrc(page, true);
}

void EEPromCore::endWrite(ParamPage page) {
    Page& p = at(page);
    std::vector<Request> requests;
    for (int a = p.range.first; a <= p.range.crc; ++a)
        requests.push_back({'R', static_cast<std::uint16_t>(a), 0});
    if (start(p, Step::ReadBack, requests)) {
        setStatus(page, eeprom::verifying());
        return;
    }
    // Without the read-back the write still counts as the protocol confirmed it.
    setStatus(page, eeprom::verifyImpossible());
    showFlagBytes(page);
    checkCrc(page, true);
    followUp(page);
}

void EEPromCore::endReadBack(ParamPage page) {
    Page& p = at(page);
    QStringList differences;
    for (int a = p.range.first; a <= p.range.crc; ++a) {
        const auto i = static_cast<std::size_t>(a - p.range.first);
        const int read = Image[static_cast<std::size_t>(a)];
        if (i < p.written.size() && read != p.written[i])
            differences << eeprom::difference(a, read, p.written[i]);
    }
    if (differences.isEmpty()) {
        showFlagBytes(page);
        setStatus(page, eeprom::writeDone());
        checkCrc(page, true);
        followUp(page);
        return;
    }
    // A cell that did not take its value: the area is damaged in the device. The fields get
    // back what was meant, to be written again, and the firmware is not asked to copy it.
    for (std::size_t i = 0; i < p.written.size(); ++i)
        Image[static_cast<std::size_t>(p.range.first) + i] = p.written[i];
    p.step = Step::Idle;
    showAll(page);
    setButtons(page, true, true);
    const QString text = eeprom::differs(differences.join(QStringLiteral(", ")),
                                         static_cast<int>(differences.size()));
    setStatus(page, text);
    warn(text + QLatin1Char('\n') + eeprom::writeAgain());
}

void EEPromCore::followUp(ParamPage page) {
    Page& p = at(page);
    p.step = Step::Idle;
    setButtons(page, true, true);
    std::vector<Request> requests;
    QStringList words;
    const bool asksRedund = !p.redund && (page == ParamPage::MR || page == ParamPage::BCC);
    if (asksRedund && p.area.redundAddress) {
        requests.push_back({'Y', *p.area.redundAddress, p.area.redundValue});
        words << eeprom::redundRequested(p.area.redundValue);
    } else if (asksRedund && p.area.redundMissing) {
        words << eeprom::redundMissing();
    }
    const std::vector<std::uint8_t> emptyId = {0, 0, 255};
    if (page == ParamPage::BCC && p.written == emptyId) {
        if (p.area.statusAddress) {
            requests.push_back({'W', static_cast<std::uint16_t>(*p.area.statusAddress), 0});
            words << eeprom::statusReset();
        } else {
            words << eeprom::statusMissing();
        }
    }
    if (!requests.empty()) {
        if (start(p, Step::Request, requests))
            setButtons(page, false, false);
        else
            words = QStringList{eeprom::redundNotRequested()};
    }
    if (!words.isEmpty())
        setStatus(page, words.join(QStringLiteral("; ")));
    if (page == ParamPage::FS)
        say(eeprom::restart());
}

void EEPromCore::onFailed(Page& p) {
    const ParamPage page = pageOf(p);
    if (p.xchg) {
        p.xchg->ResetState();
        if (TBusProtocol* proto = protocol())
            proto->Cancel(p.xchg.get());
    }
    const Step step = p.step;
    p.step = Step::Idle;
    switch (step) {
    case Step::Read:
        // The rows are incomplete: writing stays off until a read ends normally.
        setButtons(page, true, false);
        setStatus(page, eeprom::transferFailed());
        break;
    case Step::Write:
    case Step::ReadBack:
        // The device may hold half the area: the fields get back what was meant.
        for (std::size_t i = 0; i < p.written.size(); ++i)
            Image[static_cast<std::size_t>(p.range.first) + i] = p.written[i];
        showAll(page);
        setButtons(page, true, true);
        setStatus(page, eeprom::writeFailed() + QLatin1Char(' ') + eeprom::writeAgain());
        // Not from inside the protocol's failure call: the dialog would run the loop there.
        m_host.services().rt.post(this, Message{DeferredWarning, 0, 0, 0});
        break;
    case Step::Request:
        setButtons(page, true, true);
        setStatus(page, eeprom::requestFailed());
        break;
    case Step::Idle:
        break;
    }
}

} // namespace ardulen
