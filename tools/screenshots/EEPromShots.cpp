#include "EEPromShots.h"

#include "app/ui/Translator.h"
#include "comm/ProtocolHost.h"
#include "comm/serial/SComProtocol.h"
#include "core/ConsoleUserInterface.h"
#include "core/Services.h"
#include "identify/DeviceTable.h"
#include "params/ui/TfrmEEpromDyn.h"
#include "sim/core/SimRig.h"
#include "sim/firmware/Firmware.h"
#include "sim/firmware/FirmwareFiles.h"
#include "sim/runtime/SimRuntime.h"
#include "symbols/BusDeviceList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace ardulen;

namespace {

// The unattended user, who takes the device's own symbol file.
class YesUser final : public UserInterface {
public:
    void showMessage(const QString& t) override { m_console.showMessage(t); }
    void showInformation(const QString& t) override { m_console.showInformation(t); }
    void showWarning(const QString& t) override { m_console.showWarning(t); }
    void showError(const QString& t) override { m_console.showError(t); }
    Answer askYesNo(const QString&) override { return Answer::Yes; }
    Answer askOkCancel(const QString& t) override { return m_console.askOkCancel(t); }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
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

bool grab(QWidget& w, const QDir& out, const QString& name) {
    QCoreApplication::processEvents();
    const QString path = out.filePath(name);
    if (!w.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

bool eepromWindow(const QDir& out) {
    const auto fw = sim::builtinFirmware(QStringLiteral("eeprom"));
    QTemporaryDir dir;
    if (!fw || !dir.isValid())
        return false;
    for (const sim::GeneratedFile& f : sim::generateFiles(*fw)) {
        QFile file(QDir(dir.path()).filePath(f.name));
        if (!file.open(QIODevice::WriteOnly) || file.write(f.bytes) != f.bytes.size())
            return false;
    }
    const auto crc = fw->address(QStringLiteral("EEA_CONST_CRC"));
    if (!crc)
        return false;
    SimRuntime rt{1000};
    YesUser ui;
    Services services{rt, ui};
    sim::DeviceMemory memory;
    sim::loadIntoMemory(*fw, memory);
    memory.eeprom[*crc] ^= 0x21; // the stored checksum no longer fits
    sim::RigOptions o;
    o.baud = 9600;
    sim::SimRig rig(rt, o, memory); // outlives the protocol that uses its line
    ProtocolHost host{services};
    auto p = std::make_unique<TSComProtocol>(host, rig.makeSerialLine());
    SComSettings s;
    s.Device = QStringLiteral("/dev/sim");
    s.BaudRate = 9600;
    if (!p->OpenWithSettings(true, s))
        return false;
    host.setProtocol(std::move(p));

    BusDeviceList busDevices;
    DeviceTable table;
    table[table.addDevice()].SymbolBase = fw->base;
    bool ok = true;
    {
        TfrmEEpromDyn window(EEPromContext{host, busDevices, table, dir.path(), {}, {}});
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(760, 600);
        window.show();
        window.core().BtnReadClick(ParamPage::FS);
        ok = rt.runUntil([&] { return !window.core().busy(ParamPage::FS); }, 60000);
        Translator translator;
        for (auto [lang, name] : {std::pair{1, "de"}, std::pair{2, "en"}}) {
            translator.apply(lang);
            ok = grab(window, out, QStringLiteral("eeprom-fs-crc-%1.png").arg(name)) && ok;
        }
        translator.apply(1);
        window.core().FormClose();
    }
    host.setProtocol(nullptr);
    return ok;
}
