#pragma once

#include "comm/BusProtocol.h"
#include "comm/SerialLine.h"
#include "comm/serial/SerialSettings.h"
#include "comm/serial/SerialTransport.h"
#include "comm/serial/VozuZorTelegram.h"

#include <QByteArray>
#include <functional>
#include <memory>

namespace ardulen {

// What the action timer does when it fires; the numbers show in ScheduleText.
enum class CComAction : std::uint8_t {
    None = 0,
    ReplyTimeout = 1, // the answer is late: repeat the telegram
    AfterRefusal = 2, // the device was not ready: send again shortly
    ConfirmAck = 3,   // a write's acknowledgement counts once the line stayed quiet after it
    ProcessQueue = TBusProtocol::QueueAction,
};

// What the telegram on the line asks the device for.
enum class CComAnswer : std::uint8_t {
    None,        // nothing sent
    Acknowledge, // a write or a raw telegram without values: 0x81
    Values,      // a read: an answer telegram with at least ExpectedValues values
};

// VozuZor: whole telegrams (length, command, area, address, values, check byte); consecutive
// addresses of one letter are packed into one telegram. Carries item exchanges and prepared
// ("raw") telegrams, over a serial line or a Bluetooth adapter. Never blocks.
class TVozuZorProtocol : public TBusProtocol {
public:
    static constexpr std::uint8_t Acknowledge = 0x81;
    static constexpr std::uint8_t Refused = 0x82;
    static constexpr int MaxItemsPerTelegram = 15;
    static constexpr int MaxTelegramLength = 9;

    explicit TVozuZorProtocol(ProtocolHost& host, std::unique_ptr<SerialLine> line = nullptr,
                              std::unique_ptr<PolledPort> bt = nullptr);
    ~TVozuZorProtocol() override;

    bool OpenWithSettings(bool doOpen, const CComSettings& record);
    bool Open() override;
    bool Close() override;
    bool IsOpen() const override;
    QString PortName() const override;
    QString StatusText() const override;
    QString ScheduleText() const override;
    void ShowSetup() override;
    void Setup() override;
    void Cancel(TXChgBytes* x) override;
    // Not offered by this protocol.
    int DirectExchange(char, std::uint16_t, TXChgBytes*, std::uint16_t) override { return -1; }

    SerialLine& comPort() const { return m_port.line(); }
    PolledPort& btPort() const { return m_port.adapter(); }

    CComSettings Settings;
    // The setup dialog works on a copy and returns it when it ends with OK.
    std::function<std::optional<CComSettings>(TVozuZorProtocol&, const CComSettings&)> SetupDialog;

    static constexpr int MaxRepeats = 5;

    bool bluetooth() const { return m_port.bluetooth(); }
    CComAction action() const { return m_action; }
    // Arms the action timer for `action` with its interval.
    void schedule(CComAction action, std::uint8_t ch);
    // The telegram last sent.
    const QByteArray& telegram() const { return Telegram; }

protected:
    void BeginExchange() override;
    void FinishExchange() override;
    void FailExchange() override;
    void ScheduleQueue() override;
    void ActionTimerTick() override;
    void BuildAndSend();
    void Send(const QString& reason, bool keepBtErrors = false);
    void onReceive(int count);
    void Evaluate();
    void BtPoll();
    // The acknowledgement of the current write telegram: store and go on.
    void WriteAcknowledged();

private:
    TXChgBytes_CCom* rawCurrent() const;
    void logBytes(const QString& prefix, const QByteArray& bytes) const;

    SerialTransport m_port;
    CComAction m_action = CComAction::None;
    CComAnswer m_expect = CComAnswer::None;
    int m_expectedValues = 0;
    QByteArray RxBuf;
    QByteArray Telegram;
    QString RxTrace;
    QString Description;
    int RepeatCount = 0;
    int LastIndex = -1;
    bool Echo = true;
    bool EchoPending = false;
    // Bytes from the device side since the telegram left (our echo not counted).
    int m_answerBytes = 0;
    // A write's acknowledgement waits for the line to stay quiet: a foreign telegram that
    // happens to hold 0x81 goes on talking, the device does not.
    bool m_ackHeld = false;
    int BtErrors = 0;
};

// Makes the host's protocol a VozuZor protocol on the first serial port (freeing another
// protocol first) and opens it; -1 (all bits set) when open, otherwise 0.
std::int32_t OpenVozuZorProt(ProtocolHost& host);

} // namespace ardulen
