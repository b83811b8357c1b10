/*
 * Runs the special-access window's operations against one bus device and reports only through
 * EpxView: reading an address range, loading and saving listings, building a KPX patch, and
 * writing a listing range or a patch. Every command returns at once while busy(), that is while a
 * phase runs or a failure question is pending. After each input box it re-checks busy() and
 * m_closed, since the state may have changed while the dialog was open. Reads and writes start
 * through startExchange, and a KPX write with a CRC first reads the device byte by byte in the
 * blocking preRead. The device is taken from m_own, then m_hold, then the weak entry pointer, and
 * a periodic timer notices when that pointer has expired.
 */
#include "EpxCore.h"

#include "comm/BusProtocol.h"
#include "comm/ProtocolHost.h"
#include "core/TextFileChannel.h"
#include "core/UserInterface.h"
#include "identify/DeviceTable.h"
#include "params/EpxAnnotation.h"
#include "params/EpxDevice.h"
#include "params/EpxTexts.h"
#include "params/EpxView.h"
#include "params/FileKinds.h"
#include "symbols/BusDevice.h"

#include <QFileInfo>
#include <QPointer>

namespace ardulen {

namespace {

// More lines than any listing of a 2 KB EEPROM can have: a file this long is not a listing.
constexpr qsizetype MaxListingLines = 65536;

// Finds the master whose 8-bit master + 5 equals the target: 0x08 gives 0 (0x03 + 5), and a target
// no master answers to gives -1.
int masterIndexOf(std::uint8_t target) {
    for (int i = 0; i < 8; ++i)
        if (static_cast<std::uint8_t>(EpxCore::MasterAddresses[i] + 5) == target)
            return i;
    return -1;
}

} // namespace

EpxCore::EpxCore(const EpxWindowContext& context, const DeviceEntry& entry,
                 std::weak_ptr<TBusDevice> entryDevice, EpxView& view)
    : m_host(context.host), m_busDevices(context.busDevices),
      m_startDirectory(context.startDirectory), m_view(view),
      m_entryDevice(std::move(entryDevice)) {
    // Runs in the constructor; callers must check usable() before using the window.
    FormCreate(entry);
}

EpxCore::~EpxCore() {
    FormClose();
}

void EpxCore::FormCreate(const DeviceEntry& entry) {
    UserInterface& ui = m_host.services().ui;
    m_entryName = entry.DisplayName;
    std::shared_ptr<TBusDevice> dev = m_entryDevice.lock();
    // The entry's device is gone, so the window loads its own copy and owns it in m_own.
    if (!dev) {
        m_own = LoadEpxDevice(ui, m_busDevices, m_startDirectory, entry);
        dev = m_own;
    }
    // Without any device, the user is told and the caption shows the entry name. The function
    // returns with m_usable still false and no timers, which FormClose allows for.
    if (!dev) {
        ui.showMessage(EpxTexts::tr("An den Busteilnehmer können keine Daten übertragen werden! ") +
                       m_entryName);
        m_view.setCaption(m_entryName);
        return;
    }
    m_usable = true;
    // An entry without a display name falls back to the listing's symbol name.
    m_deviceCaption = m_entryName.isEmpty() ? ListingSymbolName(dev.get()) : m_entryName;
    m_caption = m_deviceCaption;
    m_view.setCaption(m_caption);
    // Symbols feed the proposal only when the device has loaded them; otherwise the proposal is
    // "0;2047".
    m_rangeText = defaultRangeText(dev->Loaded ? &dev->Symbols : nullptr);
    m_view.showMasterAddress(masterIndexOf(dev->Address.target));

    Runtime& rt = m_host.services().rt;
    m_deviceTimer = rt.createTimer();
    m_deviceTimer->setInterval(DeviceCheckPeriod);
    // On the first check that finds the device gone, only the buttons are refreshed;
    // m_deviceGoneShown keeps this from repeating, and no message is shown here.
    m_deviceTimer->setCallback([this] {
        if (!deviceAvailable() && !m_deviceGoneShown) {
            m_deviceGoneShown = true;
            updateActions();
        }
    });
    m_deviceTimer->start();
    // The failure question waits one tick, so that answers posted before the failure are in.
    m_failureTimer = rt.createTimer();
    m_failureTimer->setInterval(1);
    // The failure timer is only prepared here and is not started.
    m_failureTimer->setCallback([this] { askRetry(); });
    updateActions();
}

TBusProtocol* EpxCore::protocol() const {
    return m_host.CurrentProtocol();
}

bool EpxCore::online() const {
    const TBusProtocol* p = protocol();
    return p && p->IsOpen();
}

std::shared_ptr<TBusDevice> EpxCore::device() const {
    // Order matters: an owned device wins, then the one held for a running exchange, then whatever
    // the entry pointer still reaches.
    if (m_own)
        return m_own;
    if (m_hold)
        return m_hold;
    return m_entryDevice.lock();
}

bool EpxCore::deviceAvailable() const {
    return m_own || m_hold || !m_entryDevice.expired();
}

// Read, Write and the master address need a device, while Load, Save and KPX need only idleness.
// Write also needs m_writeEnabled, which Load sets. Cancel is on during any phase except while a
// failure question waits.
void EpxCore::updateActions() {
    if (m_closed)
        return;
    const bool idle = !busy();
    const bool dev = deviceAvailable();
    m_view.setActionEnabled(EpxAction::Read, idle && dev);
    m_view.setActionEnabled(EpxAction::Load, idle);
    m_view.setActionEnabled(EpxAction::Save, idle);
    m_view.setActionEnabled(EpxAction::Kpx, idle);
    m_view.setActionEnabled(EpxAction::Write, idle && dev && m_writeEnabled);
    m_view.setActionEnabled(EpxAction::Cancel, m_phase != EpxPhase::Idle && !m_failurePending);
    m_view.setActionEnabled(EpxAction::MasterAddress, idle && dev);
}

void EpxCore::clearCrcFields() {
    for (int i = 0; i < EpxCrcFieldCount; ++i)
        m_view.setCrcField(static_cast<EpxCrcField>(i), QString());
}

void EpxCore::showDeviceGone() {
    m_deviceGoneShown = true;
    updateActions();
    m_host.services().ui.showMessage(
        EpxTexts::tr("Der Busteilnehmer dieses Fensters ist nach einem neuen Bus-Scan nicht mehr "
                     "vorhanden. Bitte das Fenster schließen und neu öffnen."));
}

void EpxCore::FormActivate() {
    if (!deviceAvailable())
        m_deviceGoneShown = true;
    updateActions();
}

// Only the blocking pre-read holds the close back; m_closeRequested makes its loop stop, and the
// loop then calls closeWindow itself.
bool EpxCore::mayClose() {
    if (m_phase == EpxPhase::PreRead) {
        m_closeRequested = true;
        return false;
    }
    return true;
}

// m_closed is set first, so later updateActions calls and repeated calls do nothing. The exchange
// is cancelled with the protocol before it is freed, and the held device is released, while an
// owned device stays.
void EpxCore::FormClose() {
    if (m_closed)
        return;
    m_closed = true;
    m_writeEnabled = false;
    if (m_deviceTimer)
        m_deviceTimer->stop();
    if (m_failureTimer)
        m_failureTimer->stop();
    if (m_xchg) {
        if (TBusProtocol* p = protocol())
            p->Cancel(m_xchg.get());
        m_xchg->ResetState();
        m_xchg.reset();
    }
    m_annotator.reset();
    m_hold.reset();
    m_phase = EpxPhase::Idle;
}

void EpxCore::SelectMasterAddress(int index) {
    if (busy() || index < 0 || index >= 8)
        return;
    const std::shared_ptr<TBusDevice> dev = device();
    if (!dev) {
        showDeviceGone();
        return;
    }
    // This changes the address on the shared device object itself, not a copy kept by the window.
    dev->Address.source = MasterAddresses[index];
    dev->Address.target = static_cast<std::uint8_t>(MasterAddresses[index] + 5);
    m_view.showMasterAddress(index);
}

void EpxCore::Read() {
    if (busy())
        return;
    UserInterface& ui = m_host.services().ui;
    const std::shared_ptr<TBusDevice> dev = device();
    if (!dev) {
        showDeviceGone();
        return;
    }
    // For such devices a hint is shown first; the read still goes on.
    if (ListingSymbolName(dev.get()).contains(QLatin1String("351")))
        ui.showMessage(EpxTexts::tr("WW-Fühler/Turbine entfernen und Master-Reset "
                                    "durchführen,um neue Epx-Datei zu erzeugen"));
    const auto answer = ui.inputBox(EpxTexts::tr("EEProm-Daten einlesen"),
                                    EpxTexts::tr("Start;Ziel:"), m_rangeText);
    if (!answer || busy() || m_closed)
        return;
    // The text is kept before it is parsed, so a wrong entry is offered again next time.
    m_rangeText = *answer;
    QString error;
    const auto range = parseEpxRange(*answer, &error);
    if (!range) {
        ui.showMessage(error);
        return;
    }
    // One zero-valued request per address, both ends included: "0;255" gives 256 requests.
    std::vector<WriteRequest> requests;
    for (int a = range->start; a <= range->end; ++a)
        requests.push_back({a, 0});
    // If the exchange does not start, the listing, caption and CRC fields stay as they were.
    if (!startExchange(EpxPhase::Read, 'R', requests, dev))
        return;
    m_annotator = std::make_unique<EpxAnnotator>(dev->Loaded ? &dev->Symbols : nullptr);
    m_kpxMode = false;
    m_caption = m_deviceCaption;
    clearCrcFields();
    m_view.setListing({ListingSymbolName(dev.get())});
    m_view.setCaption(EpxTexts::tr("EEProm auslesen..."));
}

void EpxCore::Load() {
    if (busy())
        return;
    UserInterface& ui = m_host.services().ui;
    const auto name = chooseOpenFile(ui, FileKind::EpxOrKpx);
    if (!name || name->isEmpty() || busy() || m_closed)
        return;
    TextFileChannel file(ui);
    if (!file.OpenTextForRead(*name))
        return;
    QStringList lines;
    while (const auto line = file.readLine()) {
        if (lines.size() >= MaxListingLines) {
            file.CloseTextFile();
            ui.showMessage(FileError{static_cast<int>(lines.size() + 1),
                                     EpxTexts::tr("zu viele Zeilen für eine EEPROM-Liste")}
                               .text(*name));
            return;
        }
        lines << *line;
    }
    file.CloseTextFile();
    m_caption = QFileInfo(*name).fileName();
    // KPX mode follows the file name alone, matched case-insensitively.
    m_kpxMode = m_caption.toUpper().contains(QLatin1String(".KPX"));
    m_view.setCaption(m_caption);
    m_view.setListing(lines);
    m_writeEnabled = true;
    clearCrcFields();
    // Only the CRC fields that the listing yields are filled; the others stay empty.
    const EpxCrcValues crcs = crcFieldsOfListing(lines);
    for (int i = 0; i < EpxCrcFieldCount; ++i)
        if (const auto& v = crcs[static_cast<std::size_t>(i)])
            m_view.setCrcField(static_cast<EpxCrcField>(i), *v);
    updateActions();
}

void EpxCore::Save() {
    if (busy())
        return;
    UserInterface& ui = m_host.services().ui;
    // The listing is taken before the file dialog opens.
    const QStringList lines = linesToSave(m_view.listing());
    const auto name = chooseSaveFile(ui, FileKind::Epx);
    if (!name || name->isEmpty())
        return;
    TextFileChannel file(ui);
    if (!file.CreateTextForWrite(*name))
        return;
    for (const QString& line : lines)
        file.writeLine(line);
    file.CloseTextFile();
}

void EpxCore::CreateKpx() {
    if (busy())
        return;
    UserInterface& ui = m_host.services().ui;
    const QStringList listing = trimmedListing(m_view.listing());
    const QString title = EpxTexts::tr("Eingabe");
    const QString zero = QStringLiteral("0");
    const auto start = ui.inputBox(title, EpxTexts::tr("Start-Adresse Datenübertragung"), zero);
    if (!start)
        return;
    const auto end = ui.inputBox(title, EpxTexts::tr("End-Adresse Datenübertragung"), zero);
    if (!end)
        return;
    const auto crc =
        ui.inputBox(title, EpxTexts::tr("CRC-Berechnung notwendig? 0= nein/1= ja"), zero);
    if (!crc || busy() || m_closed)
        return;
    QString error;
    // An error from either the answers or the patch build ends up in error and is shown.
    const auto header = parseKpxAnswers(*start, *end, *crc, &error);
    const auto kpx = header ? makeKpxListing(listing, *header, m_caption, &error) : std::nullopt;
    if (!kpx) {
        ui.showMessage(error);
        return;
    }
    m_kept = listing;
    m_kpxMode = false; // a patch counts once it is saved and loaded again
    m_view.setListing(*kpx);
}

void EpxCore::Write() {
    if (busy() || !m_writeEnabled)
        return;
    const std::shared_ptr<TBusDevice> dev = device();
    if (!dev) {
        showDeviceGone();
        return;
    }
    // The trimmed listing is kept as m_kept, and its completion line is dropped before either
    // write path.
    const QStringList listing = trimmedListing(m_view.listing());
    m_kept = listing;
    if (m_kpxMode)
        writeKpx(dev, withoutCompletionLine(listing));
    else
        writeEpx(dev, withoutCompletionLine(listing));
}

void EpxCore::writeEpx(const std::shared_ptr<TBusDevice>& dev, const QStringList& listing) {
    UserInterface& ui = m_host.services().ui;
    const auto answer = ui.inputBox(EpxTexts::tr("EEProm-Daten eintragen"),
                                    EpxTexts::tr("Start;Ziel:"), m_rangeText);
    if (!answer || busy() || m_closed)
        return;
    QString error;
    const auto range = parseEpxRange(*answer, &error);
    // The listing is planned only after the range parses, and failures from either step are
    // reported the same way.
    const auto requests = range ? planEpxWrite(listing, *range, m_caption, &error) : std::nullopt;
    if (!requests) {
        ui.showMessage(error);
        return;
    }
    if (!startExchange(EpxPhase::Write, 'W', *requests, dev))
        return;
    // The view keeps only the listing's first line, or the symbol name when the listing is empty.
    m_view.setListing({listing.value(0, ListingSymbolName(dev.get()))});
    m_view.setCaption(EpxTexts::tr("EEProm-Daten eintragen"));
}

void EpxCore::writeKpx(const std::shared_ptr<TBusDevice>& dev, const QStringList& listing) {
    UserInterface& ui = m_host.services().ui;
    QString error;
    const auto kpx = checkKpxListing(listing, m_caption, &error);
    if (!kpx) {
        ui.showMessage(error);
        return;
    }
    // Without an open protocol nothing is read or written.
    if (!online()) {
        ui.showMessage(EpxTexts::offline());
        return;
    }
    ParamImage image{};
    // With a CRC flag, the device bytes start..end are read and their CRC8 must equal the byte
    // read at end. Without it the image stays all zero when it is passed to planKpxWrite.
    if (kpx->crcFlag > 0) {
        if (!preRead(*kpx, image))
            return;
        const std::uint8_t computed = CalcCrc8(image, kpx->start, kpx->end, true, &ui);
        if (computed != image[static_cast<std::size_t>(kpx->end)]) {
            ui.showMessage(EpxTexts::tr("CRC-error in device"));
            return;
        }
    }
    if (!startExchange(EpxPhase::Write, 'W', planKpxWrite(*kpx, image), dev))
        return;
    m_view.setListing(listing);
    m_view.setCaption(EpxTexts::tr("EEProm-Daten eintragen"));
}

bool EpxCore::preRead(const KpxFile& kpx, ParamImage& image) {
    UserInterface& ui = m_host.services().ui;
    // The protocol's direct read blocks and runs the event loop: the window may neither
    // start anything else nor close meanwhile (mayClose), and "Abbrechen" stops after the
    // byte on the wire.
    QPointer<EpxCore> self(this);
    m_phase = EpxPhase::PreRead;
    m_abortPreRead = false;
    updateActions();
    ui.setBusy(true);
    // Both ends are counted: start 16 and end 31 give 16 bytes.
    const int count = kpx.end - kpx.start + 1;
    m_view.setProgress(0, count);
    int failedAt = -1;
    bool stopped = false;
    for (int a = kpx.start; a <= kpx.end; ++a) {
        TBusProtocol* p = protocol();
        // Checked before every byte: a user abort, a close request or a lost protocol stops the
        // loop.
        if (m_abortPreRead || m_closeRequested || !p || !p->IsOpen()) {
            stopped = true;
            break;
        }
        const int value = p->DirectExchange('R', static_cast<std::uint16_t>(a), nullptr, 0);
        if (!self)
            return false;
        // A result outside 0..255 marks that address as failed and ends the read.
        if (value < 0 || value > 255) {
            failedAt = a;
            break;
        }
        image[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(value);
        m_view.setProgress(a - kpx.start + 1, count);
    }
    // The phase and progress are restored before any outcome is reported.
    ui.setBusy(false);
    m_phase = EpxPhase::Idle;
    m_view.setProgress(0, 0);
    updateActions();
    // A requested close wins over every other outcome and shows no message.
    if (m_closeRequested) {
        m_view.closeWindow();
        return false;
    }
    if (failedAt >= 0) {
        ui.showMessage(EpxTexts::tr("Lesen der Adresse %1 fehlgeschlagen; es wurde nichts "
                                    "geschrieben.")
                           .arg(failedAt));
        return false;
    }
    // A stop that the user did not ask for means the protocol was gone, so the offline text is
    // shown. The function returns true only when every byte was read.
    if (stopped && !m_abortPreRead)
        ui.showMessage(EpxTexts::offline());
    return !stopped;
}

} // namespace ardulen
