/*
 * Binds the eBus adapter library at run time and serves the EBusDriver calls from it. Loading
 * resolves the required functions into Api or fails and unloads, then looks up the optional ones
 * and passes on the config directory and port devices kept in members. Connects and sends run on a
 * helper thread through blocking while the calling thread keeps handling events; the other calls
 * go straight to the library. The library's receive callback arrives on its own thread and is
 * routed through a process-wide handle registry to the owning object's onReceive on the GUI
 * thread.
 */
#include "EBusLibrary.h"

#include "comm/CommTexts.h"
#include "core/IniFile.h"
#include "core/Runtime.h"
#include "core/UserInterface.h"
#include "ebuslink/LinkSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#ifndef ARDULEN_INSTALL_LIBDIR
#define ARDULEN_INSTALL_LIBDIR "lib"
#endif

namespace ardulen {

namespace {

constexpr const char* LibraryFile = "libardulen-ebus.so";

// The library's callback carries no user pointer, only the handle, so the handles of every
// loaded library object are looked up here. The one piece of process-wide state of the
// binding; guarded, since the callback comes from the library's thread.
struct CallbackRegistry {
    std::mutex mutex;
    std::map<std::uint32_t, EBusLibrary*> byHandle;
};
CallbackRegistry& registry() {
    static CallbackRegistry r;
    return r;
}

} // namespace

// One pointer per entry point, typed from the library header's declarations; null means not
// resolved, which only the optional ones may stay.
struct EBusLibrary::Api {
    decltype(&::eBusAllocHandle) allocHandle = nullptr;
    decltype(&::eBusFreeHandle) freeHandle = nullptr;
    decltype(&::eBusSendDataMasterToSlave) sendMasterToSlave = nullptr;
    decltype(&::eBusSendDataMasterToMaster) sendMasterToMaster = nullptr;
    decltype(&::eBusGetLastError) getLastError = nullptr;
    decltype(&::eBusGetDataFromMaster) getDataFromMaster = nullptr;
    decltype(&::eBusSendBroadcast) sendBroadcast = nullptr;
    decltype(&::eBusGetVersion) getVersion = nullptr;
    decltype(&::eBusDebugWinOn) debugWinOn = nullptr;
    decltype(&::eBUS_CheckConnection) checkConnection = nullptr;
    decltype(&::eBUS_GetConnectionType) getConnectionType = nullptr;
    decltype(&::eBUS_Disconnect) disconnect = nullptr;
    decltype(&::eBUS_ConnectVxD) connectVxD = nullptr;
    decltype(&::eBUS_ConnectAdapter) connectAdapter = nullptr;
    decltype(&::eBUSConnect) connectDialog = nullptr;
    // Optional.
    decltype(&::eBUS_SetAdapterConfigMode) setAdapterConfigMode = nullptr;
    decltype(&::eBUS_GetAdapterStopCounter) getAdapterStopCounter = nullptr;
    decltype(&::eBUS_SetAdapterStopCounter) setAdapterStopCounter = nullptr;
    decltype(&::eBusSetAutoSYN) setAutoSyn = nullptr;
    decltype(&::eBUSSetAutoSYNTime) setAutoSynTime = nullptr;
    decltype(&::eBusSetConfigDirectory) setConfigDirectory = nullptr;
    decltype(&::eBusSetPortDevice) setPortDevice = nullptr;
};

// An empty path picks the default search in defaultLibraryPath.
EBusLibrary::EBusLibrary(Services& services, QString path)
    : m_services(services), m_path(path.isEmpty() ? defaultLibraryPath() : std::move(path)) {}

EBusLibrary::~EBusLibrary() {
    {
        // Dropping this object's handles first means a callback arriving from now on finds no
        // entry and is dropped.
        std::lock_guard lock(registry().mutex);
        std::erase_if(registry().byHandle, [this](const auto& e) { return e.second == this; });
    }
    *m_alive = false;
    // m_inLibrary is shared with the helper threads, which decrement it themselves, so it stays
    // correct after the blocking frames that started them are gone.
    if (m_api && *m_inLibrary > 0) {
        // A send is still inside the library: end the connection so it returns, and wait
        // for it before the code goes away (the library ends every request within 30 s).
        m_api->disconnect();
        // At most 35,000 waits of 1 ms, about 35 s, a margin beyond the 30 s the library takes at
        // most.
        for (int i = 0; i < 35'000 && *m_inLibrary > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (*m_inLibrary > 0) {
            (void)m_library.release(); // never unmap code a thread still runs in
            return;
        }
    }
    unloadNow();
}

// The environment variable wins; otherwise ../lib/ and then ../ARDULEN_INSTALL_LIBDIR/ next to the
// executable's directory are tried, so an executable in bin/ finds lib/libardulen-ebus.so beside
// it; failing both, the bare file name leaves the search to the system loader.
QString EBusLibrary::defaultLibraryPath() {
    const QByteArray env = qgetenv("ARDULEN_EBUS_LIBRARY");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    // Without an application object there is no executable directory to start from.
    if (QCoreApplication::instance()) {
        // The build tree keeps it in lib/, an installation in its library directory.
        const QDir bin(QCoreApplication::applicationDirPath());
        for (const QString& dir :
             {QStringLiteral("../lib/"), QStringLiteral("../" ARDULEN_INSTALL_LIBDIR "/")}) {
            const QString path = bin.filePath(dir + QLatin1String(LibraryFile));
            if (QFileInfo::exists(path))
                return QDir::cleanPath(path);
        }
    }
    return QString::fromLatin1(LibraryFile);
}

bool EBusLibrary::LoadEBusLibrary() {
    // A set m_api means the library is loaded and complete, so a second load does nothing.
    if (m_api)
        return true;
    const QString file = QFileInfo(m_path).fileName();
    auto lib = std::make_unique<QLibrary>(m_path);
    if (!lib->load()) {
        m_services.ui.showMessage(CommTexts::tr("LoadLibrary(%1) failed!").arg(file));
        return false;
    }
    auto api = std::make_unique<Api>();
    // Looked up in this order; the messages spell eBUS_ as eBus_ and eBUSConnect as
    // eBusConnect.
    auto need = [&](auto& fn, const char* name) {
        if (fn)
            return true;
        // resolve returns an untyped address; it is cast to the exact pointer type of the Api
        // member.
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(lib->resolve(name));
        if (fn)
            return true;
        QString shown = QString::fromLatin1(name);
        shown.replace(QLatin1String("eBUS_"), QLatin1String("eBus_"));
        shown.replace(QLatin1String("eBUSConnect"), QLatin1String("eBusConnect"));
        m_services.ui.showMessage(CommTexts::tr("Function \"%1\" not found").arg(shown));
        return false;
    };
    // The && chain stops at the first missing function, so the user sees one message and the later
    // names are not looked up.
    const bool all =
        need(api->allocHandle, "eBusAllocHandle") && need(api->freeHandle, "eBusFreeHandle") &&
        need(api->sendMasterToSlave, "eBusSendDataMasterToSlave") &&
        need(api->sendMasterToMaster, "eBusSendDataMasterToMaster") &&
        need(api->getLastError, "eBusGetLastError") &&
        need(api->getDataFromMaster, "eBusGetDataFromMaster") &&
        need(api->sendBroadcast, "eBusSendBroadcast") && need(api->getVersion, "eBusGetVersion") &&
        need(api->debugWinOn, "eBusDebugWinOn") &&
        need(api->checkConnection, "eBUS_CheckConnection") &&
        need(api->getConnectionType, "eBUS_GetConnectionType") &&
        need(api->disconnect, "eBUS_Disconnect") && need(api->connectVxD, "eBUS_ConnectVxD") &&
        need(api->connectAdapter, "eBUS_ConnectAdapter") && need(api->connectDialog, "eBUSConnect");
    if (!all) {
        // The half-filled Api goes with this scope and the library is unmapped, leaving the object
        // unloaded.
        lib->unload();
        return false;
    }
    auto optional = [&](auto& fn, const char* name) {
        // A missing optional function just leaves its pointer null; each caller checks it before
        // use.
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(lib->resolve(name));
    };
    optional(api->setAdapterConfigMode, "eBUS_SetAdapterConfigMode");
    optional(api->getAdapterStopCounter, "eBUS_GetAdapterStopCounter");
    optional(api->setAdapterStopCounter, "eBUS_SetAdapterStopCounter");
    optional(api->setAutoSyn, "eBusSetAutoSYN");
    optional(api->setAutoSynTime, "eBUSSetAutoSYNTime");
    optional(api->setConfigDirectory, "eBusSetConfigDirectory");
    optional(api->setPortDevice, "eBusSetPortDevice");
    // The config directory and port devices kept in members are handed over now, so values set
    // before loading take effect.
    if (api->setConfigDirectory && !m_configDir.isEmpty())
        api->setConfigDirectory(QFile::encodeName(m_configDir).constData());
    if (api->setPortDevice)
        for (const auto& [port, device] : m_portDevices)
            api->setPortDevice(port, QFile::encodeName(device).constData());
    // The members are set only after every required function resolved, so a set m_api always means
    // a complete binding.
    m_library = std::move(lib);
    m_api = std::move(api);
    // A new load cancels an unload that was deferred for calls still in flight.
    m_unloadPending = false;
    return true;
}

void EBusLibrary::setPortDevice(int port, const QString& device) {
    // Remembered so that each later load passes it on again.
    m_portDevices[port] = device;
    if (m_api && m_api->setPortDevice)
        m_api->setPortDevice(port, QFile::encodeName(device).constData());
}

void EBusLibrary::UnloadEBusLibrary() {
    // Unloading now would unmap code a helper thread executes; the last blocking call to return
    // performs the unload instead.
    if (m_callsInFlight > 0) {
        m_unloadPending = true; // a helper thread is still inside the library
        return;
    }
    unloadNow();
}

void EBusLibrary::unloadNow() {
    if (!m_library)
        return;
    // The function pointers go first so none outlives the mapping; the QLibrary is dropped even
    // when unloading fails.
    m_api.reset();
    if (!m_library->unload())
        m_services.ui.showMessage(
            CommTexts::tr("FreeLibrary(%1) failed!").arg(QFileInfo(m_path).fileName()));
    m_library.reset();
}

bool EBusLibrary::adapterConfigAvailable() const {
    // All three stop counter functions must be present.
    return m_api && m_api->setAdapterConfigMode && m_api->getAdapterStopCounter &&
           m_api->setAdapterStopCounter;
}

// Two counters track a call: inLibrary, shared with the helper, drops as soon as the library call
// returns and is what the destructor waits on; m_callsInFlight is a member, drops only after this
// frame resumes, and decides a deferred unload.
template <class Fn>
int EBusLibrary::blocking(Fn call) {
    // The call runs on a helper thread; this thread keeps handling events until it returns.
    // Handlers may even free this object meanwhile: the helper owns what it shares with us.
    struct Shared {
        std::atomic<bool> done{false};
        int result = 0;
    };
    auto shared = std::make_shared<Shared>();
    const std::shared_ptr<std::atomic<int>> inLibrary = m_inLibrary;
    const std::weak_ptr<bool> alive = m_alive;
    ++*inLibrary;
    ++m_callsInFlight;
    // The helper captures the call and the shared state, never this object.
    std::thread worker([shared, inLibrary, call] {
        shared->result = call();
        --*inLibrary;
        shared->done.store(true);
        // An empty queued functor wakes the application's event loop, so the waiting loop below
        // sees done without depending on other events.
        if (QCoreApplication* app = QCoreApplication::instance()) // wake the loop
            QMetaObject::invokeMethod(
                app, [] {}, Qt::QueuedConnection);
    });
    Runtime& rt = m_services.rt;
    while (!shared->done.load())
        rt.processEvents(20);
    worker.join();
    if (alive.expired())
        return 0; // freed meanwhile: report a failure to a caller that is gone as well
    --m_callsInFlight;
    // The last call to return carries out an unload requested while it ran.
    if (m_callsInFlight == 0 && m_unloadPending)
        unloadNow();
    return shared->result;
}

bool EBusLibrary::checkConnection() {
    // These short queries call the library directly on the calling thread, without a helper.
    return m_api && m_api->checkConnection() != 0;
}

int EBusLibrary::connectionType() {
    return m_api ? m_api->getConnectionType() : 0;
}

bool EBusLibrary::disconnect() {
    return m_api && m_api->disconnect() != 0;
}

bool EBusLibrary::connectVxD(int port) {
    if (!m_api)
        return false;
    // The pointer is copied out, so the helper never reads m_api, which an unload during the event
    // processing may reset.
    auto fn = m_api->connectVxD;
    return blocking([fn, port] { return fn(port); }) != 0;
}

bool EBusLibrary::connectAdapter(int port) {
    if (!m_api)
        return false;
    auto fn = m_api->connectAdapter;
    return blocking([fn, port] { return fn(port); }) != 0;
}

bool EBusLibrary::connectDialog() {
    if (!m_api)
        return false;
    auto fn = m_api->connectDialog;
    return blocking([fn] { return fn(); }) != 0;
}

std::uint32_t EBusLibrary::allocHandle(std::uint8_t pcAddress) {
    if (!m_api)
        return 0;
    // Registered under the lock, so a telegram that arrives at once is not lost.
    std::lock_guard lock(registry().mutex);
    const std::uint32_t h = m_api->allocHandle(pcAddress, &EBusLibrary::receiveCallback);
    // 0 marks failure and is not registered.
    if (h != 0)
        registry().byHandle[h] = this;
    return h;
}

void EBusLibrary::freeHandle(std::uint32_t handle) {
    {
        // The entry goes before the library frees the handle, so a late callback for it finds
        // nothing.
        std::lock_guard lock(registry().mutex);
        registry().byHandle.erase(handle);
    }
    if (m_api)
        m_api->freeHandle(handle);
}

int EBusLibrary::lastError() {
    return m_api ? m_api->getLastError() : EBUS_ERR_NOT_CONNECTED;
}

void EBusLibrary::receiveCallback(std::uint32_t message, std::uint32_t handle, std::uint32_t) {
    // Called on the library's thread with the handle; the third argument is unused. The lock is
    // held through the post, so freeHandle or the destructor cannot remove the entry between
    // lookup and queueing.
    std::lock_guard lock(registry().mutex);
    auto it = registry().byHandle.find(handle);
    if (it == registry().byHandle.end())
        return;
    EBusLibrary* self = it->second;
    // Runs on the GUI thread later; dropped with the receiver if the object is gone by then.
    QMetaObject::invokeMethod(
        &self->m_receiver,
        [self, message] {
            if (self->onReceive)
                self->onReceive(message);
        },
        Qt::QueuedConnection);
}

bool EBusLibrary::sendMasterToSlave(std::uint32_t handle, std::uint8_t slave, std::uint8_t primary,
                                    std::uint8_t secondary, std::span<const std::uint8_t> data,
                                    std::vector<std::uint8_t>& answer) {
    // More than 255 data bytes are refused before any library call.
    if (!m_api || data.size() > 255)
        return false;
    auto fn = m_api->sendMasterToSlave;
    // The 256-byte answer buffer and the length are shared with the helper's copy of the lambda,
    // and tx is copied, so nothing the library touches lives only in the caller's span.
    auto buffer = std::make_shared<std::vector<std::uint8_t>>(256);
    auto length = std::make_shared<std::uint32_t>(0);
    std::vector<std::uint8_t> tx(data.begin(), data.end());
    const int ok = blocking([=] {
        return fn(handle, slave, primary, secondary, tx.data(),
                  static_cast<std::uint32_t>(tx.size()), buffer->data(), length.get());
    });
    // The reported length is capped at the buffer: 300 copies 256 bytes, and a length left at its
    // start value 0 gives an empty answer.
    answer.assign(buffer->begin(), buffer->begin() + std::min<std::uint32_t>(*length, 256));
    return ok != 0;
}

bool EBusLibrary::sendMasterToMaster(std::uint32_t handle, std::uint8_t master,
                                     std::uint8_t primary, std::uint8_t secondary,
                                     std::span<const std::uint8_t> data) {
    if (!m_api || data.size() > 255)
        return false;
    auto fn = m_api->sendMasterToMaster;
    std::vector<std::uint8_t> tx(data.begin(), data.end());
    return blocking([=] {
               return fn(handle, master, primary, secondary, tx.data(),
                         static_cast<std::uint32_t>(tx.size()));
           }) != 0;
}

bool EBusLibrary::sendBroadcast(std::uint32_t handle, std::uint8_t primary, std::uint8_t secondary,
                                std::span<const std::uint8_t> data) {
    if (!m_api || data.size() > 255)
        return false;
    auto fn = m_api->sendBroadcast;
    std::vector<std::uint8_t> tx(data.begin(), data.end());
    return blocking([=] {
               return fn(handle, primary, secondary, tx.data(),
                         static_cast<std::uint32_t>(tx.size()));
           }) != 0;
}

std::optional<EBusMasterMessage> EBusLibrary::getDataFromMaster(std::uint32_t message) {
    if (!m_api)
        return std::nullopt;
    EBusMasterMessage m;
    // A fixed 256-byte buffer, with the reported length capped to it below.
    std::uint8_t data[256] = {};
    std::uint32_t length = 0;
    if (!m_api->getDataFromMaster(message, &m.source, &m.primary, &m.secondary, data, &length))
        return std::nullopt;
    m.data.assign(data, data + std::min<std::uint32_t>(length, 256));
    return m;
}

bool EBusLibrary::getVersion(int& library, int& driver) {
    if (!m_api)
        return false;
    std::int32_t a = 0, b = 0;
    // The out values are written even when the call fails.
    const bool ok = m_api->getVersion(&a, &b) != 0;
    library = a;
    driver = b;
    return ok;
}

void EBusLibrary::debugWinOn() {
    if (m_api)
        m_api->debugWinOn();
}

bool EBusLibrary::setAdapterConfigMode(int mode) {
    // False both when a function is missing and when the library reports failure.
    return adapterConfigAvailable() && m_api->setAdapterConfigMode(mode) != 0;
}

bool EBusLibrary::getAdapterStopCounter(int& value) {
    return adapterConfigAvailable() && m_api->getAdapterStopCounter(&value) != 0;
}

bool EBusLibrary::setAdapterStopCounter(int value) {
    return adapterConfigAvailable() && m_api->setAdapterStopCounter(value) != 0;
}

void EBusLibrary::setAutoSyn(bool on) {
    if (m_api && m_api->setAutoSyn)
        m_api->setAutoSyn(on ? -1 : 0);
}

void EBusLibrary::setAutoSynTime(int ms) {
    if (m_api && m_api->setAutoSynTime)
        m_api->setAutoSynTime(ms);
}

EBusLibraryConfig EBusLibrary::readConfig() {
    IniFile ini;
    // Needs no loaded library: the file is read from the config directory, or the current
    // directory when none is set, and missing keys give the struct's defaults.
    const QString dir = m_configDir.isEmpty() ? QDir::currentPath() : m_configDir;
    ini.load(QDir(dir).filePath(QString::fromLatin1(ebuslink::SettingsFileName)));
    const QString section = QStringLiteral("eBUS DLL");
    EBusLibraryConfig c;
    c.connectDialog = ini.readInteger(section, QStringLiteral("ConnectDialog"), 0);
    c.connectingPort = ini.readInteger(section, QStringLiteral("ConnectingPort"), 1);
    c.connectType = ini.readInteger(section, QStringLiteral("ConnectType"), 10);
    return c;
}

} // namespace ardulen
