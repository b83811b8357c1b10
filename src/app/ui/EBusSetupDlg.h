#pragma once

#include "app/EBusSetupModel.h"
#include "core/Services.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ardulen {

class TeBusProtocol;
class QtProtocolFactory;

// "eBus einstellen": port, adapter type and PC address of the eBus protocol, connect and
// disconnect, and the adapter library's extras (version, debug window, stop counter,
// repetitions, AutoSyn).
class TeBusStpDlg : public QDialog {
    Q_OBJECT
public:
    TeBusStpDlg(TeBusProtocol& protocol, Services& services, QWidget* parent = nullptr);
    ~TeBusStpDlg() override;

    const eBusSettings& workingCopy() const { return m_work; }

    // The buttons' actions, public for tests.
    void connectBus();
    void disconnectBus();
    void showVersion();
    void debugWindow();
    void stopCounter();
    void autoRepeat();
    void autoSyn();
    void openMasterAddresses();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void done(int result) override;

private:
    void settingsToControls();
    EBusSetup::Controls controls() const;
    void readControls(bool ask);
    void updateState();

    TeBusProtocol& m_protocol;
    Services& m_services;
    eBusSettings m_work;
    QButtonGroup* m_port = nullptr;
    QButtonGroup* m_adapter = nullptr;
    QButtonGroup* m_address = nullptr;
    QRadioButton* m_stateOn = nullptr;
    QRadioButton* m_stateOff = nullptr;
    QPushButton* m_connect = nullptr;
    QPushButton* m_disconnect = nullptr;
    QPushButton* m_version = nullptr;
    QPushButton* m_debugWin = nullptr;
    QPushButton* m_stopCounter = nullptr;
    QPushButton* m_autoRepeat = nullptr;
    QPushButton* m_autoSyn = nullptr;
    QPushButton* m_close = nullptr;
};

// "Zuordnung MasterAdressen": the eBus master addresses, their slave addresses and the devices
// that usually use them. Non-modal; it frees itself when closed.
class TeBusAdr : public QWidget {
    Q_OBJECT
public:
    explicit TeBusAdr(QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QTableWidget* m_table = nullptr;
};

// Makes the factory's eBus protocols show TeBusStpDlg as their setup; keeps the hooks that
// were installed before.
void installEBusSetupDialog(QtProtocolFactory& factory, Services& services, QWidget* parent);

} // namespace ardulen
