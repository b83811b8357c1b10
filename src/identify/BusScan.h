#pragma once

#include "comm/XChgBytes.h"
#include "identify/DeviceTable.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace ardulen {

class AddressSearch;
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

// Where a scan stands. VIra2 identifies in two steps on the scan exchange: the ten identity
// characters, then the two variant bytes.
enum class ScanStep { Idle, FirstStep, SecondStep, CComIdent, EBusWalk, AddressSearch };

// The eBus slave addresses the scan polls, in this order; the master address is 5 below.
enum class EBusTarget : std::uint8_t {
    Slave8 = 8,
    Slave248 = 248,
    Slave24 = 24,
    Slave56 = 56,
    Slave120 = 120,
};

enum class AddressSearchEnd { Found, NotFound, Stopped, Refused };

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

    void Scan();     // F3
    void StopScan(); // F9, also ends an address search
    // "&Find Adr" (VIra2 only): runs for up to about 11 s on timers and then starts the bus
    // scan when a device answered. `ended` hears how it ended, also when it was refused because
    // a search runs already or the protocol is not VIra2.
    void FindAddress(std::function<void(AddressSearchEnd)> ended = {});

    // Set while a scan or an address search runs; a second start is refused meanwhile.
    bool ScanActive() const { return m_step != ScanStep::Idle; }
    ScanStep step() const { return m_step; }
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
    // The scan's own exchange the message is about; none for others and for freed ones.
    TXChgBytes* ownExchange(const Message& m) const;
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
    void pollEBusTarget(EBusTarget target);
    void onAddressSearchEnded(bool found);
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
    std::unique_ptr<AddressSearch> m_search;
    std::function<void(AddressSearchEnd)> m_searchEnded;
    ScanStep m_step = ScanStep::Idle;
    EBusTarget m_ebusTarget = EBusTarget::Slave8;
};

} // namespace ardulen
