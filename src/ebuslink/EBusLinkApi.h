#pragma once

#include <stdint.h>

// The entry points of the eBus adapter library (libardulen-ebus.so), resolved by name at run
// time. Booleans are int: non-zero is true. All functions may be called from any thread; the
// sends block the calling thread until the telegram is through.

#ifdef __cplusplus
extern "C" {
#endif

// Called from the library's own thread for every telegram addressed to a handle's master
// address. `message` is passed to eBusGetDataFromMaster; `handle` names the receiver.
typedef void (*EBusReceiveCallback)(uint32_t message, uint32_t handle, uint32_t length);

#define EBUS_API __attribute__((visibility("default")))

EBUS_API uint32_t eBusAllocHandle(uint8_t pcAddress, EBusReceiveCallback callback);
EBUS_API void eBusFreeHandle(uint32_t handle);
// `answer` holds 256 bytes; `answerLength` receives the number of slave data bytes.
EBUS_API int eBusSendDataMasterToSlave(uint32_t handle, uint8_t slave, uint8_t primary,
                                       uint8_t secondary, const uint8_t* data, uint32_t length,
                                       uint8_t* answer, uint32_t* answerLength);
EBUS_API int eBusSendDataMasterToMaster(uint32_t handle, uint8_t master, uint8_t primary,
                                        uint8_t secondary, const uint8_t* data, uint32_t length);
EBUS_API int eBusGetLastError(void);
// `data` holds 256 bytes. False when the message is unknown or was read already.
EBUS_API int eBusGetDataFromMaster(uint32_t message, uint8_t* source, uint8_t* primary,
                                   uint8_t* secondary, uint8_t* data, uint32_t* length);
EBUS_API int eBusSendBroadcast(uint32_t handle, uint8_t primary, uint8_t secondary,
                               const uint8_t* data, uint32_t length);
EBUS_API int eBusGetVersion(int32_t* library, int32_t* driver);
EBUS_API void eBusDebugWinOn(void);
EBUS_API int eBUS_CheckConnection(void);
EBUS_API int eBUS_GetConnectionType(void);
EBUS_API int eBUS_Disconnect(void);
EBUS_API int eBUS_ConnectVxD(int port);
EBUS_API int eBUS_ConnectAdapter(int port);
EBUS_API int eBUSConnect(void);
EBUS_API int eBUS_SetAdapterConfigMode(int mode);
EBUS_API int eBUS_GetAdapterStopCounter(int* value);
EBUS_API int eBUS_SetAdapterStopCounter(int value);
EBUS_API void eBusSetAutoSYN(int on);
EBUS_API void eBUSSetAutoSYNTime(int ms);
// Where the library's settings file lives (the program's start directory); optional.
EBUS_API void eBusSetConfigDirectory(const char* directory);
// The device of port `port` (a path, or host:port), over the settings file; optional.
// An empty or null device removes the override.
EBUS_API void eBusSetPortDevice(int port, const char* device);

#ifdef __cplusplus
}
#endif

// Error codes of eBusGetLastError.
enum {
    EBUS_ERR_NONE = 0,
    EBUS_ERR_NOT_CONNECTED = 1,
    EBUS_ERR_BAD_HANDLE = 2,
    EBUS_ERR_BAD_ARGUMENT = 3,
    EBUS_ERR_BUS = 4, // the telegram failed on the bus
    EBUS_ERR_CONFIG_MODE = 5,
    EBUS_ERR_OPEN = 6, // the adapter could not be opened
};

// Connection type codes of eBUS_GetConnectionType.
enum {
    EBUS_CONN_NONE = 0,
    EBUS_CONN_ADAPTER = 10,
    EBUS_CONN_DRIVER = 20,
    EBUS_CONN_MODEM = 30,
    EBUS_CONN_PEER = 40,
    EBUS_CONN_USB = 50,
};
