/*
 * Drives the burner control unit's service window. It loads the device's symbol file, creates one
 * exchange per page, and keeps a repeating process read running while the burner page is shown.
 * Answers for the process exchange arrive as messages in event(). Each answered item updates the
 * view list and the derived outputs, and each finished idle pass shows the pass values and queues
 * the next pass after ProcessPeriod. A failed pass is cancelled and retried after RetryDelay while
 * the page is shown. FormClose cancels and frees every exchange, and it acts only once even though
 * the destructor calls it again.
 */
#include "OsslarKLDCore.h"

#include "comm/BusProtocol.h"
#include "comm/ProtocolHost.h"
#include "core/UserInterface.h"
#include "device/MissingSymbolFile.h"
#include "device/OsslarKLDView.h"
#include "device/ProcessMapping.h"
#include "identify/DeviceTable.h"
#include "symbols/BusDeviceList.h"

#include <QDir>
#include <cmath>

namespace ardulen {

namespace {

// If the display name does not contain this text, the caption is replaced with it and the symbol
// base is cleared.
const QString VariantName = QStringLiteral("KLD400 VELDOR");
const QString BusDeviceName = QStringLiteral("KLD-Os");

// Symbols of the input and output boxes, by box index; empty: derived by the window.
constexpr const char* InletSymbols[] = {"SK1",  "eFE", "tFE", "Th", "eDeltaP",
                                        "Z_FL", "eKL", "ePP", "eLV"};
// Empty entries have no process symbol, and fillViewProcess skips them.
constexpr const char* OutletSymbols[] = {"Zuend", "V1ZG", "aABK", "mk_ZG", "mS_Relais",
                                         "",      "",     "aPPA", ""};

// Outputs the window derives.
constexpr int CombustionAirValve = 5;
constexpr int EjectorAirValve = 6;
constexpr int CoolingAirValve = 8;
// Box indices into the view's inlet and outlet rows, read or set by showDerivedOutputs.
constexpr int SafetyChainInput = 0;
constexpr int CoolingAirInput = 6;
constexpr int FaultRelayOutput = 4;

int rounded(double v) {
    // Non-finite values give 0, and others are clamped to ±1e6 before rounding, so the int cast
    // stays in range: 2.5 gives 3, NaN gives 0.
    return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6))) : 0;
}

bool ticked(ControlBinding* box) {
    return box && box->checked();
}

void setTick(ControlBinding* box, bool on) {
    if (box)
        box->setChecked(on);
}

} // namespace

OsslarKLDCore::OsslarKLDCore(const DeviceWindowContext& context, DeviceEntry& entry,
                             OsslarKLDView& view)
    : m_host(context.host), m_busDevices(context.busDevices),
      m_startDirectory(context.startDirectory), m_view(view) {
    // FormCreate runs in the constructor, so the view must already be usable when the core is
    // built.
    FormCreate(entry);
}

OsslarKLDCore::~OsslarKLDCore() {
    // Cancels and frees every exchange; if the window already closed, m_closed makes this call do
    // nothing.
    FormClose();
}

TBusProtocol* OsslarKLDCore::protocol() const {
    return m_host.CurrentProtocol();
}

std::unique_ptr<TXChgBytes> OsslarKLDCore::makeExchange() {
    // Each exchange reports to this object, which handles its messages in event().
    auto x = std::make_unique<TXChgBytes>(m_host.services(), this);
    x->NotifyWindow = this;
    return x;
}

void OsslarKLDCore::FormCreate(DeviceEntry& entry) {
    UserInterface& ui = m_host.services().ui;

    m_caption = entry.DisplayName;
    // The condition below amounts to "caption lacks VariantName". 'KLD400 VELDOR 2' keeps its name
    // as caption and label; 'Other' gets 'KLD400 VELDOR' as both and is left with an empty symbol
    // base.
    m_deviceLabel = m_caption.contains(VariantName) ? m_caption : VariantName;
    if (!m_caption.contains(m_deviceLabel)) {
        m_caption = m_deviceLabel;
        entry.SymbolBase.clear();
    }
    m_view.setCaption(m_caption);

    const QString symbolBase = entry.SymbolBase;
    const QString file = QDir(m_startDirectory).filePath(symbolBase + QStringLiteral(".syc"));
    QString error;
    std::unique_ptr<TBusDevice> device = m_busDevices.Create(BusDeviceName, file, &ui, &error);
    // An error is shown only when Create returned no device and filled in a text.
    if (!device && !error.isEmpty())
        ui.showError(error);
    m_symbolsLoaded = device && device->Loaded;
    // The generation stays 0 when FirmwareGenerationOf yields no value for the symbol base.
    if (m_symbolsLoaded)
        m_firmwareGeneration = FirmwareGenerationOf(symbolBase).value_or(0);
    else if (!symbolBase.isEmpty())
        ReportMissingSymbolFile(symbolBase, m_startDirectory, ui);
    // A device is adopted even when its symbols did not load; online() still stays false in that
    // case.
    if (device) {
        device->Address.source = entry.SourceAddress;
        device->Address.target = entry.TargetAddress;
        // The device outlives the window: the list keeps it, and it may stay current.
        m_device = m_busDevices.Adopt(std::move(device));
        m_busDevices.SetCurrent(m_device);
    }

    // All six exchanges exist from here until FormClose, even without symbols; only the process
    // exchange is given items.
    m_xchgFailSafe = makeExchange();
    m_xchgService = makeExchange();
    m_xchgStatistic = makeExchange();
    m_xchgGraphic = makeExchange();
    m_xchgProcess = makeExchange();
    m_xchgVariant = makeExchange();

    if (m_symbolsLoaded) {
        fillViewProcess();
        m_viewProcess.BuildExchange(m_xchgProcess.get());
    }
    // From generation 2 on, the view switches to the last-error list.
    if (m_firmwareGeneration > 1)
        m_view.useLastErrorList();
    RecorderPeriod = 1000;
    // No page counts as visited yet, so Save all stays off until pages 1 to 3 have each been
    // shown.
    PageVisited.fill(false);
    FormActivate();
}

void OsslarKLDCore::fillViewProcess() {
    // A bit bound to a box becomes a checkbox item; without a box, as with maLV, it is only read
    // for its value.
    auto bit = [this](const char* name, ControlBinding* box) {
        m_viewProcess.Add<TViewItem>(QString::fromLatin1(name), m_device, 0, 1,
                                     box ? dkCheckBox : dkNone, box, 1.0, 0.0, DataType::Bit);
    };
    auto byte = [this](const char* name, double gain, double offset, int digits) {
        m_viewProcess.Add<TViewItem>(QString::fromLatin1(name), m_device, digits, 4, dkNone,
                                     nullptr, gain, offset, DataType::UChar);
    };
    // All nine inlet symbols are bound to their inlet boxes; outlet entries with empty names are
    // skipped.
    for (int i = 0; i < 9; ++i)
        bit(InletSymbols[i], m_view.inletBox(i));
    for (int i = 0; i < 9; ++i)
        if (*OutletSymbols[i])
            bit(OutletSymbols[i], m_view.outletBox(i));
    // maLV and EEA_VARIANTE feed showDerivedOutputs; the remaining bytes, together with the ePP
    // inlet, feed showPassValues.
    bit("maLV", nullptr);
    byte("Z_Ion_dmueA", 1.0, 0.0, 0);
    // The counters are converted here and shown once per pass, so that their idle value
    // (below zero) never flickers through.
    byte("T_CNT_0007", 1.0, -1.0, 0);
    byte("T_CNT_0009", 0.1, -0.1, 1);
    byte("S5Step", 1.0, 0.0, 0);
    byte("F_Code", 1.0, 0.0, 0);
    byte("S5StepVorFC", 1.0, 0.0, 0);
    byte("EEA_VARIANTE", 1.0, 0.0, 0);
}

bool OsslarKLDCore::online() const {
    // The window's own device decides, not whichever device another window made current.
    const TBusProtocol* p = protocol();
    return p && p->IsOpen() && m_symbolsLoaded;
}

void OsslarKLDCore::FormActivate() {
    m_view.setOnline(online());
    // Save all needs pages 1, 2 and 3 visited; page 0 does not count.
    m_view.setSaveAllEnabled(PageVisited[1] && PageVisited[2] && PageVisited[3]);
}

void OsslarKLDCore::FormShow() {
    FormActivate();
    const int page = m_view.activePage();
    // A page index outside 0..PageCount-1 changes nothing beyond the activation above.
    if (page < 0 || page >= PageCount)
        return;
    // The first visit to a page other than 0 starts its first read only when online. The page is
    // marked visited even offline, so a later visit while online starts no read.
    if (online() && !PageVisited[static_cast<std::size_t>(page)] && page > 0)
        m_view.startFirstRead(page);
    PageVisited[static_cast<std::size_t>(page)] = true;
    m_view.setSaveAllEnabled(PageVisited[1] && PageVisited[2] && PageVisited[3]);
}

void OsslarKLDCore::queueProcess(std::uint32_t delayMs) {
    TXChgBytes* x = m_xchgProcess.get();
    // Nothing is queued when ScheduleIn returns false or when the protocol is missing or closed.
    if (!x || !x->ScheduleIn(delayMs))
        return;
    if (TBusProtocol* p = protocol(); p && p->IsOpen())
        p->Enqueue(x);
}

void OsslarKLDCore::TbShtBurnerShow() {
    // Setting m_processShown first lets onDone keep the loop going once the pass finishes.
    m_processShown = true;
    queueProcess(0);
}

void OsslarKLDCore::TbShtBurnerHide() {
    m_processShown = false;
    TXChgBytes* x = m_xchgProcess.get();
    if (!x)
        return;
    x->ResetState();
    // Also when closed: the queue outlives the protocol's line.
    if (TBusProtocol* p = protocol())
        p->Cancel(x);
}

void OsslarKLDCore::FormClose() {
    if (m_closed)
        return;
    // Set before anything else, so the destructor's second call returns at once.
    m_closed = true;
    m_processShown = false;
    std::unique_ptr<TXChgBytes>* all[] = {&m_xchgFailSafe, &m_xchgService, &m_xchgStatistic,
                                          &m_xchgGraphic,  &m_xchgProcess, &m_xchgVariant};
    // Every exchange is cancelled at the protocol before any is freed, so the protocol hears of
    // each one while it still exists.
    if (TBusProtocol* p = protocol())
        for (auto* x : all)
            if (*x)
                p->Cancel(x->get());
    for (auto* x : all)
        x->reset();
    // The view lists are cleared only after the exchanges are gone.
    for (TViewList* v : {&m_viewFailSafe, &m_viewServiceOpt, &m_viewServiceEdit, &m_viewStatistic,
                         &m_viewGraphic, &m_viewProcess, &m_viewVariant})
        v->Clear();
    ProtocolLines.clear();
    // Turns off any hourglass that a page's work may have left on.
    m_host.services().ui.setBusy(false);
}

bool OsslarKLDCore::event(QEvent* e) {
    const Message* m = messageOf(e);
    // Other events go to QObject. Every message is reported as handled, even one with an unknown
    // id.
    if (!m)
        return QObject::event(e);
    // Only a message about our own exchange counts: a freed one may have had its address.
    TXChgBytes* x = isAbout(*m, m_xchgProcess.get()) ? m_xchgProcess.get() : nullptr;
    // x is null for a message about any other exchange, and each handler then returns at once.
    switch (m->id) {
    case MsgId::ItemAnswered:
        // wParam carries the index of the answered item in the process list.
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

void OsslarKLDCore::onItemAnswered(TXChgBytes* x, int index) {
    if (!x || x != m_xchgProcess.get())
        return;
    m_viewProcess.Dispatch(*x, index);
    // The derived outputs are refreshed on every answered item, not once per pass.
    showDerivedOutputs();
}

void OsslarKLDCore::showDerivedOutputs() {
    DerivedInputs in;
    in.safetyChain = ticked(m_view.inletBox(SafetyChainInput));
    in.coolingAir = ticked(m_view.inletBox(CoolingAirInput));
    in.faultRelay = ticked(m_view.outletBox(FaultRelayOutput));
    // maLV counts as set only when its value rounds to exactly 1.
    in.airValveBit = rounded(m_viewProcess.ValueOf(QStringLiteral("maLV"))) == 1;
    in.variant = rounded(m_viewProcess.ValueOf(QStringLiteral("EEA_VARIANTE")));
    const DerivedOutputs out = DeriveOutputs(in);
    // Both air valve boxes follow the same derived value.
    setTick(m_view.outletBox(CombustionAirValve), out.airValves);
    setTick(m_view.outletBox(EjectorAirValve), out.airValves);
    // Greyed disables the cooling valve box and leaves its tick unchanged; the other two cases
    // enable the box and set the tick.
    switch (out.coolingValve) {
    case CoolingValve::Greyed:
        m_view.setOutletEnabled(CoolingAirValve, false);
        break;
    case CoolingValve::Ticked:
    case CoolingValve::Cleared:
        m_view.setOutletEnabled(CoolingAirValve, true);
        setTick(m_view.outletBox(CoolingAirValve), out.coolingValve == CoolingValve::Ticked);
        break;
    }
}

void OsslarKLDCore::showPassValues() {
    const auto value = [this](const char* name) {
        return m_viewProcess.ValueOf(QString::fromLatin1(name));
    };
    // The flame current is clamped to 0..255 before the byte cast, so 300 shows as 255 and -4 as
    // 0.
    const int flame = std::clamp(rounded(value("Z_Ion_dmueA")), 0, 255);
    m_view.showFlameCurrent(FlameCurrentText(static_cast<std::uint8_t>(flame)));
    m_view.showCounters(MinBurningTimeText(value("T_CNT_0007")),
                        MinOffPeriodText(value("T_CNT_0009")));
    m_view.selectProgramStatus(
        ProgramStatusIndex(rounded(value("S5Step")), rounded(value("ePP")) == 1));
    // A fault code with no index leaves the fault selection as it was.
    if (const auto fault = FaultIndex(rounded(value("F_Code"))))
        m_view.selectFault(*fault);
    const P03Selection p03 = P03Mapping(rounded(value("S5StepVorFC")), m_firmwareGeneration);
    // Without an index neither list changes; with one, lastErrorList picks which list receives it.
    if (p03.index)
        (p03.lastErrorList ? m_view.selectLastError(*p03.index)
                           : m_view.selectLastStep(*p03.index));
}

void OsslarKLDCore::onDone(TXChgBytes* x) {
    if (!x || x != m_xchgProcess.get())
        return;
    // A pass cancelled by hiding the page may still report; only an idle exchange on a shown
    // page goes round again.
    if (!m_processShown || x->State != XchgState::Idle)
        return;
    showPassValues();
    // The next pass is queued ProcessPeriod after this pass's values are shown.
    queueProcess(ProcessPeriod);
}

void OsslarKLDCore::onFailed(TXChgBytes* x) {
    if (!x || x != m_xchgProcess.get())
        return;
    // The failed exchange is reset and cancelled. It is queued again after RetryDelay only while
    // the page is shown, so hiding the page ends the loop.
    x->ResetState();
    if (TBusProtocol* p = protocol())
        p->Cancel(x);
    if (m_processShown)
        queueProcess(RetryDelay);
}

} // namespace ardulen
