#pragma once

#include "comm/ebus/EBusDriver.h"
#include "ebuslink/LinkLayer.h"
#include "sim/ebus/EBusBus.h"
#include "sim/runtime/SimRuntime.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ardulen::sim {

// The PC's side of a simulated bus: the adapter library's link layer on the virtual bus, behind
// the protocol's driver interface. Sends keep the virtual event loop running until done, as
// the real library calls keep the program's loop running.
class SimEBusDriver final : public EBusDriver {
public:
    SimEBusDriver(SimRuntime& rt, EBusBus& bus);
    ~SimEBusDriver() override;

    // What the protocol asked of the library, e.g. "ConnectVxD(2)", for tests.
    std::vector<std::string> calls;
    bool connectFails = false;     // the adapter cannot be opened
    bool disconnectFails = false;  // the library refuses to disconnect
    bool alreadyConnected = false; // another program connected the library before
    EBusLibraryConfig config;
    int stopCounterSet = 0;
    ebuslink::LinkLayer& link() { return m_link; }
    // A slow host or adapter. `readDelayUs` says for each byte heard on the bus how long the
    // host takes to get to it (bytes keep their order; those that wait together are read
    // together, as buffered); `writeDelayUs` is the way from the host onto the bus.
    std::function<std::uint64_t(std::uint8_t)> readDelayUs;
    std::uint64_t writeDelayUs = 0;

    bool LoadEBusLibrary() override;
    void UnloadEBusLibrary() override;
    bool isLoaded() const override { return m_loaded; }
    bool adapterConfigAvailable() const override { return true; }

    bool checkConnection() override;
    int connectionType() override { return m_connected ? m_connType : 0; }
    bool disconnect() override;
    bool connectVxD(int port) override;
    bool connectAdapter(int port) override;
    bool connectDialog() override;

    std::uint32_t allocHandle(std::uint8_t pcAddress) override;
    void freeHandle(std::uint32_t handle) override;
    int lastError() override { return m_lastError; }
    bool sendMasterToSlave(std::uint32_t handle, std::uint8_t slave, std::uint8_t primary,
                           std::uint8_t secondary, std::span<const std::uint8_t> data,
                           std::vector<std::uint8_t>& answer) override;
    bool sendMasterToMaster(std::uint32_t handle, std::uint8_t master, std::uint8_t primary,
                            std::uint8_t secondary, std::span<const std::uint8_t> data) override;
    bool sendBroadcast(std::uint32_t handle, std::uint8_t primary, std::uint8_t secondary,
                       std::span<const std::uint8_t> data) override;
    std::optional<EBusMasterMessage> getDataFromMaster(std::uint32_t message) override;

    bool getVersion(int& library, int& driver) override;
    void debugWinOn() override {}
    bool setAdapterConfigMode(int mode) override;
    bool getAdapterStopCounter(int& value) override;
    bool setAdapterStopCounter(int value) override;
    void setAutoSyn(bool on) override;
    void setAutoSynTime(int ms) override;
    EBusLibraryConfig readConfig() override { return config; }

private:
    bool connect(int type);
    bool transact(ebuslink::Request request, std::vector<std::uint8_t>* answer);
    void onBusByte(std::uint8_t b);
    void deliverRead();
    void writeToBus(std::vector<std::uint8_t> bytes);
    void pump();

    SimRuntime& m_rt;
    EBusBus& m_bus;
    ebuslink::LinkLayer m_link;
    int m_busId = 0;
    bool m_loaded = false;
    bool m_connected = false;
    int m_connType = 0;
    int m_lastError = 0;
    bool m_configMode = false;
    int m_autoSynMs = 40;
    bool m_autoSyn = false;
    std::map<std::uint32_t, std::uint8_t> m_handles;
    std::uint32_t m_nextHandle = 1;
    std::optional<ebuslink::Completion> m_completion;
    std::map<std::uint32_t, EBusMasterMessage> m_inbox;
    std::uint32_t m_nextMessage = 1;
    std::uint64_t m_armedUs = 0;
    struct Heard {
        std::uint8_t byte;
        std::uint64_t readUs;
    };
    std::deque<Heard> m_heard; // heard on the bus, not yet read by the host
    std::uint64_t m_lastReadUs = 0;
    std::uint64_t m_lastWriteUs = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace ardulen::sim
