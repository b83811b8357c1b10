/*
 * Builds the eBus setup dialog around a working copy of the protocol's settings. Showing the
 * dialog copies the settings into the radio groups; hiding reads the groups back without prompting
 * and stores the copy in the protocol. Connect also stores the copy before opening. The adapter
 * buttons act directly on the protocol's driver, loading its library as needed and unloading it on
 * disconnect and on close while the protocol is not open. "?" or a double-click opens a separate
 * master-address table, and installEBusSetupDialog chains a factory hook that gives eBus protocols
 * this dialog as their setup.
 */
#include "EBusSetupDlg.h"

#include "app/ProtocolFactory.h"
#include "app/QtProtocolFactory.h"
#include "comm/ebus/EBusProtocol.h"
#include "core/UserInterface.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ardulen {

namespace {

// Button ids are the item indices 0..n-1, so checkedId maps straight back to the index, and -1
// means none is checked.
QGroupBox* radioGroup(const QString& title, const QStringList& items, QButtonGroup* group,
                      QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        group->addButton(b, i);
        layout->addWidget(b);
    }
    return box;
}

// An id with no button, such as -1, clears every button. Exclusivity is lifted first because an
// exclusive group does not let its checked button be unchecked.
void select(QButtonGroup* group, int id) {
    if (QAbstractButton* b = group->button(id)) {
        b->setChecked(true);
        return;
    }
    // None selected: the library decides.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

} // namespace

TeBusStpDlg::TeBusStpDlg(TeBusProtocol& protocol, Services& services, QWidget* parent)
    : QDialog(parent), m_protocol(protocol), m_services(services), m_work(protocol.Settings) {
    setObjectName(QStringLiteral("eBusStpDlg"));
    setWindowTitle(tr("eBus einstellen"));

    m_port = new QButtonGroup(this);
    QStringList ports;
    // The labels "&1".."&N" give each port an Alt shortcut; port i gets id i-1.
    for (int i = 1; i <= EBusSetup::PortCount; ++i)
        ports << QStringLiteral("&%1").arg(i);
    QGroupBox* portBox = radioGroup(tr("COM-Port"), ports, m_port, this);

    m_adapter = new QButtonGroup(this);
    QGroupBox* adapterBox =
        radioGroup(tr("Adaptertyp"),
                   {tr("passiv (VxD-Verbindung)"), tr("aktiv (direkte Verbindung)"),
                    tr("aktiv (Modem-Verbindung)"), tr("Dialog (USB)")},
                   m_adapter, this);
    // The modem type keeps its id and slot but is hidden, so settingsToControls can still check
    // it.
    m_adapter->button(static_cast<int>(EBusSetup::AdapterType::ActiveModem))->hide();

    m_address = new QButtonGroup(this);
    QGroupBox* addressBox =
        radioGroup(tr("eBus-Adresse des PCs"),
                   {QStringLiteral("$00"), QStringLiteral("$FF"), tr("sonst")}, m_address, this);

    auto* stateGroup = new QButtonGroup(this);
    QGroupBox* stateBox =
        radioGroup(tr("Status"), {tr("verbunden"), tr("getrennt")}, stateGroup, this);
    m_stateOn = static_cast<QRadioButton*>(stateGroup->button(0));
    m_stateOff = static_cast<QRadioButton*>(stateGroup->button(1));
    // Shows the state; the user does not set it.
    m_stateOn->setEnabled(false);
    m_stateOff->setEnabled(false);

    m_connect = new QPushButton(tr("&Verbinden"), this);
    m_disconnect = new QPushButton(tr("&Trennen"), this);
    m_version = new QPushButton(tr("Vers&ion"), this);
    m_debugWin = new QPushButton(tr("&DebugWindow"), this);
    m_stopCounter = new QPushButton(tr("Sperr&Zähler"), this);
    m_autoRepeat = new QPushButton(tr("Auto&Wiederholen"), this);
    m_autoSyn = new QPushButton(EBusSetup::autoSynCaption(0), this);
    m_close = new QPushButton(tr("&Schließen"), this);
    // As the default button, it takes Return and closes the dialog through accept.
    m_close->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(portBox, 0, 0, 2, 1);
    grid->addWidget(adapterBox, 0, 1);
    grid->addWidget(addressBox, 1, 1);
    grid->addWidget(stateBox, 0, 2);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_connect, m_disconnect, m_version, m_debugWin, m_stopCounter,
                           m_autoRepeat, m_autoSyn, m_close})
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 2);

    connect(m_connect, &QPushButton::clicked, this, &TeBusStpDlg::connectBus);
    connect(m_disconnect, &QPushButton::clicked, this, &TeBusStpDlg::disconnectBus);
    connect(m_version, &QPushButton::clicked, this, &TeBusStpDlg::showVersion);
    connect(m_debugWin, &QPushButton::clicked, this, &TeBusStpDlg::debugWindow);
    connect(m_stopCounter, &QPushButton::clicked, this, &TeBusStpDlg::stopCounter);
    connect(m_autoRepeat, &QPushButton::clicked, this, &TeBusStpDlg::autoRepeat);
    connect(m_autoSyn, &QPushButton::clicked, this, &TeBusStpDlg::autoSyn);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    // The controls are filled first, then the enabled states and captions that depend on the
    // protocol.
    settingsToControls();
    updateState();
}

TeBusStpDlg::~TeBusStpDlg() = default;

void TeBusStpDlg::settingsToControls() {
    const EBusSetup::Controls c = EBusSetup::controlsFrom(m_work);
    select(m_port, c.portIndex);
    select(m_adapter, c.adapterIndex);
    select(m_address, static_cast<int>(c.address));
}

EBusSetup::Controls TeBusStpDlg::controls() const {
    EBusSetup::Controls c;
    // No port checked gives -1, which is clamped to index 0; an unchecked adapter group passes -1
    // through.
    c.portIndex = std::max(0, m_port->checkedId());
    c.adapterIndex = m_adapter->checkedId();
    const int address = m_address->checkedId();
    // No address checked counts as Other; ids 0..2 are cast straight to AddressChoice.
    c.address = address < 0 ? EBusSetup::AddressChoice::Other
                            : static_cast<EBusSetup::AddressChoice>(address);
    return c;
}

void TeBusStpDlg::readControls(bool ask) {
    const EBusSetup::Controls c = controls();
    std::optional<int> asked;
    // Only an Other address with ask set prompts the user, prefilled with the current address;
    // cancelling leaves asked empty.
    if (ask && c.address == EBusSetup::AddressChoice::Other) {
        if (const auto text = m_services.ui.inputBox(tr("Einstellung der PC Ebus-Adresse"),
                                                     tr("eBus-Master-Adresse"),
                                                     QString::number(m_work.PcAddress)))
            asked = EBusSetup::numberIn(*text, 0, 0xFF);
    }
    EBusSetup::readControls(c, m_work, asked);
}

void TeBusStpDlg::updateState() {
    const bool open = m_protocol.IsOpen();
    EBusDriver& d = m_protocol.driver();
    // Adapter configuration needs an open protocol, a loaded library and configuration support.
    const bool config = open && d.isLoaded() && d.adapterConfigAvailable();
    m_stateOn->setText(TeBusProtocol::ConnectionText(&m_protocol));
    // Exactly one of Connect and Disconnect is enabled, and the state radio and the focus follow
    // the same open flag.
    m_connect->setEnabled(!open);
    m_disconnect->setEnabled(open);
    (open ? m_stateOn : m_stateOff)->setChecked(true);
    (open ? m_disconnect : m_connect)->setFocus();
    m_stopCounter->setEnabled(
        EBusSetup::stopCounterEnabled(open, config, m_protocol.connectionTypeCode()));
    m_autoSyn->setEnabled(EBusSetup::autoSynEnabled(open, config, m_protocol.connectionTypeCode()));
    // The caption shows the working copy's AutoSyn time.
    m_autoSyn->setText(EBusSetup::autoSynCaption(m_work.AutoSynTime));
}

void TeBusStpDlg::connectBus() {
    // Prompts for an Other address, then gives the working copy to the protocol before Open reads
    // it.
    readControls(true);
    m_protocol.Settings = m_work;
    if (m_protocol.Open()) {
        // The library may have chosen another port and type.
        m_work = m_protocol.Settings;
        settingsToControls();
    }
    updateState();
}

void TeBusStpDlg::disconnectBus() {
    m_protocol.Close();
    // The library is unloaded only when Close really closed the protocol.
    if (!m_protocol.IsOpen() && m_protocol.driver().isLoaded())
        m_protocol.driver().UnloadEBusLibrary();
    updateState();
}

void TeBusStpDlg::showVersion() {
    EBusDriver& d = m_protocol.driver();
    // A library that fails to load disables the button for the rest of the dialog's life.
    if (!d.LoadEBusLibrary()) {
        m_version->setEnabled(false);
        return;
    }
    int library = 0;
    int driver = 0;
    if (!d.getVersion(library, driver)) {
        m_services.ui.showMessage(
            QStringLiteral("Funktion \"eBusGetVersion\" liefert \"FALSE\" ???"));
        return;
    }
    m_services.ui.showMessage(
        EBusSetup::versionText(library, driver, TeBusProtocol::ConnectionText(&m_protocol)));
}

void TeBusStpDlg::debugWindow() {
    EBusDriver& d = m_protocol.driver();
    if (!d.LoadEBusLibrary()) {
        m_debugWin->setEnabled(false);
        return;
    }
    d.debugWinOn();
}

void TeBusStpDlg::stopCounter() {
    EBusDriver& d = m_protocol.driver();
    // The stop counter is read and set between setAdapterConfigMode(-1) and the closing
    // setAdapterConfigMode(0); when entering fails, nothing else is sent.
    if (!d.setAdapterConfigMode(-1)) {
        m_services.ui.showMessage(QStringLiteral(
            "Funktionaufruf \"eBUS_SetAdapterConfigMode\" liefert \"false\" zurück !???"));
        return;
    }
    int value = 0;
    if (!d.getAdapterStopCounter(value)) {
        m_services.ui.showMessage(
            QStringLiteral("Funktionaufruf \"eBUS_GetStopCounter\" ist ungültig !???"));
    } else if (const auto text =
                   m_services.ui.inputBox(tr("Einstellung des Sperrzählers für diesen PC"),
                                          tr("Sperrzähler [1..25] ="), QString::number(value))) {
        // The working copy changes only for an entry numberIn accepts in 1..25 that the adapter
        // also accepted.
        if (const auto v = EBusSetup::numberIn(*text, 1, 25); v && d.setAdapterStopCounter(*v))
            m_work.StopCounter = *v;
    }
    // The adapter leaves its configuration mode in every case.
    d.setAdapterConfigMode(0);
}

void TeBusStpDlg::autoRepeat() {
    const auto text = m_services.ui.inputBox(tr("Automatische Wiederholung von Telegrammen"),
                                             tr("Anzahl Wiederholversuche [1..25] ="),
                                             QString::number(m_work.Retries));
    if (!text)
        return;
    // A value in 1..98 replaces Retries; cancelling or any other entry leaves it unchanged.
    if (const auto v = EBusSetup::numberIn(*text, 1, 98))
        m_work.Retries = *v;
}

void TeBusStpDlg::autoSyn() {
    // Only connection type code 20 may generate AutoSyn; any other code gets a message and nothing
    // changes.
    if (m_protocol.connectionTypeCode() != 20) {
        m_services.ui.showMessage(QStringLiteral(
            "Der PC kann nur mit dem passiven eBus-Adapter als AutoSyn-Generator fungieren !"));
        return;
    }
    EBusDriver& d = m_protocol.driver();
    const auto text =
        m_services.ui.inputBox(tr("PC als AutoSyn-Geneartor"), tr("AutoSyn-Zeit [30..500] mSec ="),
                               QString::number(m_work.AutoSynTime));
    // A cancelled box and an out-of-range entry are treated alike: both lead to the offer to
    // switch AutoSyn off.
    const auto ms = text ? EBusSetup::numberIn(*text, 30, 500) : std::nullopt;
    if (ms) {
        d.setAutoSyn(true);
        d.setAutoSynTime(*ms);
        m_work.AutoSynTime = *ms;
    } else if (m_work.AutoSynTime >= 30 &&
               m_services.ui.askYesNo(tr("Soll der VxD-AutoSyn-Generator abgeschaltet werden ?")) ==
                   Answer::Yes) {
        // The offer is made only while AutoSyn is on, that is, with AutoSynTime at least 30; Yes
        // turns it off and stores 0 as the time.
        d.setAutoSyn(false);
        m_work.AutoSynTime = 0;
    }
    // Refreshes the button caption with the new time.
    updateState();
}

void TeBusStpDlg::openMasterAddresses() {
    // Outlives the dialog: it belongs to the dialog's parent and frees itself when closed.
    auto* w = new TeBusAdr(parentWidget());
    w->show();
}

void TeBusStpDlg::showEvent(QShowEvent* e) {
    // Each showing starts from the protocol's current settings, dropping edits that were not
    // stored on the last hide.
    m_work = m_protocol.Settings;
    settingsToControls();
    updateState();
    QDialog::showEvent(e);
}

void TeBusStpDlg::hideEvent(QHideEvent* e) {
    // No prompt is made here, since hiding can happen on any close.
    readControls(false);
    m_protocol.Settings = m_work;
    QDialog::hideEvent(e);
}

void TeBusStpDlg::done(int result) {
    // done runs for accept and reject, Escape included, so every close unloads a library that no
    // open protocol uses.
    if (!m_protocol.IsOpen() && m_protocol.driver().isLoaded())
        m_protocol.driver().UnloadEBusLibrary();
    QDialog::done(result);
}

void TeBusStpDlg::keyPressEvent(QKeyEvent* e) {
    // A typed "?" opens the address table; every other key, Escape included, goes on to QDialog.
    if (e->text() == QLatin1String("?")) {
        openMasterAddresses();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TeBusStpDlg::mouseDoubleClickEvent(QMouseEvent*) {
    openMasterAddresses();
}

TeBusAdr::TeBusAdr(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("eBusAdr"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Zuordnung MasterAdressen"));
    // MasterRows rows by four columns: label, master address, its slave address and function.
    m_table = new QTableWidget(EBusSetup::MasterRows, 4, this);
    m_table->setHorizontalHeaderLabels(
        {QString(), tr("MasterAdresse"), tr("SlaveAdresse"), tr("Funktion")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are 1-based for the lookups and the label, and 0-based in the table.
    for (int row = 1; row <= EBusSetup::MasterRows; ++row) {
        const std::uint8_t master = EBusSetup::masterAddress(row);
        const QString cells[] = {
            QStringLiteral("Master #%1").arg(row), EBusSetup::addressCell(master),
            EBusSetup::addressCell(EBusSetup::slaveOf(master)), EBusSetup::masterFunction(row)};
        for (int col = 0; col < 4; ++col)
            m_table->setItem(row - 1, col, new QTableWidgetItem(cells[col]));
    }
    m_table->resizeColumnsToContents();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    resize(460, 560);
}

void TeBusAdr::keyPressEvent(QKeyEvent* e) {
    // Escape closes the window, and WA_DeleteOnClose then frees it.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void installEBusSetupDialog(QtProtocolFactory& factory, Services& services, QWidget* parent) {
    // The earlier hook is captured by value and called first, so hooks installed before, or a
    // second install, all keep running.
    factory.onCreated = [previous = factory.onCreated, &services, parent](TBusProtocol& p) {
        if (previous)
            previous(p);
        if (p.kind() == ProtocolKind::EBus) {
            // The dialog is modal and built anew on each call, living only during exec; services
            // and parent must outlive this hook.
            static_cast<TeBusProtocol&>(p).SetupDialog = [&services, parent](TeBusProtocol& e) {
                TeBusStpDlg dlg(e, services, parent);
                dlg.exec();
            };
        }
    };
}

} // namespace ardulen
