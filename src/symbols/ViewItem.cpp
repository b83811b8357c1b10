/*
 * Turns raw exchange data into values shown in bound controls and, for parameters, takes control
 * input back into a buffer. TViewItem converts with the inherited toValue, keeps the result in
 * Value, and ShowValue picks the control call by DisplayKind. TGraphItem overrides Show to clamp
 * the value and plot it on a series or a surface. TParaItem adds limits and a range text, and
 * Store reads the control, checks the value with RangeCheck and writes it with fromValue. All
 * numbers are formatted by fixedText in the current locale.
 */
#include "ViewItem.h"

#include "comm/XChgBytes.h"
#include "core/TextFileChannel.h"
#include "core/UserInterface.h"
#include "symbols/BusDevice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace ardulen {

namespace {

// Rounds to nearest in the current rounding mode and clamps into int range before the cast, so
// huge values saturate instead of overflowing; NaN and infinities give 0.
int roundInt(double v) {
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}

// Same guards as roundInt but rounds toward zero: -1.7 gives -1, 1.9 gives 1.
int truncInt(double v) {
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

// The tolerance grows with magnitude: 1e-9 for values up to 1 and 1e-9·|v| above that, so float
// noise from repeated ×10 still counts as integral.
bool isIntegral(double v) {
    return std::fabs(v - std::round(v)) < 1e-9 * std::max(1.0, std::fabs(v));
}

// Tries the user's locale first and falls back to the C locale when that fails; unparsable or
// non-finite text gives nullopt.
std::optional<double> parseNumber(const QString& text) {
    bool ok = false;
    const QString t = text.trimmed();
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Milliseconds since the Unix epoch divided by 86,400,000 ms per day gives fractional days.
double nowInDays() {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 86400000.0;
}

} // namespace

// Width is ignored; digits is clamped to 0..15, so a negative count gives no decimals.
QString fixedText(double value, int /*width*/, int digits) {
    return QLocale().toString(value, 'f', std::clamp(digits, 0, 15));
}

// The UI comes from the device when one is given. autoFormat runs before the width check, so Width
// grows to fit the chosen digits: Digits 3 with Width 2 gives Width 7.
TViewItem::TViewItem(const QString& name, TBusDevice* device, int digits, int width, int kind,
                     ControlBinding* control, double gain, double offset, ardulen::DataType type)
    : TmueC_Var(name, type, gain, offset), Control(control), Width(width), Digits(digits) {
    Device = device;
    if (device)
        Ui = device->Ui;
    DisplayKind = static_cast<std::uint8_t>(kind);
    if (Digits < 0)
        autoFormat();
    if (Digits >= Width)
        Width = Digits + 4;
}

// Counts the decimals Gain+Offset needs, up to 6, by scaling by 10 until integral. Example: Gain
// 0.05 gives 0.5, then 5, so d=2; 1/Gain=20 is two characters, so d becomes 1; nines=6, so a Width
// below 6 drops d to 0.
void TViewItem::autoFormat() {
    int d = 0;
    double v = Gain + Offset;
    while (!isIntegral(v) && d < 6) {
        v *= 10;
        ++d;
    }
    if (d > 1 && Gain != 0) {
        const int chars = static_cast<int>(QString::number(roundInt(1.0 / Gain)).size());
        d = std::min(d, chars - 1);
    }
    const int nines = 4 + (d > 0 ? d + 1 : 0); // "9999" with its decimals
    if (nines > Width && d > 0)
        --d;
    Digits = std::max(d, 0);
}

void TViewItem::Show(const TXChgBytes& x, int i) {
    // Value is kept so that other code can read the last shown value.
    Value = toValue(x, i);
    ShowValue(Value);
}

void TViewItem::ShowValue(double value) {
    // Without a control nothing is shown, but Show has already updated Value.
    if (!Control)
        return;
    switch (DisplayKind) {
    case dkEdit:
        // A Placeholder of "#" turns off the substitution; otherwise values below Minimum show the
        // placeholder text instead.
        if (value < Minimum && Placeholder != QLatin1String("#"))
            Control->setText(Placeholder);
        else
            Control->setText(fixedText(value, std::max(Width, 4), Digits));
        break;
    case dkLabel:
        Control->setText(fixedText(value, Width, Digits));
        break;
    case dkCheckBox:
    case dkRadioButton:
        // Checked only when the value rounds to exactly 1, so 2 shows unchecked.
        Control->setChecked(roundInt(value) == 1);
        break;
    case dkRadioGroup:
        Control->setIndex(truncInt(value));
        break;
    case dkComboBox:
    case dkListBox: {
        const int r = roundInt(value);
        // An index outside the item list becomes -1, which clears the selection.
        Control->setIndex(r >= 0 && r < Control->itemCount() ? r : -1);
        break;
    }
    case dkLed:
        Control->setLed(roundInt(value) == 1);
        break;
    case dkVisible:
        Control->setVisible(roundInt(value) == 1);
        break;
    default:
        break;
    }
}

// Starts as signed char with limits 0..127 and kind dkGraph, which ShowValue ignores; a process
// variable of the same name on the device overrides type, scaling and limits.
TGraphItem::TGraphItem(const QString& name, TBusDevice* device, double scale, double shift,
                       ControlBinding* series, ControlBinding* surface, std::uint32_t color,
                       std::optional<double> refTime)
    : TViewItem(name, device, 0, 4, dkGraph, nullptr, 1, 0, DataType::SChar), Scale(scale),
      Shift(shift), Series(series), Surface(surface), Color(color), RefTime(refTime),
      Now(nowInDays) {
    Minimum = 0;
    Maximum = 127;
    if (const TProcessVar* pv = device ? device->ProcessVars.Find(name) : nullptr) {
        Gain = pv->Gain;
        Offset = pv->Offset;
        DataType = pv->DataType;
        Minimum = pv->Minimum;
        Maximum = pv->Maximum;
    }
}

void TGraphItem::Show(const TXChgBytes& x, int i) {
    // The bounds are ordered with min/max so std::clamp gets lo ≤ hi even when the limits are
    // inverted.
    Value = std::clamp(toValue(x, i), std::min(Minimum, Maximum), std::max(Minimum, Maximum));
    if (Series) {
        const double now = Now ? Now() : nowInDays();
        // With RefTime set, the x value is days since that reference instead of since the epoch.
        Series->addPoint(Value, RefTime ? now - *RefTime : now);
    } else if (Surface) {
        // Example: Scale 2, Shift 10, Value 5 gives y=20, drawn from (X, PrevY) to (X+1, 20). X is
        // not advanced here.
        const int y = roundInt(Scale * Value + Shift);
        Surface->drawLine(X, PrevY, X + 1, y, Color);
        PrevY = y;
    }
}

TParaItem::TParaItem(const QString& name, TBusDevice* device, int digits, int width, int kind,
                     ControlBinding* control, double gain, double offset, ardulen::DataType type,
                     double minimum, double maximum, const QString& rangeText)
    : TViewItem(name, device, digits, width, kind, control, gain, offset, type), Maximum(maximum) {
    Minimum = minimum;
    // With no text given, min 0, max 100 and 1 digit build " 0.0...100.0 " in a locale that uses
    // '.'.
    RangeText = rangeText.isEmpty()
                    ? QLatin1Char(' ') + fixedText(minimum, Width, Digits) + QStringLiteral("...") +
                          fixedText(maximum, Width, Digits) + QLatin1Char(' ')
                    : rangeText;
    if (kind == dkEdit && control)
        control->setHint(RangeText);
    // "#" makes ShowValue always show the number in an edit.
    Placeholder = QStringLiteral("#");
    Resolve(device, true);
}

// Edits reject an out-of-limit value and warn; every other kind silently clamps, with max(Minimum,
// Maximum) keeping the clamp valid.
bool TParaItem::RangeCheck(double& value) const {
    if (DisplayKind == dkEdit) {
        if (value < Minimum || value > Maximum) {
            if (Ui)
                Ui->showWarning(RangeText +
                                QCoreApplication::translate("TParaItem", " Value out of limits!"));
            return false;
        }
        return true;
    }
    value = std::clamp(value, Minimum, std::max(Minimum, Maximum));
    return true;
}

bool TParaItem::Store(std::span<std::uint8_t> buffer, int base) {
    double value = 0;
    switch (DisplayKind) {
    case dkNone:
        return true;
    case dkEdit: {
        const QString text = Control ? Control->text() : QString();
        // Entering the placeholder writes one raw step below Minimum without a range check: Gain
        // 0.5, Offset 0, Minimum 0 gives (0/0.5 − 1)·0.5 = −0.5.
        if (text == Placeholder) {
            fromValue(buffer, base, ((Minimum - Offset) / Gain - 1) * Gain + Offset);
            return true;
        }
        const auto v = parseNumber(text);
        if (!v) {
            if (Control)
                Control->setText(QStringLiteral("??"));
            return false;
        }
        value = *v;
        break;
    }
    case dkCheckBox:
    case dkRadioButton:
        value = Control && Control->checked() ? 1 : 0;
        break;
    case dkRadioGroup:
    case dkComboBox:
        value = Control ? Control->index() : 0;
        break;
    default:
        // Kinds that are not handled store 0, which RangeCheck then clamps into the limits.
        value = 0;
        break;
    }
    if (!RangeCheck(value))
        return false;
    fromValue(buffer, base, value);
    return true;
}

QString TParaItem::ValueText() const {
    if (!Control)
        return {};
    switch (DisplayKind) {
    case dkEdit:
        return Control->text();
    case dkCheckBox:
    case dkRadioButton:
        // The on/off words go through translation in the TParaItem context.
        return Control->checked() ? QCoreApplication::translate("TParaItem", "Ein")
                                  : QCoreApplication::translate("TParaItem", "Aus");
    case dkRadioGroup:
    case dkComboBox:
        return Control->itemText(Control->index());
    default:
        return {};
    }
}

void TParaItem::Print(TextFileChannel& file) const {
    // One line per parameter: "value: label ; symbol".
    file.writeLine(ValueText() + QStringLiteral(": ") +
                   (LabelControl ? LabelControl->text() : QString()) + QStringLiteral(" ; ") +
                   SymbolName);
}

} // namespace ardulen
