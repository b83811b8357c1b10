#pragma once

#include "comm/BusProtocol.h"
#include "comm/SerialLine.h"
#include "comm/serial/SerialSettings.h"

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <memory>

namespace ardulen {

// Handshake states; the terminal shows them by these names.
enum SComState : std::uint8_t {
    tsFree = 0,
    tsCmd = 1,
    tsAdr = 2,
    tsDat = 3,
    tsAck = 4,
    tsReady = 5,
    tsRetry = 6,
    tsSync = 7,
    tsFremd = 8,
    TermXchg = 9,
    tsError = 10,
};
const char* SComStateName(int state);

// VIra2: byte-by-byte handshake with echo, page letters for the EEPROM, resynchronisation with
// "#"/"?". Runs over a serial line, a Bluetooth adapter (whole frames) or the remote relay.
class TSComProtocol : public TBusProtocol {
public:
    static constexpr std::uint8_t ACK = 6;
    static constexpr std::uint8_t NAK = 21;
    static constexpr std::uint8_t SyncRequest = '#';
    static constexpr std::uint8_t SyncConfirm = '?';
    static constexpr std::uint8_t OtherProtocol = 0x82;
    static constexpr std::uint8_t Abort = 0xF0;
    static constexpr std::uint8_t SubstituteEcho = 'w';

    // Ports not given are asked from the host's factories, else the real ones are made.
    explicit TSComProtocol(ProtocolHost& host, std::unique_ptr<SerialLine> line = nullptr,
                           std::unique_ptr<PolledPort> bt = nullptr);
    ~TSComProtocol() override;

    bool OpenWithSettings(bool doOpen, const SComSettings& record);
    bool Open() override;
    bool Close() override;
    bool IsOpen() const override;
    QString PortName() const override;
    void Run() override;
    void ProcessQueue() override;
    QString StatusText() const override;
    QString ScheduleText() const override;
    void ShowSetup() override;
    void Setup() override;
    void BeginExchange() override;
    void FinishExchange() override;
    void FailExchange() override;
    void Cancel(TXChgBytes* x) override;
    void Schedule(int action, std::uint8_t ch) override;
    void ActionTimerTick() override;
    int DirectExchange(char command, std::uint16_t address, TXChgBytes* x,
                       std::uint16_t value) override;

    // Writes one byte (the terminal types through this with arm false).
    void SendByte(std::uint8_t b, bool arm);
    // The peer's answer to the relay text: the first byte is the item's value.
    void RelayAnswer(const QByteArray& text);

    SerialLine& comPort() const { return *ComPort; }
    PolledPort& btPort() const { return *BtPort; }

    // The record the settings file and the setup dialog fill.
    SComSettings Settings;
    // The setup dialog; the window layer sets it.
    std::function<void(TSComProtocol&)> SetupDialog;

    bool Echo = true;
    bool SkipEcho = false;
    int PortNumber = 1;
    std::uint32_t Baud = 2400;
    char ParityLetter = 'N';
    std::uint8_t LastSent = 0;
    std::uint8_t LastRx = 0;
    std::uint8_t ItemValue = 0;
    std::uint8_t HsState = tsFree;
    std::uint8_t SavedState = tsFree;
    std::int16_t TimeoutCount = 0;
    std::uint16_t NakCount = 0;
    std::int16_t ResyncCount = 0;
    bool UsbFlag = false;
    int BtErrors = 0;
    bool Bluetooth = false;
    QByteArray BtTx;
    QByteArray BtRx;
    bool DirectBusy = false;
    // The 5 bytes command, blank, address, blank, value sent over the remote link.
    QByteArray RelayText;

    // Result texts of the Bluetooth adapter's answer frames.
    static QString BtResultText(int code);

protected:
    void SendItem(bool keepBtErrors = false);
    void onReceive(int count);
    void HandshakeStep(std::uint8_t b);
    void ItemDone();
    void Pause();
    void Resume();
    void BtPoll();

private:
    int DirectSerial(char cmd, std::uint8_t addr, std::uint16_t value);
    int DirectBluetooth(char cmd, std::uint8_t addr, std::uint16_t value);
    int DirectRead();
    void DirectSend(std::uint8_t b);
    void DirectDrain();

    std::unique_ptr<SerialLine> ComPort;
    std::unique_ptr<PolledPort> BtPort;
    // The bytes on the wire for CurrentItem (the item itself keeps the window's letter).
    char m_wireCmd = 0;
    std::uint8_t m_wireAddr = 0;
    bool m_read = false;
    int m_syncTicks = 0;
    // Restarts of the current item after a confirmed resynchronisation.
    int m_syncRestarts = 0;
    int m_pauseRestarts = 0;
    // Occupies Current while a DirectExchange runs without an exchange of its own.
    std::unique_ptr<TXChgBytes> m_directHold;
};

} // namespace ardulen
