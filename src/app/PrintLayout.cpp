/*
 * Splits text lines into printed pages of positioned texts, replacing control characters in each
 * line on the way.
 */
#include "PrintLayout.h"

namespace ardulen::TextPrint {

QString printable(const QString& line) {
    QString out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Characters from index 1000 on are copied unchanged, control characters included.
        if (i < 1000 && c == QLatin1Char('\t'))
            out += QStringLiteral("     ");
        else if (i < 1000 && c.unicode() < 32)
            out += QLatin1Char(' ');
        else
            out += c;
    }
    return out;
}

std::vector<PrintedPage> layout(const QString& caption, const QStringList& lines) {
    std::vector<PrintedPage> pages;
    const auto newPage = [&] {
        pages.emplace_back();
        // Puts the caption at x 200 and the page number at x 1700, both at y 150; pages.size()
        // already counts the new page, so the first page reads "Page 1".
        pages.back().push_back({{200, 150}, caption});
        pages.back().push_back(
            {{1700, 150}, QStringLiteral("Page ") + QString::number(pages.size())});
    };
    newPage();
    int row = 0;
    for (const QString& line : lines) {
        // A new page starts only when another line remains, so exactly 52 lines fill one page, and
        // an empty list still gives one page with its header.
        if (row == RowsPerPage) {
            newPage();
            row = 0;
        }
        // Rows step 48 from y 250: row 0 is at 250 and row 51 at 2698.
        pages.back().push_back({{200, 250 + 48 * row}, printable(line)});
        ++row;
    }
    return pages;
}

} // namespace ardulen::TextPrint
