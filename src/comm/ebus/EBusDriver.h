#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ardulen {

// A telegram another master sent to the PC.
struct EBusMasterMessage {
    std::uint8_t source = 0;
    std::uint8_t primary = 0;
    std::uint8_t secondary = 0;
    std::vector<std::uint8_t> data;
};

// How the adapter library was connected last (its settings file; the registry key of old).
struct EBusLibraryConfig {
    int connectDialog = 0;
    int connectingPort = 1;
    int connectType = 10;
};

// What the eBus protocol needs of the adapter library: its entry points, one for one. The
// program loads the shared object (EBusLibrary); tests put the simulated bus or a fake here.
// Sends block the caller but keep the event loop running, so handlers may run inside them.
class EBusDriver {
public:
    virtual ~EBusDriver() = default;

    virtual bool LoadEBusLibrary() = 0; // failures are shown to the user
    virtual void UnloadEBusLibrary() = 0;
    virtual bool isLoaded() const = 0;
    // The three stop counter entry points exist.
    virtual bool adapterConfigAvailable() const = 0;

    virtual bool checkConnection() = 0;
    virtual int connectionType() = 0;
    virtual bool disconnect() = 0;
    virtual bool connectVxD(int port) = 0;
    virtual bool connectAdapter(int port) = 0;
    virtual bool connectDialog() = 0;

    virtual std::uint32_t allocHandle(std::uint8_t pcAddress) = 0;
    virtual void freeHandle(std::uint32_t handle) = 0;
    virtual int lastError() = 0;
    virtual bool sendMasterToSlave(std::uint32_t handle, std::uint8_t slave, std::uint8_t primary,
                                   std::uint8_t secondary, std::span<const std::uint8_t> data,
                                   std::vector<std::uint8_t>& answer) = 0;
    virtual bool sendMasterToMaster(std::uint32_t handle, std::uint8_t master, std::uint8_t primary,
                                    std::uint8_t secondary, std::span<const std::uint8_t> data) = 0;
    virtual bool sendBroadcast(std::uint32_t handle, std::uint8_t primary, std::uint8_t secondary,
                               std::span<const std::uint8_t> data) = 0;
    virtual std::optional<EBusMasterMessage> getDataFromMaster(std::uint32_t message) = 0;

    virtual bool getVersion(int& library, int& driver) = 0;
    virtual void debugWinOn() = 0;
    virtual bool setAdapterConfigMode(int mode) = 0;
    virtual bool getAdapterStopCounter(int& value) = 0;
    virtual bool setAdapterStopCounter(int value) = 0;
    virtual void setAutoSyn(bool on) = 0;
    virtual void setAutoSynTime(int ms) = 0;

    virtual EBusLibraryConfig readConfig() = 0;

    // A telegram for the PC is waiting; called on the GUI thread with the message number to
    // pass to getDataFromMaster.
    std::function<void(std::uint32_t message)> onReceive;
};

} // namespace ardulen
