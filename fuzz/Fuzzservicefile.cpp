/*
 * Fuzzes the service and statistics file readers. The same lines are parsed as an EPK and as an
 * EPB service file against a fixed page of choices and rows. They are also parsed as a statistics
 * file against three rows and against a two-row subset. Each accepted parse is checked against the
 * page's shape and limits, copied into the page, formatted again and re-parsed, and the second
 * reading must match the first. Rejections only need a well-formed error via checkRefusal.
 */
#include "FuzzParams.h"
#include "params/ServiceFiles.h"

using namespace ardulen;
using fuzz::check;

namespace {

const QDateTime When(QDate(2026, 1, 2), QTime(3, 4, 5));
// Used as the device label in every rewritten file, so it has no effect on what the re-parse must
// return.
const QString Label = QStringLiteral("KLD400 VELDOR");

ServicePage page() {
    ServicePage p;
    p.choices = {
        {QStringLiteral(" Druckwächter (P06) "),
         {QStringLiteral("Pressure switch (P06) ")},
         {{QStringLiteral("ohne (0)"), QStringLiteral("without (0)")},
          {QStringLiteral("mit (1)"), QStringLiteral("with (1)")}},
         1,
         true},
        {QStringLiteral(" im Betrieb (P14) "),
         {},
         {{QStringLiteral("1 s")}, {QStringLiteral("2 s")}},
         -1,
         false},
    };
    p.rows = {{QStringLiteral("s     Luftvorlaufzeit (P28)"),
               {},
               QStringLiteral("1.5"),
               QString(),
               true,
               5},
              {QStringLiteral("Flammenverstärker-Offset"),
               {QStringLiteral("Flame amplifier-offset")},
               QStringLiteral("12"),
               QString(),
               false,
               3}};
    return p;
}

void serviceRoundTrip(ServiceFileKind kind, const QStringList& lines) {
    ServicePage p = page();
    FileError error;
    // The C locale fixes how numbers such as "1.5" are read and written, whatever the host's
    // settings.
    const QLocale c = QLocale::c();
    const std::optional<ServiceValues> values = parseServiceFile(kind, lines, p, error, c);
    if (!values) {
        fuzz::checkRefusal(error.line, error.why, lines);
        return;
    }
    check(values->choices.size() == p.choices.size() && values->rows.size() == p.rows.size());
    for (std::size_t i = 0; i < p.choices.size(); ++i) {
        // A choice yields a value exactly when it is enabled, so a disabled choice must come back
        // empty.
        check(values->choices[i].has_value() == p.choices[i].enabled);
        if (values->choices[i]) {
            // The index must name one of that choice's items, e.g. 0 or 1 for a choice with two
            // items.
            check(*values->choices[i] >= 0 &&
                  *values->choices[i] < static_cast<int>(p.choices[i].items.size()));
            // Selecting the index just read makes the rewritten file carry the same choice.
            p.choices[i].selected = *values->choices[i];
        }
    }
    for (std::size_t i = 0; i < p.rows.size(); ++i)
        if (values->rows[i]) {
            // No row value may be longer than its row's maxLength.
            check(values->rows[i]->value.size() <= p.rows[i].maxLength);
            p.rows[i].label = values->rows[i]->label;
            p.rows[i].value = values->rows[i]->value;
        }

    // The page with the file's values, written again, reads back the same.
    const QStringList written =
        kind == ServiceFileKind::Epk ? *formatEpk(p, Label, {}, nullptr) : formatEpb(p, Label);
    // Re-parsed with the same kind, page and locale as the first reading, so any difference comes
    // from the writer.
    const std::optional<ServiceValues> again = parseServiceFile(kind, written, p, error, c);
    check(again.has_value());
    check(again->choices == values->choices);
    for (std::size_t i = 0; i < p.rows.size(); ++i) {
        check(again->rows[i].has_value() == values->rows[i].has_value());
        if (again->rows[i])
            check(again->rows[i]->value == values->rows[i]->value &&
                  again->rows[i]->label.trimmed() == values->rows[i]->label.trimmed());
    }
}

// Takes the rows by value because it overwrites their labels and values before formatting.
void statisticsRoundTrip(const QStringList& lines, std::vector<StatRow> rows) {
    FileError error;
    const std::optional<std::vector<StatValue>> values = parseSta(lines, rows, error);
    if (!values) {
        fuzz::checkRefusal(error.line, error.why, lines);
        return;
    }
    check(values->size() == rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each statistic value must fit in 8 characters.
        check((*values)[i].value.size() <= 8);
        rows[i].label = (*values)[i].label;
        rows[i].value = (*values)[i].value;
    }
    // Formatted with the fixed label and time, the statistics must parse back to exactly the first
    // result.
    const auto again = parseSta(formatSta(rows, Label, When), rows, error);
    check(again.has_value() && *again == *values);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = fuzz::linesOf(data, size);
    serviceRoundTrip(ServiceFileKind::Epk, lines);
    serviceRoundTrip(ServiceFileKind::Epb, lines);
    const std::vector<StatRow> rows{
        {QStringLiteral("A2: Anlauf ohne Flammenmeldung"),
         {QStringLiteral("A2: Start-up without flame message")},
         QString()},
        {QStringLiteral("d0: Druckwächterkontrolle negativ"), {}, QString()},
        {QStringLiteral("h Betrieb Brenner"), {}, QString()}};
    statisticsRoundTrip(lines, rows);
    // A two-row list checks the same input against a second row layout.
    statisticsRoundTrip(lines, {rows.front(), rows.back()});
    return 0;
}
