/*
 * Keeps devices in a non-owning registration list, an owning list of adopted devices and a current
 * pointer. Each registered or current device gets a back-pointer to this list, through which it
 * can call forget to leave both the list and the current slot. The destructor clears those
 * back-pointers before destroying the adopted devices, so a device freed there has no registry
 * left to reach.
 */
#include "BusDeviceList.h"

#include <algorithm>

namespace ardulen {

BusDeviceList::~BusDeviceList() {
    // Back-pointers are cleared first, so the adopted devices destroyed at the end find no
    // registry and cannot reach vectors that are being torn down.
    for (TBusDevice* d : m_devices)
        d->m_registry = nullptr;
    if (m_current)
        m_current->m_registry = nullptr;
    m_devices.clear();
    m_current = nullptr;
    // Adopted devices go last; they no longer call back.
    m_adopted.clear();
}

std::unique_ptr<TBusDevice> BusDeviceList::Create(const QString& name, const QString& fileName,
                                                  UserInterface* ui, QString* error) const {
    // The count is read before any append, so the first device created from an empty list is
    // numbered 0.
    return TBusDevice::Create(name, fileName, BusDeviceContext{ui, m_programDir, Count()}, error);
}

void BusDeviceList::Append(TBusDevice* device) {
    // Null and already registered devices are ignored, so a device appears in the list at most
    // once.
    if (!device || std::find(m_devices.begin(), m_devices.end(), device) != m_devices.end())
        return;
    m_devices.push_back(device);
    device->m_registry = this;
}

TBusDevice* BusDeviceList::Adopt(std::unique_ptr<TBusDevice> device) {
    TBusDevice* d = device.get();
    if (!d)
        return nullptr;
    Append(d);
    m_adopted.push_back(std::move(device));
    return d;
}

void BusDeviceList::Remove(TBusDevice* device) {
    // Unlike forget, this leaves the current pointer and the device's back-pointer unchanged.
    std::erase(m_devices, device);
}

void BusDeviceList::SetCurrent(TBusDevice* device) {
    // The back-pointer is set even for a device that was never appended, so a current-only device
    // still reaches forget.
    m_current = device;
    if (device)
        device->m_registry = this;
}

void BusDeviceList::forget(TBusDevice* device) {
    std::erase(m_devices, device);
    if (m_current == device)
        m_current = nullptr;
}

} // namespace ardulen
