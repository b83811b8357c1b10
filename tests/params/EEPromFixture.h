#pragma once

#include "comm/ProtocolHost.h"
#include "identify/DeviceTable.h"
#include "params/EEPromCore.h"
#include "params/EEPromView.h"
#include "sim/core/SimRig.h"
#include "sim/firmware/Firmware.h"
#include "sim/firmware/RedundantCopies.h"
#include "support/HostRig.h"
#include "symbols/BusDeviceList.h"
#include "symbols/ControlBinding.h"

#include <QTemporaryDir>
#include <array>
#include <deque>
#include <map>
#include <memory>

namespace ardulen::test {

// An edit field or check box as plain fields.
struct FakeControl : ControlBinding {
    void setText(const QString& t) override { text_ = t; }
    QString text() const override { return text_; }
    void setHint(const QString& h) override { hint = h; }
    void setChecked(bool on) override { on_ = on; }
    bool checked() const override { return on_; }
    QString text_, hint;
    bool on_ = false;
};

// Records what the EEPROM window's logic shows.
struct FakeEEPromView : EEPromView {
    struct Page {
        std::deque<FakeControl> fields;
        std::deque<FakeControl> boxes; // 8 per group
        std::map<int, QString> flagBytes;
        QStringList labels;
        bool read = false, write = false, file = false, redundEnabled = false, redund = false;
        QString status;
        int builds = 0;
    };

    void setCaption(const QString& c) override { caption = c; }
    void setPagesEnabled(bool on) override { pagesEnabled = on; }
    void buildPage(ParamPage page, const PageRows& rows) override;
    ControlBinding* rowField(ParamPage page, int row) override;
    ControlBinding* flagBox(ParamPage page, int group, int bit) override;
    void showFlagByte(ParamPage page, int group, const QString& text) override {
        at(page).flagBytes[group] = text;
    }
    void setReadEnabled(ParamPage page, bool on) override { at(page).read = on; }
    void setWriteEnabled(ParamPage page, bool on) override { at(page).write = on; }
    void setFileEnabled(ParamPage page, bool on) override { at(page).file = on; }
    void setRedundEnabled(ParamPage page, bool on) override { at(page).redundEnabled = on; }
    bool redund(ParamPage page) const override { return at(page).redund; }
    void setPageStatus(ParamPage page, const QString& text) override { at(page).status = text; }
    void showParaType(int index) override { paraType = index; }

    Page& at(ParamPage page) { return pages[static_cast<std::size_t>(page)]; }
    const Page& at(ParamPage page) const { return pages[static_cast<std::size_t>(page)]; }
    // The field of the row with that label; throws when there is none.
    FakeControl& field(ParamPage page, const QString& label);

    std::array<Page, 4> pages;
    QString caption;
    bool pagesEnabled = true;
    int paraType = -5;
};

// The EEPROM window's logic against a simulated device on the simulated line, through the
// program's VIra2 protocol, in virtual time.
struct EEPromRig : HostRig {
    EEPromRig() : HostRig(0) {}
    ~EEPromRig();

    // Writes the firmware's files into the working directory, starts the device and opens
    // the protocol. `fwText`: a description of its own (it may include the built-in ones).
    bool boot(const QString& firmware, sim::RigOptions options = {}, const QByteArray& fwText = {});
    // Opens the window on the device's own symbol file (answers Yes to the first question).
    void open();
    // Runs until the page is idle; false when it did not get there in `ms`.
    bool idle(ParamPage page, std::uint32_t ms = 20000);
    // The bus writes the device committed since `from`.
    std::vector<sim::Vira2Slave::Write> writes(std::size_t from = 0) const;
    std::uint8_t eeprom(int address) const;

    BusDeviceList busDevices;
    DeviceTable table;
    QTemporaryDir dir;
    FakeEEPromView view;
    std::optional<sim::Firmware> fw;
    std::unique_ptr<sim::SimRig> rig;
    std::unique_ptr<sim::RedundantCopies> copies;
    std::unique_ptr<EEPromCore> core;
    std::map<int, TBusDevice*> lent;
    int selects = 0;
};

} // namespace ardulen::test
