/*
 * Turns "text|patterns" filter strings into Qt name filters, and takes the default suffix from the
 * first pattern of an extension list. dialogNameFilters reads the string two parts at a time and
 * rebuilds each text with its patterns listed in both cases.
 */
#include "core/FileFilter.h"

#include <QFileInfo>

namespace ardulen {

namespace {

// "*.EPX;*.KPX" -> "*.EPX *.epx *.KPX *.kpx".
QString bothCases(const QString& patterns) {
    QStringList out;
    for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The order is original, then upper, then lower case, and repeats are dropped, so "*.epx"
        // gives "*.epx *.EPX".
        for (const QString& variant : {p.trimmed(), p.trimmed().toUpper(), p.trimmed().toLower()})
            if (!variant.isEmpty() && !out.contains(variant))
                out << variant;
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

QStringList dialogNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // A trailing text without patterns is ignored. If there is no complete pair, the whole string
    // comes back as the only filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // The text names its patterns in brackets; Qt reads them from there.
        QString text = parts[i];
        const qsizetype bracket = text.lastIndexOf(QLatin1Char('('));
        if (bracket >= 0 && text.trimmed().endsWith(QLatin1Char(')')))
            text.truncate(bracket);
        out << text.trimmed() + QStringLiteral(" (") + bothCases(parts[i + 1]) + QLatin1Char(')');
    }
    if (out.isEmpty() && !filter.isEmpty())
        out << filter;
    return out;
}

QString defaultSuffix(const QString& defaultExtension) {
    QString first = defaultExtension.section(QLatin1Char(';'), 0, 0).trimmed();
    const qsizetype dot = first.lastIndexOf(QLatin1Char('.'));
    first = dot >= 0 ? first.mid(dot + 1) : first;
    // A wildcard such as "*.*" leaves "*" after the dot, so it gives no suffix and nothing is
    // appended.
    return first.contains(QLatin1Char('*')) ? QString() : first;
}

QString withDefaultExtension(const QString& fileName, const QString& defaultExtension) {
    const QString suffix = defaultSuffix(defaultExtension);
    // A name that already has any extension is returned unchanged. So is an empty name.
    if (fileName.isEmpty() || suffix.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    // "name." keeps its dot.
    return fileName.endsWith(QLatin1Char('.')) ? fileName + suffix
                                               : fileName + QLatin1Char('.') + suffix;
}

} // namespace ardulen
