/*
 * Implements the recording view's page bookkeeping and the rig that runs the EEPROM window's logic
 * against a simulated device. `boot` must come first: it writes the firmware's generated files and
 * a minimal `Vyr.ini` into the temporary directory, starts the simulated device over VIra2 at 9600
 * baud with a redundant-copy hook on every write, opens the serial protocol into the host and
 * seeds the device table with one entry. `open` then builds the core on the same host, table and
 * directory. `idle`, `writes` and `eeprom` advance virtual time or inspect what the device
 * received. The destructor drops the core before the host loses its protocol.
 */
#include "EEPromFixture.h"

#include "comm/serial/SComProtocol.h"
#include "sim/firmware/FirmwareFiles.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace ardulen::test {

// Rebuilding a page counts the build, sizes one field per row and eight boxes per flag group, and
// rebuilds the labels in row order. This keeps a label's index equal to its row, which `field`
// relies on.
void FakeEEPromView::buildPage(ParamPage page, const PageRows& rows) {
    Page& p = at(page);
    ++p.builds;
    p.fields.resize(rows.rows.size());
    p.boxes.resize(rows.flags.size() * 8);
    p.labels.clear();
    for (const ParamRowSpec& r : rows.rows)
        p.labels << r.label;
}

// Returns null for a row outside the page's fields.
ControlBinding* FakeEEPromView::rowField(ParamPage page, int row) {
    Page& p = at(page);
    return row >= 0 && static_cast<std::size_t>(row) < p.fields.size()
               ? &p.fields[static_cast<std::size_t>(row)]
               : nullptr;
}

ControlBinding* FakeEEPromView::flagBox(ParamPage page, int group, int bit) {
    Page& p = at(page);
    // Boxes are stored flat, eight per group: group 1, bit 7 is box 15.
    const auto i = static_cast<std::size_t>(group * 8 + bit);
    return i < p.boxes.size() ? &p.boxes[i] : nullptr;
}

FakeControl& FakeEEPromView::field(ParamPage page, const QString& label) {
    Page& p = at(page);
    const auto i = p.labels.indexOf(label);
    if (i < 0)
        throw std::out_of_range(("no row " + label).toStdString());
    return p.fields[static_cast<std::size_t>(i)];
}

EEPromRig::~EEPromRig() {
    // The core goes first, because it still uses the host whose protocol is removed next.
    core.reset();
    host.setProtocol(nullptr); // the protocol's line belongs to the rig
}

// Returns false on any failure: unknown or unparsable firmware, no temporary directory, a file
// that cannot be written fully, or a protocol that does not open.
bool EEPromRig::boot(const QString& firmware, sim::RigOptions options, const QByteArray& fwText) {
    QString error;
    fw = fwText.isEmpty() ? sim::builtinFirmware(firmware, &error)
                          : sim::parseFirmware(fwText, QStringLiteral(ARDULEN_FW_DIR), &error);
    if (!fw || !dir.isValid())
        return false;
    for (const sim::GeneratedFile& f : sim::generateFiles(*fw)) {
        QFile out(QDir(dir.path()).filePath(f.name));
        if (!out.open(QIODevice::WriteOnly) || out.write(f.bytes) != f.bytes.size())
            return false;
    }
    QFile ini(QDir(dir.path()).filePath(QStringLiteral("Vyr.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write("[Language]\r\nLang=1\r\n");
    ini.close();

    sim::DeviceMemory memory;
    sim::loadIntoMemory(*fw, memory);
    // Protocol and baud rate are always overridden; only the caller's other options, such as
    // faults, are kept.
    options.protocol = sim::WireProtocol::Vira2;
    options.baud = 9600;
    rig = std::make_unique<sim::SimRig>(rt, options, memory);
    copies = std::make_unique<sim::RedundantCopies>(rig->memory(), *fw);
    // After each device write, the redundant-copy model may update the second copy, as the tests'
    // "firmware refreshed its copy" checks expect.
    rig->setAfterWrite([this](const sim::MemoryWrite& w) { copies->afterWrite(w); });

    SComSettings s;
    s.Device = QStringLiteral("/dev/sim");
    s.BaudRate = 9600;
    auto p = std::make_unique<TSComProtocol>(host, rig->makeSerialLine());
    if (!p->OpenWithSettings(true, s))
        return false;
    host.setProtocol(std::move(p));

    // The table starts with one entry that carries the firmware's name and symbol base.
    table.clear();
    const int i = table.addDevice();
    table[i].DisplayName = fw->name;
    table[i].WindowName = QStringLiteral("frmKLD");
    table[i].SymbolBase = fw->base;
    return true;
}

void EEPromRig::open() {
    // The queued Yes answers the question about the device's own symbol file.
    ui.answers.push_back(Answer::Yes);
    EEPromContext context{host,
                          busDevices,
                          table,
                          dir.path(),
                          [this](int entry, TBusDevice* d) { lent[entry] = d; },
                          [this] { ++selects; }};
    core = std::make_unique<EEPromCore>(context, view);
}

bool EEPromRig::idle(ParamPage page, std::uint32_t ms) {
    const bool done = rt.runUntil([&] { return !core->busy(page); }, ms);
    // One more millisecond lets anything scheduled at the moment the page became idle run before
    // the caller checks.
    rt.runFor(1);
    return done;
}

std::vector<sim::Vira2Slave::Write> EEPromRig::writes(std::size_t from) const {
    const auto& all = rig->vira2()->writes;
    // A start index at or beyond the end gives an empty list.
    return from < all.size()
               ? std::vector(all.begin() + static_cast<std::ptrdiff_t>(from), all.end())
               : std::vector<sim::Vira2Slave::Write>{};
}

std::uint8_t EEPromRig::eeprom(int address) const {
    return rig->memory().eeprom[static_cast<std::size_t>(address)];
}

} // namespace ardulen::test
