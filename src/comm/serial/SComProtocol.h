#pragma once

#include "comm/BusProtocol.h"
#include "comm/SerialLine.h"
#include "comm/serial/SComLink.h"
#include "comm/serial/SerialSettings.h"
#include "comm/serial/SerialTransport.h"

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace ardulen {

// Handshake states; the terminal shows them by these names and numbers.
enum class SComState : std::uint8_t {
    Free = 0,
    Cmd = 1,
    Adr = 2,
    Dat = 3,
    Ack = 4,
    Ready = 5,
    Retry = 6,
    Sync = 7,
    Fremd = 8,
    TermXchg = 9,
    Error = 10,
};
const char* SComStateName(SComState state);

// What the action timer does when it fires; the numbers show in ScheduleText.
enum class SComAction : std::uint8_t {
    None = 0,
    ReplyTimeout = 1, // repeat, or resynchronise after silence inside an item
    Resync = 3,       // "#" until the device answers "?"
    ForeignPause = 4, // another master talks: wait for silence
    ConfirmWait = 6,  // the last item closed: the device may still refute it
    ProcessQueue = TBusProtocol::QueueAction,
};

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
    QString StatusText() const override;
    QString ScheduleText() const override;
    void ShowSetup() override;
    void Setup() override;
    void Cancel(TXChgBytes* x) override;
    int DirectExchange(char command, std::uint16_t address, TXChgBytes* x,
                       std::uint16_t value) override;

    // Writes one byte (the terminal types through this with arm false).
    void SendByte(std::uint8_t b, bool arm);
    // The peer's answer to the relay text: the first byte is the item's value.
    void RelayAnswer(const QByteArray& text);

    SerialLine& comPort() const { return m_port.line(); }
    PolledPort& btPort() const { return m_port.adapter(); }

    // The record the settings file and the setup dialog fill.
    SComSettings Settings;
    // The setup dialog; the window layer sets it.
    std::function<void(TSComProtocol&)> SetupDialog;

    // The adapter echoes every byte we send (set from the settings when opened).
    bool echo() const { return m_echo; }
    void setEcho(bool on) { m_echo = on; }
    bool bluetooth() const;
    SComState handshakeState() const { return m_hsState; }
    SComAction action() const { return m_action; }
    // The 5 bytes command, blank, address, blank, value sent over the remote link.
    const QByteArray& relayText() const;

    // Arms the action timer for `action` with its interval.
    void schedule(SComAction action, std::uint8_t ch);

    // Result texts of the Bluetooth adapter's answer frames.
    static QString BtResultText(int code);

protected:
    void ProcessQueue() override;
    void BeginExchange() override;
    void FinishExchange() override;
    void FailExchange() override;
    void ScheduleQueue() override;
    void ActionTimerTick() override;
    void SendItem(bool keepBtErrors = false);
    void onReceive(int count);
    void HandshakeStep(std::uint8_t b);
    void ItemDone();
    // The serial handshake closed the item; it counts once the device's next bytes fit.
    void ItemClosed();
    void ConfirmItem();
    void DisputeItem(std::uint8_t b);
    bool continuesAfterClose(std::uint8_t b) const;
    void Pause();
    void Resume();

private:
    friend class SComSerialLink;
    friend class SComBluetoothLink;
    friend class SComRelayLink;

    // The link the current item travels over.
    SComLink& link() const;
    // The reply time-out of the byte handshake: repeat, or resynchronise inside an item.
    void serialReplyTimeout();
    // The reply time-out of a link that carries whole items: wait, then give up.
    void frameReplyTimeout();
    int DirectSerial(char cmd, std::uint8_t addr, std::uint16_t value);
    int DirectRead();
    void DirectSend(std::uint8_t b);
    void DirectDrain();

    SerialTransport m_port;
    std::unique_ptr<SComSerialLink> m_serialLink;
    std::unique_ptr<SComBluetoothLink> m_btLink;
    std::unique_ptr<SComRelayLink> m_relayLink;
    SComAction m_action = SComAction::None;
    SComState m_hsState = SComState::Free;
    SComState m_savedState = SComState::Free;
    bool m_echo = true;
    bool m_skipEcho = false;
    bool m_directBusy = false;
    std::uint8_t m_lastSent = 0;
    std::uint8_t m_itemValue = 0;
    int m_timeoutCount = 0;
    int m_nakCount = 0;
    int m_resyncCount = 0;
    // The bytes on the wire for the current item (the item itself keeps the window's letter).
    char m_wireCmd = 0;
    std::uint8_t m_wireAddr = 0;
    bool m_read = false;
    int m_syncTicks = 0;
    // Restarts of the current item after a confirmed resynchronisation.
    int m_syncRestarts = 0;
    int m_pauseRestarts = 0;
    // A closed item whose answer is not posted yet: a foreign ACK can overtake the device's
    // NAK, so the device's following bytes decide. Position and value of that item.
    struct Unconfirmed {
        int position = -1;
        std::uint8_t value = 0;
    };
    std::optional<Unconfirmed> m_unconfirmed;
    int m_disputes = 0;
    // The current item reads back a write whose close was disputed by a stray byte.
    bool m_readBack = false;
    // Occupies Current while a DirectExchange runs without an exchange of its own.
    std::unique_ptr<TXChgBytes> m_directHold;
};

} // namespace ardulen
