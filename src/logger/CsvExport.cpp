/*
 * Turns a recording into CSV text: a header row of signal titles, then one row for each step of
 * RecordingRows, led by its ISO time or by the seconds since the first row; cell quotes text only
 * where needed, and number leaves non-finite values empty.
 */
#include "CsvExport.h"

#include "logger/RecordingRows.h"

#include <QLocale>
#include <cmath>

namespace ardulen {

namespace {

QString cell(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before wrapping: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString number(double value) {
    if (!std::isfinite(value))
        return {};
    // The shortest text that reads back to the same double: 0.1 gives "0.1", not a long expansion.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString isoTime(WallMs time) {
    return wallDateTime(time).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QByteArray writeCsv(const Recording& recording, bool relative) {
    QString text = relative ? QStringLiteral("seconds") : QStringLiteral("time");
    for (std::size_t i : recording.signalLines())
        text += QLatin1Char(',') + cell(recording.lines[i].title);
    text += QStringLiteral("\r\n");
    RecordingRows rows(recording);
    std::vector<bool> digital;
    // Built in the order of rows.values(), so index s below picks the matching signal's flag.
    for (std::size_t i : rows.signalLines())
        digital.push_back(recording.lines[i].role == LineRole::Digital);
    std::optional<WallMs> first;
    while (rows.next()) {
        if (!first)
            first = rows.time();
        // The first row gives 0.000; a row 2500 ms later gives 2.500.
        text += relative ? QString::number(double(rows.time() - *first) / 1000.0, 'f', 3)
                         : isoTime(rows.time());
        for (std::size_t s = 0; s < rows.values().size(); ++s) {
            text += QLatin1Char(',');
            // A signal with no point yet gets nothing after its comma, which leaves an empty cell.
            if (const auto& v = rows.values()[s])
                text += digital[s] ? QString::number(bitOf(*v)) : number(*v);
        }
        text += QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

} // namespace ardulen
