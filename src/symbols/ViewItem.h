#pragma once

#include "symbols/ControlBinding.h"
#include "symbols/Variable.h"

#include <QString>
#include <functional>
#include <limits>
#include <optional>
#include <span>

namespace ardulen {

class TextFileChannel;

// How a view item shows its value.
enum DisplayKinds : std::uint8_t {
    dkNone = 0,
    dkEdit = 2,
    dkLabel = 3,
    dkCheckBox = 4,
    dkRadioButton = 5,
    dkRadioGroup = 6,
    dkComboBox = 7,
    dkGraph = 11,
    dkListBox = 12,
    dkLed = 13,
    dkVisible = 14,
};

// Fixed-point text of `value` with `digits` decimals in the current locale.
QString fixedText(double value, int width, int digits);

// A variable bound to a control.
class TViewItem : public TmueC_Var {
public:
    // `device` none: the caller passes the current bus device. Negative `digits` asks for
    // automatic formatting.
    TViewItem(const QString& name, TBusDevice* device, int digits, int width, int kind,
              ControlBinding* control, double gain, double offset, ardulen::DataType type);

    virtual void Show(const TXChgBytes& x, int i);
    // Puts `value` into the control by display kind.
    void ShowValue(double value);

    ControlBinding* Control = nullptr;
    int Width = 0;
    int Digits = 0;
    double Value = 0;
    QString Placeholder = QStringLiteral("#");
    double Minimum = -std::numeric_limits<double>::infinity();

private:
    void autoFormat();
};

// A chart trace: draws on a surface or adds points to a series.
class TGraphItem : public TViewItem {
public:
    // Gain, offset, type and limits come from the process variable of that name of `device`.
    TGraphItem(const QString& name, TBusDevice* device, double scale, double shift,
               ControlBinding* series, ControlBinding* surface, std::uint32_t color,
               std::optional<double> refTime);

    void Show(const TXChgBytes& x, int i) override;

    double Maximum = 127;
    double Scale = 1, Shift = 0;
    ControlBinding* Series = nullptr;
    ControlBinding* Surface = nullptr;
    std::uint32_t Color = 0;
    int X = 0;
    int PrevY = 0;
    std::optional<double> RefTime;
    // Current time in days; the program's clock, or a test's.
    std::function<double()> Now;
};

// A parameter bound to a control: shown like a view item, and stored back with a check.
class TParaItem : public TViewItem {
public:
    TParaItem(const QString& name, TBusDevice* device, int digits, int width, int kind,
              ControlBinding* control, double gain, double offset, ardulen::DataType type,
              double minimum, double maximum, const QString& rangeText = QString());

    // Takes the control's value, checks it and writes it into `buffer` (first byte = base).
    virtual bool Store(std::span<std::uint8_t> buffer, int base);
    virtual void Print(TextFileChannel& file) const;
    QString ValueText() const;
    bool RangeCheck(double& value) const;

    double Maximum = 0;
    QString RangeText;
    ControlBinding* LabelControl = nullptr;
    int Tag = 0;
};

} // namespace ardulen
