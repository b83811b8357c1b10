#pragma once

#include "identify/DeviceTable.h"

#include <array>

namespace ardulen {

class TBusDevice;

// The device table as windows that only read it see it: the entries and the bus device each
// entry holds (none where no symbols were loaded). The main window's keeper of the table
// implements it; readers never change the table or own a device.
class DeviceTableView {
public:
    virtual ~DeviceTableView() = default;
    virtual int entryCount() const = 0;
    // 0 <= i < entryCount().
    virtual const DeviceEntry& entry(int i) const = 0;
    virtual TBusDevice* entryDevice(int i) const = 0;
};

// A view over a table whose devices are held elsewhere: the command line, tests.
class DeviceTableRef : public DeviceTableView {
public:
    explicit DeviceTableRef(const DeviceTable& table) : m_table(table) {}

    void setEntryDevice(int i, TBusDevice* device) {
        if (i >= 0 && i < DeviceTable::Size)
            m_devices[static_cast<std::size_t>(i)] = device;
    }

    int entryCount() const override { return DeviceTable::Size; }
    const DeviceEntry& entry(int i) const override { return m_table[i]; }
    TBusDevice* entryDevice(int i) const override {
        return i >= 0 && i < DeviceTable::Size ? m_devices[static_cast<std::size_t>(i)] : nullptr;
    }

private:
    const DeviceTable& m_table;
    std::array<TBusDevice*, DeviceTable::Size> m_devices{};
};

} // namespace ardulen
