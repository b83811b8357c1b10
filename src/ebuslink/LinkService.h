#pragma once

#include "EBusLinkApi.h"
#include "LinkLayer.h"
#include "LinkSettings.h"
#include "Transport.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace ebuslink {

// What the library's entry points work on: one adapter connection, the link layer behind it,
// its I/O thread, the handles and the inbox of telegrams for them. Thread-safe.
class LinkService {
public:
    LinkService();
    ~LinkService();
    LinkService(const LinkService&) = delete;
    LinkService& operator=(const LinkService&) = delete;

    bool connect(const std::string& device, int connectionType);
    bool disconnect();
    bool connected() const;
    int connectionType() const;

    std::uint32_t allocHandle(std::uint8_t pcAddress, EBusReceiveCallback callback);
    void freeHandle(std::uint32_t handle);
    // Blocks until the telegram is through. `answer` gets the slave's data.
    Result send(std::uint32_t handle, Request request, std::vector<std::uint8_t>* answer);
    bool takeMessage(std::uint32_t id, Received& out);

    void setLastError(int e) { m_lastError = e; }
    int lastError() const { return m_lastError; }

    bool setConfigMode(int mode);
    bool stopCounter(int& value) const;
    bool setStopCounter(int value);
    void setAutoSyn(bool on);
    void setAutoSynTime(int ms);
    void setDebug(bool on) { m_debug = on; }
    void setConfigDirectory(std::string dir);
    std::string settingsPath() const;
    // Settings file plus the devices the program named itself.
    LinkSettings settings() const;
    void setPortDevice(int port, std::string device);

private:
    struct Pending {
        Request request;
        std::optional<Completion> done;
    };
    struct Handle {
        std::uint8_t pc = 0xFF;
        EBusReceiveCallback callback = nullptr;
    };
    struct Stored {
        std::uint32_t handle = 0;
        Received telegram;
    };

    void run();
    void stopThread();
    void failAllLocked(Result r);
    void trace(const char* dir, const std::uint8_t* bytes, std::size_t n) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    std::unique_ptr<Transport> m_transport;
    std::unique_ptr<LinkLayer> m_link;
    std::thread m_thread;
    int m_wakeFd = -1;
    bool m_stop = false;
    int m_connType = EBUS_CONN_NONE;

    std::map<std::uint32_t, Handle> m_handles;
    std::uint32_t m_nextHandle = 1;
    std::deque<Pending*> m_queue; // waiting senders, front is on the bus
    std::map<std::uint32_t, Stored> m_inbox;
    std::uint32_t m_nextMessage = 1;

    std::atomic<int> m_lastError{EBUS_ERR_NONE};
    std::atomic<bool> m_debug{false};
    bool m_configMode = false;
    int m_stopCounter = 3;
    bool m_autoSyn = false;
    int m_autoSynMs = 40;
    std::string m_configDir;
    std::map<int, std::string> m_portDevices;
};

// The library's one service object.
LinkService& service();

} // namespace ebuslink
