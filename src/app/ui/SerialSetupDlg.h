#pragma once

#include "app/SerialSetupModel.h"
#include "comm/SerialLine.h"
#include "comm/serial/SerialSettings.h"
#include "core/Runtime.h"
#include "core/Services.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QLabel;

namespace ardulen {

class TBusProtocol;
class TSComProtocol;
class TVozuZorProtocol;
class QtProtocolFactory;

// The serial interface dialog of both serial protocols: port, rate, lines and adapter kind,
// connect and disconnect, and the adapter test.
class TSerialStpDlg : public QDialog {
    Q_OBJECT
public:
    TSerialStpDlg(SerialDialogKind kind, TBusProtocol& protocol, Services& services,
                  QWidget* parent = nullptr);

    const SComSettings& workingCopy() const { return m_work; }

    // The buttons' actions, public for tests.
    void refreshPorts();
    void connectPort();
    void disconnectPort();
    void optoTest();
    void setBaudText(const QString& text);
    void selectPort(const QString& comName);
    void clickBluetooth(bool on);
    void clickEcho(bool on);
    void clickDtr(bool on);
    void clickRts(bool on);
    bool connectedShown() const;
    // Whether the adapter test waits for its answer (the dialog stays open until then).
    bool adapterTestRunning() const { return m_adapterTest != AdapterTest::None; }
    // The adapter's answer is read this long after the test byte.
    static constexpr std::uint32_t AdapterAnswerWait = 100;

    QComboBox* portList() const { return m_port; }
    QComboBox* baudList() const { return m_baud; }
    QCheckBox* echoBox() const { return m_echo; }
    QCheckBox* usbBox() const { return m_usb; }
    QCheckBox* bluetoothBox() const { return m_bluetooth; }
    QPushButton* connectButton() const { return m_connect; }
    QPushButton* disconnectButton() const { return m_disconnect; }
    QPushButton* testButton() const { return m_test; }

    void done(int result) override;

protected:
    void changeEvent(QEvent* e) override;

private:
    enum class AdapterTest { None, Bluetooth, Optical };

    void retranslate();
    void showState();
    void boxesToControls(const SerialSetup::Boxes& b);
    SerialSetup::Boxes boxesFromControls() const;
    SComSettings& protocolSettings();
    bool protocolOpen() const;
    bool openProtocol(const SComSettings& record);
    void logLine(const QString& line);
    void finishAdapterTest();
    void showAdapterResult(bool ok);

    SerialDialogKind m_kind;
    TBusProtocol& m_protocol;
    Services& m_services;
    SComSettings m_work;
    QLabel* m_portLabel = nullptr;
    QLabel* m_baudLabel = nullptr;
    QComboBox* m_port = nullptr;
    QComboBox* m_baud = nullptr;
    QCheckBox* m_dtr = nullptr;
    QCheckBox* m_rts = nullptr;
    QCheckBox* m_echo = nullptr;
    QCheckBox* m_usb = nullptr;
    QCheckBox* m_bluetooth = nullptr;
    QPushButton* m_connect = nullptr;
    QPushButton* m_disconnect = nullptr;
    QPushButton* m_test = nullptr;
    QPushButton* m_find = nullptr;
    QPushButton* m_close = nullptr;
    QRadioButton* m_stateOn = nullptr;
    QRadioButton* m_stateOff = nullptr;
    AdapterTest m_adapterTest = AdapterTest::None;
    std::unique_ptr<Timer> m_answerTimer;
    // The line's receiver, set aside while the optical test reads the line itself.
    decltype(SerialLine::onReceive) m_setAsideReceive;
};

// "COM-Port VIra2".
class TSComStpDlg : public TSerialStpDlg {
    Q_OBJECT
public:
    TSComStpDlg(TSComProtocol& protocol, Services& services, QWidget* parent = nullptr);
};

// "COM-Port VozuZor".
class TCComStpDlg : public TSerialStpDlg {
    Q_OBJECT
public:
    TCComStpDlg(TVozuZorProtocol& protocol, Services& services, QWidget* parent = nullptr);
};

// Makes the factory's serial protocols show these dialogs as their setup.
void installSerialSetupDialogs(QtProtocolFactory& factory, Services& services, QWidget* parent);

} // namespace ardulen
