#pragma once

#include "comm/XChgBytes.h"
#include "identify/DeviceTable.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace ardulen {

class ProtocolHost;
class Timer;

// The eBus identification request (0x07 0x04 from master 3 to slave 8) that the scan walks
// over the bus addresses.
std::unique_ptr<TXChgBytes> MakeEBusScanExchange(Services& services, QObject* owner);
// The VozuZor identification request: five identity words and the model-code word.
std::unique_ptr<TXChgBytes> MakeCComIdentRequest(Services& services, QObject* owner);
// The answer telegram of a completed VozuZor identification request.
QByteArray CComIdentReply(const TXChgBytes& x);

// What the scan needs from the main window: its texts, tree, menu, progress bar and the
// protocol switch. The window implements it; tests record the calls.
class ScanShell {
public:
    virtual ~ScanShell() = default;
    virtual QString protocolText() const = 0;
    // The main window's message table, slots 15 to 29.
    virtual QString messageText(int slot) const = 0;
    // Shows the bus structure window with only the root "PC", keeping the active window in front.
    virtual void resetBusTree() = 0;
    virtual void addDeviceNode(const QString& text) = 0;
    virtual void setDeviceMenuEnabled(bool enabled) = 0;
    virtual void setScanProgress(int position, bool visible) = 0;
    // The device answered in the other serial protocol: flip the protocol text and create,
    // configure and open the other protocol. The scan starts again afterwards.
    virtual void switchSerialProtocol() = 0;
    // EEPROM address of the variant bytes, from the firmware's symbols; 121 when unknown.
    virtual int variantAddress(const QString& symbolBase) = 0;
    // An entry has been filled in; the window loads its symbols and checks open windows.
    virtual void deviceIdentified(int index) = 0;
};

// The bus scan and the identification of the device it finds, for VIra2, VozuZor and eBus. It
// is the notify window of its own exchanges.
class BusScan : public QObject {
public:
    // Message table slots used here.
    enum Slot { NoDevice = 16, AddressNotFound = 18, NewDevice = 19, Scanning = 25 };
    static constexpr int DefaultVariantAddress = 121;
    // eBus: how long the full progress bar stays before it goes, and the pause between polls.
    static constexpr std::uint32_t EBusProgressHoldMs = 200;
    static constexpr std::uint32_t EBusNextPollMs = 10;

    BusScan(ProtocolHost& host, ScanShell& shell, DeviceTable& table);
    ~BusScan() override;

    void Scan();        // F3
    void StopScan();    // F9
    void FindAddress(); // "&Find Adr"

    bool ScanActive = false;
    QString IdentityText;
    QString LastIdentity;

    TXChgBytes* ScanExchange() const { return m_scan.get(); }
    TXChgBytes* CComIdentExchange() const { return m_ccomIdent.get(); }
    TXChgBytes* eBusScanExchange() const { return m_ebusScan.get(); }

    // The VozuZor identification request comes from the VozuZor protocol's raw exchanges.
    std::function<std::unique_ptr<TXChgBytes>(Services&, QObject* owner)> makeCComIdentExchange;
    // The reply telegram of a completed VozuZor identification.
    std::function<QByteArray(const TXChgBytes&)> ccomReply;
    // The eBus scan request; MakeEBusScanExchange in the program.
    std::function<std::unique_ptr<TXChgBytes>(Services&, QObject* owner)> makeEBusScanExchange;

protected:
    bool event(QEvent* e) override;

private:
    void onItemAnswered(const Message& m);
    void onDone(TXChgBytes* x);
    void onFailed(TXChgBytes* x);
    void onOtherProtocol();
    void fillScanItems();
    void finishFirstStep();
    void finishSecondStep();
    void finishCComIdent();
    void onEBusNoAnswer();
    void finishEBusWalk();
    void finishEBusIdent();
    void resetEBusExchange();
    void endScanQuietly();
    void reportNoDevice();
    bool enqueueIn(TXChgBytes* x, std::uint32_t ms);
    int directAddress(std::uint16_t value);

    ProtocolHost& m_host;
    ScanShell& m_shell;
    DeviceTable& m_table;
    std::unique_ptr<TXChgBytes> m_scan;
    std::unique_ptr<TXChgBytes> m_ccomIdent;
    std::unique_ptr<TXChgBytes> m_ebusScan;
    std::unique_ptr<Timer> m_ebusHold; // the pause with the full progress bar
};

} // namespace ardulen
