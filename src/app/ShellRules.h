#pragma once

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

} // namespace ardulen
