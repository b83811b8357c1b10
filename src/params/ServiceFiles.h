#pragma once

#include "core/LineFormat.h"
#include "params/ListingFile.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace ardulen {

// The device window's files: EPK (service parameters), EPB (failsafe parameters), STA
// (statistics) and the configuration report made of all three.

// A radio group of a parameter page.
struct ChoiceGroup {
    QString caption;                // as shown
    QStringList otherCaptions;      // the caption in the window's other languages
    std::vector<QStringList> items; // per item: its text in every language, the shown one first
    int selected = -1;              // -1: none (the file then names the first item)
    bool enabled = true;
};

// A visible edit row of a parameter page.
struct EditRow {
    QString label;
    QStringList otherLabels;
    QString value;
    QString unit;
    bool enabled = true;
    int maxLength = 0;
};

struct ServicePage {
    std::vector<ChoiceGroup> choices;
    std::vector<EditRow> rows;
};

enum class ServiceFileKind { Epk, Epb };

// What a sound EPK/EPB file gives the page: none for a disabled group or row, which keeps its
// value (its line is still checked).
struct ServiceValues {
    std::vector<std::optional<int>> choices; // the item index
    std::vector<std::optional<EditLineParts>> rows;
};

// "KLD400 VELDOR", or the caption when it contains that.
QString deviceLabelOf(const QString& caption);

// EPB: 1 + the longest caption or row label. EPK: the longest caption, widened to a label's
// length + 2 whenever that label's length + 1 exceeds it, then + 1.
int epbLabelWidth(const ServicePage& page);
int epkLabelWidth(const ServicePage& page);

QStringList formatEpb(const ServicePage& page, const QString& deviceLabel);

// Why an EPK file is not written: the first row the caller found invalid. An enabled row takes
// the focus (no message); a disabled one gives "Disabled parameter out of limits!".
struct EpkRefusal {
    int row = -1;
    QString message;
};
// `rowValid`: per edit row, whether its value is within its limits (missing entries count as
// valid).
std::optional<QStringList> formatEpk(const ServicePage& page, const QString& deviceLabel,
                                     const std::vector<bool>& rowValid, EpkRefusal* refusal);

// The whole file is checked first: header and device family, exactly one line per group and
// row, " = " on each, each label naming its group or row, each item text known in some
// language, each value fit for its field; otherwise "Wrong format of file" (or "Different
// device! Scan,please") naming the line, and nothing is returned.
std::optional<ServiceValues> parseServiceFile(ServiceFileKind kind, const QStringList& lines,
                                              const ServicePage& page, FileError& error,
                                              const QLocale& locale = QLocale());

// One counter of the statistics page, as the page shows it.
struct StatRow {
    QString label;
    QStringList otherLabels;
    QString value;
};
struct StatValue {
    QString label; // as in the file
    QString value; // without the field's padding
    bool operator==(const StatValue&) const = default;
};

// `rows`: the shown counters in page order (without the pressure switch group while hidden).
QStringList formatSta(const std::vector<StatRow>& rows, const QString& deviceLabel,
                      const QDateTime& when, const QLocale& locale = QLocale());
// Same checks as above, with " x " on every row line and one line per shown counter.
std::optional<std::vector<StatValue>> parseSta(const QStringList& lines,
                                               const std::vector<StatRow>& rows, FileError& error);

// EPK, an empty line, EPB, an empty line, STA.
QStringList formatConfigurationReport(const ServicePage& service, const ServicePage& failsafe,
                                      const std::vector<StatRow>& stats, const QString& deviceLabel,
                                      const QDateTime& when, const QLocale& locale = QLocale());

} // namespace ardulen
