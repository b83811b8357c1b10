/*
 * Writes and reads the device window's text files. Each file is a header line naming the kind and
 * device family, an empty line, then one line per radio group and edit row (EPK, EPB) or per
 * counter (STA), in page order. The parsers expect that same order and count. A parse checks the
 * header, then the line count, then every line. It returns values only when all pass, and
 * otherwise reports the 1-based line of the first fault through FileError. The configuration
 * report joins the three writers.
 */
#include "ServiceFiles.h"

#include "core/Normalize.h"
#include "params/FileLines.h"
#include "params/ParamFileTexts.h"

#include <algorithm>

namespace ardulen {

namespace {

const QString VariantName = QStringLiteral("KLD400 VELDOR");
// Each STA line is the value cut or padded to eight characters, " x " and the label; a value of
// "123" becomes "123      x " followed by the label.
const QString StatSeparator = QStringLiteral(" x ");
constexpr int StatValueWidth = 8;

QString headerOf(ServiceFileKind kind) {
    return kind == ServiceFileKind::Epk ? QStringLiteral("Service Parameters")
                                        : QStringLiteral("Failsafe Parameters");
}

QString statHeader() {
    return QStringLiteral("Statistic Data");
}

QString shownItem(const ChoiceGroup& group) {
    // A selection of -1, or one out of range, shows the first item. No items, or an item with no
    // texts, gives an empty item text.
    const int i = group.selected >= 0 && group.selected < static_cast<int>(group.items.size())
                      ? group.selected
                      : 0;
    return i < static_cast<int>(group.items.size()) && !group.items[i].isEmpty()
               ? group.items[i].front()
               : QString();
}

QStringList formatService(ServiceFileKind kind, const ServicePage& page, const QString& deviceLabel,
                          int width) {
    // Groups are written before rows; parseServiceFile reads from the third line on in that same
    // order.
    QStringList out{headerOf(kind) + QLatin1Char(' ') + deviceLabel, QString()};
    for (const ChoiceGroup& g : page.choices)
        out << formatChoiceLine(g.caption, shownItem(g), width);
    for (const EditRow& r : page.rows)
        out << formatEditLine(r.label, r.value, r.unit, width, r.maxLength);
    return out;
}

// Line 1 names the file kind and the device family.
std::optional<FileError> checkHeader(const QStringList& lines, const QString& header) {
    if (lines.isEmpty() || !lines.front().contains(header))
        return FileError{1, ParamFileTexts::wrongFormat()};
    const QString upper = lines.front().toUpper();
    if (!upper.contains(QLatin1String("OSSLAR")) && !upper.contains(QLatin1String("VELDOR")))
        return FileError{1, ParamFileTexts::differentDevice()};
    return std::nullopt;
}

// Exactly `expected` lines apart from trailing blank ones; else the first missing or extra.
std::optional<FileError> checkLineCount(const QStringList& lines, qsizetype expected) {
    const qsizetype count = withoutTrailingBlankLines(lines);
    if (count == expected)
        return std::nullopt;
    return FileError{static_cast<int>(std::min(count, expected) + 1),
                     ParamFileTexts::wrongFormat()};
}

std::optional<int> itemIndex(const ChoiceGroup& group, const QString& text) {
    const QString t = text.trimmed();
    // The item's text in any language matches after trimming, and the first item with a match
    // wins.
    for (std::size_t i = 0; i < group.items.size(); ++i)
        for (const QString& alternative : group.items[i])
            if (alternative.trimmed() == t)
                return static_cast<int>(i);
    return std::nullopt;
}

QString dateTimeText(const QDateTime& when, const QLocale& locale) {
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           TimeText(when, locale);
}

} // namespace

QString deviceLabelOf(const QString& caption) {
    return caption.contains(VariantName) ? caption : VariantName;
}

int epbLabelWidth(const ServicePage& page) {
    qsizetype longest = 0;
    for (const ChoiceGroup& g : page.choices)
        longest = std::max(longest, g.caption.size());
    for (const EditRow& r : page.rows)
        longest = std::max(longest, r.label.size());
    return static_cast<int>(longest) + 1;
}

int epkLabelWidth(const ServicePage& page) {
    qsizetype width = 0;
    for (const ChoiceGroup& g : page.choices)
        width = std::max(width, g.caption.size());
    for (const EditRow& r : page.rows)
        if (r.label.size() + 1 > width)
            width = r.label.size() + 2;
    return static_cast<int>(width) + 1;
}

QStringList formatEpb(const ServicePage& page, const QString& deviceLabel) {
    return formatService(ServiceFileKind::Epb, page, deviceLabel, epbLabelWidth(page));
}

std::optional<QStringList> formatEpk(const ServicePage& page, const QString& deviceLabel,
                                     const std::vector<bool>& rowValid, EpkRefusal* refusal) {
    for (std::size_t i = 0; i < page.rows.size() && i < rowValid.size(); ++i) {
        if (rowValid[i])
            continue;
        // A null refusal is allowed; the write is then refused with no details.
        if (refusal) {
            refusal->row = static_cast<int>(i);
            refusal->message = page.rows[i].enabled
                                   ? QString()
                                   : ParamFileTexts::tr("Disabled parameter out of limits!");
        }
        return std::nullopt;
    }
    return formatService(ServiceFileKind::Epk, page, deviceLabel, epkLabelWidth(page));
}

std::optional<ServiceValues> parseServiceFile(ServiceFileKind kind, const QStringList& lines,
                                              const ServicePage& page, FileError& error,
                                              const QLocale& locale) {
    // Lines are indexed from 0 but reported from 1, hence at + 1 at each call.
    const auto fail = [&error](qsizetype line) -> std::optional<ServiceValues> {
        error = {static_cast<int>(line), ParamFileTexts::wrongFormat()};
        return std::nullopt;
    };
    if (const auto bad = checkHeader(lines, headerOf(kind))) {
        error = *bad;
        return std::nullopt;
    }
    const qsizetype groups = static_cast<qsizetype>(page.choices.size());
    // The count check runs before any line is read, so lines[at] below stays in range.
    if (const auto bad =
            checkLineCount(lines, 2 + groups + static_cast<qsizetype>(page.rows.size()))) {
        error = *bad;
        return std::nullopt;
    }

    ServiceValues values;
    for (qsizetype i = 0; i < groups; ++i) {
        const ChoiceGroup& group = page.choices[static_cast<std::size_t>(i)];
        const qsizetype at = 2 + i;
        const std::optional<ChoiceLineParts> parts = parseChoiceLine(lines[at]);
        if (!parts || !labelMatches(parts->label, group.caption, group.otherCaptions))
            return fail(at + 1);
        const std::optional<int> item = itemIndex(group, parts->item);
        if (!item)
            return fail(at + 1);
        // A disabled group's line must still parse and name a known item, but it yields no value.
        values.choices.push_back(group.enabled ? item : std::nullopt);
    }
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        const EditRow& row = page.rows[i];
        const qsizetype at = 2 + groups + static_cast<qsizetype>(i);
        const std::optional<EditLineParts> parts = parseEditLine(lines[at], locale);
        if (!parts || !labelMatches(parts->label, row.label, row.otherLabels) ||
            (row.maxLength > 0 && parts->value.size() > row.maxLength) ||
            !isEditValueText(parts->value))
            return fail(at + 1);
        values.rows.push_back(row.enabled ? parts : std::nullopt);
    }
    // Reached only after every line passed, so no values come back from a file with a bad line.
    return values;
}

QStringList formatSta(const std::vector<StatRow>& rows, const QString& deviceLabel,
                      const QDateTime& when, const QLocale& locale) {
    // The first line adds the locale's short date and time after the device label; parseSta only
    // checks that it holds the header and a device family.
    QStringList out{statHeader() + QLatin1Char(' ') + deviceLabel + QLatin1Char(' ') +
                        dateTimeText(when, locale),
                    QString()};
    for (const StatRow& r : rows)
        out << r.value.left(StatValueWidth).leftJustified(StatValueWidth, QLatin1Char(' ')) +
                   StatSeparator + r.label;
    return out;
}

std::optional<std::vector<StatValue>> parseSta(const QStringList& lines,
                                               const std::vector<StatRow>& rows, FileError& error) {
    if (const auto bad = checkHeader(lines, statHeader())) {
        error = *bad;
        return std::nullopt;
    }
    if (const auto bad = checkLineCount(lines, 2 + static_cast<qsizetype>(rows.size()))) {
        error = *bad;
        return std::nullopt;
    }
    std::vector<StatValue> values;
    values.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString& line = lines[static_cast<qsizetype>(i) + 2];
        const qsizetype x = line.indexOf(StatSeparator);
        const QString label = x < 0 ? QString() : line.mid(x + StatSeparator.size());
        // The separator must start within the first eight characters, the value field's width. The
        // first " x " on the line is the one used.
        if (x < 0 || x > StatValueWidth ||
            !labelMatches(label, rows[i].label, rows[i].otherLabels)) {
            // i + 3: two header lines precede the first counter, and lines count from 1.
            error = {static_cast<int>(i) + 3, ParamFileTexts::wrongFormat()};
            return std::nullopt;
        }
        // The label is kept as written in the file, which may be in another language.
        values.push_back({label, line.left(x).trimmed()});
    }
    return values;
}

QStringList formatConfigurationReport(const ServicePage& service, const ServicePage& failsafe,
                                      const std::vector<StatRow>& stats, const QString& deviceLabel,
                                      const QDateTime& when, const QLocale& locale) {
    // The service part goes straight to formatService, so it is written without formatEpk's
    // row-validity refusal.
    QStringList out =
        formatService(ServiceFileKind::Epk, service, deviceLabel, epkLabelWidth(service));
    out << QString() << formatEpb(failsafe, deviceLabel) << QString()
        << formatSta(stats, deviceLabel, when, locale);
    return out;
}

} // namespace ardulen
