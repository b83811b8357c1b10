#pragma once

#include "symbols/BusDevice.h"

#include <memory>
#include <vector>

namespace ardulen {

// The program-wide list of bus devices the windows created, and the current bus device that
// view items without a device use. The main window owns one; a device that is freed leaves
// the list and stops being current by itself, so neither can point at freed memory.
class BusDeviceList {
public:
    BusDeviceList() = default;
    ~BusDeviceList();
    BusDeviceList(const BusDeviceList&) = delete;
    BusDeviceList& operator=(const BusDeviceList&) = delete;

    void setProgramDir(QString dir) { m_programDir = std::move(dir); }
    const QString& programDir() const { return m_programDir; }

    // Creates a device numbered by the current count (not yet appended).
    std::unique_ptr<TBusDevice> Create(const QString& name, const QString& fileName,
                                       UserInterface* ui, QString* error = nullptr) const;

    // Registers a device someone else owns.
    void Append(TBusDevice* device);
    // Registers and keeps a device whose window went away, as windows leave theirs behind.
    TBusDevice* Adopt(std::unique_ptr<TBusDevice> device);
    void Remove(TBusDevice* device);
    int Count() const { return static_cast<int>(m_devices.size()); }
    TBusDevice* at(int i) const { return m_devices[static_cast<std::size_t>(i)]; }

    TBusDevice* Current() const { return m_current; }
    void SetCurrent(TBusDevice* device);

private:
    friend class TBusDevice;
    void forget(TBusDevice* device);

    QString m_programDir;
    std::vector<TBusDevice*> m_devices;
    std::vector<std::unique_ptr<TBusDevice>> m_adopted;
    TBusDevice* m_current = nullptr;
};

} // namespace ardulen
