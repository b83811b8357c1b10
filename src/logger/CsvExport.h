#pragma once

#include "logger/Recording.h"

#include <QByteArray>

namespace ardulen {

// A recording for spreadsheets and scripts: UTF-8, comma-separated, CR LF. The first column
// is the row's time in ISO 8601 with milliseconds ("time"), or with `relative` the seconds
// since the first row ("seconds"); then one column per signal, titled by its title: digital
// signals 0 or 1, analogue values with a decimal point, an empty cell where the signal has no
// point yet. Rows as in RecordingRows.
QByteArray writeCsv(const Recording& recording, bool relative = false);

// ISO 8601 with milliseconds, without a zone: "2025-02-01T10:15:02.500".
QString isoTime(WallMs time);

} // namespace ardulen
