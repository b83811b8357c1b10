/*
 * Runs the bus scan for three protocol families and turns each answer into a device table entry.
 * Scan picks the path from the shell's protocol text: VozuZor queues one identification request,
 * eBus walks one raw exchange over five slave addresses, and every other protocol runs the two
 * VIra2 steps on the scan exchange (identity characters, then variant bytes). Answers arrive as Qt
 * events in event(), which routes them by exchange and by m_step to the finish handlers. m_step is
 * the shared state that separates a live answer from a late one after a stop. FindAddress runs
 * AddressSearch first and starts Scan when a device answered.
 */
#include "BusScan.h"

#include "comm/BusProtocol.h"
#include "comm/ProtocolHost.h"
#include "comm/ebus/EBusTypes.h"
#include "comm/serial/VozuZorTelegram.h"
#include "core/Runtime.h"
#include "core/UserInterface.h"
#include "identify/AddressSearch.h"
#include "identify/DeviceClassifier.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace ardulen {

namespace {

// Status bar panel that shows the scanning text; every end path blanks it with " ".
constexpr int StatusPanel = 3;
// Bounds of the 'C' item range that the first VIra2 step reads; each answered item adds to
// IdentityText through onItemAnswered.
constexpr std::uint16_t FirstIdentityAddress = 239;
constexpr std::uint16_t LastIdentityAddress = 248;

// The master polled with each slave is the slave address minus this: slave 8 gives master 3, slave
// 248 gives master 243.
constexpr std::uint8_t EBusMasterOffset = 5;

std::uint8_t slaveOf(EBusTarget t) {
    return static_cast<std::uint8_t>(t);
}

// The progress bar (maximum 5) shows how many targets have been polled.
int progressOf(EBusTarget t) {
    switch (t) {
    case EBusTarget::Slave8:
        return 1;
    case EBusTarget::Slave248:
        return 2;
    case EBusTarget::Slave24:
        return 3;
    case EBusTarget::Slave56:
        return 4;
    case EBusTarget::Slave120:
        return 5;
    }
    return 0;
}

// Empty when the walk ends after `t`.
std::optional<EBusTarget> nextTarget(EBusTarget t) {
    switch (t) {
    case EBusTarget::Slave8:
        return EBusTarget::Slave248;
    case EBusTarget::Slave248:
        return EBusTarget::Slave24;
    case EBusTarget::Slave24:
        return EBusTarget::Slave56;
    case EBusTarget::Slave56:
        return EBusTarget::Slave120;
    case EBusTarget::Slave120:
        // Slave120 is the last address of the walk.
        break;
    }
    return std::nullopt;
}

// Two uppercase hex digits, zero-padded: 10 gives "0A".
QString hexByte(std::uint8_t v) {
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// The length is passed explicitly, so the array holds exactly these 14 bytes before Checksum adds
// to them.
std::unique_ptr<TXChgBytes> MakeCComIdentRequest(Services& services, QObject* owner) {
    auto x = std::make_unique<TXChgBytes_CCom>(services, owner);
    InitRaw(*x, owner);
    // The check byte completes the telegram.
    x->RawTelegram = QByteArray("\x0E"
                                "V"
                                "\x02\x19\x02\x1A\x02\x1B\x02\x1C\x02\x1D\x0C\x5F",
                                14);
    Checksum(x->RawTelegram);
    return x;
}

// An exchange of another kind gives an empty array, which later parses as an empty identity.
QByteArray CComIdentReply(const TXChgBytes& x) {
    const auto* raw = dynamic_cast<const TXChgBytes_CCom*>(&x);
    return raw ? raw->RawAnswer : QByteArray();
}

// Raw master-to-slave request with no payload and 11 expected answer bytes. It starts at slave 8
// and master 3; pollEBusTarget moves both for each later address.
std::unique_ptr<TXChgBytes> MakeEBusScanExchange(Services& services, QObject* owner) {
    auto x = std::make_unique<TXChgBytes_eBus>(services, owner);
    x->IsRaw = true;
    x->RawKind = TXChgBytes_eBus::MasterToSlave;
    x->RawPrimary = 0x07;
    x->RawSecondary = 0x04;
    x->RawTxLen = 0;
    x->RawRxLen = 11;
    x->RawMaster = slaveOf(EBusTarget::Slave8) - EBusMasterOffset;
    x->RawSlave = slaveOf(EBusTarget::Slave8);
    x->Add('R', 0);
    return x;
}

// The search asks through directAddress, so each question uses whatever protocol is current at
// that moment. The hold timer fires once, because its callback stops it, and then ends the walk
// with the bar hidden.
BusScan::BusScan(ProtocolHost& host, ScanShell& shell, DeviceTable& table)
    : m_host(host), m_shell(shell), m_table(table), m_ebusHold(host.services().rt.createTimer()),
      m_search(std::make_unique<AddressSearch>(
          host.services().rt, [this](std::uint16_t value) { return directAddress(value); })) {
    m_ebusHold->setInterval(EBusProgressHoldMs);
    m_ebusHold->setCallback([this] {
        m_ebusHold->stop();
        m_shell.setScanProgress(progressOf(EBusTarget::Slave120), false);
        finishEBusWalk();
    });
}

// The exchanges are released here, in the destructor body, while this object, their notify window,
// still exists.
BusScan::~BusScan() {
    // Exchanges take themselves out of the queue when they go.
    m_scan.reset();
    m_ccomIdent.reset();
    m_ebusScan.reset();
}

// The scan exchange is created once and reused. Every call empties it and refills the identity
// range, which also removes the two variant items left by the second step.
void BusScan::fillScanItems() {
    if (!m_scan) {
        m_scan = std::make_unique<TXChgBytes>(m_host.services(), this);
        m_scan->NotifyWindow = this;
    }
    m_scan->Clear();
    m_scan->AddRange('C', FirstIdentityAddress, LastIdentityAddress, nullptr);
}

// An exchange that is still running or queued is cancelled and reset first, so it is never queued
// twice. Returns false when there is no protocol or no exchange, or when scheduling or queuing
// fails.
bool BusScan::enqueueIn(TXChgBytes* x, std::uint32_t ms) {
    TBusProtocol* p = m_host.CurrentProtocol();
    if (!p || !x)
        return false;
    if (x->State != XchgState::Idle) {
        p->Cancel(x);
        x->ResetState();
    }
    x->SetRange(0, 0);
    return x->ScheduleIn(ms) && p->Enqueue(x);
}

void BusScan::Scan() {
    Services& s = m_host.services();
    m_table.clear();
    m_shell.resetBusTree();
    s.ui.setStatusText(StatusPanel, m_shell.messageText(Scanning));
    if (ScanActive()) {
        s.ui.showMessage(QStringLiteral("Scan active!"));
        return;
    }
    if (!m_host.CurrentProtocol())
        return;
    // CCom queues the identification after 500 ms, EBus polls slave 8 at once, and any other
    // protocol text runs the VIra2 scan after 50 ms.
    const QString protocol = m_shell.protocolText();
    bool queued = false;
    if (protocolKindOf(protocol) == ProtocolKind::CCom) {
        m_step = ScanStep::CComIdent;
        // The factories are optional. With none set the pointer stays empty, enqueueIn returns
        // false, and the scan ends in reportNoDevice.
        if (!m_ccomIdent && makeCComIdentExchange) {
            m_ccomIdent = makeCComIdentExchange(s, this);
            if (m_ccomIdent)
                m_ccomIdent->NotifyWindow = this;
        }
        queued = enqueueIn(m_ccomIdent.get(), 500);
    } else if (protocolKindOf(protocol) == ProtocolKind::EBus) {
        m_step = ScanStep::EBusWalk;
        m_shell.setScanProgress(0, true);
        if (!m_ebusScan && makeEBusScanExchange) {
            m_ebusScan = makeEBusScanExchange(s, this);
            if (m_ebusScan)
                m_ebusScan->NotifyWindow = this;
        }
        // A scan stopped half-way starts again at the first address.
        resetEBusExchange();
        queued = enqueueIn(m_ebusScan.get(), 0);
        // The bar is hidden again when the first poll cannot be queued.
        if (!queued)
            m_shell.setScanProgress(0, false);
    } else {
        m_step = ScanStep::FirstStep;
        m_shell.setDeviceMenuEnabled(false);
        IdentityText.clear();
        // Always start from the identity items: a scan that failed in its second step left
        // the variant items behind.
        fillScanItems();
        queued = enqueueIn(m_scan.get(), 50);
    }
    if (!queued) {
        // Without an open line nothing will ever answer; say so instead of staying "active".
        reportNoDevice();
        return;
    }
    // Busy is set only after something was queued; every finish and failure path clears it again.
    s.ui.setBusy(true);
}

void BusScan::StopScan() {
    if (!ScanActive())
        return;
    // std::exchange empties m_searchEnded before the call, so the callback runs once, and a search
    // started from inside it keeps its own callback.
    if (m_step == ScanStep::AddressSearch) {
        m_search->stop();
        m_step = ScanStep::Idle;
        if (auto ended = std::exchange(m_searchEnded, nullptr))
            ended(AddressSearchEnd::Stopped);
        return;
    }
    // A stopped VozuZor identification must not enter a device when its answer comes later.
    for (TXChgBytes* x : {m_scan.get(), m_ebusScan.get(), m_ccomIdent.get()}) {
        if (!x)
            continue;
        x->ResetState();
        if (TBusProtocol* p = m_host.CurrentProtocol())
            p->Cancel(x);
    }
    // Stopping the hold timer keeps it from ending a walk later; the exchange goes back to slave
    // 8.
    if (m_ebusScan) {
        m_ebusHold->stop();
        resetEBusExchange();
        m_shell.setScanProgress(0, false);
    }
    m_host.services().ui.setBusy(false);
    m_step = ScanStep::Idle;
}

// Blocking one-byte ':' exchange. With no protocol it returns -1, which AddressSearch takes as no
// answer.
int BusScan::directAddress(std::uint16_t value) {
    TBusProtocol* p = m_host.CurrentProtocol();
    return p ? p->DirectExchange(':', value, nullptr, 0) : -1;
}

// Refused unless the current protocol is SCom, and refused with a message while a search runs. A
// running scan is not refused; it is stopped below.
void BusScan::FindAddress(std::function<void(AddressSearchEnd)> ended) {
    if (!protocolIs(m_host.CurrentProtocol(), ProtocolKind::SCom)) {
        if (ended)
            ended(AddressSearchEnd::Refused);
        return;
    }
    if (m_step == ScanStep::AddressSearch) {
        m_host.services().ui.showMessage(QStringLiteral("Scan active!"));
        if (ended)
            ended(AddressSearchEnd::Refused);
        return;
    }
    // The search ends a running scan, whose exchange would otherwise run between the questions.
    StopScan();
    m_step = ScanStep::AddressSearch;
    m_searchEnded = std::move(ended);
    m_search->start([this](bool found) { onAddressSearchEnded(found); });
}

// m_step goes to Idle before Scan so that Scan is not refused as active. When found, the new scan
// is already queued by the time the caller hears Found.
void BusScan::onAddressSearchEnded(bool found) {
    m_step = ScanStep::Idle;
    auto ended = std::exchange(m_searchEnded, nullptr);
    if (found)
        Scan();
    else
        m_host.services().ui.showMessage(m_shell.messageText(AddressNotFound));
    if (ended)
        ended(found ? AddressSearchEnd::Found : AddressSearchEnd::NotFound);
}

// Every Message event is consumed, even one with an id not handled here; other events go to
// QObject.
bool BusScan::event(QEvent* e) {
    const Message* m = messageOf(e);
    if (!m)
        return QObject::event(e);
    switch (m->id) {
    case MsgId::ItemAnswered:
        onItemAnswered(*m);
        break;
    case MsgId::ExchangeDone:
        onDone(ownExchange(*m));
        break;
    case MsgId::ExchangeFailed:
        onFailed(ownExchange(*m));
        break;
    case MsgId::OtherProtocol:
        onOtherProtocol();
        break;
    default:
        break;
    }
    return true;
}

// Returns nullptr when no own exchange matches; onDone and onFailed ignore that.
TXChgBytes* BusScan::ownExchange(const Message& m) const {
    for (TXChgBytes* x : {m_scan.get(), m_ccomIdent.get(), m_ebusScan.get()})
        if (isAbout(m, x))
            return x;
    return nullptr;
}

// Only items of the scan exchange count, only during the two VIra2 steps, and only under SCom or
// CCom. wParam is the item index, and an index without an item is skipped. AppendIdentityByte
// turns 65 into "A" and 12 into "12".
void BusScan::onItemAnswered(const Message& m) {
    TBusProtocol* p = m_host.CurrentProtocol();
    if (!isAbout(m, m_scan.get()) ||
        (m_step != ScanStep::FirstStep && m_step != ScanStep::SecondStep) ||
        !(protocolIs(p, ProtocolKind::SCom) || protocolIs(p, ProtocolKind::CCom)))
        return;
    if (const TXChgByte* item = m_scan->at(static_cast<int>(m.wParam)))
        AppendIdentityByte(IdentityText, item->Value);
}

void BusScan::onDone(TXChgBytes* x) {
    if (!x)
        return;
    // A completion that is not the current step's (a stopped scan) is dropped.
    if (x == m_scan.get() && m_step == ScanStep::FirstStep)
        finishFirstStep();
    else if (x == m_scan.get() && m_step == ScanStep::SecondStep)
        finishSecondStep();
    else if (x == m_ccomIdent.get() && m_step == ScanStep::CComIdent)
        finishCComIdent();
    else if (x == m_ebusScan.get() && m_step == ScanStep::EBusWalk)
        finishEBusIdent();
}

// Slave24, for example, gives slave 24 and master 19.
void BusScan::pollEBusTarget(EBusTarget target) {
    m_ebusTarget = target;
    if (auto* raw = dynamic_cast<TXChgBytes_eBus*>(m_ebusScan.get())) {
        raw->RawSlave = slaveOf(target);
        raw->RawMaster = static_cast<std::uint8_t>(slaveOf(target) - EBusMasterOffset);
    }
}

void BusScan::resetEBusExchange() {
    pollEBusTarget(EBusTarget::Slave8);
}

// Runs for each failed poll. It shows the position, retargets, and polls the next slave after
// EBusNextPollMs. If that poll cannot be queued, the walk ends with the bar hidden at its current
// position. After Slave120 the hold timer ends it instead.
void BusScan::onEBusNoAnswer() {
    auto* raw = dynamic_cast<TXChgBytes_eBus*>(m_ebusScan.get());
    if (!raw || m_step != ScanStep::EBusWalk)
        return;
    const int position = progressOf(m_ebusTarget);
    m_shell.setScanProgress(position, true);
    if (const std::optional<EBusTarget> next = nextTarget(m_ebusTarget)) {
        pollEBusTarget(*next);
        if (enqueueIn(raw, EBusNextPollMs))
            return;
        m_shell.setScanProgress(position, false);
        finishEBusWalk();
        return;
    }
    // The full bar stays a moment; the timer is not a blocking wait, so nothing runs inside.
    m_ebusHold->start();
}

void BusScan::finishEBusWalk() {
    Services& s = m_host.services();
    resetEBusExchange();
    m_step = ScanStep::Idle;
    s.ui.setBusy(false);
    s.ui.setStatusText(StatusPanel, QStringLiteral(" "));
    // No device is reported when table entry 1 has no display name.
    if (m_table[1].DisplayName.isEmpty())
        s.ui.showMessage(m_shell.messageText(NoDevice));
}

// The walk stops at the first slave that answers.
void BusScan::finishEBusIdent() {
    auto* raw = dynamic_cast<TXChgBytes_eBus*>(m_ebusScan.get());
    if (!raw)
        return;
    Services& s = m_host.services();
    // Answer of 0x07 0x04: maker, five identity characters, software and hardware version
    // (two bytes each); some adapters hand the length byte over in front.
    const std::size_t n = std::min<std::size_t>(raw->RawRxLen, raw->RawRx.size());
    // With 11 bytes and a leading 10, every field is read one byte later. Example after the
    // offset: 0x12,'A','B','C',' ',' ',0x01,0x05,0x02,0x00 gives id "ABC" and the name "ABC $12 SW
    // 01.05 HW 02.00".
    const std::size_t at = (n == 11 && raw->RawRx[0] == 10) ? 1 : 0;
    const auto byte = [&](std::size_t i) -> std::uint8_t {
        // Bytes past the received length read as 0.
        return at + i < n ? raw->RawRx[at + i] : 0;
    };
    QString id;
    for (std::size_t i = 1; i <= 5; ++i) {
        const std::uint8_t c = byte(i);
        // Non-printable bytes are dropped from the identity; an empty identity is shown as "eBus".
        if (c >= 0x20 && c < 0x7F)
            id += QLatin1Char(static_cast<char>(c));
    }
    id = id.trimmed();
    const QString name = (id.isEmpty() ? QStringLiteral("eBus") : id) + QStringLiteral(" $") +
                         hexByte(byte(0)) + QStringLiteral(" SW ") + hexByte(byte(6)) +
                         QLatin1Char('.') + hexByte(byte(7)) + QStringLiteral(" HW ") +
                         hexByte(byte(8)) + QLatin1Char('.') + hexByte(byte(9));

    const int index = m_table.addDevice();
    DeviceEntry& entry = m_table[index];
    entry.DisplayName = name;
    entry.TypeName = id.left(12);
    // The addresses are copied before resetEBusExchange moves the exchange back to slave 8, so the
    // entry keeps the pair that answered.
    entry.SourceAddress = raw->RawMaster;
    entry.TargetAddress = raw->RawSlave;
    LastIdentity = id;
    m_shell.addDeviceNode(name);
    m_shell.setScanProgress(progressOf(m_ebusTarget), false);
    resetEBusExchange();
    m_step = ScanStep::Idle;
    s.ui.setBusy(false);
    s.ui.setStatusText(StatusPanel, QStringLiteral(" "));
    m_shell.deviceIdentified(index);
}

// The variant address comes from the firmware symbols. Values outside 0 to 2046 fall back to 121,
// and the items read that address and the next one.
void BusScan::finishFirstStep() {
    const int variant = m_shell.variantAddress(SymbolBaseFirstStep(IdentityText));
    const auto address = static_cast<std::uint16_t>(
        variant >= 0 && variant < 2047 ? variant : DefaultVariantAddress);
    m_scan->Clear();
    m_scan->Add('R', address);
    m_scan->Add('R', static_cast<std::uint16_t>(address + 1));
    m_scan->SetRange(0, 0);
    m_step = ScanStep::SecondStep;
    // These two identities get no second exchange: "01" is appended as the variant, which
    // VariantNumber reads as 1, and the second step finishes at once.
    if (IdentityText == QLatin1String("QS01AA700A") ||
        IdentityText == QLatin1String("0000AA999A")) {
        IdentityText += QStringLiteral("01");
        finishSecondStep();
        return;
    }
    // If the second exchange cannot be queued, the identity items are restored for the next scan.
    if (!enqueueIn(m_scan.get(), 0)) {
        fillScanItems();
        reportNoDevice();
    }
}

void BusScan::finishSecondStep() {
    Services& s = m_host.services();
    // The identity items are restored first, so the exchange is ready for the next scan.
    fillScanItems();
    m_step = ScanStep::Idle;
    const int index = m_table.addDevice();
    LastIdentity = IdentityText;

    // This call may rewrite LastIdentity; the VM family, for example, removes characters from it.
    QString displayName = ClassifyDisplayName(IdentityText, &LastIdentity);
    // The tree node gets the name before WindowNameFor can append ZV721 suffixes, while the entry
    // below stores the extended name.
    m_shell.addDeviceNode(displayName);
    const QString identity = IdentityText.left(10);
    const QString symbolBase = SymbolBaseSecondStep(identity, displayName);
    const QString windowName = WindowNameFor(displayName, symbolBase, identity);

    IdentityText.clear();
    s.ui.setBusy(false);
    s.ui.setStatusText(StatusPanel, QStringLiteral(" "));

    DeviceEntry& entry = m_table[index];
    entry.DisplayName = displayName;
    entry.SymbolBase = symbolBase;
    entry.WindowName = windowName;
    entry.TypeName = TypeNameFor(displayName, symbolBase);
    m_shell.deviceIdentified(index);
}

void BusScan::finishCComIdent() {
    Services& s = m_host.services();
    IdentityText.clear();
    const int index = m_table.addDevice();
    // Without ccomReply the identity is empty, which classifies as "Unknown device!" because it
    // lacks "700".
    IdentityText = ccomReply ? VozuZorIdentityText(ccomReply(*m_ccomIdent)) : QString();
    LastIdentity = IdentityText;
    const DeviceClass c = ClassifyVozuZorIdentity(IdentityText);
    DeviceEntry& entry = m_table[index];
    entry.WindowName = c.windowName;
    entry.SymbolBase = c.symbolBase;
    entry.TypeName = c.typeName;
    m_shell.addDeviceNode(c.displayName);
    entry.DisplayName = c.displayName;
    s.ui.setBusy(false);
    s.ui.setStatusText(StatusPanel, QStringLiteral(" "));
    m_step = ScanStep::Idle;
    m_shell.deviceIdentified(index);
}

// The device menu is enabled again after the VIra2 path of Scan disabled it.
void BusScan::reportNoDevice() {
    Services& s = m_host.services();
    m_step = ScanStep::Idle;
    s.ui.setBusy(false);
    s.ui.setStatusText(StatusPanel, QStringLiteral(" "));
    m_shell.setDeviceMenuEnabled(true);
    s.ui.showMessage(m_shell.messageText(NoDevice));
}

// Only the scan and VozuZor exchanges are cancelled here; the eBus exchange and m_step are left
// alone.
void BusScan::endScanQuietly() {
    TBusProtocol* p = m_host.CurrentProtocol();
    for (TXChgBytes* x : {m_scan.get(), m_ccomIdent.get()}) {
        if (!x)
            continue;
        x->ResetState();
        if (p)
            p->Cancel(x);
    }
}

void BusScan::onFailed(TXChgBytes* x) {
    if (!x || (x != m_scan.get() && x != m_ccomIdent.get() && x != m_ebusScan.get()))
        return;
    x->ResetState();
    if (TBusProtocol* p = m_host.CurrentProtocol())
        p->Cancel(x);
    // A failed eBus poll means that slave did not answer, so the walk moves on; onEBusNoAnswer
    // checks the step itself.
    if (x == m_ebusScan.get()) {
        onEBusNoAnswer();
        return;
    }
    // The identity items are restored in any case, but no device is reported only when the failure
    // belongs to the step that is running.
    const bool current = x == m_scan.get()
                             ? (m_step == ScanStep::FirstStep || m_step == ScanStep::SecondStep)
                             : m_step == ScanStep::CComIdent;
    if (x == m_scan.get())
        fillScanItems();
    if (current)
        reportNoDevice();
}

// A running address search is stopped through StopScan. Any other scan is only marked idle here,
// and endScanQuietly cancels its exchanges. After the protocol switch, the scan starts again only
// if the new protocol is open.
void BusScan::onOtherProtocol() {
    if (m_step == ScanStep::AddressSearch) {
        StopScan();
    } else if (ScanActive()) {
        m_step = ScanStep::Idle;
        m_host.services().ui.setBusy(false);
    }
    endScanQuietly();
    m_host.services().ui.showMessage(QStringLiteral("Different protocol"));
    if (!m_host.CurrentProtocol())
        return;
    // The exchanges belong to the old protocol's queue slot; the new one starts from scratch.
    m_shell.switchSerialProtocol();
    TBusProtocol* p = m_host.CurrentProtocol();
    if (p && p->IsOpen())
        Scan();
}

} // namespace ardulen
