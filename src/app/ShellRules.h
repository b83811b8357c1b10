#pragma once

#include <QLocale>
#include <QSize>
#include <QString>
#include <QTime>

namespace ardulen {

// The splash picture's shown size: up to 320 x 150 unscaled, larger ones shrunk by the larger
// of the two ratios so that proportions stay.
QSize splashPictureSize(QSize picture);

// "SaveBitmap": caption + "_" + the time with every non-digit as "_" + ".bmp".
QString saveBitmapFileName(const QString& caption, const QString& longTimeText);

// A web or mail entry's caption without its accelerator "&".
QString linkCaption(const QString& caption);

// Case-insensitive match of a child window's name.
bool sameFormName(const QString& a, const QString& b);

// The parameter entries of File > Open and the device submenu, from `PWPara`, `HWPara` and
// the status bar logo.
struct ParameterMenus {
    bool adjustable = false;    // "&Einstellbare Parameter"
    bool fixed = false;         // "&Fest eingestellte Parameter"
    bool expert = false;        // "F&achmannparameter", "S&icherheitsparameter", "&Find Adr"
    bool deviceSubmenu = false; // "KL&D/RGT/VM"

    bool operator==(const ParameterMenus&) const = default;
};
ParameterMenus parameterMenusOf(bool pwPara, bool hwPara, const QString& logo);

// A time format without its time zone fields ("t" … "tttt") and the blanks beside them;
// quoted text stays.
QString withoutTimeZone(const QString& format);

// The status bar clock: the locale's long time format without the time zone.
QString clockText(const QTime& time, const QLocale& locale = QLocale());

} // namespace ardulen
