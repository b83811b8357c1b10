#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace ardulen {

// One identified device. Index 0 of the table stands for the PC itself.
struct DeviceEntry {
    QString DisplayName;
    QString WindowName;
    QString TypeName;    // at most 12 characters
    QString CatalogName; // at most 12 characters
    QString SymbolBase;
    std::uint8_t SourceAddress = 0;
    std::uint8_t TargetAddress = 0;
};

// The devices found by the last scan, in the order of identification; an entry's index is
// its node's position in the bus structure tree.
class DeviceTable {
public:
    static constexpr int Size = 21;

    void clear() {
        entries.fill(DeviceEntry{});
        DeviceCount = 0;
        CurrentDevice = 0;
    }
    DeviceEntry& operator[](int i) { return entries[static_cast<std::size_t>(clampIndex(i))]; }
    const DeviceEntry& operator[](int i) const {
        return entries[static_cast<std::size_t>(clampIndex(i))];
    }
    DeviceEntry& current() { return (*this)[CurrentDevice]; }
    // The next free entry; the last one is reused when the table is full.
    int addDevice() {
        if (DeviceCount < Size - 1)
            ++DeviceCount;
        CurrentDevice = DeviceCount;
        return DeviceCount;
    }

    std::array<DeviceEntry, Size> entries{};
    int DeviceCount = 0;
    int CurrentDevice = 0;

private:
    static int clampIndex(int i) { return i < 0 ? 0 : (i >= Size ? Size - 1 : i); }
};

} // namespace ardulen
