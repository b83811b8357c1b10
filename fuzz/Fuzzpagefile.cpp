/*
 * Fuzzes the page-file parser. Each input is split into lines and parsed against three page models
 * that differ only in their byte label. A refusal must be well formed according to checkRefusal.
 * An accepted file must match the model's shape, keep its bytes within 0..255, and survive being
 * written back into the page, formatted and parsed again with the same values.
 */
#include "FuzzParams.h"
#include "params/PageFile.h"

using namespace ardulen;
using fuzz::check;

namespace {

// A fixed timestamp makes the formatted file depend only on the page, so a failing input repeats
// exactly.
const QDateTime When(QDate(2026, 1, 2), QTime(3, 4, 5));

PageFileModel model(const QString& byteLabel) {
    PageFileModel page;
    page.byteLabel = byteLabel;
    page.rows = {{QStringLiteral("epSZA"), QStringLiteral("0"), 5},
                 {QStringLiteral("2B epLV"), QStringLiteral("1"), 5},
                 {QStringLiteral("A"), QStringLiteral("2"), 3},
                 {QStringLiteral("EE_CONST_CRC"), QString(), 0}};
    return page;
}

void roundTrip(const QStringList& lines, PageFileModel page) {
    FileError error;
    const std::optional<PageFileValues> values = parsePageFile(lines, page, error);
    if (!values) {
        fuzz::checkRefusal(error.line, error.why, lines);
        return;
    }
    check(values->rows.size() == page.rows.size());
    // A byte value must appear exactly when the model has a byte label, so the empty-label model
    // must never yield one.
    check(page.byteLabel.isEmpty() != values->byteValue.has_value());
    for (const std::optional<int>& b : {values->byteValue, values->secondByte})
        check(!b || (*b >= 0 && *b <= 255));

    // The page with the file's values, written again, reads back the same.
    if (values->byteValue)
        page.byteValue = *values->byteValue;
    // Copied even when absent, so the rewritten page carries the second byte only if the first
    // reading found one.
    page.secondByte = values->secondByte;
    for (std::size_t i = 0; i < page.rows.size(); ++i)
        if (values->rows[i])
            page.rows[i].value = *values->rows[i];
    // The rewrite uses the page just filled from the file, so the second parse should return the
    // first parse's values.
    const std::optional<PageFileValues> again =
        parsePageFile(formatPageFile(page, QStringLiteral("Entwicklung"), When), page, error);
    check(again.has_value());
    check(again->byteValue == values->byteValue && again->secondByte == values->secondByte);
    for (std::size_t i = 0; i < page.rows.size(); ++i)
        check(again->rows[i] == page.rows[i].value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = fuzz::linesOf(data, size);
    roundTrip(lines, model(QStringLiteral("FS-Byte")));
    roundTrip(lines, model(QStringLiteral("NFS-Byte")));
    // The empty label is the case where a byte value must not appear.
    roundTrip(lines, model(QString()));
    return 0;
}
