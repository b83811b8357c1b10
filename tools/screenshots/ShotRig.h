#pragma once

#include "comm/ProtocolHost.h"
#include "core/ConsoleUserInterface.h"
#include "core/Services.h"
#include "sim/DeviceMemory.h"
#include "sim/core/SimRig.h"
#include "sim/firmware/Firmware.h"
#include "sim/runtime/SimRuntime.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

class QDir;
class QWidget;

namespace ardulen {

// Saves the widget's picture as OUT/NAME and prints the path; false with a line on stderr.
bool SaveShot(QWidget& w, const QDir& out, const QString& name);

// The user nobody is: says yes, takes every input's default, chooses no file.
class YesUser final : public UserInterface {
public:
    void showMessage(const QString& t) override { m_console.showMessage(t); }
    void showInformation(const QString& t) override { m_console.showInformation(t); }
    void showWarning(const QString& t) override { m_console.showWarning(t); }
    void showError(const QString& t) override { m_console.showError(t); }
    Answer askYesNo(const QString&) override { return Answer::Yes; }
    Answer askOkCancel(const QString& t) override { return m_console.askOkCancel(t); }
    std::optional<QString> inputBox(const QString&, const QString&,
                                    const QString& initial) override {
        return initial;
    }
    std::optional<QString> chooseOpenFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseSaveFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    void setStatusText(int, const QString&) override {}
    void setBusy(bool) override {}

private:
    ConsoleUserInterface m_console{"ardulen-screenshots"};
};

// A built-in firmware's files in a temporary working directory and its simulated device on
// the VIra2 protocol at 9600 Bd, in virtual time. `prepare` may change the device's memory
// before the line opens.
class ShotRig {
public:
    explicit ShotRig(
        const QString& firmware,
        const std::function<void(sim::DeviceMemory&, const sim::Firmware&)>& prepare = {});
    ~ShotRig();
    ShotRig(const ShotRig&) = delete;
    ShotRig& operator=(const ShotRig&) = delete;

    bool ok() const { return m_ok; }
    QString dir() const { return m_dir.path(); }
    const sim::Firmware& firmware() const { return *m_fw; }
    SimRuntime& rt() { return m_rt; }
    YesUser& ui() { return m_ui; }
    ProtocolHost& host() { return m_host; }
    // The simulated device's memory as the line serves it (only when ok()).
    sim::DeviceMemory& deviceMemory() { return m_rig->memory(); }

private:
    QTemporaryDir m_dir;
    std::optional<sim::Firmware> m_fw;
    SimRuntime m_rt{1000};
    YesUser m_ui;
    Services m_services{m_rt, m_ui};
    sim::DeviceMemory m_memory;
    std::unique_ptr<sim::SimRig> m_rig; // outlives the protocol that uses its line
    ProtocolHost m_host{m_services};
    bool m_ok = false;
};

} // namespace ardulen
