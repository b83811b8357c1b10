#pragma once

#include "comm/BusProtocol.h"
#include "comm/SerialLine.h"
#include "comm/serial/SerialSettings.h"
#include "comm/serial/VozuZorTelegram.h"

#include <QByteArray>
#include <functional>
#include <memory>

namespace ardulen {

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
    void Run() override;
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
    // Not offered by this protocol.
    int DirectExchange(char, std::uint16_t, TXChgBytes*, std::uint16_t) override { return -1; }

    SerialLine& comPort() const { return *ComPort; }
    PolledPort& btPort() const { return *BtPort; }

    CComSettings Settings;
    // The setup dialog works on a copy and returns it when it ends with OK.
    std::function<std::optional<CComSettings>(TVozuZorProtocol&, const CComSettings&)> SetupDialog;

    QByteArray RxBuf;
    QByteArray Telegram;
    QString RxTrace;
    QString Description;
    int RepeatCount = 0;
    int MaxRepeats = 5;
    int Mode = 0;
    int LastIndex = -1;
    bool Echo = true;
    int PortNumber = 1;
    std::uint32_t Baud = 2400;
    char ParityLetter = 'N';
    bool UsbFlag = false;
    bool EchoPending = false;
    bool Bluetooth = false;
    int BtErrors = 0;

protected:
    void BuildAndSend();
    void Send(const QString& reason, bool keepBtErrors = false);
    void onReceive(int count);
    void Evaluate();
    void BtPoll();

private:
    TXChgBytes_CCom* rawCurrent() const;
    void logBytes(const QString& prefix, const QByteArray& bytes) const;

    std::unique_ptr<SerialLine> ComPort;
    std::unique_ptr<PolledPort> BtPort;
};

// Makes the host's protocol a VozuZor protocol on the first serial port (freeing another
// protocol first) and opens it; -1 (all bits set) when open, otherwise 0. The argument is
// not used.
std::int32_t OpenVozuZorProt(ProtocolHost& host, std::int32_t unused = 0);

} // namespace ardulen
