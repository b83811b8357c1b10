/*
 * Builds the simulated devices and files that sampling tests run against, and reads back what a
 * DataLoggerCore recorded. Each device setup first drops the host's protocol, then builds a
 * simulated line or bus on the virtual clock rt. It opens the matching protocol on that line,
 * hands the protocol to the host and fills entry 1 of the device table. makeCore builds a core
 * from context(), whose wall clock is Wall0 plus rt's time. The query helpers read the core's
 * recording and DL.tmp, and runPasses advances virtual time until enough passes are stamped.
 */
#include "SamplingFixture.h"

#include "comm/ebus/EBusProtocol.h"
#include "comm/serial/SComProtocol.h"
#include "comm/serial/VozuZorProtocol.h"
#include "sim/ebus/EBusControllers.h"
#include "sim/ebus/SimEBusDriver.h"
#include "sim/firmware/FirmwareFiles.h"

#include <QDir>
#include <QFile>

namespace ardulen::test {

// The body runs before the members are destroyed, and the HostRig base is destroyed after them.
// Without this line the host's protocol would outlive the rig or bus its line uses.
SamplingFixture::~SamplingFixture() {
    host.setProtocol(nullptr); // its line belongs to the rig
}

// Truncate makes each test's INI replace the earlier content; if the open fails, the ASSERT ends
// the helper.
void SamplingFixture::writeIni(const QByteArray& text) {
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Both lambdas capture this. The clock follows virtual time from Wall0, and memoryUse is read at
// each call, so a test can change it between starts.
DataLoggerContext SamplingFixture::context() {
    return DataLoggerContext{host,
                             tableView,
                             registry,
                             iniPath(),
                             tmpPath(),
                             QStringLiteral("DEU"),
                             [this] { return Wall0 + rt.now(); },
                             [this] { return memoryUse; },
                             {}};
}

std::unique_ptr<DataLoggerCore> SamplingFixture::makeCore(DataLoggerView& v) {
    return std::make_unique<DataLoggerCore>(context(), v);
}

// The generated firmware files, including the .syc symbol file, go into the temporary directory,
// where busDevices loads the symbols from. The rig's memory starts from the firmware image.
void SamplingFixture::burnerOnVira2(std::uint32_t baud) {
    host.setProtocol(nullptr); // a protocol's line belongs to the rig it came from
    fw = sim::builtinFirmware("kld400");
    ASSERT_TRUE(fw);
    for (const sim::GeneratedFile& f : sim::generateFiles(*fw)) {
        QFile out(QDir(dir.path()).filePath(f.name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.bytes);
    }
    sim::DeviceMemory memory;
    sim::loadIntoMemory(*fw, memory);
    sim::RigOptions o;
    o.protocol = sim::WireProtocol::Vira2;
    o.baud = baud;
    // The rig, its serial line and the protocol all run on rt, so the link moves in virtual time
    // at the chosen baud.
    rig = std::make_unique<sim::SimRig>(rt, o, memory);
    SComSettings s;
    s.Device = QStringLiteral("/dev/sim");
    s.BaudRate = baud;
    auto p = std::make_unique<TSComProtocol>(host, rig->makeSerialLine());
    ASSERT_TRUE(p->OpenWithSettings(true, s));
    host.setProtocol(std::move(p));

    DeviceEntry& e = table[1];
    e.DisplayName = QStringLiteral("KLD400 VELDOR -Fw01");
    e.TypeName = QStringLiteral("KLD400");
    e.SymbolBase = fw->base;
    QString error;
    kldDevice = busDevices.Create(e.DisplayName,
                                  QDir(dir.path()).filePath(fw->base + QStringLiteral(".syc")),
                                  nullptr, &error);
    ASSERT_TRUE(kldDevice && kldDevice->Loaded) << error.toStdString();
    // Entry 1 gets the loaded symbol device so the core can resolve variable names, and
    // DeviceCount is set to 1.
    tableView.setEntryDevice(1, kldDevice.get());
    table.DeviceCount = 1;
}

void SamplingFixture::boilerOnVozuZor(const QString& section) {
    host.setProtocol(nullptr); // a protocol's line belongs to the rig it came from
    fw = sim::builtinFirmware("rgt760");
    ASSERT_TRUE(fw);
    sim::DeviceMemory memory;
    sim::loadIntoMemory(*fw, memory);
    sim::RigOptions o;
    o.protocol = sim::WireProtocol::VozuZor;
    o.baud = 9600;
    rig = std::make_unique<sim::SimRig>(rt, o, memory);
    CComSettings s;
    s.Device = QStringLiteral("/dev/sim");
    s.BaudRate = 9600;
    auto p = std::make_unique<TVozuZorProtocol>(host, rig->makeSerialLine());
    ASSERT_TRUE(p->OpenWithSettings(true, s));
    host.setProtocol(std::move(p));
    DeviceEntry& e = table[1];
    e.DisplayName = QStringLiteral("RGT 700 -Fw01");
    e.TypeName = section;
    table.DeviceCount = 1;
}

// The bus gets a SYN generator, and the simulated device at 0x03 answers as the boiler controller
// from ebusMemory.
void SamplingFixture::controllerOnEBus() {
    host.setProtocol(nullptr); // a protocol's line belongs to the rig it came from
    bus = std::make_unique<sim::EBusBus>(rt);
    bus->setSynGenerator(true, 40);
    ebusDevice = std::make_unique<sim::EBusDevice>(*bus, ebusMemory, 0x03);
    sim::playController(*ebusDevice, sim::EBusController::Boiler);
    auto p = std::make_unique<TeBusProtocol>(host, std::make_unique<sim::SimEBusDriver>(rt, *bus));
    p->Settings.StopCounter = 1;
    ASSERT_TRUE(p->Open());
    host.setProtocol(std::move(p));
    DeviceEntry& e = table[1];
    e.DisplayName = QStringLiteral("BRG20 $50 SW 02.01 HW 01.03");
    e.TypeName = QStringLiteral("BRG20");
    e.SourceAddress = 0x03;
    e.TargetAddress = 0x08;
    table.DeviceCount = 1;
}

// A pass counts as one point on the time-base line; before the recording has a time base, the
// count is 0.
std::size_t SamplingFixture::passes(const DataLoggerCore& core) {
    const RecordingLine* base = core.recording().timeBase();
    return base ? base->points.size() : 0;
}

bool SamplingFixture::runPasses(const DataLoggerCore& core, std::size_t n, std::uint32_t limitMs) {
    return rt.runUntil([&] { return passes(core) >= n; }, limitMs);
}

// Only signal lines match, so zero lines such as 'ZL .Kette' are skipped. An unknown title records
// a failure and returns a static empty line, so callers can still read its points.
const RecordingLine& SamplingFixture::line(const DataLoggerCore& core, const QString& title) {
    for (const RecordingLine& l : core.recording().lines)
        if (l.isSignal() && l.title == title)
            return l;
    static const RecordingLine none;
    ADD_FAILURE() << "no line " << title.toStdString();
    return none;
}

std::vector<double> SamplingFixture::values(const DataLoggerCore& core, const QString& title) {
    std::vector<double> out;
    for (const RecordingPoint& p : line(core, title).points)
        out.push_back(p.value);
    return out;
}

// DL.tmp is read as Latin-1 and split on CRLF. The empty piece after the final CRLF is dropped,
// and a missing file gives no lines.
QStringList SamplingFixture::tmpLines() const {
    QFile f(tmpPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// Subtracts the three header lines and never goes below 0 while the file is shorter than its
// header.
int SamplingFixture::tmpRows() const {
    return std::max(0, int(tmpLines().size()) - 3);
}

bool SamplingFixture::shown(const QString& part) const {
    for (const QString& m : ui.messages)
        if (m.contains(part))
            return true;
    return false;
}

} // namespace ardulen::test
