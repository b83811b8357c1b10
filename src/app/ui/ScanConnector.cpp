/*
 * Connects the bus scan to the main window. The constructor hands a BusScan the host, this object
 * as its ScanShell and the device table, and the scan then calls back here to rebuild the bus
 * structure window, add nodes, show progress and report each identified entry. Each entry can have
 * two devices. One is owned in m_entryDevices and loaded from the entry's symbol file when the
 * entry is identified. The other is a raw pointer in m_lentDevices that a window registers through
 * lendEntryDevice. SelectDeviceOfActiveWindow prefers the owned device over the lent one. Every
 * open… method first returns if a form of that name is already open.
 */
#include "ScanConnector.h"

#include "app/MessageTable.h"
#include "app/busstruct/BusStructWindow.h"
#include "app/ui/MainForm.h"
#include "comm/BusProtocol.h"
#include "device/OpenOsslarKLD.h"
#include "identify/ChangedDevice.h"
#include "identify/VariantAddress.h"
#include "logger/DlIni.h"
#include "logger/LoggerCatalogue.h"
#include "logger/ui/OpenDataLogger.h"
#include "logger/ui/TfrmDataLogger.h"
#include "params/EEPromCore.h"
#include "params/EpxCore.h"
#include "params/ui/OpenEEpromDyn.h"
#include "params/ui/OpenEPXFile.h"
#include "symbols/BusDevice.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace ardulen {

// The program directory is set on the device list before the scan exists. The three exchange hooks
// are plain function pointers, so the scan builds its requests and reads CCom replies through them
// rather than through this object.
ScanConnector::ScanConnector(TMainForm& form) : m_form(form) {
    m_busDevices.setProgramDir(form.controller().startDirectory());
    m_scan = std::make_unique<BusScan>(form.controller().host(), *this, m_table);
    m_scan->makeCComIdentExchange = &MakeCComIdentRequest;
    m_scan->makeEBusScanExchange = &MakeEBusScanExchange;
    m_scan->ccomReply = &CComIdentReply;
}

ScanConnector::~ScanConnector() {
    // The scan's exchanges leave the queue before the devices they name go.
    m_scan.reset();
}

QString ScanConnector::protocolText() const {
    return m_form.controller().protocolText();
}

QString ScanConnector::messageText(int slot) const {
    return MessageTable::text(static_cast<MessageTable::Slot>(slot));
}

void ScanConnector::resetBusTree() {
    // The scan cleared the table: no entry stands for a window's device any more.
    m_lentDevices.fill(nullptr);
    // The active child is taken before the bus window may be added. It is then passed to
    // FindFormByName at the end, so that lookup runs on the window that was active when the scan
    // began, not on the new bus window.
    QMdiArea* area = m_form.mdiArea();
    QMdiSubWindow* active = area->activeSubWindow();
    // m_busWindow is a QPointer. Once its widget is destroyed it reads null, and the next reset
    // builds a fresh window here; otherwise the existing one is reused.
    if (!m_busWindow) {
        auto* w = new TfrmBusstruct(m_form.services().rt, this); // owned by its sub-window
        w->onSelectDevice = [this](int position) { m_table.CurrentDevice = position; };
        QMdiSubWindow* sub = m_form.addChild(w);
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint);
        sub->move(0, 0);
        m_busWindow = w;
    }
    m_busWindow->setWindowTitle(messageText(20));
    m_busWindow->resetTree(QStringLiteral("PC"));
    if (active && active->widget())
        m_form.FindFormByName(active->widget()->objectName());
}

void ScanConnector::addDeviceNode(const QString& text) {
    if (m_busWindow)
        m_busWindow->addDevice(text);
}

void ScanConnector::setDeviceMenuEnabled(bool enabled) {
    m_form.controller().setDeviceSubmenuEnabled(enabled);
}

void ScanConnector::setScanProgress(int position, bool visible) {
    if (m_busWindow)
        m_busWindow->setProgress(position, visible);
}

void ScanConnector::switchSerialProtocol() {
    m_form.controller().switchSerialProtocol();
}

int ScanConnector::variantAddress(const QString& symbolBase) {
    return VariantAddressOf(symbolBase, m_form.controller().startDirectory());
}

// Any earlier device of this entry is dropped first. Holders of the shared pointer, such as a
// recording logger, keep their own reference. An entry with an empty SymbolBase, or one whose
// Create returns null, stays without a device. For example, SymbolBase "X" loads "<start
// directory>/X.syc" and copies the entry's source and target addresses into the device.
void ScanConnector::deviceIdentified(int index) {
    DeviceEntry& entry = m_table[index];
    m_entryDevices[static_cast<std::size_t>(index)].reset();
    m_lentDevices[static_cast<std::size_t>(index)] = nullptr;
    if (!entry.SymbolBase.isEmpty()) {
        const QString file = QDir(m_form.controller().startDirectory())
                                 .filePath(entry.SymbolBase + QStringLiteral(".syc"));
        auto device = m_busDevices.Create(entry.DisplayName, file, nullptr);
        if (device) {
            device->Address.source = entry.SourceAddress;
            device->Address.target = entry.TargetAddress;
            m_entryDevices[static_cast<std::size_t>(index)] = std::move(device);
        }
    }
    // The identification just ended on the current protocol, which tells the two checks apart.
    checkChangedDevice(entry, protocolIs(m_form.controller().protocol(), ProtocolKind::CCom));
}

// Only sub-windows that have a widget go into children and subs, in the same order. This keeps
// hit.child usable as an index into subs, and a negative hit.child means no open window matched.
// The VozuZor check compares by display name only, while the other check also uses the entry's
// window name. A matched window is shown, restored if minimized, made active and then closed.
void ScanConnector::checkChangedDevice(const DeviceEntry& entry, bool vozuZor) {
    // An entry without a window (an eBus device) cannot stand for any open window.
    if (entry.WindowName.isEmpty())
        return;
    std::vector<ChildWindow> children;
    std::vector<QMdiSubWindow*> subs;
    for (QMdiSubWindow* sub : m_form.mdiArea()->subWindowList()) {
        if (!sub->widget())
            continue;
        children.push_back({sub->widget()->objectName(), sub->widget()->windowTitle()});
        subs.push_back(sub);
    }
    const QString newDevice = messageText(19);
    const ChangedDeviceHit hit =
        vozuZor ? CheckChangedVozuZorDevice(children, entry.DisplayName, newDevice)
                : CheckChangedDevice(children, entry.WindowName, entry.DisplayName, newDevice);
    if (hit.child < 0)
        return;
    m_form.services().ui.showMessage(hit.message);
    QMdiSubWindow* sub = subs[static_cast<std::size_t>(hit.child)];
    if (sub->isMinimized())
        sub->showNormal();
    m_form.mdiArea()->setActiveSubWindow(sub);
    sub->close();
}

// Does nothing while a scan runs. If the entry's window is already open, only the cursor is reset.
// Only window names containing "KLD" or "RGT" open a device window, so an empty or other name just
// resets the cursor.
void ScanConnector::openDeviceWindow() {
    if (m_scan->ScanActive())
        return;
    DeviceEntry& entry = m_table.current();
    if (!entry.WindowName.isEmpty() && m_form.FindFormByName(entry.WindowName)) {
        m_form.setDefaultCursor();
        return;
    }
    if (entry.WindowName.contains(QLatin1String("KLD")) ||
        entry.WindowName.contains(QLatin1String("RGT"))) {
        OpenOsslarKLD(*m_form.mdiArea(), m_form.controller().host(), entry, m_busDevices,
                      m_form.controller().startDirectory());
    }
    m_form.setDefaultCursor();
}

// Entry 1 is overwritten with a default entry carrying only a display name, and becomes current.
// The busy state is set before and cleared after the call, so it stays on for as long as
// OpenOsslarKLD takes.
void ScanConnector::openOfflineDevice() {
    if (m_form.FindFormByName(QStringLiteral("frmOsslarKLD")))
        return;
    DeviceEntry& entry = m_table[1];
    entry = DeviceEntry{};
    entry.DisplayName = QStringLiteral("KLD400 DQL ");
    m_table.CurrentDevice = 1;
    m_form.services().ui.setBusy(true);
    OpenOsslarKLD(*m_form.mdiArea(), m_form.controller().host(), entry, m_busDevices,
                  m_form.controller().startDirectory());
    m_form.services().ui.setBusy(false);
}

// Matches the active window's title against each entry's DisplayName, and the first match wins. If
// nothing matches, CurrentDevice stays as it was. SetCurrent is called only when the chosen device
// differs from the current one, and not at all when the entry has neither an owned nor a lent
// device.
void ScanConnector::SelectDeviceOfActiveWindow() {
    QMdiSubWindow* active = m_form.mdiArea()->activeSubWindow();
    if (!active || !active->widget())
        return;
    const QString caption = active->widget()->windowTitle();
    for (int i = 0; i < DeviceTable::Size; ++i) {
        if (m_table[i].DisplayName != caption)
            continue;
        m_table.CurrentDevice = i;
        TBusDevice* device = m_entryDevices[static_cast<std::size_t>(i)].get();
        if (!device)
            device = m_lentDevices[static_cast<std::size_t>(i)];
        if (device && device != m_busDevices.Current())
            m_busDevices.SetCurrent(device);
        return;
    }
}

void ScanConnector::openEEPromWindow() {
    if (m_form.FindFormByName(QLatin1String(EEPromCore::FormName)))
        return;
    // The two callbacks let the EEPROM window register the device it keeps for an entry and later
    // select the entry that matches its own caption.
    const EEPromContext context{
        m_form.controller().host(),
        m_busDevices,
        m_table,
        m_form.controller().startDirectory(),
        [this](int index, TBusDevice* device) { lendEntryDevice(index, device); },
        [this] { SelectDeviceOfActiveWindow(); }};
    OpenEEpromDyn(*m_form.mdiArea(), context);
    m_form.setDefaultCursor();
}

void ScanConnector::openSpecialAccessWindow() {
    if (m_form.FindFormByName(QStringLiteral("frmEPXFile")))
        return;
    const EpxWindowContext context{m_form.controller().host(), m_busDevices,
                                   m_form.controller().startDirectory()};
    // A device lent by another window has no shared owner to watch: the window then loads its
    // own device from a symbol file.
    OpenEPXFile(*m_form.mdiArea(), context, m_table.current(),
                m_entryDevices[static_cast<std::size_t>(m_table.CurrentDevice)]);
    m_form.setDefaultCursor();
}

TBusDevice* ScanConnector::entryDevice(int i) const {
    // Only the devices the scan loaded: those the logger can hold while it records. A device
    // lent by a window goes with that window.
    return i >= 0 && i < DeviceTable::Size ? m_entryDevices[static_cast<std::size_t>(i)].get()
                                           : nullptr;
}

// Does nothing while a scan runs or while the data logger menu item is hidden. The language is
// passed both as a value now and as a callable that reads the controller each time it is called.
// The device callback returns the shared pointer, so a logger can keep a device alive after
// deviceIdentified replaces that entry's slot, and it returns null for an index out of range.
void ScanConnector::openDataLogger() {
    if (m_scan->ScanActive() || !m_form.controller().menus().dataLoggerVisible)
        return;
    const QDir dir(m_form.controller().startDirectory());
    const auto language = [this] { return loggerLanguageCode(m_form.controller().language()); };
    DataLoggerWindowContext context{
        DataLoggerContext{m_form.controller().host(),
                          *this,
                          m_loggerRegistry,
                          dir.filePath(QLatin1String(dlini::FileName)),
                          dir.filePath(QStringLiteral("DL.tmp")),
                          language(),
                          {},
                          {},
                          [this](int entry) -> std::shared_ptr<TBusDevice> {
                              if (entry < 0 || entry >= DeviceTable::Size)
                                  return nullptr;
                              return m_entryDevices[static_cast<std::size_t>(entry)];
                          }},
        language};
    OpenDataLogger(*m_form.mdiArea(), context);
    m_form.setDefaultCursor();
}

// Indexes outside the table are ignored. A null device withdraws the window's registration.
void ScanConnector::lendEntryDevice(int index, TBusDevice* device) {
    if (index >= 0 && index < DeviceTable::Size)
        m_lentDevices[static_cast<std::size_t>(index)] = device;
}

bool ScanConnector::event(QEvent* e) {
    // Every Message event is consumed and returns true, even one whose id is not OpenDeviceWindow;
    // only that id opens a window. Other events go to QObject.
    if (const Message* m = messageOf(e)) {
        if (m->id == MsgId::OpenDeviceWindow)
            openDeviceWindow();
        return true;
    }
    return QObject::event(e);
}

} // namespace ardulen
