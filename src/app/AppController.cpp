/*
 * Runs the main window's logic without widgets: start() reads the settings file, applies the
 * language and menu flags, picks a bus protocol and starts the main timer. That timer steps
 * through Splash, Connect and then a repeating Running tick, or through Quit when no settings file
 * was found. The current protocol lives in the ProtocolHost and is replaced only through
 * setProtocol, which also ends any wait tied to the old one. An idle hook and a keep-alive timer
 * send an adapter test through a Bluetooth port while the poll queue is quiet, and a second timer
 * reads the answer. shutdown stops every timer, writes the settings back into a freshly read file
 * and drops the protocol; the destructor calls it, and m_shutDown keeps it to one run.
 */
#include "AppController.h"

#include "app/MessageTable.h"
#include "app/ShellRules.h"
#include "app/ShellView.h"
#include "comm/BusProtocol.h"
#include "comm/SerialLine.h"
#include "comm/TraceLog.h"
#include "core/UserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTime>
#include <utility>

namespace ardulen {

namespace {

// Appended to the title whenever no open protocol is present, or when the user declines the eBus
// connection.
const QString OfflineSuffix = QStringLiteral(" Offline-Mode");

} // namespace

// The four timers are owned here, and their callbacks capture this. Only the main timer gets its
// interval from setPhase, because that interval changes with the phase; the other three keep fixed
// intervals.
AppController::AppController(Services& services, ShellView& view, ProtocolFactory& factory,
                             QString startDirectory)
    : m_services(services), m_view(view), m_factory(factory),
      m_startDirectory(std::move(startDirectory)), m_host(services),
      m_mainTimer(services.rt.createTimer()), m_keepAlive(services.rt.createTimer()),
      m_eBusSettle(services.rt.createTimer()), m_adapterAnswer(services.rt.createTimer()) {
    // This works only because m_mainTimer is already created in the initializer list. The timer is
    // not started here; start() does that.
    setPhase(MainPhase::Splash);
    m_mainTimer->setCallback([this] { mainTimerTick(); });
    m_keepAlive->setInterval(KeepAliveInterval);
    m_keepAlive->setCallback([this] { keepAliveTick(); });
    m_eBusSettle->setInterval(EBusSettleWait);
    m_eBusSettle->setCallback([this] { eBusSettled(); });
    m_adapterAnswer->setInterval(AdapterAnswerWait);
    m_adapterAnswer->setCallback([this] { readAdapterAnswer(); });
}

AppController::~AppController() {
    shutdown();
}

// Interval of the main timer for each phase. The return after the switch covers a value outside
// the enum.
std::uint32_t AppController::intervalOf(MainPhase phase) {
    switch (phase) {
    case MainPhase::Splash:
        return 200;
    case MainPhase::Connect:
        return 500;
    case MainPhase::Running:
        return 1000;
    case MainPhase::Quit:
        return 100;
    }
    return 1000;
}

// Only the interval changes; the timer is neither started nor stopped. A tick that changes the
// phase therefore decides when the next tick fires.
void AppController::setPhase(MainPhase phase) {
    m_phase = phase;
    m_mainTimer->setInterval(intervalOf(phase));
}

// The adapter-test pointers are cleared only while the answer timer is still pending, because
// readAdapterAnswer clears them itself once it fires. Passing nullptr leaves the host without a
// protocol.
void AppController::setProtocol(std::unique_ptr<TBusProtocol> p) {
    // A wait that belongs to the old protocol ends with it.
    m_eBusSettle->stop();
    if (m_adapterAnswer->isActive()) {
        m_adapterAnswer->stop();
        m_adapterTestProtocol = nullptr;
        m_adapterTestPort = nullptr;
    }
    m_host.setProtocol(std::move(p));
}

QString AppController::protocolPanelText() const {
    return normalisedProtocolText(m_settings.Protocol);
}

QString AppController::iniPath() const {
    return QDir(m_startDirectory).filePath(QStringLiteral("Vyr.ini"));
}

QString AppController::titleText() const {
    return m_settings.Name + QLatin1Char(' ') + QLatin1String(ProgramVersion);
}

void AppController::status(int panel, const QString& text) {
    m_services.ui.setStatusText(panel, text);
}

// The caption is cached because regularTick sets it every second; the view is called only when the
// text actually changes.
void AppController::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_view.setCaption(caption);
}

// The settings must be read before the language, menus and protocol are decided, since all of them
// depend on the settings. m_iniExists decides whether anything is saved and whether the program
// quits on the first tick.
void AppController::start() {
    status(PanelClock, clockText(QTime::currentTime()));

    IniFile ini;
    m_iniExists = ini.load(iniPath());
    m_settings = readVyrSettings(ini);
    status(PanelLogo, m_settings.Logo);
    setCaption(titleText());

    // Language. Nothing is written into a settings file that is not there.
    m_menus.languageMenuVisible = m_settings.SelectLang;
    bool iniChanged = false;
    // A language named by SetupLang is forced into the in-memory file on every start.
    if (const auto forced = languageOfSetupLang(m_settings.SetupLang)) {
        ini.writeInteger(QStringLiteral("Language"), QStringLiteral("Lang"), *forced);
        iniChanged = true;
    }
    // The first-run question is asked only when InstLang is unset and the file exists. A cancelled
    // dialog gives 2, and InstLang is set so the question is not asked again.
    if (!m_settings.InstLang && m_iniExists) {
        const int chosen = m_view.askLanguage().value_or(2);
        ini.writeInteger(QStringLiteral("Language"), QStringLiteral("Lang"), chosen);
        ini.writeBool(QStringLiteral("Language"), QStringLiteral("InstLang"), true);
        iniChanged = true;
    }
    // A failed save only warns; start goes on with the values held in memory.
    if (iniChanged && m_iniExists) {
        QString error;
        if (!ini.save(&error))
            m_services.ui.showWarning(error);
    }
    // The language is read back from the in-memory file, so a forced or chosen value takes effect
    // even when saving failed. Without the key, the default is 2.
    m_lang =
        normalisedLanguage(ini.readInteger(QStringLiteral("Language"), QStringLiteral("Lang"), 2));
    m_settings.Lang = m_lang;
    m_menus.checkedLanguage = m_lang;
    m_view.applyLanguage(m_lang);

    m_protocolKind = protocolKindOf(protocolPanelText());
    status(PanelProtocol, protocolPanelText());
    // Inst from the settings is the starting readiness; selectProtocol may clear it.
    m_interfaceReady = m_settings.Inst;

    selectProtocol();

    m_menus.tcpVisible = true;
    m_menus.specialAccessEnabled = true;
    m_menus.vozuZorSetupVisible = false;

    m_menus.homeCaption = m_settings.WebHome;
    m_menus.mailCaption = m_settings.WebMail;
    const ParameterMenus params =
        parameterMenusOf(m_settings.PWPara, m_settings.HWPara, m_settings.Logo);
    m_menus.adjustableParaVisible = params.adjustable;
    m_menus.pwParaVisible = params.fixed;
    m_menus.deviceSubmenuVisible = params.deviceSubmenu;
    m_menus.hwParaVisible = params.expert;
    m_menus.dataLoggerVisible = m_settings.DL;
    m_view.menusChanged();

    // Without a file, the Quit phase makes the first tick, after 100, stop the timer and close the
    // window. The timer is started in both cases.
    if (m_iniExists) {
        m_idleHook = m_services.rt.addIdleHook([this] { idle(); });
        setPhase(MainPhase::Splash);
    } else {
        m_services.ui.showMessage(MessageTable::text(MessageTable::Slot::IniFileNotFound));
        setPhase(MainPhase::Quit);
    }
    m_mainTimer->start();
}

// The factory may return null for a kind it cannot create; serial settings are applied only to a
// created protocol.
std::unique_ptr<TBusProtocol> AppController::createSerial(ProtocolKind kind) {
    auto p = m_factory.create(kind, m_host);
    if (p)
        m_factory.setSerial(*p, m_settings.serial);
    return p;
}

// For a serial kind a protocol is always created, but it is opened only if readiness holds. A
// Bluetooth link clears readiness, and otherwise the configured port must be in range and present.
// For example, with Inst true, no Bluetooth and an absent port, the protocol stays closed and the
// short scan caption is shown. For eBus only the menu is set here; connectStep creates the
// protocol after the user agrees.
void AppController::selectProtocol() {
    if (m_protocolKind == ProtocolKind::SCom || m_protocolKind == ProtocolKind::CCom) {
        m_menus.vira2SetupVisible = true;
        setProtocol(createSerial(m_protocolKind));
        if (m_settings.serial.Bluetooth)
            m_interfaceReady = false;
        if (m_interfaceReady)
            m_interfaceReady =
                m_settings.serialPortInRange && m_factory.portPresent(m_settings.serial);
        if (m_interfaceReady && protocol())
            m_factory.openWithSettings(*protocol());
        // The scan's exchanges belong to the bus scan (ScanConnector).
        m_menus.busScanShortCaption = !m_interfaceReady;
    } else if (m_protocolKind == ProtocolKind::EBus) {
        m_menus.eBusSetupVisible = true;
    }
}

// The phase moves on before its work runs, so the next tick uses the new interval: Splash waits
// 200, Connect 500, and Running repeats every 1000.
void AppController::mainTimerTick() {
    switch (m_phase) {
    // The timer is stopped before the close request so that no further tick arrives.
    case MainPhase::Quit:
        m_mainTimer->stop();
        m_view.requestClose();
        return;
    case MainPhase::Splash:
        setPhase(MainPhase::Connect);
        m_view.showSplash();
        setCaption(titleText());
        m_view.setDefaultCursor();
        status(PanelProtocol, protocolPanelText());
        return;
    case MainPhase::Connect:
        setPhase(MainPhase::Running);
        // regularTick(true) follows connectStep, so the menus are republished even when no flag
        // changed.
        connectStep();
        regularTick(true);
        return;
    case MainPhase::Running:
        regularTick(false);
        return;
    }
}

// For a serial kind, an open protocol starts the scan. A closed one shows a message and runs the
// setup command, which for SCom may itself start the scan. For eBus the user is asked first. If
// the interface was ready at start, the first scan waits EBusSettleWait; otherwise readiness is
// set and the scan starts at once. A refusal only marks the caption offline. The terminal opens in
// every case.
void AppController::connectStep() {
    if (m_protocolKind == ProtocolKind::SCom || m_protocolKind == ProtocolKind::CCom) {
        TBusProtocol* p = protocol();
        if (p && p->IsOpen()) {
            runBusScan();
            m_menus.deviceSubmenuEnabled = false;
        } else {
            m_services.ui.showMessage(MessageTable::text(MessageTable::Slot::ConfigInterface));
            setupCommand(m_protocolKind);
            if (protocol() && protocol()->IsOpen()) {
                m_interfaceReady = true;
                m_menus.deviceSubmenuEnabled = false;
            }
        }
    } else if (m_protocolKind == ProtocolKind::EBus) {
        if (m_services.ui.askYesNo(MessageTable::text(MessageTable::Slot::AdapterConnect)) ==
            Answer::Yes) {
            setProtocol(m_factory.create(ProtocolKind::EBus, m_host));
            if (TBusProtocol* p = protocol()) {
                m_factory.setEBus(*p, m_settings.ebus);
                m_factory.setup(*p);
            }
            if (protocol() && protocol()->IsOpen()) {
                handTraceTo(protocol());
                if (m_interfaceReady) {
                    status(PanelStatus, QStringLiteral("Waiting for eBus..."));
                    m_eBusSettle->start();
                } else {
                    m_interfaceReady = true;
                    runBusScan();
                    status(PanelProtocol, QStringLiteral("eBUS"));
                }
            }
        } else {
            setCaption(titleText() + OfflineSuffix);
        }
    }
    m_view.openTerminal();
}

// The timer is stopped at once so it fires only once. The wait is dropped if shutdown ran, or if
// the protocol was replaced or closed in the meantime.
void AppController::eBusSettled() {
    m_eBusSettle->stop();
    if (m_shutDown || !protocolIs(protocol(), ProtocolKind::EBus) || !protocol()->IsOpen())
        return;
    runBusScan();
}

void AppController::regularTick(bool connectTick) {
    status(PanelClock, clockText(QTime::currentTime()));
    // This snapshot lets the view be told only when some flag actually changed.
    const MenuState before = m_menus;
    if (connectTick) {
        m_menus.vira2SetupVisible = true;
        m_menus.eBusSetupVisible = true;
        m_menus.specialAccessVisible = true;
        m_menus.specialAccessEnabled = true;
        m_menus.developmentVisible = true;
        m_menus.busScanVisible = true;
        m_menus.toolBarVisible = true;
        m_menus.tcpVisible = true;
    }
    TBusProtocol* p = protocol();
    // The offline branch disables the scan and special access and clears the port panel. The
    // device submenu is enabled only when it is visible.
    if (!p || !p->IsOpen()) {
        setCaption(titleText() + OfflineSuffix);
        status(PanelProtocol, QStringLiteral("Offline"));
        status(PanelPort, QString());
        m_menus.busScanEnabled = false;
        m_menus.specialAccessEnabled = false;
        if (m_menus.deviceSubmenuVisible)
            m_menus.deviceSubmenuEnabled = true;
    } else {
        setCaption(titleText());
        m_menus.busScanEnabled = true;
        if (m_menus.dataLoggerVisible)
            m_menus.dataLoggerEnabled = true;
        m_menus.specialAccessEnabled = true;
        status(PanelPort, p->PortName());
    }
    if (!(before == m_menus) || connectTick)
        m_view.menusChanged();
}

// A protocol of another kind is dropped first. A missing protocol is then built from the file as
// it is now, which is why the file is re-read here. If the factory cannot create one, a status
// message is shown and nothing else changes.
void AppController::setupCommand(ProtocolKind kind) {
    if (TBusProtocol* p = protocol(); p && p->kind() != kind)
        setProtocol(nullptr);
    if (!protocol()) {
        IniFile ini;
        ini.load(iniPath());
        auto created = m_factory.create(kind, m_host);
        if (!created) {
            status(PanelStatus,
                   QCoreApplication::translate("AppController", "Protokoll nicht verfügbar: ") +
                       protocolName(kind));
            return;
        }
        if (kind == ProtocolKind::EBus) {
            // Port and address as the file has them now; the rest as read at start.
            eBusSettings record = m_settings.ebus;
            const eBusSettings fromFile = readEBusKeys(ini);
            record.Port = fromFile.Port;
            record.PcAddress = fromFile.PcAddress;
            m_factory.setEBus(*created, record);
        } else {
            m_factory.setSerial(*created, readSerialKeys(ini));
        }
        setProtocol(std::move(created));
    }
    // The pointer is fetched again after setup and checked, so a setup that leaves the host
    // without a protocol ends here.
    TBusProtocol* p = protocol();
    m_factory.setup(*p);
    p = protocol();
    if (!p)
        return;
    // Only an open protocol updates the protocol panel, records the kind and receives the
    // terminal; only SCom starts a scan at this point. The port panel is set whenever a protocol
    // exists.
    if (p->IsOpen()) {
        switch (kind) {
        case ProtocolKind::SCom:
            status(PanelProtocol, QStringLiteral("VIra2"));
            break;
        case ProtocolKind::EBus:
            status(PanelProtocol, QStringLiteral("eBUS"));
            break;
        case ProtocolKind::CCom:
            status(PanelProtocol, QStringLiteral("CCom"));
            break;
        case ProtocolKind::None:
            break;
        }
        m_protocolKind = kind;
        handTraceTo(p);
        if (kind == ProtocolKind::SCom)
            runBusScan();
    }
    if (protocol())
        status(PanelPort, protocol()->PortName());
}

// Every request is counted, even when no scan has filled in startBusScan.
void AppController::runBusScan() {
    ++busScansStarted;
    if (startBusScan)
        startBusScan();
}

// Nothing is handed over until a terminal is attached. m_traceWindow is a QPointer, so it reads
// null once that window object is destroyed.
void AppController::handTraceTo(TBusProtocol* p) {
    if (!p || !m_traceWindow)
        return;
    p->TraceLog = m_tracePane;
    p->TraceWindow = m_traceWindow;
}

// The current protocol gets the terminal at once; later protocols get it when they open.
void AppController::attachTerminal(TraceLogPane* pane, QObject* window) {
    m_tracePane = pane;
    m_traceWindow = window;
    handTraceTo(protocol());
}

// The protocol's fields are cleared only if they still point at this pane, so a trace set
// elsewhere is kept.
void AppController::detachTerminal() {
    if (TBusProtocol* p = protocol(); p && p->TraceLog == m_tracePane) {
        p->TraceLog = nullptr;
        p->TraceWindow = nullptr;
    }
    m_tracePane = nullptr;
    m_traceWindow = nullptr;
}

// Checks the exchange in progress, or else the head of the host's queue; with neither, the queue
// counts as quiet. Otherwise the queue is quiet when tickDiff(due time, now) is at least 240000: a
// result of 250000 is quiet, a result of 1000 is not.
bool AppController::hasQuietQueue(const TBusProtocol& p) const {
    const TXChgBytes* x = p.current() ? p.current() : m_host.queue().head();
    if (!x)
        return true;
    return tickDiff(x->DueTime, m_services.rt.now()) >=
           static_cast<std::int32_t>(KeepAliveQuietSpan);
}

// The keep-alive is wanted only while the protocol's poll timer runs and the queue is quiet.
// keepAliveTimer() exposes this timer publicly, so its interval is restored before use.
void AppController::idle() {
    TBusProtocol* p = protocol();
    if (!p)
        return;
    const bool wanted = p->pollTimer().isActive() && hasQuietQueue(*p);
    if (m_keepAlive->interval() != KeepAliveInterval)
        m_keepAlive->setInterval(KeepAliveInterval);
    if (wanted && !m_keepAlive->isActive())
        m_keepAlive->start();
    else if (!wanted && m_keepAlive->isActive())
        m_keepAlive->stop();
}

// Skipped while an earlier answer is pending, or when the protocol has no Bluetooth port. Polling
// is stopped so it cannot use the port during the test, and the port is purged so the later read
// sees only the answer. The protocol and port are remembered so readAdapterAnswer can check that
// both are still current.
void AppController::keepAliveTick() {
    TBusProtocol* p = protocol();
    if (!p || m_adapterAnswer->isActive())
        return;
    PolledPort* port = m_factory.bluetoothPort(*p);
    if (!port)
        return;
    static constexpr std::uint8_t Request[] = {0xFF, 0xF0, 0x00};
    p->pollTimer().stop();
    port->Purge();
    port->Write(QByteArray(reinterpret_cast<const char*>(Request), sizeof Request));
    if (p->TraceLog)
        p->TraceLog->appendLine(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")) +
                                QStringLiteral(":Adapter Test SendStr: ") + HexBytes(Request));
    m_adapterTestProtocol = p;
    m_adapterTestPort = port;
    m_adapterAnswer->start();
}

// std::exchange clears the pointers at once, so a repeated firing does nothing. If the protocol or
// its port changed during the wait, the old protocol's polling is not restarted. Otherwise polling
// restarts whatever the read returned, and the answer is logged only when Read returns 0 and the
// log's tag is above 0.
void AppController::readAdapterAnswer() {
    m_adapterAnswer->stop();
    TBusProtocol* p = std::exchange(m_adapterTestProtocol, nullptr);
    PolledPort* port = std::exchange(m_adapterTestPort, nullptr);
    // The protocol may have been switched or set up anew while we waited.
    if (!p || protocol() != p || m_factory.bluetoothPort(*p) != port)
        return;
    QByteArray answer;
    if (port->Read(answer) == 0 && p->TraceLog && p->TraceLog->tag() > 0) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(answer.constData());
        p->TraceLog->appendLine(QStringLiteral("Adapter Test ReadStr: ") +
                                HexBytes(std::span<const std::uint8_t>(
                                    bytes, static_cast<std::size_t>(answer.size()))));
    }
    p->pollTimer().start();
}

// The timer is switched directly; the next idle pass may start or stop it again according to the
// quiet-queue rule.
void AppController::toggleEBusTrigger() {
    m_menus.eBusTriggerChecked = !m_menus.eBusTriggerChecked;
    if (m_menus.eBusTriggerChecked)
        m_keepAlive->start();
    else
        m_keepAlive->stop();
    m_view.menusChanged();
}

// The logo is re-read from the file. The current logo is kept when the file cannot be loaded or
// the key is missing.
void AppController::switchLanguage(int lang) {
    m_lang = normalisedLanguage(lang);
    m_settings.Lang = m_lang;
    m_menus.checkedLanguage = m_lang;
    m_view.applyLanguage(m_lang);
    IniFile ini;
    if (ini.load(iniPath()))
        m_settings.Logo =
            ini.readString(QStringLiteral("Statusbar"), QStringLiteral("Logo"), m_settings.Logo);
    status(PanelLogo, m_settings.Logo);
    m_view.menusChanged();
}

// Logo, language and Inst are always written; protocol keys are written only while a protocol
// exists. The Protocol key becomes CCom for a CCom protocol and SCom for any other kind.
void AppController::writeBack(IniFile& ini) {
    ini.writeString(QStringLiteral("Statusbar"), QStringLiteral("Logo"), m_settings.Logo);
    ini.writeInteger(QStringLiteral("Language"), QStringLiteral("Lang"), m_lang);
    ini.writeBool(QStringLiteral("Interface"), QStringLiteral("Inst"), m_interfaceReady);
    TBusProtocol* p = protocol();
    if (!p)
        return;
    const ProtocolKind kind = p ? p->kind() : ProtocolKind::None;
    ini.writeString(QStringLiteral("Interface"), QStringLiteral("Protocol"),
                    kind == ProtocolKind::CCom ? QStringLiteral("CCom") : QStringLiteral("SCom"));
    if (m_protocolKind == ProtocolKind::SCom || m_protocolKind == ProtocolKind::CCom) {
        if (const auto c = m_factory.serial(*p))
            writeSerialKeys(ini, *c);
    } else if (m_protocolKind == ProtocolKind::EBus) {
        // The start-time eBus settings are used when the factory cannot report the protocol's own
        // settings.
        writeEBusKeys(ini, m_factory.eBus(*p).value_or(m_settings.ebus));
    }
}

// Timers and the idle hook go first, so no callback runs against a half-closed protocol. The relay
// exchange is cancelled on the protocol before it is freed, and the terminal is detached before
// the close. Close runs only when the file existed, but the protocol is dropped in every case.
void AppController::shutdown() {
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_mainTimer->stop();
    m_keepAlive->stop();
    m_eBusSettle->stop();
    m_adapterAnswer->stop();
    if (m_idleHook) {
        m_services.rt.removeIdleHook(m_idleHook);
        m_idleHook = 0;
    }
    if (m_relayExchange) {
        if (TBusProtocol* p = protocol())
            p->Cancel(m_relayExchange.get());
        m_relayExchange.reset();
    }
    detachTerminal();
    if (m_iniExists) {
        status(PanelStatus, QStringLiteral("Write Inifile"));
        // Read again: other windows write their own keys into the file while we run.
        IniFile ini;
        if (ini.load(iniPath())) {
            writeBack(ini);
            QString error;
            if (!ini.save(&error))
                m_services.ui.showError(error);
        }
        if (m_protocolKind == ProtocolKind::SCom)
            status(PanelStatus, QStringLiteral("Protocol.Close"));
        else if (m_protocolKind == ProtocolKind::EBus)
            status(PanelStatus, QStringLiteral("Protocol.Close (Unload eBUS32.dll)"));
        if (TBusProtocol* p = protocol())
            p->Close();
        status(PanelStatus, QStringLiteral("Protocol.Free"));
    }
    setProtocol(nullptr);
}

} // namespace ardulen

namespace ardulen {

// The view is told only when the flag actually changes.
void AppController::setDeviceSubmenuEnabled(bool enabled) {
    if (m_menus.deviceSubmenuEnabled == enabled)
        return;
    m_menus.deviceSubmenuEnabled = enabled;
    m_view.menusChanged();
}

// The kind flips between SCom and CCom. Any other kind, such as EBus, is left in m_protocolKind,
// yet a serial protocol with kind SCom is built. The serial keys are re-read from the file.
// Bluetooth goes through setupCommand; otherwise the protocol is dropped, rebuilt and opened. If
// creation fails, the host is left without a protocol. The panels change only when the result is
// open.
void AppController::switchSerialProtocol() {
    TBusProtocol* p = protocol();
    if (!p)
        return;
    if (m_protocolKind == ProtocolKind::SCom)
        m_protocolKind = ProtocolKind::CCom;
    else if (m_protocolKind == ProtocolKind::CCom)
        m_protocolKind = ProtocolKind::SCom;
    // After the flip the running protocol is always the other one: it is replaced.
    const ProtocolKind kind =
        m_protocolKind == ProtocolKind::CCom ? ProtocolKind::CCom : ProtocolKind::SCom;
    IniFile ini;
    ini.load(iniPath());
    const SComSettings serial = readSerialKeys(ini);
    if (serial.Bluetooth) {
        // The adapter has to be chosen again: the setup command does that.
        setupCommand(kind);
    } else {
        setProtocol(nullptr);
        auto created = m_factory.create(kind, m_host);
        if (!created)
            return;
        m_factory.setSerial(*created, serial);
        setProtocol(std::move(created));
        m_factory.openWithSettings(*protocol());
    }
    p = protocol();
    if (p && p->IsOpen()) {
        status(PanelProtocol,
               kind == ProtocolKind::SCom ? QStringLiteral("VIra2") : QStringLiteral("CCom"));
        handTraceTo(p);
        status(PanelPort, p->PortName());
    }
}

} // namespace ardulen
