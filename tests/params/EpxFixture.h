/*
 * Builds a simulated burner control from the built-in eeprom firmware and writes its generated
 * files, symbol file included, into a temporary directory. The control is connected through
 * TSComProtocol at 9600 baud over the Vira2 wire protocol. The fixture also creates the entry
 * device from the generated .syc file. RecordingEpxView keeps everything the core shows.
 * HookedUserInterface lets a test act when a question is asked. Tests call open(), drive the core
 * through queued ui answers, and move virtual time with rt or settle().
 */
#pragma once

// The special-access window's logic against the simulated burner control with the full
// EEPROM layout, over the program's byte-handshake protocol, in virtual time.
#include "comm/ProtocolHost.h"
#include "comm/serial/SComProtocol.h"
#include "identify/DeviceTable.h"
#include "params/EpxCore.h"
#include "params/EpxView.h"
#include "sim/core/SimRig.h"
#include "sim/firmware/Firmware.h"
#include "sim/firmware/FirmwareFiles.h"
#include "sim/runtime/SimRuntime.h"
#include "support/RecordingUserInterface.h"
#include "symbols/BusDeviceList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace ardulen::test {

// Records what the logic shows; the listing is a plain list the test may edit.
class RecordingEpxView : public EpxView {
public:
    void setCaption(const QString& c) override { caption = c; }
    QStringList listing() const override { return lines; }
    void setListing(const QStringList& l) override { lines = l; }
    void appendListingLine(const QString& l) override { lines << l; }
    void setCrcField(EpxCrcField f, const QString& t) override { crcs[f] = t; }
    void setProgress(int v, int m) override {
        progress = v;
        progressMax = m;
    }
    void setActionEnabled(EpxAction a, bool on) override { enabled[a] = on; }
    void showMasterAddress(int i) override { masterIndex = i; }
    void closeWindow() override { ++closeRequests; }

    QString caption;
    QStringList lines;
    std::map<EpxCrcField, QString> crcs;
    std::map<EpxAction, bool> enabled;
    int progress = 0;
    int progressMax = 0;
    int masterIndex = -2;
    int closeRequests = 0;
};

// A recorder that lets a test act at the moment a question is put.
class HookedUserInterface : public RecordingUserInterface {
public:
    // The hook runs before the recorded answer is taken, so a test can change the simulation in
    // time for the retry.
    Answer askOkCancel(const QString& text) override {
        if (onQuestion)
            onQuestion(text);
        return RecordingUserInterface::askOkCancel(text);
    }
    std::function<void(const QString&)> onQuestion;
};

struct EpxRig : ::testing::Test {
    // Virtual time starts at 0 and moves only when the test runs it.
    SimRuntime rt{0};
    HookedUserInterface ui;
    // Members are built in declaration order, so services comes after rt and ui, and host after
    // services.
    Services services{rt, ui};
    ProtocolHost host{services};
    BusDeviceList busDevices;
    QTemporaryDir dir;
    // Can be empty; SetUp asserts that it is not.
    std::optional<sim::Firmware> fw = sim::builtinFirmware("eeprom");
    std::unique_ptr<sim::SimRig> rig;
    DeviceEntry entry;
    std::shared_ptr<TBusDevice> entryDevice;
    RecordingEpxView view;
    std::unique_ptr<EpxCore> core;

    void SetUp() override {
        ASSERT_TRUE(fw);
        // The symbol file and the other generated files are placed where the core and busDevices
        // look for them by path.
        for (const sim::GeneratedFile& f : sim::generateFiles(*fw)) {
            QFile out(QDir(dir.path()).filePath(f.name));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(f.bytes);
        }
        sim::DeviceMemory memory;
        sim::loadIntoMemory(*fw, memory);
        sim::RigOptions o;
        o.protocol = sim::WireProtocol::Vira2;
        o.baud = 9600;
        rig = std::make_unique<sim::SimRig>(rt, o, memory);
        SComSettings s;
        s.Device = QStringLiteral("/dev/sim");
        s.BaudRate = 9600;
        // The protocol uses a serial line made by the rig; the rig is destroyed before host.
        auto p = std::make_unique<TSComProtocol>(host, rig->makeSerialLine());
        ASSERT_TRUE(p->OpenWithSettings(true, s));
        host.setProtocol(std::move(p));

        entry.DisplayName = QStringLiteral("KLD400 VELDOR -Fw04");
        entry.SymbolBase = fw->base;
        entry.TargetAddress = 0x24;
        // The entry device loads the generated symbol file, and SetUp fails if it did not load.
        entryDevice = busDevices.Create(entry.DisplayName, path(fw->base + ".syc"), &ui);
        ASSERT_TRUE(entryDevice && entryDevice->Loaded);
        entryDevice->Address.target = entry.TargetAddress;
    }
    void TearDown() override {
        // The core goes first, since it uses host and the view. The protocol is then detached
        // because members are destroyed in reverse order, and rig goes before host.
        core.reset();
        host.setProtocol(nullptr); // its line belongs to the rig
    }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    EpxCore& open() {
        // The temporary directory acts as the working directory; each call replaces any earlier
        // core.
        core = std::make_unique<EpxCore>(EpxWindowContext{host, busDevices, dir.path()}, entry,
                                         entryDevice, view);
        return *core;
    }
    // Runs until the window is idle again; false when it is not within the limit.
    bool settle(std::uint32_t limitMs = 60000) {
        const bool idle = rt.runUntil([&] { return !core->busy(); }, limitMs);
        // A short run afterwards lets events that follow the last state change arrive.
        rt.runFor(50);
        return idle;
    }
    std::uint8_t eeprom(int a) { return rig->memory().eeprom[static_cast<std::size_t>(a)]; }
    // Counts the writes the simulated Vira2 side has received.
    std::size_t writesSeen() const { return rig->vira2()->writes.size(); }
    QByteArray fileBytes(const QString& name) const {
        QFile f(path(name));
        // A file that is missing gives empty bytes instead of failing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString& name, const QStringList& lines) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // CRLF between lines and after the last one, in Latin-1, the same form Save produces.
        f.write((lines.join("\r\n") + "\r\n").toLatin1());
    }
    // Loads a listing file, as the user would, so that "Eintragen" is offered.
    void load(const QString& name) {
        // Appended, so any answers already queued are used first.
        ui.inputs.push_back(path(name));
        core->Load();
    }
};

} // namespace ardulen::test
