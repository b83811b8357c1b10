/*
 * Provides one serial setup dialog for both serial protocols. The dialog kind decides which
 * concrete protocol type the TBusProtocol reference is cast to at every protocol access. The
 * constructor copies the protocol's settings into the working copy m_work and fills the controls
 * from it. Connect writes the controls back into m_work and opens the protocol with it. DTR and
 * RTS reach an open, non-Bluetooth port at once. The Bluetooth and VozuZor adapter tests write a
 * request, start the answer timer and read the reply in finishAdapterTest. While such a test runs,
 * the buttons are disabled and the dialog refuses to close. installSerialSetupDialogs attaches a
 * modal dialog to each protocol the factory creates.
 */
#include "SerialSetupDlg.h"

#include "app/QtProtocolFactory.h"
#include "comm/serial/SComProtocol.h"
#include "comm/serial/SerialPortList.h"
#include "comm/serial/VozuZorProtocol.h"
#include "core/Runtime.h"
#include "core/UserInterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QTime>
#include <QVBoxLayout>
#include <utility>

namespace ardulen {

namespace {

QString hexOf(const QByteArray& bytes) {
    // QByteArray holds chars. They are viewed as unsigned bytes so that HexBytes gets values from
    // 0 to 255, and an empty array gives an empty span.
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return HexBytes(std::span<const std::uint8_t>(p, static_cast<std::size_t>(bytes.size())));
}

// "COMn" with the device and the adapter's own description, when the system knows them.
QString portText(const QString& comName, const SerialPortList& list) {
    // A name the list has no device for is shown bare. Otherwise the description of every Qt port
    // at that device path is appended. For example, "COM3" on device D with description E reads
    // "COM3  D  (E)".
    const QString device = list.deviceOf(comName);
    if (device.isEmpty())
        return comName;
    QString text = comName + QStringLiteral("  ") + device;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        if (info.systemLocation() == device && !info.description().isEmpty())
            text += QStringLiteral("  (") + info.description() + QLatin1Char(')');
    return text;
}

} // namespace

TSerialStpDlg::TSerialStpDlg(SerialDialogKind kind, TBusProtocol& protocol, Services& services,
                             QWidget* parent)
    : QDialog(parent), m_kind(kind), m_protocol(protocol), m_services(services),
      m_answerTimer(services.rt.createTimer()) {
    // The answer timer comes from the runtime rather than being a QTimer. Its expiry is the only
    // way a waiting adapter test ends.
    m_answerTimer->setInterval(AdapterAnswerWait);
    m_answerTimer->setCallback([this] { finishAdapterTest(); });
    auto* grid = new QGridLayout(this);
    m_portLabel = new QLabel(this);
    m_port = new QComboBox(this);
    m_port->setObjectName(QStringLiteral("CbBxComPort"));
    m_portLabel->setBuddy(m_port);
    m_baudLabel = new QLabel(this);
    m_baud = new QComboBox(this);
    m_baud->setObjectName(QStringLiteral("comboBaudRate"));
    m_baud->setEditable(true);
    m_baud->addItems(SerialSetup::baudChoices(kind));
    m_baudLabel->setBuddy(m_baud);
    m_dtr = new QCheckBox(this);
    m_dtr->setObjectName(QStringLiteral("cbxDTR"));
    m_rts = new QCheckBox(this);
    m_rts->setObjectName(QStringLiteral("cbxRTS"));
    m_echo = new QCheckBox(this);
    m_echo->setObjectName(QStringLiteral("cbxHardWareEcho"));
    m_usb = new QCheckBox(QStringLiteral("USB"), this);
    m_usb->setObjectName(QStringLiteral("ChkBxUSB"));
    m_bluetooth = new QCheckBox(QStringLiteral("Bluetooth"), this);
    m_bluetooth->setObjectName(QStringLiteral("ChkBxBluetooth"));
    m_connect = new QPushButton(this);
    m_connect->setObjectName(QStringLiteral("btnConnect"));
    m_disconnect = new QPushButton(this);
    m_disconnect->setObjectName(QStringLiteral("btnTrennen"));
    m_test = new QPushButton(this);
    m_test->setObjectName(QStringLiteral("btnOptoTest"));
    m_find = new QPushButton(this);
    m_find->setObjectName(QStringLiteral("BtnFindCom"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("BtnClose"));
    auto* state = new QGroupBox(this);
    state->setObjectName(QStringLiteral("RGrpConnectState"));
    auto* stateLayout = new QVBoxLayout(state);
    m_stateOn = new QRadioButton(state);
    m_stateOff = new QRadioButton(state);
    stateLayout->addWidget(m_stateOn);
    stateLayout->addWidget(m_stateOff);
    state->setEnabled(false); // shows the state, is not a choice

    grid->addWidget(m_portLabel, 0, 0);
    grid->addWidget(m_port, 0, 1, 1, 2);
    grid->addWidget(m_baudLabel, 1, 0);
    grid->addWidget(m_baud, 1, 1);
    grid->addWidget(m_dtr, 2, 0);
    grid->addWidget(m_rts, 2, 1);
    grid->addWidget(m_echo, 3, 0);
    grid->addWidget(m_usb, 3, 1);
    grid->addWidget(m_bluetooth, 3, 2);
    grid->addWidget(state, 4, 0, 1, 3);
    grid->addWidget(m_connect, 5, 0);
    grid->addWidget(m_disconnect, 5, 1);
    grid->addWidget(m_test, 6, 0);
    grid->addWidget(m_find, 6, 1);
    grid->addWidget(m_close, 7, 2);

    connect(m_connect, &QPushButton::clicked, this, &TSerialStpDlg::connectPort);
    connect(m_disconnect, &QPushButton::clicked, this, &TSerialStpDlg::disconnectPort);
    connect(m_test, &QPushButton::clicked, this, &TSerialStpDlg::optoTest);
    connect(m_find, &QPushButton::clicked, this, &TSerialStpDlg::refreshPorts);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_bluetooth, &QCheckBox::clicked, this, &TSerialStpDlg::clickBluetooth);
    connect(m_echo, &QCheckBox::clicked, this, &TSerialStpDlg::clickEcho);
    connect(m_dtr, &QCheckBox::clicked, this, &TSerialStpDlg::clickDtr);
    connect(m_rts, &QCheckBox::clicked, this, &TSerialStpDlg::clickRts);

    // Show: the protocol's record into the working copy and the controls.
    m_work = protocolSettings();
    // refreshPorts reads m_work.Device, so m_work must be filled before it runs. selectPort looks
    // items up by their data, so the ports must be listed before it.
    refreshPorts();
    m_dtr->setChecked(m_work.DTR);
    m_rts->setChecked(m_work.RTS);
    // The fields are echo, echo enabled, USB, USB enabled and Bluetooth. Both boxes start enabled
    // and applyBluetoothRule may then change them to suit the stored Bluetooth flag.
    SerialSetup::Boxes boxes{m_work.Echo, true, m_work.USB, true, m_work.Bluetooth};
    SerialSetup::applyBluetoothRule(boxes);
    boxesToControls(boxes);
    // With no device path, the name is built from the port number, so PortNumber 4 selects "COM4".
    // If findData finds no such item it returns -1, which leaves the combo box with no current
    // item.
    selectPort(m_work.Device.isEmpty() ? QStringLiteral("COM") + QString::number(m_work.PortNumber)
                                       : m_work.Device);
    m_baud->setEditText(QString::number(m_work.BaudRate));
    retranslate();
    showState();
}

// The static casts rely on the kind matching the protocol's real type. TSComStpDlg and TCComStpDlg
// each pass the matching pair.
SComSettings& TSerialStpDlg::protocolSettings() {
    if (m_kind == SerialDialogKind::Vira2)
        return static_cast<TSComProtocol&>(m_protocol).Settings;
    return static_cast<TVozuZorProtocol&>(m_protocol).Settings;
}

bool TSerialStpDlg::protocolOpen() const {
    return m_protocol.IsOpen();
}

// For VozuZor the record is also stored into the protocol's Settings, whether or not the open
// succeeded. The Vira2 path only opens with it.
bool TSerialStpDlg::openProtocol(const SComSettings& record) {
    if (m_kind == SerialDialogKind::Vira2)
        return static_cast<TSComProtocol&>(m_protocol).OpenWithSettings(true, record);
    auto& v = static_cast<TVozuZorProtocol&>(m_protocol);
    const bool ok = v.OpenWithSettings(true, record);
    v.Settings = record;
    return ok;
}

void TSerialStpDlg::retranslate() {
    setWindowTitle(m_kind == SerialDialogKind::Vira2 ? QStringLiteral("COM-Port VIra2")
                                                     : QStringLiteral("COM-Port VozuZor"));
    m_portLabel->setText(tr("&COM-Port"));
    m_baudLabel->setText(tr("&Baudrate: "));
    m_dtr->setText(tr("&DTR"));
    m_rts->setText(tr("&RTS"));
    m_echo->setText(tr("&Hardware-Echo"));
    m_connect->setText(tr("&Verbinden"));
    m_disconnect->setText(tr("&Trennen"));
    m_test->setText(tr("&Opto-Adapter-Test"));
    m_find->setText(tr("&COM-Port finden"));
    m_close->setText(tr("&Schließen"));
    m_stateOn->setText(tr("verbunden"));
    m_stateOff->setText(tr("getrennt"));
    m_connect->setToolTip(tr("Unterstütze Geräte: ") + QLatin1Char('\n') +
                          (m_kind == SerialDialogKind::Vira2
                               ? QStringLiteral("KLD4xx,RGT778,RGT798,VM40,KLD370")
                               : QStringLiteral("RGT760,RGT780")));
}

void TSerialStpDlg::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(e);
}

// Item data holds the bare name and the text holds the enriched label. The configured device path
// is appended after the listed ports even if it is already among them. The selection always falls
// back to the first item, and that includes a press of the find button.
void TSerialStpDlg::refreshPorts() {
    const SerialPortList list = ListSerialPorts();
    m_port->clear();
    for (const QString& name : SerialSetup::portChoices(list.names))
        m_port->addItem(portText(name, list), name);
    // A configured device path stays choosable even when the system lists it otherwise.
    if (!m_work.Device.isEmpty())
        m_port->addItem(m_work.Device, m_work.Device);
    m_port->setCurrentIndex(0);
}

void TSerialStpDlg::selectPort(const QString& comName) {
    m_port->setCurrentIndex(m_port->findData(comName));
}

void TSerialStpDlg::setBaudText(const QString& text) {
    m_baud->setEditText(text);
}

// A closed port allows connect and find, and an open port allows disconnect and test. A running
// adapter test disables all five buttons, including close.
void TSerialStpDlg::showState() {
    const bool open = protocolOpen();
    const bool idle = !adapterTestRunning();
    m_stateOn->setChecked(open);
    m_stateOff->setChecked(!open);
    m_connect->setEnabled(!open && idle);
    m_find->setEnabled(!open && idle);
    m_disconnect->setEnabled(open && idle);
    m_test->setEnabled(open && idle);
    m_close->setEnabled(idle);
}

void TSerialStpDlg::done(int result) {
    // The test's answer is read from the protocol's port: no closing before it came.
    if (adapterTestRunning())
        return;
    QDialog::done(result);
}

// Reports the radio button, which reflects the protocol state as of the last showState call.
bool TSerialStpDlg::connectedShown() const {
    return m_stateOn->isChecked();
}

// Only the Bluetooth box's checked state is written. Its enabled state is left alone.
void TSerialStpDlg::boxesToControls(const SerialSetup::Boxes& b) {
    m_echo->setChecked(b.echo);
    m_echo->setEnabled(b.echoEnabled);
    m_usb->setChecked(b.usb);
    m_usb->setEnabled(b.usbEnabled);
    m_bluetooth->setChecked(b.bluetooth);
}

SerialSetup::Boxes TSerialStpDlg::boxesFromControls() const {
    return {m_echo->isChecked(), m_echo->isEnabled(), m_usb->isChecked(), m_usb->isEnabled(),
            m_bluetooth->isChecked()};
}

// The box is re-set to the clicked state, then SerialSetup derives the other boxes from it. m_work
// is not touched until connectPort.
void TSerialStpDlg::clickBluetooth(bool on) {
    m_bluetooth->setChecked(on);
    SerialSetup::Boxes b = boxesFromControls();
    SerialSetup::bluetoothClicked(b);
    boxesToControls(b);
}

void TSerialStpDlg::clickEcho(bool on) {
    m_echo->setChecked(on);
    SerialSetup::Boxes b = boxesFromControls();
    SerialSetup::echoClicked(b);
    boxesToControls(b);
}

// m_work.Bluetooth is the value from the last connect, not the current checkbox. So a Bluetooth
// link that is already open never gets the line change, and only m_work records it.
void TSerialStpDlg::clickDtr(bool on) {
    m_dtr->setChecked(on);
    m_work.DTR = on;
    if (protocolOpen() && !m_work.Bluetooth) {
        if (m_kind == SerialDialogKind::Vira2)
            static_cast<TSComProtocol&>(m_protocol).comPort().setDtr(on);
        else
            static_cast<TVozuZorProtocol&>(m_protocol).comPort().setDtr(on);
    }
}

void TSerialStpDlg::clickRts(bool on) {
    m_rts->setChecked(on);
    m_work.RTS = on;
    if (protocolOpen() && !m_work.Bluetooth) {
        if (m_kind == SerialDialogKind::Vira2)
            static_cast<TSComProtocol&>(m_protocol).comPort().setRts(on);
        else
            static_cast<TVozuZorProtocol&>(m_protocol).comPort().setRts(on);
    }
}

void TSerialStpDlg::connectPort() {
    // An unacceptable baud text shows a message and restores the protocol's stored rate, and
    // nothing else changes.
    const auto baud = SerialSetup::acceptedBaud(m_baud->currentText());
    if (!baud) {
        m_services.ui.showMessage(tr("ungültige Baudrate !"));
        m_baud->setEditText(QString::number(protocolSettings().BaudRate));
        return;
    }
    const QString chosen = m_port->currentData().toString();
    // Item data starting with '/' is taken as a device path. Anything else is parsed into a port
    // number, which is stored as an 8-bit value.
    if (chosen.startsWith(QLatin1Char('/'))) {
        m_work.Device = chosen;
    } else {
        m_work.Device.clear();
        m_work.PortNumber = static_cast<std::uint8_t>(SerialSetup::portNumberOf(chosen));
    }
    m_work.BaudRate = *baud;
    m_work.Echo = m_echo->isChecked();
    m_work.DTR = m_dtr->isChecked();
    m_work.RTS = m_rts->isChecked();
    m_work.Bluetooth = m_bluetooth->isChecked();
    // USB is stored as off whenever Bluetooth is on, whatever its box shows.
    m_work.USB = m_usb->isChecked() && !m_work.Bluetooth;
    // The result of opening is not used. showState reads the protocol itself, so the radio buttons
    // and the button states follow what actually happened.
    openProtocol(m_work);
    showState();
    m_close->setFocus();
}

void TSerialStpDlg::disconnectPort() {
    m_protocol.Close();
    showState();
}

void TSerialStpDlg::logLine(const QString& line) {
    // Lines are written only when the protocol has a trace log attached.
    if (m_protocol.TraceLog)
        m_protocol.TraceLog->appendLine(line);
}

// Returns at once while a test runs or the port is closed.
void TSerialStpDlg::optoTest() {
    if (adapterTestRunning() || !protocolOpen())
        return;
    const bool bluetooth = m_kind == SerialDialogKind::Vira2
                               ? static_cast<TSComProtocol&>(m_protocol).bluetooth()
                               : static_cast<TVozuZorProtocol&>(m_protocol).bluetooth();
    if (bluetooth) {
        PolledPort& bt = m_kind == SerialDialogKind::Vira2
                             ? static_cast<TSComProtocol&>(m_protocol).btPort()
                             : static_cast<TVozuZorProtocol&>(m_protocol).btPort();
        const QByteArray request("\xFF\xF0\x00", 3);
        logLine(QStringLiteral("Adapter Test SendStr: ") + hexOf(request));
        bt.Purge();
        // The protocol's polling is stopped so that it cannot take the adapter's answer before
        // finishAdapterTest reads it. finishAdapterTest restarts it.
        m_protocol.pollTimer().stop();
        bt.Write(request);
        m_adapterTest = AdapterTest::Bluetooth;
        m_answerTimer->start();
        showState();
        return;
    }
    m_services.ui.showMessage(QStringLiteral("Remove Adapter from device!"));
    if (m_kind == SerialDialogKind::Vira2) {
        auto& s = static_cast<TSComProtocol&>(m_protocol);
        // The Vira2 optical test is synchronous. Echo is switched off only around DirectExchange
        // and then restored, and the test passes when DirectExchange returns 239.
        const bool echo = s.echo();
        s.setEcho(false);
        const int result = s.DirectExchange(':', 239, nullptr, 0);
        s.setEcho(echo);
        showAdapterResult(result == 239);
        return;
    }
    SerialLine& line = static_cast<TVozuZorProtocol&>(m_protocol).comPort();
    // The receive handler is set aside so that the reply stays in the port for finishAdapterTest
    // to read, and it is put back there.
    m_setAsideReceive = std::move(line.onReceive);
    line.onReceive = nullptr;
    line.write(QByteArray(1, static_cast<char>(0xEF)));
    m_adapterTest = AdapterTest::Optical;
    m_answerTimer->start();
    showState();
}

void TSerialStpDlg::finishAdapterTest() {
    m_answerTimer->stop();
    // The test state is cleared before showState, so the buttons come back and done() accepts
    // closing again.
    const AdapterTest test = std::exchange(m_adapterTest, AdapterTest::None);
    showState();
    if (test == AdapterTest::Bluetooth) {
        PolledPort& bt = m_kind == SerialDialogKind::Vira2
                             ? static_cast<TSComProtocol&>(m_protocol).btPort()
                             : static_cast<TVozuZorProtocol&>(m_protocol).btPort();
        QByteArray answer;
        const bool read = bt.Read(answer) == 0;
        if (read)
            logLine(QStringLiteral("Adapter Test ReadStr: ") + hexOf(answer));
        // Polling resumes whether or not the read succeeded.
        m_protocol.pollTimer().start();
        showAdapterResult(read && SerialSetup::bluetoothAdapterAnswerOk(answer));
    } else if (test == AdapterTest::Optical) {
        SerialLine& line = static_cast<TVozuZorProtocol&>(m_protocol).comPort();
        const QByteArray answer = line.read(256);
        line.onReceive = std::move(m_setAsideReceive);
        m_setAsideReceive = nullptr;
        logLine(QStringLiteral("Adapter Test: ") + hexOf(answer) + QLatin1Char(' ') +
                QString::number(answer.size()));
        // The optical test passes only when exactly one byte came back and its value is 239, the
        // same as the 0xEF that was sent.
        showAdapterResult(answer.size() == 1 && static_cast<std::uint8_t>(answer[0]) == 239);
    }
}

void TSerialStpDlg::showAdapterResult(bool ok) {
    m_services.ui.showMessage(ok ? QStringLiteral("Adapter Test OK!")
                                 : QStringLiteral("Adapter Test failed!"));
}

TSComStpDlg::TSComStpDlg(TSComProtocol& protocol, Services& services, QWidget* parent)
    : TSerialStpDlg(SerialDialogKind::Vira2, protocol, services, parent) {
    setObjectName(QStringLiteral("SComStpDlg"));
}

TCComStpDlg::TCComStpDlg(TVozuZorProtocol& protocol, Services& services, QWidget* parent)
    : TSerialStpDlg(SerialDialogKind::VozuZor, protocol, services, parent) {
    setObjectName(QStringLiteral("CComStpDlg"));
}

void installSerialSetupDialogs(QtProtocolFactory& factory, Services& services, QWidget* parent) {
    // This replaces any earlier onCreated. The lambdas keep a reference to services, which must
    // outlive every protocol the factory creates. Protocols of any other kind get no setup dialog.
    factory.onCreated = [&services, parent](TBusProtocol& p) {
        if (p.kind() == ProtocolKind::SCom) {
            static_cast<TSComProtocol&>(p).SetupDialog = [&services, parent](TSComProtocol& s) {
                TSComStpDlg dlg(s, services, parent);
                // The SCom dialog's result is not used, because connecting already applied the
                // settings to the protocol.
                dlg.exec();
            };
        } else if (p.kind() == ProtocolKind::CCom) {
            static_cast<TVozuZorProtocol&>(p).SetupDialog =
                [&services, parent](TVozuZorProtocol& v,
                                    const CComSettings&) -> std::optional<CComSettings> {
                TCComStpDlg dlg(v, services, parent);
                // Only an accepted dialog returns the working copy, which the close button also
                // produces through accept. The settings passed in as the second argument are not
                // used.
                if (dlg.exec() != QDialog::Accepted)
                    return std::nullopt;
                return dlg.workingCopy();
            };
        }
    };
}

} // namespace ardulen
