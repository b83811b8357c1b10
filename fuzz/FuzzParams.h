#pragma once

#include "core/Cp1252.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

namespace ardulen::fuzz {

// The lines of a file as the text file channel gives them: Windows-1252, CR LF or LF.
inline QStringList linesOf(const std::uint8_t* data, std::size_t size) {
    const QString text =
        fromCp1252(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

inline void check(bool ok) {
    if (!ok)
        std::abort();
}

// A refusal names a line of the file, the file as a whole (0) or a line the file lacks (a page
// file's byte line, the line after the last), and says why.
inline void checkRefusal(int line, const QString& why, const QStringList& lines) {
    check(line >= 0 && line <= lines.size() + 3 && !why.isEmpty());
}

} // namespace ardulen::fuzz
