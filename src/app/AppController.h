#pragma once

#include "app/ProtocolFactory.h"
#include "app/Settings.h"
#include "comm/ProtocolHost.h"
#include "comm/XChgBytes.h"
#include "core/IniFile.h"
#include "core/Runtime.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace ardulen {

class ShellView;
class TraceLogPane;

// Visibility and state of the main window's menu entries, as the logic decides them.
struct MenuState {
    bool languageMenuVisible = false;
    int checkedLanguage = 2;
    bool vira2SetupVisible = false;
    bool eBusSetupVisible = false;
    bool vozuZorSetupVisible = false;
    bool tcpVisible = false;
    bool specialAccessVisible = false;
    bool specialAccessEnabled = false;
    bool developmentVisible = false;
    bool busScanVisible = false;
    bool busScanEnabled = false;
    bool busScanShortCaption = false; // "Scan" while the interface is not ready
    bool toolBarVisible = false;
    bool deviceSubmenuVisible = false;
    bool deviceSubmenuEnabled = true;
    bool dataLoggerVisible = false;
    bool dataLoggerEnabled = false;
    bool adjustableParaVisible = false; // "&Einstellbare Parameter"
    bool pwParaVisible = false;         // "&Fest eingestellte Parameter"
    bool hwParaVisible = false; // "F&achmannparameter", "S&icherheitsparameter", "&Find Adr"
    std::optional<QString> homeCaption;
    std::optional<QString> mailCaption;
    bool eBusTriggerChecked = false;

    bool operator==(const MenuState&) const = default;
};

// The main window without widgets: start-up, settings, the main timer's states, the protocol's
// selection, connection, idle driving and keep-alive, and the shutdown. The window forwards
// its events here and shows what this decides.
class AppController : public QObject {
public:
    // Status bar panels.
    enum Panel { PanelLogo = 0, PanelProtocol = 1, PanelPort = 2, PanelStatus = 3, PanelClock = 4 };
    static constexpr std::uint32_t KeepAliveInterval = 60000;
    static constexpr std::uint32_t KeepAliveQuietSpan = 240000;
    // The adapter's answer to the keep-alive test is read this long after the request.
    static constexpr std::uint32_t AdapterAnswerWait = 200;
    // An eBus adapter that was ready at start gets this long before the first scan.
    static constexpr std::uint32_t EBusSettleWait = 1000;

    // The main timer's phases: splash, connect, the regular tick, and quitting without a
    // settings file.
    enum class MainPhase { Splash, Connect, Running, Quit };
    static std::uint32_t intervalOf(MainPhase phase);

    AppController(Services& services, ShellView& view, ProtocolFactory& factory,
                  QString startDirectory);
    ~AppController() override;

    // Main window creation: settings, language, protocol selection, timers.
    void start();
    // The main timer's tick (normally called by mainTimer()).
    void mainTimerTick();
    // The application's idle handler.
    void idle();
    // The adapter test of the keep-alive timer.
    void keepAliveTick();
    // "&VIRA2", "&eBUS", the VozuZor setup and the tool bar buttons.
    void setupCommand(ProtocolKind kind);
    // "eBus-Trigger".
    void toggleEBusTrigger();
    // The language menu.
    void switchLanguage(int lang);
    // Closes the protocol, writes Vyr.ini when it exists.
    void shutdown();

    // The terminal's pane and window, handed to every protocol that opens.
    void attachTerminal(TraceLogPane* pane, QObject* window);
    void detachTerminal();

    ProtocolHost& host() { return m_host; }
    TBusProtocol* protocol() const { return m_host.CurrentProtocol(); }
    Timer& mainTimer() { return *m_mainTimer; }
    MainPhase mainPhase() const { return m_phase; }
    Timer& keepAliveTimer() { return *m_keepAlive; }
    const VyrSettings& settings() const { return m_settings; }
    const MenuState& menus() const { return m_menus; }
    const QString& startDirectory() const { return m_startDirectory; }
    QString iniPath() const;
    bool iniExists() const { return m_iniExists; }
    ProtocolKind protocolKind() const { return m_protocolKind; }
    QString protocolText() const { return protocolName(m_protocolKind); }
    // Whether a timer-driven wait (eBus settling, the adapter's answer) is running.
    bool waiting() const { return m_eBusSettle->isActive() || m_adapterAnswer->isActive(); }
    bool interfaceReady() const { return m_interfaceReady; }
    QString titleText() const;
    const QString& caption() const { return m_caption; }
    int language() const { return m_lang; }
    bool scanActive() const { return scanRunning ? scanRunning() : m_scanActive; }

    // The bus scan; filled in by the scan when it exists.
    std::function<void()> startBusScan;
    std::function<bool()> scanRunning;
    // The device answered in the other serial protocol: flip the protocol text, create the
    // other protocol from the serial keys and open it.
    void switchSerialProtocol();
    void setDeviceSubmenuEnabled(bool enabled);
    int busScansStarted = 0;

private:
    void selectProtocol();
    void setPhase(MainPhase phase);
    void setProtocol(std::unique_ptr<TBusProtocol> p);
    void eBusSettled();
    void readAdapterAnswer();
    QString protocolPanelText() const;
    void connectStep();
    void regularTick(bool connectTick);
    void setCaption(const QString& caption);
    void status(int panel, const QString& text);
    void handTraceTo(TBusProtocol* p);
    void runBusScan();
    bool hasQuietQueue(const TBusProtocol& p) const;
    std::unique_ptr<TBusProtocol> createSerial(ProtocolKind kind);
    void writeBack(IniFile& ini);

    Services& m_services;
    ShellView& m_view;
    ProtocolFactory& m_factory;
    QString m_startDirectory;
    ProtocolHost m_host;
    VyrSettings m_settings;
    MenuState m_menus;
    bool m_iniExists = false;
    ProtocolKind m_protocolKind = ProtocolKind::SCom;
    bool m_interfaceReady = false;
    QString m_caption;
    int m_lang = 2;
    bool m_scanActive = false;
    bool m_shutDown = false;
    int m_idleHook = 0;
    MainPhase m_phase = MainPhase::Splash;
    std::unique_ptr<Timer> m_mainTimer;
    std::unique_ptr<Timer> m_keepAlive;
    std::unique_ptr<Timer> m_eBusSettle;
    std::unique_ptr<Timer> m_adapterAnswer;
    // Where the running adapter test waits for its answer.
    TBusProtocol* m_adapterTestProtocol = nullptr;
    PolledPort* m_adapterTestPort = nullptr;
    TraceLogPane* m_tracePane = nullptr;
    QPointer<QObject> m_traceWindow;

    // The remote link's exchange; the scan's exchanges belong to the bus scan.
    std::unique_ptr<TXChgBytes> m_relayExchange;
};

} // namespace ardulen
