/*
 * Runs one data-logger window: the constructor reads the DL settings from the ini file, derives
 * rate, range and axes, and starts an empty recording; the state moves through selecting, running,
 * paused and stopped, and showCommands recomputes the offered commands after each change. Requests
 * go out only through requeue, which needs an open current protocol of the right kind, and are
 * withdrawn through cancel. The timer scrolls the time axis and acts as watchdog. Stop, Close and
 * the destructor end the bus work, flush the temporary file and release the registry slot; Close
 * also writes the settings back, once.
 */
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
#include "logger/LoggerCatalogue.h"
#include "logger/TmpFile.h"

#include <QDateTime>

namespace ardulen {

DataLoggerCore::DataLoggerCore(const DataLoggerContext& context, DataLoggerView& view)
    : m_host(context.host), m_table(context.table), m_registry(context.registry), m_view(view),
      m_iniPath(context.iniPath), m_tmpPath(context.tmpPath), m_language(context.language),
      m_wallClock(context.wallClock), m_memoryUse(context.memoryUse),
      m_holdDevice(context.holdEntryDevice), m_timer(context.host.services().rt.createTimer()) {
    m_timer->setCallback([this] { onTimer(); });
    // A wall clock from the context, when set, replaces the system time as the start that every
    // nowMs value counts from.
    m_wallStart = m_wallClock ? m_wallClock() : wallMsOf(QDateTime::currentDateTime());
    // Taken here so the first nowMs adds only the time since construction.
    m_lastTick = m_host.services().rt.now();
    m_format = logFormatFor(QLocale());

    // The view exchange reports to this object, whose event() sorts its messages.
    m_xchgView = std::make_unique<TXChgBytes>(m_host.services(), this);
    m_xchgView->NotifyWindow = this;

    IniFile ini;
    ini.load(m_iniPath); // missing: the defaults
    QStringList messages;
    m_settings = readDataLoggerSettings(ini, &messages);
    if (!messages.isEmpty())
        m_host.services().ui.showWarning(messages.join(QLatin1Char('\n')));
    // The stored rate becomes an index into kSampleRates, from which pass delay, flush count and
    // timer interval all follow.
    m_rate = sampleRateIndex(m_settings.sampleRate);
    m_passDelay = passDelayOf(m_rate);
    m_flushCount = kSampleRates[static_cast<std::size_t>(m_rate)].flushCount;
    m_timer->setInterval(timerInterval());
    showRateCaption();
    m_range = displayRangeIndex(m_settings.range);
    m_view.setPanel(LoggerPanel::Range, displayRangeCaption(m_range));
    m_tmpOn = m_settings.tmpFile;

    // Entry 1 is the first identified device (entry 0 stands for the PC); its display name chooses
    // the axis settings.
    m_referenceName = m_table.entry(1).DisplayName;
    m_axes = axisSettingsFor(m_referenceName, false);
    // The left axis's limits are what Close writes back.
    if (m_axes.leftRange)
        std::tie(m_settings.min, m_settings.max) = *m_axes.leftRange;
    else
        m_axes.leftRange = std::pair{m_settings.min, m_settings.max};
    // By now m_settings and m_axes.leftRange hold the same limits.
    m_view.setAxes(m_axes);

    m_recording = makeRecording(QString(), m_wallStart, false);
    // All three start at one moment, so the first pass's rate shows the time since the start.
    m_first = m_last = m_previousPass = nowMs();
    setTimeAxis(m_first, m_first + displayRangeMs(m_range));
    showCommands();
}

DataLoggerCore::~DataLoggerCore() {
    // Without Close (the window went without closing): end the bus work and keep the rows.
    m_timer->stop();
    for (TXChgBytes* x : {m_xchgView.get(), m_xchgVozuzor.get(), m_xchgEBus.get()})
        cancel(x);
    // Set only after cancelling, so late answers of a cancelled pass are dropped by onDone and
    // addPoint.
    m_stopped = true;
    flushTmp();
    release();
}

TBusProtocol* DataLoggerCore::protocol() const {
    return m_host.CurrentProtocol();
}

bool DataLoggerCore::online() const {
    const TBusProtocol* p = protocol();
    return p && p->IsOpen();
}

TXChgBytes_CCom* DataLoggerCore::vozuzorExchange() const {
    return static_cast<TXChgBytes_CCom*>(m_xchgVozuzor.get());
}

TXChgBytes_eBus* DataLoggerCore::ebusExchange() const {
    return static_cast<TXChgBytes_eBus*>(m_xchgEBus.get());
}

std::uint32_t DataLoggerCore::timerInterval() const {
    return timerIntervalOf(m_rate);
}

WallMs DataLoggerCore::nowMs() {
    // Elapsed time is summed up, so the 32-bit tick's wrap never shows.
    const Tick now = m_host.services().rt.now();
    m_elapsed += tickElapsed(now, m_lastTick);
    m_lastTick = now;
    return m_wallStart + m_elapsed;
}

// Only signal lines count; a time base with points still gives false.
bool DataLoggerCore::hasRecordedSignals() const {
    for (const RecordingLine& l : m_recording.lines)
        if (l.isSignal() && !l.points.empty())
            return true;
    return false;
}

// Selecting blocks selection, start and opening a file; start and preview also need a finished
// selection and an open line; saving and the whole range are offered only once stopped.
void DataLoggerCore::showCommands() {
    const bool recording = m_state == PassState::Running || m_state == PassState::Paused;
    const bool idle = !recording && !m_selecting;
    LoggerCommands c;
    c.dataSelect = idle && online();
    c.start = idle && m_selected && online();
    c.stop = recording;
    c.pause = recording;
    c.pauseToggle = recording;
    c.pauseDown = m_state == PassState::Paused;
    c.openFile = idle;
    c.saveFile = m_state == PassState::Stopped;
    c.wholeRange = m_state == PassState::Stopped;
    c.preview = !m_selecting && m_selected && online();
    m_view.setCommands(c);
}

void DataLoggerCore::FormActivate() {
    showCommands();
}

void DataLoggerCore::showRateCaption() {
    m_view.setPanel(LoggerPanel::Rate, sampleRateCaption(m_rate));
}

void DataLoggerCore::setTimeAxis(WallMs from, WallMs to) {
    m_axisFrom = from;
    m_axisTo = to;
    m_view.setTimeAxis(from, to);
}

void DataLoggerCore::release() {
    m_registry.release(this);
}

void DataLoggerCore::DataSelectionBegin() {
    if (m_state == PassState::Running || m_state == PassState::Paused)
        return;
    m_state = PassState::Selecting;
    m_selecting = true;
    // Stopping the timer keeps the axis still and the watchdog quiet while signals are chosen.
    m_timer->stop();
    showCommands();
}

void DataLoggerCore::DataSelectionEnd() {
    m_selecting = false;
    // Start becomes possible from here, once the line is open.
    m_selected = true;
    m_viewList.Clear();
    m_series.clear();
    m_heldDevices.clear();
    // The lines of the last recording go; its time base stays for the cursor.
    std::vector<RecordingLine> kept;
    for (RecordingLine& l : m_recording.lines)
        if (l.role == LineRole::TimeBase)
            kept.push_back(std::move(l));
    m_recording.lines = std::move(kept);
    m_view.recordingChanged(m_recording);
    showCommands();
}

void DataLoggerCore::Pause() {
    // Pausing cancels the view and eBus requests at once; resuming clears the watchdog and asks
    // each exchange in use again after ResumeDelay.
    if (m_state == PassState::Running) {
        m_state = PassState::Paused;
        cancel(m_xchgView.get());
        cancel(m_xchgEBus.get());
        m_stopped = true; // the VozuZor request ends after its pass
        m_timer->stop();
        flushTmp();
    } else if (m_state == PassState::Paused) {
        m_state = PassState::Running;
        m_stopped = false;
        m_watchdog = 0;
        if (m_useView)
            requeue(m_xchgView.get(), ResumeDelay);
        if (m_useVozuzor)
            requeue(m_xchgVozuzor.get(), ResumeDelay);
        if (m_useEBus)
            requeue(m_xchgEBus.get(), ResumeDelay);
        m_timer->start();
    }
    showCommands();
}

void DataLoggerCore::Stop() {
    m_state = PassState::Stopped;
    m_timer->stop();
    for (TXChgBytes* x : {m_xchgView.get(), m_xchgVozuzor.get(), m_xchgEBus.get()})
        cancel(x);
    m_stopped = true;
    flushTmp();
    release();
    showCommands();
}

void DataLoggerCore::Close() {
    if (m_closed)
        return;
    // Stop runs first, so rate, range and left-axis limits are final when written; m_closed keeps
    // a second Close from writing again.
    Stop();
    m_closed = true;
    QString error;
    if (!updateDlIni(
            m_iniPath, [this](IniFile& ini) { writeCloseKeys(ini, m_settings); }, &error))
        m_host.services().ui.showWarning(error);
}

void DataLoggerCore::setSampleRate(int index) {
    index = sampleRateIndex(index);
    // The same rate again changes nothing, not even the caption.
    if (index == m_rate)
        return;
    m_rate = index;
    m_settings.sampleRate = index;
    m_passDelay = passDelayOf(index);
    m_flushCount = kSampleRates[static_cast<std::size_t>(index)].flushCount;
    // The open temporary file, the pass delay and the timer interval are switched together so they
    // keep matching the new rate.
    if (m_tmp)
        m_tmp->setFlushCount(m_flushCount);
    m_timer->setInterval(timerInterval());
    showRateCaption();
}

void DataLoggerCore::setDisplayRange(int index) {
    index = displayRangeIndex(index);
    m_range = index;
    m_settings.range = index;
    m_view.setPanel(LoggerPanel::Range, displayRangeCaption(index));
    const WallMs r = displayRangeMs(index);
    // With a range of 60000 ms and 90000 ms recorded, the axis shows the last 60000 ms; with only
    // 30000 ms it starts at the first point and reaches 30000 ms ahead.
    if (m_last - m_first > r)
        setTimeAxis(m_last - r, m_last);
    else
        setTimeAxis(m_first, m_first + r);
}

void DataLoggerCore::showWholeRecording() {
    if (m_state != PassState::Stopped)
        return;
    setTimeAxis(m_first, m_last);
    m_view.setPanel(LoggerPanel::Range, DataLoggerTexts::tr("Start...Stop"));
}

void DataLoggerCore::scrollPages(int pages) {
    // While running the timer moves the axis itself; a negative count scrolls back, and 2 pages of
    // 10000 ms shift by 20000 ms.
    if (m_state == PassState::Running)
        return;
    const WallMs shift = displayRangeMs(m_range) * pages;
    setTimeAxis(m_axisFrom + shift, m_axisTo + shift);
}

bool DataLoggerCore::setLeftAxis(int min, int max) {
    // Equal or reversed limits are refused and leave the axis as it was.
    if (min >= max)
        return false;
    m_settings.min = min;
    m_settings.max = max;
    m_axes.leftRange = std::pair{min, max};
    m_view.setAxes(m_axes);
    return true;
}

void DataLoggerCore::languageChanged() {
    showRateCaption();
    m_view.setPanel(LoggerPanel::Range, displayRangeCaption(m_range));
    if (!m_recording.title.isEmpty()) {
        QString stamp;
        // Only the stamp of the old title survives: digits, spaces, dots and colons, so "
        // 12:30:05" keeps its place behind the translated word.
        for (const QChar c : m_recording.title)
            if (c.isDigit() || c == QLatin1Char(' ') || c == QLatin1Char('.') ||
                c == QLatin1Char(':'))
                stamp += c;
        m_recording.title = DataLoggerTexts::tr("Datenaufzeichnung") + stamp;
    }
    for (std::size_t i = 0; i < m_recording.lines.size(); ++i) {
        RecordingLine& l = m_recording.lines[i];
        if (!l.isSignal() || l.key.isEmpty())
            continue;
        l.title = translateLegend(l.key);
        // A digital line's zero line follows it directly and takes its title with the "ZL "
        // prefix.
        if (l.role == LineRole::Digital)
            if (i + 1 < m_recording.lines.size() &&
                m_recording.lines[i + 1].role == LineRole::ZeroLine)
                m_recording.lines[i + 1].title = QStringLiteral("ZL ") + l.title;
    }
    m_view.recordingChanged(m_recording);
}

bool DataLoggerCore::serves(ProtocolKind kind) const {
    const TBusProtocol* p = protocol();
    return p && p->kind() == kind;
}

void DataLoggerCore::requeue(TXChgBytes* x, std::uint32_t delayMs) {
    TBusProtocol* p = protocol();
    // Without a protocol or with a closed line the request is silently left out; it comes back
    // through resume or the watchdog.
    if (!x || !p || !p->IsOpen())
        return;
    // Raw requests go only to the protocol that speaks them.
    if ((x == m_xchgVozuzor.get() && p->kind() != ProtocolKind::CCom) ||
        (x == m_xchgEBus.get() && p->kind() != ProtocolKind::EBus))
        return;
    // Only when ScheduleIn accepts the delay is the exchange queued.
    if (x->ScheduleIn(delayMs))
        p->Enqueue(x);
}

void DataLoggerCore::cancel(TXChgBytes* x) {
    if (!x)
        return;
    x->ResetState();
    // Also when closed: the queue outlives the protocol's line.
    if (TBusProtocol* p = protocol())
        p->Cancel(x);
}

void DataLoggerCore::onTimer() {
    const WallMs now = nowMs();
    const WallMs r = displayRangeMs(m_range);
    // Once the time passes the axis end minus one timer interval, the axis jumps so the present
    // sits at 80 %: with a range of 10000 ms it shows now-8000 to now+2000.
    if (now > m_axisTo - WallMs{timerInterval()})
        setTimeAxis(now - r * 8 / 10, now + r * 2 / 10);
    if (m_state != PassState::Running || m_stopped)
        return;
    // completedPass resets m_watchdog, so this counts timer ticks since the last finished pass.
    if (++m_watchdog < WatchdogTicks)
        return;
    // No pass completed for a while: a request got lost. Only idle ones are asked again;
    // one that waits or runs is on its way.
    m_watchdog = 0;
    if (m_useView)
        requeue(m_xchgView.get(), WatchdogDelay);
    if (m_useVozuzor)
        requeue(m_xchgVozuzor.get(), WatchdogDelay);
    if (m_useEBus)
        requeue(m_xchgEBus.get(), WatchdogDelay);
}

void DataLoggerCore::flushTmp() {
    if (!m_tmp)
        return;
    m_tmp->flush();
    // A write error of the temporary file reaches the user as a warning and is taken, so it is
    // reported once.
    if (const auto e = m_tmp->takeError())
        m_host.services().ui.showWarning(*e);
}

} // namespace ardulen
