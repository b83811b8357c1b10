#pragma once

#include "identify/DeviceTable.h"
#include "identify/DeviceTableView.h"
#include "logger/DataLoggerCore.h"
#include "logger/DataLoggerRegistry.h"
#include "logger/DataLoggerView.h"
#include "sim/core/SimRig.h"
#include "sim/ebus/EBusBus.h"
#include "sim/ebus/EBusDevice.h"
#include "sim/firmware/Firmware.h"
#include "support/HostRig.h"
#include "symbols/BusDeviceList.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace ardulen::test {

// A logger window as tests see it: the last text of each panel, the commands, the axes.
struct LoggerViewRecorder : DataLoggerView {
    void recordingChanged(const Recording&) override { ++changes; }
    void pointsAdded(const Recording&) override { ++additions; }
    void setPanel(LoggerPanel panel, const QString& text) override {
        panels[static_cast<int>(panel)] = text;
        panelLog << text;
    }
    void setTimeAxis(WallMs from, WallMs to) override { axis = {from, to}; }
    void setAxes(const AxisSettings& a) override { axes = a; }
    void setCommands(const LoggerCommands& c) override { commands = c; }

    std::map<int, QString> panels;
    QStringList panelLog;
    LoggerCommands commands;
    AxisSettings axes;
    std::pair<WallMs, WallMs> axis{0, 0};
    int changes = 0;
    int additions = 0;
};

// Virtual time, a device table whose entry 1 is the simulated device, DL.INI and DL.tmp in a
// temporary directory, and the device on its real protocol: the burner control over VIra2
// (signals through its symbols), the boiler controller over VozuZor (logger requests), or an
// eBus controller (value requests).
struct SamplingFixture : ::testing::Test, HostRig {
    SamplingFixture() : HostRig(0) {}
    ~SamplingFixture() override;

    // 2024-03-01 10:00:00 when the virtual clock starts.
    static constexpr WallMs Wall0 = 1'709'287'200'000;

    QTemporaryDir dir;
    DeviceTable table;
    DeviceTableRef tableView{table};
    DataLoggerRegistry registry;
    LoggerViewRecorder view;
    BusDeviceList busDevices;
    std::unique_ptr<TBusDevice> kldDevice;
    std::optional<sim::Firmware> fw;
    std::unique_ptr<sim::SimRig> rig;
    sim::DeviceMemory ebusMemory;
    std::unique_ptr<sim::EBusBus> bus;
    std::unique_ptr<sim::EBusDevice> ebusDevice;
    std::optional<int> memoryUse = 40;

    QString iniPath() const { return dir.filePath(QStringLiteral("DL.INI")); }
    QString tmpPath() const { return dir.filePath(QStringLiteral("DL.tmp")); }
    void writeIni(const QByteArray& text);
    DataLoggerContext context();
    std::unique_ptr<DataLoggerCore> makeCore(DataLoggerView& v);
    std::unique_ptr<DataLoggerCore> makeCore() { return makeCore(view); }

    // The burner control on VIra2 at `baud`, entry 1 "KLD400 VELDOR -Fw01", section "KLD400".
    void burnerOnVira2(std::uint32_t baud = 9600);
    // The boiler controller (rgt760) on VozuZor, entry 1 "RGT 700 -Fw01", section `section`.
    void boilerOnVozuZor(const QString& section = QStringLiteral("RGT 700"));
    // An eBus controller at master 0x03 / slave 0x08, entry 1 "BRG20 ...", section "BRG20".
    void controllerOnEBus();

    // Runs until the recording's time base holds `n` points.
    bool runPasses(const DataLoggerCore& core, std::size_t n, std::uint32_t limitMs = 60000);
    static std::size_t passes(const DataLoggerCore& core);
    static const RecordingLine& line(const DataLoggerCore& core, const QString& title);
    static std::vector<double> values(const DataLoggerCore& core, const QString& title);
    // Rows of DL.tmp (lines after its three header lines).
    int tmpRows() const;
    QStringList tmpLines() const;
    bool shown(const QString& part) const;
};

} // namespace ardulen::test
