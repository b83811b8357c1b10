/*
 * Parses the input as a KPX patch. A refusal must name a valid line and a reason, while an
 * accepted patch must satisfy 0 <= start < end <= 2047, pass kpxRangeError and keep every value
 * within 0..255.
 */
#include "FuzzParams.h"
#include "params/ListingFile.h"

using namespace ardulen;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = fuzz::linesOf(data, size);
    FileError error;
    const std::optional<KpxFile> kpx = parseKpx(lines, error);
    if (!kpx) {
        fuzz::checkRefusal(error.line, error.why, lines);
        return 0;
    }
    check(kpx->start >= 0 && kpx->start < kpx->end && kpx->end <= 2047);
    check(kpxRangeError(kpx->start, kpx->end).isEmpty());
    for (const ListingLine& l : kpx->data)
        check(l.address >= 0 && l.address <= 2047 && l.value >= 0 && l.value <= 255);

    // Written again, the patch reads back the same, with a checksum that fits its values.
    const std::optional<KpxFile> again = parseKpx(formatKpx(*kpx), error);
    check(again.has_value());
    check(again->start == kpx->start && again->end == kpx->end && again->crcFlag == kpx->crcFlag &&
          again->data == kpx->data);
    check(again->fileCrc == kpxComputedCrc(*kpx));
    check(again->symbolFile ==
          (kpx->symbolFile.isEmpty() ? QStringLiteral("??.syc") : kpx->symbolFile));
    return 0;
}
