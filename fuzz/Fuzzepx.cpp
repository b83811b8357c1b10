#include "FuzzParams.h"
#include "params/ListingFile.h"

using namespace ardulen;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = fuzz::linesOf(data, size);
    for (const QString& line : lines)
        if (const auto l = parseListingLine(line))
            check(l->address >= 0 && l->address <= 2047 && l->value >= 0 && l->value <= 255);
    if (!lines.isEmpty())
        if (const auto range = parseRangeAnswer(lines.front()))
            check(range->first >= 0 && range->first <= range->second && range->second <= 2047);

    FileError error;
    const std::optional<EpxListing> epx = parseEpx(lines, error);
    if (!epx) {
        fuzz::checkRefusal(error.line, error.why, lines);
        return 0;
    }
    for (const ListingLine& l : epx->lines)
        check(l.address >= 0 && l.address <= 2047 && l.value >= 0 && l.value <= 255);
    (void)listingLinesToSave(lines);

    // Written again, the listing reads back the same.
    const std::optional<EpxListing> again = parseEpx(formatEpx(*epx), error);
    check(again.has_value());
    check(again->lines == epx->lines);
    check(again->symbolFile ==
          (epx->symbolFile.isEmpty() ? QStringLiteral("??.syc") : epx->symbolFile));
    if (!epx->lines.empty()) {
        QString why;
        const auto write =
            epxWriteLines(*epx, epx->lines.front().address, epx->lines.front().address, &why);
        check(write && write->size() == 1 && write->front() == epx->lines.front());
    }
    return 0;
}
