#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

namespace ardulen {

// One text placed on a printed page, in 0.1 mm from the top left corner.
struct PrintedText {
    QPoint at;
    QString text;
};
using PrintedPage = std::vector<PrintedText>;

// The text viewer's printout: caption and page number on every page, 52 lines per page.
namespace TextPrint {
inline constexpr int RowsPerPage = 52;
inline constexpr int FontHeight = 40; // 4 mm
// Tabs as five blanks, other control characters as one, within the first 1000 characters.
QString printable(const QString& line);
std::vector<PrintedPage> layout(const QString& caption, const QStringList& lines);
} // namespace TextPrint

} // namespace ardulen
