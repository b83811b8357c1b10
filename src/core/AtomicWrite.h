#pragma once

#include <QByteArray>
#include <QString>

namespace ardulen {

// Writes `data` to a temporary file beside `path` and renames it into place, so that a crash
// or a full disk never leaves half a file. On failure the old file is untouched and `error`
// (when given) says why.
bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr);

} // namespace ardulen
