#pragma once

#include "app/busstruct/BusStructWindow.h"
#include "identify/BusScan.h"
#include "identify/DeviceTable.h"
#include "identify/DeviceTableView.h"
#include "logger/DataLoggerRegistry.h"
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
// entries' bus devices, the device window that an entry opens, and the offline entry. Windows
// that only read the table (the data logger) see it as a DeviceTableView.
class ScanConnector : public QObject, public ScanShell, public DeviceTableView {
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
    // The development menu's "&EEPROM": brings the open EEPROM window up, or opens one.
    void openEEPromWindow();
    // "&Sonderzugriff": brings the open special-access window up, or opens one on the current
    // entry's device.
    void openSpecialAccessWindow();
    // A window that registered itself in entry `index` names the device it keeps there (none:
    // withdrawn). The window owns the device, so a scan that clears the table cannot free it.
    void lendEntryDevice(int index, TBusDevice* device);
    // "&Datalogger": another logger window each time, while no scan runs.
    void openDataLogger();
    DataLoggerRegistry& loggerRegistry() { return m_loggerRegistry; }

    // DeviceTableView: the entries and the devices their scan loaded.
    int entryCount() const override { return DeviceTable::Size; }
    const DeviceEntry& entry(int i) const override { return m_table[i]; }
    TBusDevice* entryDevice(int i) const override;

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
    // Shared so that the special-access window can hold an entry's device weakly.
    std::array<std::shared_ptr<TBusDevice>, DeviceTable::Size> m_entryDevices;
    std::array<TBusDevice*, DeviceTable::Size> m_lentDevices{};
    std::unique_ptr<BusScan> m_scan;
    QPointer<TfrmBusstruct> m_busWindow;
    // One logger window records at a time.
    DataLoggerRegistry m_loggerRegistry;
};

} // namespace ardulen
