#pragma once

#include "symbols/DataType.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace ardulen {

class TBusDevice;
class TXChgBytes;
class UserInterface;

// A controller variable by name: resolved against a device's symbol lists into a memory
// space, its command letters and addresses, and converted between reply bytes and a
// physical value (raw x Gain + Offset).
class TmueC_Var {
public:
    TmueC_Var() = default;
    TmueC_Var(QString symbolName, ardulen::DataType type, double gain = 1.0, double offset = 0.0);
    virtual ~TmueC_Var() = default;

    bool Resolve(TBusDevice* device, bool verbose);
    // Physical value from an exchange; `i` is the item of the variable's last cell.
    virtual double toValue(const TXChgBytes& x, int i) const;
    // Writes the raw form of `value` into `buffer`, whose first byte stands for `base`.
    void fromValue(std::span<std::uint8_t> buffer, int base, double value) const;

    struct Split {
        QString base;
        QString member;
        bool found = false;
    };
    Split SplitName() const;

    QString Description;
    QString SymbolName;
    QString Unit;
    ardulen::DataType DataType = ardulen::DataType::UChar;
    std::uint16_t Mask = 0;
    std::uint8_t DisplayKind = 0;
    double Offset = 0.0;
    double Gain = 1.0;
    std::uint16_t Address = 0;
    std::uint16_t LastAddress = 0;
    std::uint16_t RawXram = 0;
    char ReadCommand = ' ';
    char Space = ' ';
    char WriteCommand = ' ';
    TBusDevice* Device = nullptr;
    // Where conversion warnings go; none keeps them quiet.
    UserInterface* Ui = nullptr;

protected:
    void say(const QString& text) const;
    // Raw value from the cells ending at item i (no gain or offset).
    double rawValue(const TXChgBytes& x, int i, bool* ok) const;
};

// A live value with its display range.
class TProcessVar : public TmueC_Var {
public:
    using TmueC_Var::TmueC_Var;
    double Minimum = 0.0;
    double Maximum = 0.0;
    double Spare1 = 0.0;
    double Spare2 = 1000.0;
    double Spare3 = 0.0;
};

class TProcessVars {
public:
    void Add(std::unique_ptr<TProcessVar> v) { m_items.push_back(std::move(v)); }
    int Count() const { return static_cast<int>(m_items.size()); }
    TProcessVar* at(int i) const { return m_items[static_cast<std::size_t>(i)].get(); }
    // By symbol name, case ignored; none when absent.
    TProcessVar* Find(const QString& symbolName) const;
    // Drops every variable that does not resolve against `device`.
    void ResolveAll(TBusDevice* device);

private:
    std::vector<std::unique_ptr<TProcessVar>> m_items;
};

// An EEPROM setting with limits and default.
class TParamVar : public TmueC_Var {
public:
    using TmueC_Var::TmueC_Var;
    double Minimum = 0.0;
    double Maximum = 100.0;
    double Default = 50.0;
};

class TParamSet {
public:
    explicit TParamSet(QString name, TBusDevice* device = nullptr)
        : Name(std::move(name)), Device(device) {}
    void Add(std::unique_ptr<TParamVar> v) { m_items.push_back(std::move(v)); }
    int Count() const { return static_cast<int>(m_items.size()); }
    TParamVar* at(int i) const { return m_items[static_cast<std::size_t>(i)].get(); }

    QString Name;
    TBusDevice* Device = nullptr;
    std::uint8_t State1 = 1;
    std::uint8_t State2 = 42;
    QString StartSymbol;

private:
    std::vector<std::unique_ptr<TParamVar>> m_items;
};

} // namespace ardulen
