#pragma once

#include <QString>
#include <QStringList>

namespace ardulen {

// File dialog filters are written "text|patterns|text|patterns" (patterns split by ';').

// "Epx-Parameter (*.EPX)|*.EPX" as Qt name filters: "Epx-Parameter (*.EPX *.epx)", one per
// text|patterns pair. Each pattern comes in upper and lower case too, since Linux file
// systems tell them apart and the files come from systems that do not.
QStringList dialogNameFilters(const QString& filter);
// "*.EPK;*.EPM" -> "EPK": the first pattern's extension.
QString defaultSuffix(const QString& defaultExtension);
// The name with the default extension appended when it has none.
QString withDefaultExtension(const QString& fileName, const QString& defaultExtension);

} // namespace ardulen
