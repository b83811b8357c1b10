#pragma once

#include <QByteArray>
#include <QString>

namespace ardulen {

// Windows-1252, the code page of the files that service PCs exchange. The five bytes the
// code page leaves undefined map to U+0081 etc., so every byte survives a round trip.
QString fromCp1252(const QByteArray& bytes);
// Characters the code page cannot hold become '?'.
QByteArray toCp1252(const QString& text);

} // namespace ardulen
