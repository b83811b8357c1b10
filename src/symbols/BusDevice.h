#pragma once

#include "comm/EBusAddress.h"
#include "symbols/Symbs.h"
#include "symbols/Variable.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace ardulen {

class BusDeviceList;
class UserInterface;

// Where a device finds its files and tells the user about them.
struct BusDeviceContext {
    UserInterface* ui = nullptr;
    QString programDir; // searched after the name as given
    int number = 0;     // count of registered devices at creation
};

// One device as the program knows it: its firmware's symbol lists, identity, pages, eBus
// addresses and the variable definitions that come with the firmware.
class TBusDevice {
public:
    // Loads everything; never fails except for the conversion error of an INI list or of a
    // typed structure size: then none, and the text in `error` for the caller to report.
    static std::unique_ptr<TBusDevice> Create(const QString& name, const QString& fileName,
                                              const BusDeviceContext& ctx,
                                              QString* error = nullptr);
    ~TBusDevice();
    TBusDevice(const TBusDevice&) = delete;
    TBusDevice& operator=(const TBusDevice&) = delete;

    // The 10-character identity from the FW_ constants.
    QString FirmwareIdentity() const;
    // The character sequence a compiled list's name must contain for this firmware.
    QString ExpectedSycName() const;

    // Companion file name for `suffix` ("P", "PTX", "PV").
    QString CompanionName(const QString& suffix) const;

    QString Name;
    int XramPage = 255;
    std::uint16_t EepromPage = 0;
    SymbolTables Symbols;
    TSymbsColl& BitList() { return Symbols.Bit; }
    TSymbsColl& RamList() { return Symbols.Ram; }
    TSymbsColl& XramList() { return Symbols.Xram; }
    TSymbsColl& SfrList() { return Symbols.Sfr; }
    TSymbsColl& ConstList() { return Symbols.Const; }
    const TSymbsColl* CCList() const { return Symbols.CC.get(); }
    TProcessVars ProcessVars;
    std::vector<std::unique_ptr<TParamSet>> ParamSets;
    QStringList FormList;
    QString SymbolFile;
    QString Identity;
    QString GivenName;
    QString Number;
    int Prefix = 1;
    QString Model;
    EBusAddress Address;
    QString Host = QStringLiteral("127.0.0.1");
    bool Loaded = false;
    UserInterface* Ui = nullptr;

private:
    friend class BusDeviceList;
    TBusDevice() = default;
    bool load(const BusDeviceContext& ctx, QString* error);
    QString locate(const QString& file, const QString& programDir) const;

    BusDeviceList* m_registry = nullptr; // unregisters itself when freed
    QString m_programDir;
};

} // namespace ardulen
