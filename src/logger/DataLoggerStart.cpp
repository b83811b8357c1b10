// The start of a recording: the checks that come before anything is cleared, the lines and
// slots of the selected signals, and the first requests.
#include "DataLoggerCore.h"

#include "comm/BusProtocol.h"
#include "comm/ProtocolHost.h"
#include "comm/ebus/EBusTypes.h"
#include "comm/serial/VozuZorTelegram.h"
#include "core/IniFile.h"
#include "core/UserInterface.h"
#include "identify/DeviceTableView.h"
#include "logger/DataLoggerRegistry.h"
#include "logger/DataLoggerTexts.h"
#include "logger/DataLoggerView.h"
#include "logger/MemoryStatus.h"
#include "logger/TmpFile.h"
#include "symbols/BusDevice.h"

namespace ardulen {

namespace {

// The two logger requests of VozuZor devices; the digital one for the section "RGM".
const QByteArray AnalogueRequest("\x04\x40\x01\x00", 4);
// Used in place of `AnalogueRequest` for the whole VozuZor exchange when any selected VozuZor
// signal comes from the "RGM" section. `buildRecording` copies one of the two into `RawTelegram`
// and passes it to `Checksum`.
const QByteArray DigitalRequest("\x04\x41\x02\x01", 4);
// Compared with `device.section` exactly, ignoring no case. In this section a `UMask` VozuZor
// signal is drawn as digital.
const QString DigitalSection = QStringLiteral("RGM");

// From the 14th signal on lines are dashed.
constexpr std::size_t PlainLines = 13;

// A graph item's series: its points go to a line of the recording, at the sampling's time.
class LineSeries final : public ControlBinding {
public:
    LineSeries(std::function<void(double)> add) : m_add(std::move(add)) {}
    // The time the graph item passes is dropped: only the value reaches the bound line.
    void addPoint(double value, double /*days*/) override { m_add(value); }

private:
    std::function<void(double)> m_add;
};

// Symbol signals are served by any protocol but `None`, VozuZor signals only by `CCom`, and eBus
// signals only by `EBus`. A source value outside the three cases gives false.
bool served(SignalSource source, ProtocolKind kind) {
    switch (source) {
    case SignalSource::Symbols:
        return kind != ProtocolKind::None;
    case SignalSource::VozuZor:
        return kind == ProtocolKind::CCom;
    case SignalSource::EBus:
        return kind == ProtocolKind::EBus;
    }
    return false;
}

QString listed(const QStringList& titles) {
    return titles.join(QStringLiteral(", "));
}

} // namespace

// Filled by `checkBeforeStart` and read by `buildRecording`. `numberInSection` is the record's
// position among all records of its device, unselected ones included.
struct DataLoggerCore::Taken {
    struct Item {
        std::size_t device = 0; // into devices
        LoggerSignal signal;
        int numberInSection = 0;
    };
    std::vector<DeviceSignals> devices;
    std::vector<Item> items;
    bool digitalRequest = false;
    DataLoggerSettings settings;
};

bool DataLoggerCore::Start() {
    // A start while running or paused is refused, so a recording is never rebuilt under its own
    // requests.
    if (m_closed || m_state == PassState::Running || m_state == PassState::Paused)
        return false;
    Taken taken;
    // A failed check returns before anything is cleared: the last recording and its exchanges stay
    // as they were.
    if (!checkBeforeStart(taken)) {
        showCommands();
        return false;
    }
    // `checkBeforeStart` has already refused when another window owns the registry, so this claim
    // does not fail.
    m_registry.claim(this);
    m_selected = true; // what was recorded may be recorded again

    // Step 1: a new recording. Leftovers of the last one are ended first.
    m_state = PassState::Running;
    for (TXChgBytes* x : {m_xchgView.get(), m_xchgVozuzor.get(), m_xchgEBus.get()})
        cancel(x);
    // Stays true while the recording is rebuilt and becomes false only after the exchanges are
    // queued in step 6.
    m_stopped = true;
    m_referenceName = m_table.entry(1).DisplayName;
    m_axes = axisSettingsFor(m_referenceName, true);
    // A stored left range overrides the settings' min and max. Otherwise the settings fill the
    // range, so `m_axes` always carries a left range when it reaches the view.
    if (m_axes.leftRange)
        std::tie(m_settings.min, m_settings.max) = *m_axes.leftRange;
    else
        m_axes.leftRange = std::pair{m_settings.min, m_settings.max};
    m_view.setAxes(m_axes);
    // Step 2.
    m_settings.lineWidth = taken.settings.lineWidth;
    m_tmpOn = taken.settings.tmpFile;
    // `m_elapsed` and `m_lastTick` restart here, so `nowMs` counts the runtime's elapsed time from
    // this wall time on.
    m_wallStart = m_wallClock ? m_wallClock() : wallMsOf(QDateTime::currentDateTime());
    m_elapsed = 0;
    m_lastTick = m_host.services().rt.now();
    // Must come before step 3: `buildRecording` formats the recording's title with this date
    // pattern and time separator.
    m_format = logFormatFor(QLocale());
    // Step 3.
    buildRecording(taken);
    // Step 4: DL.tmp starts afresh, also when no rows follow; rows of the last recording that
    // still waited were written when it stopped.
    m_tmp = std::make_unique<TmpFileWriter>(m_tmpPath);
    m_tmp->setFlushCount(m_flushCount);
    // A failed start only shows its error, if one is given. The recording goes on without
    // stopping.
    if (!m_tmp->start(tmpFileHeader(m_recording)))
        if (const auto e = m_tmp->takeError())
            m_host.services().ui.showWarning(*e);
    // Step 5.
    const WallMs now = nowMs();
    // Taken after `buildRecording`, so all three marks share one time. The time axis shows one
    // display range from now.
    m_first = m_last = m_previousPass = now;
    m_counter = 0;
    setTimeAxis(now, now + displayRangeMs(m_range));
    m_view.setPanel(LoggerPanel::Range, displayRangeCaption(m_range));
    m_view.recordingChanged(m_recording);
    // Step 6.
    queueExchanges();
    m_stopped = false;
    // The watchdog counts from zero for the first pass. The timer interval is read again, because
    // the rate may have changed since the last run.
    m_watchdog = 0;
    m_timer->setInterval(timerInterval());
    m_timer->start();
    showCommands();
    return true;
}

bool DataLoggerCore::checkBeforeStart(Taken& taken) {
    UserInterface& ui = m_host.services().ui;
    // Offline returns false without a message.
    if (!online())
        return false;
    if (m_registry.recording() && !m_registry.isOwner(this)) {
        ui.showWarning(DataLoggerTexts::tr("Ein anderes Datalogger-Fenster zeichnet bereits auf!"));
        return false;
    }
    IniFile ini;
    ini.load(m_iniPath); // a missing file reads as defaults: no signals
    QStringList messages;
    taken.settings = readDataLoggerSettings(ini, &messages);
    taken.devices = readDeviceSignals(ini, m_table, m_language, &messages);
    if (!messages.isEmpty())
        ui.showWarning(messages.join(QLatin1Char('\n')));

    const ProtocolKind kind = protocol()->kind();
    QStringList unserved;
    QStringList beyond;
    int slotCount = 0;
    // `number` counts every record, so an unselected record still uses up a position. For records
    // [a unselected, b selected], b gets position 1.
    for (std::size_t d = 0; d < taken.devices.size(); ++d) {
        const DeviceSignals& device = taken.devices[d];
        int number = 0;
        for (const LoggerSignal& s : device.records) {
            const int inSection = number++;
            if (!s.selected)
                continue;
            if (!served(s.source, kind)) {
                unserved << s.title;
                continue;
            }
            const bool slot = s.source != SignalSource::Symbols;
            // Signals past a limit go to `beyond` in file order: the earlier ones are recorded.
            if (int(taken.items.size()) >= MaxSignals || (slot && slotCount >= MaxSlots)) {
                beyond << s.title;
                continue;
            }
            slotCount += slot ? 1 : 0;
            taken.items.push_back({d, s, inSection});
            // One such signal switches the whole VozuZor exchange to the digital request.
            if (s.source == SignalSource::VozuZor && device.section == DigitalSection)
                taken.digitalRequest = true;
        }
    }
    // Unserved signals only warn. When none are left, the "nothing selected" message follows as
    // well.
    if (!unserved.isEmpty())
        ui.showWarning(DataLoggerTexts::tr("Über dieses Protokoll nicht erreichbar, nicht "
                                           "aufgezeichnet: %1")
                           .arg(listed(unserved)));
    if (taken.items.empty()) {
        ui.showMessage(DataLoggerTexts::tr("Keine Messgrößen ausgewählt!!"));
        return false;
    }
    if (!beyond.isEmpty())
        ui.showWarning(DataLoggerTexts::tr("Es werden höchstens %1 Messgrößen aufgezeichnet; "
                                           "nicht aufgezeichnet: %2")
                           .arg(MaxSignals)
                           .arg(listed(beyond)));
    // No value, from the injected function or the system, skips this check. It runs last, after
    // the other warnings.
    const std::optional<int> use = m_memoryUse ? m_memoryUse() : systemMemoryUse();
    if (use && *use > MaxMemoryUseAtStart) {
        ui.showWarning(DataLoggerTexts::tr("Zu wenig freier Speicher (%1 % belegt): die "
                                           "Aufzeichnung wird nicht gestartet.")
                           .arg(*use));
        return false;
    }
    return true;
}

// Drops every binding and slot of the last recording, so old graph items, held devices and slots
// no longer feed it. `baseline` is shared across all signals: each digital one moves it down one
// lane.
void DataLoggerCore::buildRecording(const Taken& taken) {
    const WallMs now = nowMs();
    const QString title = DataLoggerTexts::tr("Datenaufzeichnung") + QLatin1Char(' ') +
                          formatLogDate(wallDate(now), m_format.datePattern) + QLatin1Char(' ') +
                          formatLogTime(wallTime(now), m_format.timeSeparator, false);
    m_recording = makeRecording(title, now, rightAxisLineFor(m_referenceName));
    m_viewList.Clear();
    m_series.clear();
    m_heldDevices.clear();
    m_vozuzorSlots.clear();
    m_ebusSlots.clear();
    m_ebusIndex = 0;
    m_ebusFailures = 0;
    int baseline = 0;
    for (const Taken::Item& item : taken.items) {
        const DeviceSignals& device = taken.devices[item.device];
        switch (item.signal.source) {
        case SignalSource::Symbols:
            addViewSignal(device, item.signal, baseline);
            break;
        case SignalSource::VozuZor:
            addVozuzorSignal(device, item.signal, baseline);
            break;
        case SignalSource::EBus:
            addEBusSignal(device, item.signal, item.numberInSection, baseline);
            break;
        }
    }
    // The flags follow what was actually added: a VozuZor or eBus signal with number 0 gets a line
    // but no slot, and when no slot remains, its exchange is not used.
    m_useView = m_viewList.Count() > 0;
    m_useVozuzor = !m_vozuzorSlots.empty();
    m_useEBus = !m_ebusSlots.empty();
    if (m_useVozuzor) {
        // The VozuZor exchange is made and initialised once and reused by later starts. Only its
        // telegram and answer are reset.
        if (!m_xchgVozuzor) {
            auto x = std::make_unique<TXChgBytes_CCom>(m_host.services(), this);
            InitRaw(*x, this);
            m_xchgVozuzor = std::move(x);
        }
        TXChgBytes_CCom* x = vozuzorExchange();
        x->RawTelegram = taken.digitalRequest ? DigitalRequest : AnalogueRequest;
        Checksum(x->RawTelegram);
        x->RawAnswer.clear();
    }
}

namespace {

// A new line: digital signals take the next lane down.
std::size_t newLine(Recording& r, const LoggerSignal& s, bool digital, int& baseline) {
    // The baseline moves before the line is added. Starting from 0, the first digital line lies at
    // -2 and the second at -4, while analogue lines take the current baseline unchanged.
    if (digital)
        baseline -= 2;
    const std::size_t line =
        addSignal(r, digital ? LineRole::Digital : LineRole::Analogue, s.title, baseline);
    r.lines[line].key = s.legend;
    // `signalLines()` already counts the new line, so the 14th signal line is the first one
    // dashed. `addEBusSignal` sets eBus lines back to plain.
    r.lines[line].dashed = r.signalLines().size() > PlainLines;
    return line;
}

// Digital lines scale to their lane at `baseline`. Analogue lines keep DL.INI's offset, gain, min
// and max.
SignalScale scaleOf(const LoggerSignal& s, bool digital, int baseline) {
    if (digital)
        return digitalScale(baseline, s.gain);
    return SignalScale{s.offset, s.gain, double(s.min), double(s.max)};
}

} // namespace

void DataLoggerCore::addViewSignal(const DeviceSignals& device, const LoggerSignal& s,
                                   int& baseline) {
    // A device from `holdEntryDevice` replaces the table's and stays in `m_heldDevices` until the
    // next `buildRecording`.
    TBusDevice* dev = m_table.entryDevice(device.entryIndex);
    if (m_holdDevice)
        if (std::shared_ptr<TBusDevice> held = m_holdDevice(device.entryIndex)) {
            dev = held.get();
            m_heldDevices.push_back(std::move(held));
        }
    const bool digital = s.digital || s.dataType == DataType::Bit;
    const std::size_t line = newLine(m_recording, s, digital, baseline);
    // The lambda captures the line's index. `m_series` owns the series, and the graph item gets
    // only its raw pointer; both are cleared together in `buildRecording`.
    auto series = std::make_unique<LineSeries>([this, line](double v) { addPoint(line, v); });
    auto* item = m_viewList.Add<TGraphItem>(
        s.varName, dev, 1.0, 0.0, series.get(), nullptr,
        kLineColours[static_cast<std::size_t>(m_recording.lines[line].colour) % 13], std::nullopt);
    m_series.push_back(std::move(series));
    // Days since the clock's zero: 43,200,000 ms gives 0.5.
    item->Now = [this] { return double(nowMs()) / 86'400'000.0; };
    // A variable the device does not know is named once, when the exchange is built.
    item->Ui = &m_host.services().ui;
    // The graph item keeps its own data type unless DL.INI names one.
    if (s.dataType)
        item->DataType = *s.dataType;
    if (item->DataType == DataType::UMask)
        item->Mask = static_cast<std::uint16_t>(s.mask);
    // Digital lines return here, so the analogue min and max below never apply to them.
    if (digital) {
        const SignalScale lane = digitalScale(baseline, s.gain);
        item->Gain = lane.gain;
        item->Offset = lane.offset;
        item->Minimum = lane.min;
        item->Maximum = lane.max;
        return;
    }
    item->Offset = s.offset;
    item->Gain = s.gain;
    // A min of 0 falls back to the offset (offset -20 gives a minimum of -20). A max of 100 leaves
    // the item's own maximum.
    item->Minimum = s.min != 0 ? s.min : s.offset;
    if (s.max != 100)
        item->Maximum = s.max;
}

void DataLoggerCore::addVozuzorSignal(const DeviceSignals& device, const LoggerSignal& s,
                                      int& baseline) {
    SignalSlot slot;
    slot.type = s.dataType.value_or(DataType::SChar);
    // Without a type in DL.INI a VozuZor signal reads as `SChar`.
    const bool digital = s.digital || slot.type == DataType::Bit ||
                         (device.section == DigitalSection && slot.type == DataType::UMask);
    slot.line = newLine(m_recording, s, digital, baseline);
    slot.number = s.telAdr;
    slot.mask = s.mask;
    slot.scale = scaleOf(s, digital, baseline);
    // Position 0 names no byte: the line stays empty.
    if (slot.number >= 1)
        m_vozuzorSlots.push_back(slot);
}

void DataLoggerCore::addEBusSignal(const DeviceSignals& device, const LoggerSignal& s, int number,
                                   int& baseline) {
    const DeviceEntry& entry = m_table.entry(device.entryIndex);
    SignalSlot slot;
    slot.type = s.dataType.value_or(DataType::UInt);
    // eBus lines are digital only by the `digital` flag, not by a `Bit` type.
    slot.line = newLine(m_recording, s, s.digital, baseline);
    // Colours count within the section, and eBus lines are never dashed.
    RecordingLine& line = m_recording.lines[slot.line];
    // The colour follows the position in the section: position 14 gives colour 1. The line right
    // after a digital one takes the same colour.
    line.colour = number % 13;
    line.dashed = false;
    if (RecordingLine* zero = s.digital ? &m_recording.lines[slot.line + 1] : nullptr)
        zero->colour = line.colour;
    slot.number = s.valueNumber;
    slot.scale = scaleOf(s, s.digital, baseline);
    // The request's source and target come from the value number together with the entry's own
    // addresses.
    const auto [source, target] =
        ebusAddressesFor(s.valueNumber, entry.SourceAddress, entry.TargetAddress);
    slot.source = source;
    slot.target = target;
    // Value numbers from 1 on; the request list ends at the first other one.
    if (slot.number >= 1)
        m_ebusSlots.push_back(slot);
}

// Queued in this order: VozuZor first, then the view list's exchange, then a new eBus exchange.
void DataLoggerCore::queueExchanges() {
    TBusProtocol* p = protocol();
    if (m_useVozuzor)
        requeue(m_xchgVozuzor.get(), 0);
    if (m_useView) {
        m_viewList.BuildExchange(m_xchgView.get());
        // On eBus the view exchange's items are sorted by command.
        if (p && p->kind() == ProtocolKind::EBus)
            m_xchgView->SortByCommand();
        requeue(m_xchgView.get(), 0);
    }
    if (m_useEBus) {
        auto x = std::make_unique<TXChgBytes_eBus>(m_host.services(), this);
        x->NotifyWindow = this;
        x->IsRaw = true;
        x->RawKind = TXChgBytes_eBus::MasterToSlave;
        x->RawPrimary = 0x09;
        x->RawSecondary = 0x02;
        x->RawTxLen = 3;
        // The request reads `m_ebusAddress`, so `prepareEBusRequest` must set it for slot
        // `m_ebusIndex` before the first send.
        x->Add('R', 0, 0, &m_ebusAddress);
        // The previous eBus exchange is cancelled before its pointer is replaced and the exchange
        // is destroyed.
        cancel(m_xchgEBus.get());
        m_xchgEBus = std::move(x);
        prepareEBusRequest();
        requeue(m_xchgEBus.get(), 0);
    }
}

} // namespace ardulen
