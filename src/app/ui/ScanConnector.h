#pragma once

#include "app/busstruct/BusStructWindow.h"
#include "identify/BusScan.h"
#include "identify/DeviceTable.h"
#include "symbols/BusDeviceList.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

namespace ardulen {

class TMainForm;
class TfrmBusstruct;
class TBusDevice;

// The main window's side of the bus scan: the bus structure window, the device table with the
// entries' bus devices, the device window that an entry opens, and the offline entry.
class ScanConnector : public QObject, public ScanShell {
public:
    explicit ScanConnector(TMainForm& form);
    ~ScanConnector() override;

    BusScan& scan() { return *m_scan; }
    DeviceTable& table() { return m_table; }
    BusDeviceList& busDevices() { return m_busDevices; }
    TfrmBusstruct* busWindow() const { return m_busWindow; }

    // Message 0x8066 and the double click in the bus structure window.
    void openDeviceWindow();
    // The device submenu's "KLD400 VELDOR": the device window on files only.
    void openOfflineDevice();
    // Makes the entry of the active child window current (EEPROM window, workbench).
    void SelectDeviceOfActiveWindow();

    // ScanShell
    QString protocolText() const override;
    QString messageText(int slot) const override;
    void resetBusTree() override;
    void addDeviceNode(const QString& text) override;
    void setDeviceMenuEnabled(bool enabled) override;
    void setScanProgress(int position, bool visible) override;
    void switchSerialProtocol() override;
    int variantAddress(const QString& symbolBase) override;
    void deviceIdentified(int index) override;

protected:
    bool event(QEvent* e) override;

private:
    void checkChangedDevice(const DeviceEntry& entry, bool vozuZor);

    TMainForm& m_form;
    DeviceTable m_table;
    BusDeviceList m_busDevices;
    std::array<std::unique_ptr<TBusDevice>, DeviceTable::Size> m_entryDevices;
    std::unique_ptr<BusScan> m_scan;
    QPointer<TfrmBusstruct> m_busWindow;
};

} // namespace ardulen
