#pragma once

#include "comm/EBusAddress.h"
#include "core/Crc8.h"
#include "core/Runtime.h"
#include "params/EpxInput.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ardulen {

class BusDeviceList;
class EpxAnnotator;
class EpxView;
class ProtocolHost;
class TBusDevice;
class TBusProtocol;
class TXChgBytes;
struct DeviceEntry;

// What the special-access window is given by the main window.
struct EpxWindowContext {
    ProtocolHost& host;
    BusDeviceList& busDevices;
    QString startDirectory; // symbol files and Vyr.ini
};

// What runs: nothing, a read, the blocking read before a KPX write, a write, or the read back
// after it.
enum class EpxPhase : std::uint8_t { Idle, Read, PreRead, Write, Verify };

// The logic of the special-access window, free of widgets: reading EEPROM listings, saving and
// loading EPX and KPX files, writing a listing range or a patch, creating a patch. It is the
// notify window of its exchange and talks to the window only through EpxView.
//
// The bus device comes from the device table entry, which the next scan frees: the window
// holds it weakly, keeps it alive only while an exchange runs, and switches its device
// commands off once it is gone. A device it had to load itself ("Entwicklung") it owns.
class EpxCore : public QObject {
public:
    static constexpr std::uint32_t DeviceCheckPeriod = 1000;
    // Master addresses of "BusAdr Master"; the slave answers at master + 5.
    static constexpr std::uint8_t MasterAddresses[] = {0x03, 0x13, 0x33, 0x73,
                                                       0xF3, 0x1F, 0x3F, 0x7F};

    EpxCore(const EpxWindowContext& context, const DeviceEntry& entry,
            std::weak_ptr<TBusDevice> entryDevice, EpxView& view);
    ~EpxCore() override;
    EpxCore(const EpxCore&) = delete;
    EpxCore& operator=(const EpxCore&) = delete;

    // False when the window got no device; it has told the user and should close.
    bool usable() const { return m_usable; }

    void Read();   // "A&uslesen"
    void Load();   // "&Laden"
    void Save();   // "&Speichern"
    void Write();  // "&Eintragen"
    void Cancel(); // "&Abbrechen"
    void CreateKpx();
    void SelectMasterAddress(int index);
    void FormActivate();
    // False while the blocking read runs: the close waits and the view's closeWindow is called
    // when the read has stopped.
    bool mayClose();
    // Cancels and frees the exchange; safe to call twice.
    void FormClose();

    EpxPhase phase() const { return m_phase; }
    bool busy() const { return m_phase != EpxPhase::Idle || m_failurePending; }
    bool deviceAvailable() const;
    bool kpxMode() const { return m_kpxMode; }
    const QString& caption() const { return m_caption; }
    const QString& rangeText() const { return m_rangeText; }
    TXChgBytes* exchange() const { return m_xchg.get(); }
    std::shared_ptr<TBusDevice> device() const;
    // Addresses that read back differently after the last write (address, written, read).
    struct Mismatch {
        int address;
        int written;
        int read;
    };
    const std::vector<Mismatch>& lastMismatches() const { return m_mismatches; }

protected:
    bool event(QEvent* e) override;

private:
    void FormCreate(const DeviceEntry& entry);
    TBusProtocol* protocol() const;
    bool online() const;
    void updateActions();
    void clearCrcFields();
    void showDeviceGone();

    bool startExchange(EpxPhase phase, char cmd, const std::vector<WriteRequest>& requests,
                       const std::shared_ptr<TBusDevice>& device);
    void endOperation();
    void writeEpx(const std::shared_ptr<TBusDevice>& device, const QStringList& listing);
    void writeKpx(const std::shared_ptr<TBusDevice>& device, const QStringList& listing);
    bool preRead(const KpxFile& kpx, ParamImage& image);

    void onItemAnswered(int index);
    void onDone();
    void onFailed();
    void askRetry();
    void finishRead();
    void startVerify();
    void finishVerify();
    QString completionLine() const;

    ProtocolHost& m_host;
    BusDeviceList& m_busDevices;
    QString m_startDirectory;
    EpxView& m_view;

    std::weak_ptr<TBusDevice> m_entryDevice;
    std::shared_ptr<TBusDevice> m_own;  // "Entwicklung", loaded by the window itself
    std::shared_ptr<TBusDevice> m_hold; // the device while an exchange runs
    EBusAddress m_address;              // what the exchange's items name; never freed under them
    std::unique_ptr<EpxAnnotator> m_annotator;
    std::unordered_map<int, QString> m_constNames;

    bool m_usable = false;
    bool m_closed = false;
    bool m_closeRequested = false;
    bool m_abortPreRead = false;
    bool m_failurePending = false;
    bool m_writeEnabled = false;
    bool m_kpxMode = false;
    bool m_deviceGoneShown = false;
    EpxPhase m_phase = EpxPhase::Idle;

    QString m_entryName;
    QString m_deviceCaption; // the caption of a listing from the device
    QString m_caption;       // the device's, or the loaded file's name
    QString m_rangeText;
    QStringList m_kept; // the listing before the last write or KPX creation

    std::unique_ptr<TXChgBytes> m_xchg;
    int m_nextIndex = 0; // the first item not yet answered
    Tick m_started = 0;
    std::vector<WriteRequest> m_written;
    std::vector<Mismatch> m_mismatches;

    std::unique_ptr<Timer> m_deviceTimer;
    std::unique_ptr<Timer> m_failureTimer;
};

} // namespace ardulen
