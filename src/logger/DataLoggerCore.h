#pragma once

#include "comm/EBusAddress.h"
#include "comm/ProtocolKind.h"
#include "core/Tick.h"
#include "logger/DlIni.h"
#include "logger/LogFormat.h"
#include "logger/LoggerSignal.h"
#include "logger/Recording.h"
#include "logger/SamplingTables.h"
#include "logger/SignalSlots.h"
#include "symbols/ViewList.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ardulen {

class DataLoggerRegistry;
class DataLoggerView;
class DeviceTableView;
class ProtocolHost;
class TBusDevice;
class TBusProtocol;
class TXChgBytes_CCom;
class TXChgBytes_eBus;
class TmpFileWriter;
class Timer;

// What a logger window is given by the main window.
struct DataLoggerContext {
    ProtocolHost& host;
    const DeviceTableView& table;
    DataLoggerRegistry& registry;
    QString iniPath; // DL.INI
    QString tmpPath; // DL.tmp
    // The code of the legends of the user interface's language ("DEU", "ENG", ...).
    QString language = QStringLiteral("DEU");
    // The wall clock when a recording starts; later times add the runtime's elapsed time, so
    // they never run back. None: the system's local time.
    std::function<WallMs()> wallClock;
    // The share of memory in use (percent); none: the system's.
    std::function<std::optional<int>()> memoryUse;
    // Keeps an entry's bus device alive while it is recorded (the next scan frees the table's
    // devices); none: the caller guarantees that the devices outlive the recording.
    std::function<std::shared_ptr<TBusDevice>(int entry)> holdEntryDevice;
};

// Pass states of a logger window.
enum class PassState : std::uint8_t { Selecting = 0, Running = 1, Paused = 2, Stopped = 3 };

// The sampling of the data logger, free of widgets: the sample rate and display range, the
// start from the signals ticked in DL.INI (devices with symbols through a view list of graph
// items, VozuZor devices through one raw request per pass, eBus devices through one value
// request each), the acquisition into the recording model, DL.tmp, the scroll timer and the
// watchdog, pause and stop. It is the notify window of its three exchanges and talks to the
// window only through DataLoggerView.
class DataLoggerCore : public QObject {
public:
    // More selected signals are not recorded: the chart's colours and dashes are made for
    // this many.
    static constexpr int MaxSignals = 24;
    static constexpr int MaxSlots = 26;
    static constexpr std::uint32_t RetryDelay = 1000;
    // A pass counts as lost after this many timer ticks without one completed.
    static constexpr int WatchdogTicks = 10;
    static constexpr std::uint32_t WatchdogDelay = 10;
    static constexpr std::uint32_t ResumeDelay = 10;
    // An eBus value that fails this often in a row is given up for this pass.
    static constexpr int EBusFailures = 3;
    // The VozuZor request is answered this much later than the others are asked.
    static constexpr std::uint32_t VozuZorLead = 100;

    // The window-creation steps: settings from DL.INI, axes by the reference name.
    DataLoggerCore(const DataLoggerContext& context, DataLoggerView& view);
    ~DataLoggerCore() override;
    DataLoggerCore(const DataLoggerCore&) = delete;
    DataLoggerCore& operator=(const DataLoggerCore&) = delete;

    // The window became active: the commands follow the protocol's state.
    void FormActivate();
    // tbDatenAuswahl: before the selection dialog, and after it closed.
    void DataSelectionBegin();
    void DataSelectionEnd();
    // tbStart: false when nothing started (a message said why, or the protocol is offline).
    bool Start();
    // tbPause: pauses a running recording, resumes a paused one.
    void Pause();
    // tbStop.
    void Stop();
    // FormClose: stops, writes the rows still waiting and the window's settings. Safe twice.
    void Close();

    void setSampleRate(int index);
    void setDisplayRange(int index);
    // tbStartStop: the whole recording.
    void showWholeRecording();
    // The page buttons: shifts the time axis by `pages` display ranges; not while running.
    void scrollPages(int pages);
    // The left axis limits (the window's "Min ... Max"); min < max.
    bool setLeftAxis(int min, int max);
    // The language changed: captions, and the signal titles from their keys.
    void languageChanged();

    bool online() const;
    PassState passState() const { return m_state; }
    bool stopped() const { return m_stopped; }
    const Recording& recording() const { return m_recording; }
    const DataLoggerSettings& settings() const { return m_settings; }
    int sampleRate() const { return m_rate; }
    int displayRange() const { return m_range; }
    std::uint32_t passDelay() const { return m_passDelay; }
    int flushCount() const { return m_flushCount; }
    std::uint32_t timerInterval() const;
    WallMs firstSample() const { return m_first; }
    WallMs lastSample() const { return m_last; }
    std::pair<WallMs, WallMs> timeAxis() const { return {m_axisFrom, m_axisTo}; }
    long counter() const { return m_counter; }
    // A recording with signal lines that has points: worth offering to save at close.
    bool hasRecordedSignals() const;
    // The time the sampling stamps on points now.
    WallMs nowMs();

    // The three exchanges, for tests and the window's diagnostics; none before they exist.
    TXChgBytes* viewExchange() const { return m_xchgView.get(); }
    TXChgBytes_CCom* vozuzorExchange() const;
    TXChgBytes_eBus* ebusExchange() const;
    const std::vector<SignalSlot>& vozuzorSlots() const { return m_vozuzorSlots; }
    const std::vector<SignalSlot>& ebusSlots() const { return m_ebusSlots; }
    const TmpFileWriter* tmpWriter() const { return m_tmp.get(); }

protected:
    bool event(QEvent* e) override;

private:
    struct Taken; // the signals a start records

    // Start steps.
    bool checkBeforeStart(Taken& taken);
    void buildRecording(const Taken& taken);
    void queueExchanges();
    void addViewSignal(const DeviceSignals& device, const LoggerSignal& s, int& baseline);
    void addVozuzorSignal(const DeviceSignals& device, const LoggerSignal& s, int& baseline);
    void addEBusSignal(const DeviceSignals& device, const LoggerSignal& s, int number,
                       int& baseline);

    // Acquisition.
    void onItemAnswered(TXChgBytes* x, int index);
    void onDone(TXChgBytes* x);
    void onFailed(TXChgBytes* x);
    void vozuzorDone(TXChgBytes_CCom& x);
    void ebusDone(TXChgBytes_eBus& x);
    void ebusFailed();
    void ebusNext();
    void prepareEBusRequest();
    void completedPass();
    void addPoint(std::size_t line, double value);
    void flushTmp();

    void onTimer();
    void requeue(TXChgBytes* x, std::uint32_t delayMs);
    void cancel(TXChgBytes* x);
    bool serves(ProtocolKind kind) const;
    TBusProtocol* protocol() const;
    void showCommands();
    void showRateCaption();
    void setTimeAxis(WallMs from, WallMs to);
    void release();

    ProtocolHost& m_host;
    const DeviceTableView& m_table;
    DataLoggerRegistry& m_registry;
    DataLoggerView& m_view;
    QString m_iniPath;
    QString m_tmpPath;
    QString m_language;
    std::function<WallMs()> m_wallClock;
    std::function<std::optional<int>()> m_memoryUse;
    std::function<std::shared_ptr<TBusDevice>(int)> m_holdDevice;

    DataLoggerSettings m_settings;
    int m_rate = 0;
    int m_range = 0;
    std::uint32_t m_passDelay = 1000;
    int m_flushCount = 60;
    PassState m_state = PassState::Selecting;
    bool m_stopped = true;
    bool m_closed = false;
    bool m_selecting = false; // the selection dialog is open
    bool m_selected = false;  // a selection was made: start may follow
    QString m_referenceName;
    AxisSettings m_axes;

    // The clock of the recording.
    WallMs m_wallStart = 0;
    std::int64_t m_elapsed = 0;
    Tick m_lastTick = 0;

    Recording m_recording;
    WallMs m_first = 0;
    WallMs m_last = 0;
    WallMs m_previousPass = 0;
    WallMs m_axisFrom = 0;
    WallMs m_axisTo = 0;
    long m_counter = 0;
    int m_watchdog = 0;
    LogFormat m_format;
    std::unique_ptr<TmpFileWriter> m_tmp;
    bool m_tmpOn = true;

    std::unique_ptr<TXChgBytes> m_xchgView;
    std::unique_ptr<TXChgBytes> m_xchgVozuzor; // a TXChgBytes_CCom, kept once made
    std::unique_ptr<TXChgBytes> m_xchgEBus;    // a TXChgBytes_eBus
    TViewList m_viewList;
    std::vector<std::unique_ptr<ControlBinding>> m_series;
    std::vector<std::shared_ptr<TBusDevice>> m_heldDevices;
    std::vector<SignalSlot> m_vozuzorSlots;
    std::vector<SignalSlot> m_ebusSlots;
    std::size_t m_ebusIndex = 0; // the slot the eBus request asks for
    int m_ebusFailures = 0;
    EBusAddress m_ebusAddress;
    bool m_useView = false;
    bool m_useVozuzor = false;
    bool m_useEBus = false;
    std::unique_ptr<Timer> m_timer;
};

} // namespace ardulen
