/*
 * Test doubles for the shell. FakeFactory hands out FakeProtocol objects that keep their settings
 * in plain fields and open without a line, and it counts setups and opens. FakePolledPort records
 * what is written to it, and FakeView counts the shell's callbacks. Tests set the public switches
 * (ports, setupOpens, btPort, languageAnswer) before starting and read the counters afterwards.
 */
#pragma once

#include "app/ProtocolFactory.h"
#include "app/ShellView.h"
#include "comm/BusProtocol.h"
#include "comm/SerialLine.h"

#include <QByteArray>
#include <QStringList>
#include <map>
#include <vector>

namespace ardulen::test {

// A protocol without a line; Setup "opens" it when told to.
class FakeProtocol : public TBusProtocol {
public:
    FakeProtocol(QString name, ProtocolHost& host) : TBusProtocol(std::move(name), host) {}
    // Open always succeeds and marks the protocol open.
    bool Open() override { return open = true; }
    // The base class closes first; then the flag is cleared and Close reports success.
    bool Close() override {
        TBusProtocol::Close();
        open = false;
        return true;
    }
    bool IsOpen() const override { return open; }
    QString PortName() const override {
        // Built from serial.PortNumber, so Port=2 shows as COM2 in the port panel.
        return QStringLiteral("COM%1").arg(int(serial.PortNumber));
    }
    // Counts each call before running the base class, so tests can see that the idle handler
    // reached the protocol.
    void Run() override {
        ++runs;
        TBusProtocol::Run();
    }
    bool open = false;
    int runs = 0;
    SComSettings serial;
    eBusSettings ebus;
};

// The Bluetooth adapter: records what was written.
class FakePolledPort : public PolledPort {
public:
    std::uint16_t Open(const QString&) override { return 0; }
    bool Close() override { return true; }
    std::uint16_t Purge() override {
        ++purges;
        return 0;
    }
    std::uint16_t Write(const QByteArray& bytes) override {
        writes.push_back(bytes);
        return 0;
    }
    std::uint16_t Read(QByteArray& bytes) override {
        ++reads;
        bytes = answer;
        // Counts every read. An empty answer returns 107; a set answer is copied out and returns
        // 0.
        return answer.isEmpty() ? 107 : 0;
    }
    std::uint16_t SetRTS(int) override { return 0; }
    bool Connected() const override { return true; }
    QString PortName() const override { return QStringLiteral("COM1"); }
    void setBaudRate(std::uint32_t) override {}
    std::vector<QByteArray> writes;
    QByteArray answer;
    int purges = 0;
    int reads = 0;
};

class FakeFactory : public ProtocolFactory {
public:
    // Records every kind asked for, and last points at the newest protocol. The static_casts below
    // rely on every protocol coming from here.
    std::unique_ptr<TBusProtocol> create(ProtocolKind kind, ProtocolHost& host) override {
        created.push_back(kind);
        auto p = std::make_unique<FakeProtocol>(protocolName(kind), host);
        last = p.get();
        return p;
    }
    void setSerial(TBusProtocol& p, const SComSettings& c) override {
        static_cast<FakeProtocol&>(p).serial = c;
    }
    std::optional<SComSettings> serial(const TBusProtocol& p) const override {
        return static_cast<const FakeProtocol&>(p).serial;
    }
    void setEBus(TBusProtocol& p, const eBusSettings& c) override {
        static_cast<FakeProtocol&>(p).ebus = c;
    }
    std::optional<eBusSettings> eBus(const TBusProtocol& p) const override {
        return static_cast<const FakeProtocol&>(p).ebus;
    }
    // Counts the call and opens the protocol, which always succeeds for FakeProtocol.
    bool openWithSettings(TBusProtocol& p) override {
        ++opensWithSettings;
        return p.Open();
    }
    // Counts each setup. It opens the protocol only when setupOpens is set and starts polling only
    // when setupStartsPoll is set, so a default setup behaves like a cancelled dialog.
    void setup(TBusProtocol& p) override {
        ++setups;
        if (setupOpens)
            p.Open();
        if (setupStartsPoll)
            p.pollTimer().start();
    }
    QStringList listSerialPorts() const override { return ports; }
    // Gives the member port only when btPort is set, and null otherwise.
    PolledPort* bluetoothPort(TBusProtocol&) override { return btPort ? &bt : nullptr; }
    void sendRawByte(TBusProtocol&, std::uint8_t b) override { rawBytes.push_back(b); }
    std::vector<std::uint8_t> rawBytes;

    std::vector<ProtocolKind> created;
    FakeProtocol* last = nullptr;
    // COM1 and COM2 by default, so Port=1 or Port=2 counts as listed.
    QStringList ports{QStringLiteral("COM1"), QStringLiteral("COM2")};
    bool setupOpens = false;
    bool setupStartsPoll = false;
    bool btPort = false;
    FakePolledPort bt;
    int setups = 0;
    int opensWithSettings = 0;
};

class FakeView : public ShellView {
public:
    void setCaption(const QString& c) override { caption = c; }
    void showSplash() override { ++splashes; }
    void requestClose() override { ++closeRequests; }
    void menusChanged() override {}
    // Counts each question and returns languageAnswer, which is empty unless a test set it.
    std::optional<int> askLanguage() override {
        ++languageQuestions;
        return languageAnswer;
    }
    void applyLanguage(int lang) override { languages.push_back(lang); }
    void openTerminal() override { ++terminals; }
    void setDefaultCursor() override {}

    QString caption;
    int splashes = 0;
    int closeRequests = 0;
    int languageQuestions = 0;
    std::optional<int> languageAnswer;
    std::vector<int> languages;
    int terminals = 0;
};

} // namespace ardulen::test
