// The library's C entry points: thin wrappers over the one LinkService.
#include "EBusLinkApi.h"
#include "LinkService.h"
#include "LinkSettings.h"

#include <cstring>

using namespace ebuslink;

namespace {

// Checks what a Request cannot carry: at most 255 data bytes and a data pointer whenever there are
// any. Only this failure records EBUS_ERR_BAD_ARGUMENT here; other errors are left to the service.
// True only for Result::Ok.
bool sendSimple(uint32_t handle, Kind kind, uint8_t target, uint8_t primary, uint8_t secondary,
                const uint8_t* data, uint32_t length, std::vector<std::uint8_t>* answer) {
    if (length > 255 || (length > 0 && !data)) {
        service().setLastError(EBUS_ERR_BAD_ARGUMENT);
        return false;
    }
    Request r;
    r.kind = kind;
    r.target = target;
    r.primary = primary;
    r.secondary = secondary;
    // With length 0 `data` may be null and is never read.
    if (length > 0)
        r.data.assign(data, data + length);
    return service().send(handle, std::move(r), answer) == Result::Ok;
}

int connectPort(const std::string& device, int type) {
    return service().connect(device, type) ? 1 : 0;
}

} // namespace

extern "C" {

uint32_t eBusAllocHandle(uint8_t pcAddress, EBusReceiveCallback callback) {
    return service().allocHandle(pcAddress, callback);
}

void eBusFreeHandle(uint32_t handle) {
    service().freeHandle(handle);
}

int eBusSendDataMasterToSlave(uint32_t handle, uint8_t slave, uint8_t primary, uint8_t secondary,
                              const uint8_t* data, uint32_t length, uint8_t* answer,
                              uint32_t* answerLength) {
    std::vector<std::uint8_t> got;
    // Zeroed first, so every failing return reports no answer bytes.
    if (answerLength)
        *answerLength = 0;
    if (!sendSimple(handle, Kind::MasterSlave, slave, primary, secondary, data, length, &got))
        return 0;
    // The copy never exceeds 256 bytes, the documented buffer size; a null `answer` still reports
    // the length.
    const std::size_t n = std::min<std::size_t>(got.size(), 256);
    if (answer && n > 0)
        std::memcpy(answer, got.data(), n);
    if (answerLength)
        *answerLength = static_cast<uint32_t>(n);
    return 1;
}

int eBusSendDataMasterToMaster(uint32_t handle, uint8_t master, uint8_t primary, uint8_t secondary,
                               const uint8_t* data, uint32_t length) {
    return sendSimple(handle, Kind::MasterMaster, master, primary, secondary, data, length,
                      nullptr);
}

int eBusGetLastError(void) {
    return service().lastError();
}

int eBusGetDataFromMaster(uint32_t message, uint8_t* source, uint8_t* primary, uint8_t* secondary,
                          uint8_t* data, uint32_t* length) {
    Received r;
    // takeMessage consumes the message; on failure every output is left untouched.
    if (!service().takeMessage(message, r))
        return 0;
    if (source)
        *source = r.source;
    if (primary)
        *primary = r.primary;
    if (secondary)
        *secondary = r.secondary;
    // The same 256-byte limit as the answer of eBusSendDataMasterToSlave.
    const std::size_t n = std::min<std::size_t>(r.data.size(), 256);
    if (data && n > 0)
        std::memcpy(data, r.data.data(), n);
    if (length)
        *length = static_cast<uint32_t>(n);
    return 1;
}

int eBusSendBroadcast(uint32_t handle, uint8_t primary, uint8_t secondary, const uint8_t* data,
                      uint32_t length) {
    // The target is the broadcast address 0xFE and no answer is collected.
    return sendSimple(handle, Kind::Broadcast, Broadcast, primary, secondary, data, length,
                      nullptr);
}

int eBusGetVersion(int32_t* library, int32_t* driver) {
    if (library)
        *library = 100; // 1.00
    if (driver)
        *driver = 0;
    return 1;
}

void eBusDebugWinOn(void) {
    service().setDebug(true); // the byte trace goes to stderr
}

int eBUS_CheckConnection(void) {
    return service().connected() ? 1 : 0;
}

int eBUS_GetConnectionType(void) {
    return service().connectionType();
}

int eBUS_Disconnect(void) {
    return service().disconnect() ? 1 : 0;
}

int eBUS_ConnectVxD(int port) {
    return connectPort(service().settings().deviceOfPort(port), EBUS_CONN_DRIVER);
}

int eBUS_ConnectAdapter(int port) {
    return connectPort(service().settings().deviceOfPort(port), EBUS_CONN_ADAPTER);
}

int eBUSConnect(void) {
    // In place of a dialog: the settings file says how to connect.
    const LinkSettings s = service().settings();
    // The stored device is used only when connectDialog is non-zero and a device is named;
    // otherwise the device of connectingPort is looked up. E.g. connectDialog 0 with a device set
    // still uses the port's device.
    const std::string device =
        s.connectDialog != 0 && !s.device.empty() ? s.device : s.deviceOfPort(s.connectingPort);
    int type = s.connectType;
    // Any type outside the five connection codes, EBUS_CONN_NONE (0) included, falls back to the
    // adapter, so connect gets one of the five.
    if (type != EBUS_CONN_ADAPTER && type != EBUS_CONN_DRIVER && type != EBUS_CONN_MODEM &&
        type != EBUS_CONN_PEER && type != EBUS_CONN_USB)
        type = EBUS_CONN_ADAPTER;
    return connectPort(device, type);
}

int eBUS_SetAdapterConfigMode(int mode) {
    return service().setConfigMode(mode) ? 1 : 0;
}

int eBUS_GetAdapterStopCounter(int* value) {
    int v = 0;
    // Returns 0 without touching `*value` when the pointer is null or the counter could not be
    // read.
    if (!value || !service().stopCounter(v))
        return 0;
    *value = v;
    return 1;
}

int eBUS_SetAdapterStopCounter(int value) {
    return service().setStopCounter(value) ? 1 : 0;
}

void eBusSetAutoSYN(int on) {
    service().setAutoSyn(on != 0);
}

void eBUSSetAutoSYNTime(int ms) {
    service().setAutoSynTime(ms);
}

void eBusSetConfigDirectory(const char* directory) {
    // A null pointer is passed on as an empty string.
    service().setConfigDirectory(directory ? directory : "");
}

void eBusSetPortDevice(int port, const char* device) {
    service().setPortDevice(port, device ? device : "");
}

} // extern "C"
