#pragma once

#include "comm/ebus/EBusDriver.h"
#include "core/Services.h"
#include "ebuslink/EBusLinkApi.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <map>
#include <memory>

class QLibrary;

namespace ardulen {

// The adapter library (libardulen-ebus.so) loaded at run time with QLibrary. Sends run on a
// helper thread while this thread keeps its event loop going; the library's receive callback
// comes from the library's thread and is handed to the GUI thread as a queued call.
class EBusLibrary final : public EBusDriver {
public:
    // `path` empty: ARDULEN_EBUS_LIBRARY, else lib/ beside the program's bin/, else the
    // system's library search.
    explicit EBusLibrary(Services& services, QString path = {});
    ~EBusLibrary() override;

    static QString defaultLibraryPath();
    const QString& libraryPath() const { return m_path; }
    // Where the library's settings file lives (the start directory).
    void setConfigDirectory(const QString& dir) { m_configDir = dir; }
    // Connects port `port` to `device` (a path, or host:port) whatever the settings file says.
    void setPortDevice(int port, const QString& device);

    bool LoadEBusLibrary() override;
    void UnloadEBusLibrary() override;
    bool isLoaded() const override { return m_api != nullptr; }
    bool adapterConfigAvailable() const override;

    bool checkConnection() override;
    int connectionType() override;
    bool disconnect() override;
    bool connectVxD(int port) override;
    bool connectAdapter(int port) override;
    bool connectDialog() override;

    std::uint32_t allocHandle(std::uint8_t pcAddress) override;
    void freeHandle(std::uint32_t handle) override;
    int lastError() override;
    bool sendMasterToSlave(std::uint32_t handle, std::uint8_t slave, std::uint8_t primary,
                           std::uint8_t secondary, std::span<const std::uint8_t> data,
                           std::vector<std::uint8_t>& answer) override;
    bool sendMasterToMaster(std::uint32_t handle, std::uint8_t master, std::uint8_t primary,
                            std::uint8_t secondary, std::span<const std::uint8_t> data) override;
    bool sendBroadcast(std::uint32_t handle, std::uint8_t primary, std::uint8_t secondary,
                       std::span<const std::uint8_t> data) override;
    std::optional<EBusMasterMessage> getDataFromMaster(std::uint32_t message) override;

    bool getVersion(int& library, int& driver) override;
    void debugWinOn() override;
    bool setAdapterConfigMode(int mode) override;
    bool getAdapterStopCounter(int& value) override;
    bool setAdapterStopCounter(int value) override;
    void setAutoSyn(bool on) override;
    void setAutoSynTime(int ms) override;

    EBusLibraryConfig readConfig() override;

private:
    struct Api;
    template <class Fn>
    int blocking(Fn call);
    static void receiveCallback(std::uint32_t message, std::uint32_t handle, std::uint32_t length);
    void unloadNow();

    Services& m_services;
    QString m_path;
    QString m_configDir;
    std::map<int, QString> m_portDevices;
    std::unique_ptr<QLibrary> m_library;
    std::unique_ptr<Api> m_api;
    QObject m_receiver; // lives on the GUI thread; queued calls land here
    int m_callsInFlight = 0;
    // Helper threads inside the library now; shared with them, as they may outlive us.
    std::shared_ptr<std::atomic<int>> m_inLibrary = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_unloadPending = false;
};

} // namespace ardulen
