#pragma once

#include "comm/BusProtocol.h"
#include "comm/EBusAddress.h"
#include "comm/ebus/EBusDriver.h"
#include "comm/ebus/EBusTypes.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ardulen {

// What the action timer does when it fires; the numbers show in ScheduleText.
enum class EBusAction : std::uint8_t {
    None = 0,
    AckTimeout = 1, // a write's acknowledgement is late
    Rest = 2,       // after an exchange; nothing to do when it fires
    ProcessQueue = TBusProtocol::QueueAction,
    BusyRetry = 6, // the device was busy: ask again after BusyWaitMs
};

// The eBus protocol: the PC is a bus master; device memory is read with the memory service
// 0x50/0x00 at the device's slave address and written with 0x50/0x01 to its master address,
// which acknowledges later with 0x50/0x02. Raw exchanges carry prepared telegrams.
class TeBusProtocol : public TBusProtocol {
public:
    static constexpr std::uint32_t AckTimeoutMs = 5000;
    static constexpr std::uint32_t BusyWaitMs = 700;
    // Unusable answers in a row after which a read gives up instead of asking forever.
    static constexpr int MaxUnusableAnswers = 20;

    TeBusProtocol(ProtocolHost& host, std::unique_ptr<EBusDriver> driver);
    ~TeBusProtocol() override;

    bool Open() override;
    bool Close() override;
    bool IsOpen() const override { return LibHandle != 0; }
    QString PortName() const override;
    QString StatusText() const override;
    QString ScheduleText() const override;
    int DirectExchange(char command, std::uint16_t address, TXChgBytes* x,
                       std::uint16_t value) override;
    void ShowSetup() override;
    void Setup() override;

    // Drops the handle (and the connection when open); with `connect` allocates a new one.
    void Connect(bool connect);

    // The connection text for the settings dialog; "- ? -" when `current` is no eBus protocol.
    static QString ConnectionText(const TBusProtocol* current);

    EBusDriver& driver() const { return *m_driver; }
    EBusAction action() const { return m_action; }

    eBusSettings Settings;
    // What the library reported for the connection (20: a network adapter).
    int connectionTypeCode() const { return ConnTypeCode; }
    // The last memory-service payload sent, check byte first.
    const std::vector<std::uint8_t>& payload() const { return Payload; }

    // The settings dialog, provided by the window layer.
    std::function<void(TeBusProtocol&)> SetupDialog;

protected:
    void ProcessQueue() override;
    void BeginExchange() override;
    void FinishExchange() override;
    void ScheduleQueue() override;
    void ActionTimerTick() override;

private:
    void schedule(EBusAction action);
    void SendNext();
    void SendWritePayload();
    void SendRaw();
    void OnReceive(std::uint32_t message);
    void AckTimeout();
    void TracePayload();
    bool callRead(std::uint8_t slave, std::uint8_t primary, std::uint8_t secondary,
                  std::span<const std::uint8_t> data, std::vector<std::uint8_t>& answer);
    void status(const QString& text) const;

    std::uint32_t LibHandle = 0;
    int ConnTypeCode = 0;
    std::uint8_t PcAddress = 0;
    int LastSent = -1;
    EBusAddress Target;
    QString LogText;
    int FailCount = 0;
    int WriteResends = 0;
    int Retries = 3;
    std::vector<std::uint8_t> Payload; // check byte first
    int PayloadLen = 0;
    bool InLibraryCall = false;
    std::unique_ptr<EBusDriver> m_driver;
    EBusAction m_action = EBusAction::None;
    int m_unusableAnswers = 0;
    // Library calls keep the event loop running, and a handler may free this protocol
    // meanwhile; code after such a call checks this first.
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
};

} // namespace ardulen
