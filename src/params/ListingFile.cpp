/*
 * Reads and writes the text listings of EEPROM bytes: EPX listings (a symbol file line, then one
 * "address value name" line per byte) and KPX patches (symbol file, StartAdr/EndAdr/CRC header,
 * data lines, then an "xx" checksum line). parseListingLine and formatListingLine handle single
 * data lines, and parseEpx/parseKpx and formatEpx/formatKpx add the file framing around them. Both
 * parsers first cut trailing blank, completion and note lines through dataEnd, then stop at the
 * first bad line and report its 1-based number in FileError. KPX checksums are Crc8Of over the
 * data values in file order, recomputed on writing and kept as read on parsing.
 */
#include "ListingFile.h"

#include "core/Crc8.h"
#include "params/ParamFileTexts.h"

#include <algorithm>

namespace ardulen {

namespace {

constexpr int MaxAddress = 2047;
constexpr int MaxValue = 255;
const QString Gap = QStringLiteral("   ");
const QString UnknownSymbolFile = QStringLiteral("??.syc");
const QString StartPrefix = QStringLiteral("StartAdr=");
const QString EndPrefix = QStringLiteral("EndAdr=");
const QString CrcPrefix = QStringLiteral("CRC=");
// Written before the right-aligned checksum, so a checksum of 7 gives " xx     7";
// parseChecksumLine trims, so the leading blank does not matter.
const QString ChecksumPrefix = QStringLiteral(" xx   ");

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString rightAligned(int n) {
    return QString::number(n).rightJustified(3, QLatin1Char(' '));
}

// The data lines end before trailing blank, completion and note lines.
qsizetype dataEnd(const QStringList& lines) {
    qsizetype n = lines.size();
    while (n > 1 && (lines[n - 1].trimmed().isEmpty() || isCompletionLine(lines[n - 1]) ||
                     isKpxNoteLine(lines[n - 1])))
        --n;
    return n;
}

QString addressError(const QString& text) {
    return ParamFileTexts::tr("Adresse fehlerhaft : ") + text;
}

std::optional<int> headerNumber(const QString& line, const QString& prefix, int max) {
    if (!line.startsWith(prefix))
        return std::nullopt;
    // The rest is trimmed by parseListingNumber, so "StartAdr= 12" gives 12, while "StartAdr=2048"
    // gives none.
    return parseListingNumber(line.mid(prefix.size()), max);
}

std::optional<int> parseFlag(const QString& line) {
    if (!line.startsWith(CrcPrefix))
        return std::nullopt;
    const QString text = line.mid(CrcPrefix.size()).trimmed();
    bool ok = false;
    const int flag = text.toInt(&ok);
    // Digits with an optional minus only: no "+", no hexadecimal.
    if (!ok || text.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return flag;
}

std::optional<int> parseChecksumLine(const QString& line) {
    const QString text = line.trimmed();
    if (!text.startsWith(QStringLiteral("xx")))
        return std::nullopt;
    // "xx  42" gives 42; a bare "xx" leaves an empty rest and gives none.
    return parseListingNumber(text.mid(2), MaxValue);
}

} // namespace

QString FileError::text(const QString& fileName) const {
    return line > 0 ? QStringLiteral("%1:%2: %3").arg(fileName, QString::number(line), why)
                    : QStringLiteral("%1: %2").arg(fileName, why);
}

QString formatListingLine(const ListingLine& line) {
    return rightAligned(line.address) + Gap + rightAligned(line.value) + QStringLiteral("  ") +
           line.name;
}

std::optional<int> parseListingNumber(const QString& text, int max) {
    const QString t = text.trimmed();
    // At most nine digits keeps toInt below the int limit (999999999 fits); leading zeros pass, so
    // "007" gives 7.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (QChar c : t)
        if (!isDigit(c))
            return std::nullopt;
    const int n = t.toInt();
    if (n > max)
        return std::nullopt;
    return n;
}

std::optional<ListingLine> parseListingLine(const QString& text, QString* error) {
    const auto fail = [error](const QString& why) -> std::optional<ListingLine> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Leading blanks of a right-aligned address are skipped so the gap search does not match them;
    // "  5   12  name" gives start 2, gap 3, address "5", value field " 12" from 6 and name
    // "name".
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    const qsizetype gap = text.indexOf(Gap, start);
    if (gap < 0)
        return fail(addressError(text.trimmed()));
    const QString addressText = text.left(gap).trimmed();
    const std::optional<int> address = parseListingNumber(addressText, MaxAddress);
    if (!address)
        return fail(addressError(addressText));

    const qsizetype at = gap + Gap.size();
    QString valueText = text.mid(at, 3);
    // A number running on past the three-character field is no value of the field.
    if (valueText.size() == 3 && isDigit(valueText.back()))
        for (qsizetype i = at + 3; i < text.size() && text[i] != QLatin1Char(' '); ++i)
            valueText += text[i];
    const QString trimmed = valueText.trimmed();
    bool digits = !trimmed.isEmpty();
    for (QChar c : trimmed)
        digits = digits && isDigit(c);
    if (!digits)
        return fail(ParamFileTexts::tr("Format von folgendem Parameter fehlerhaft : ") +
                    addressText + QStringLiteral(" : ") + valueText);
    const std::optional<int> value = parseListingNumber(trimmed, MaxValue);
    // A field longer than three characters is out of range even when its number is at most 255,
    // for example "0012".
    if (!value || valueText.size() > 3)
        return fail(ParamFileTexts::tr("Folgender Parameter außerhalb des gültigen Bereichs : ") +
                    addressText + QStringLiteral(" : ") + trimmed);

    QString name = text.mid(at + 3);
    // Only the two blanks formatListingLine writes are removed, so any further leading blanks stay
    // part of the name.
    for (int i = 0; i < 2 && name.startsWith(QLatin1Char(' ')); ++i)
        name.remove(0, 1);
    return ListingLine{*address, *value, name};
}

QStringList formatEpx(const EpxListing& listing) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(listing.lines.size()) + 1);
    out << (listing.symbolFile.isEmpty() ? UnknownSymbolFile : listing.symbolFile);
    for (const ListingLine& l : listing.lines)
        out << formatListingLine(l);
    return out;
}

std::optional<EpxListing> parseEpx(const QStringList& lines, FileError& error) {
    if (lines.isEmpty()) {
        error = {1, ParamFileTexts::wrongFormat()};
        return std::nullopt;
    }
    EpxListing listing;
    listing.symbolFile = lines.front();
    const qsizetype end = dataEnd(lines);
    listing.lines.reserve(static_cast<std::size_t>(end));
    // Starts after the symbol file line; a blank line between data lines is not skipped and
    // refuses the file.
    for (qsizetype i = 1; i < end; ++i) {
        QString why;
        const std::optional<ListingLine> line = parseListingLine(lines[i], &why);
        if (!line) {
            error = {static_cast<int>(i + 1), why};
            return std::nullopt;
        }
        listing.lines.push_back(*line);
    }
    return listing;
}

QStringList formatKpx(const KpxFile& kpx) {
    QStringList out;
    out << (kpx.symbolFile.isEmpty() ? UnknownSymbolFile : kpx.symbolFile)
        << StartPrefix + rightAligned(kpx.start) << EndPrefix + rightAligned(kpx.end)
        << CrcPrefix + QString::number(kpx.crcFlag);
    for (const ListingLine& l : kpx.data)
        out << formatListingLine(l);
    // The checksum is recomputed from the data values; kpx.fileCrc is not written.
    out << ChecksumPrefix + rightAligned(kpxComputedCrc(kpx));
    return out;
}

std::optional<KpxFile> parseKpx(const QStringList& lines, FileError& error) {
    const auto fail = [&error](qsizetype line, const QString& why) -> std::optional<KpxFile> {
        error = {static_cast<int>(line), why};
        return std::nullopt;
    };
    const qsizetype end = dataEnd(lines);
    // Symbol file, three header lines and the checksum line at least.
    if (end < 5)
        return fail(end + 1, ParamFileTexts::wrongFormat());
    KpxFile kpx;
    kpx.symbolFile = lines[0];
    const std::optional<int> start = headerNumber(lines[1], StartPrefix, MaxAddress);
    if (!start)
        return fail(2, ParamFileTexts::wrongFormat());
    const std::optional<int> last = headerNumber(lines[2], EndPrefix, MaxAddress);
    if (!last)
        return fail(3, ParamFileTexts::wrongFormat());
    // The range is checked once both header lines are read and is blamed on the EndAdr line.
    if (const QString why = kpxRangeError(*start, *last); !why.isEmpty())
        return fail(3, why);
    const std::optional<int> flag = parseFlag(lines[3]);
    if (!flag)
        return fail(4, ParamFileTexts::wrongFormat());
    kpx.start = *start;
    kpx.end = *last;
    kpx.crcFlag = *flag;

    kpx.data.reserve(static_cast<std::size_t>(end));
    for (qsizetype i = 4; i < end - 1; ++i) {
        QString why;
        const std::optional<ListingLine> line = parseListingLine(lines[i], &why);
        if (!line)
            return fail(i + 1, why);
        kpx.data.push_back(*line);
    }
    const std::optional<int> crc = parseChecksumLine(lines[end - 1]);
    if (!crc)
        return fail(end, ParamFileTexts::wrongFormat());
    // parseChecksumLine allows at most 255, so the value fits the byte.
    kpx.fileCrc = static_cast<std::uint8_t>(*crc);
    return kpx;
}

std::uint8_t kpxComputedCrc(const KpxFile& kpx) {
    std::vector<std::uint8_t> values;
    values.reserve(kpx.data.size());
    for (const ListingLine& l : kpx.data)
        values.push_back(static_cast<std::uint8_t>(l.value));
    return Crc8Of(values);
}

QString completionLinePrefix() {
    return QStringLiteral("Daten wurden übertragen! ");
}

QString kpxNoteLine() {
    return QStringLiteral("Diese Zeile wird automatisch entfernt beim Speichern!");
}

bool isCompletionLine(const QString& line) {
    // The prefix is compared without its trailing blank, so "Daten wurden übertragen!" alone
    // matches too.
    return line.startsWith(completionLinePrefix().trimmed());
}

bool isKpxNoteLine(const QString& line) {
    return line.trimmed() == kpxNoteLine();
}

QStringList listingLinesToSave(const QStringList& listing) {
    QStringList out = listing;
    // Only lines at the very end are dropped; a trailing blank line stops the loop, so a
    // completion line before it stays.
    while (!out.isEmpty() && (isCompletionLine(out.back()) || isKpxNoteLine(out.back())))
        out.removeLast();
    return out;
}

std::optional<std::pair<int, int>> parseRangeAnswer(const QString& answer, QString* error) {
    // "10;20" gives (10, 20) and "10;10" is allowed; "20;10", a text without ";" and "10;20;30"
    // (whose rest is not digits) all set the error.
    const qsizetype semicolon = answer.indexOf(QLatin1Char(';'));
    const std::optional<int> start =
        semicolon < 0 ? std::nullopt : parseListingNumber(answer.left(semicolon), MaxAddress);
    const std::optional<int> end =
        semicolon < 0 ? std::nullopt : parseListingNumber(answer.mid(semicolon + 1), MaxAddress);
    if (!start || !end || *start > *end) {
        if (error)
            *error = ParamFileTexts::tr("Bereich fehlerhaft : ") + answer;
        return std::nullopt;
    }
    return std::pair{*start, *end};
}

QString kpxRangeError(int start, int end) {
    if (start < 0 || start > MaxAddress || end < 0 || end > MaxAddress)
        return addressError(QString::number(start < 0 || start > MaxAddress ? start : end));
    // Equal addresses are refused as well, since end is the range's checksum byte after the data.
    if (end <= start)
        return ParamFileTexts::tr("End-Adresse nicht größer als Start-Adresse : ") +
               QString::number(start) + QStringLiteral(" : ") + QString::number(end);
    return {};
}

std::optional<std::vector<ListingLine>> epxWriteLines(const EpxListing& listing, int start, int end,
                                                      QString* error) {
    std::vector<ListingLine> out;
    // Lines come out in address order; the first line of an address wins over later duplicates,
    // and start > end gives an empty vector.
    for (int a = start; a <= end; ++a) {
        const auto it = std::find_if(listing.lines.begin(), listing.lines.end(),
                                     [a](const ListingLine& l) { return l.address == a; });
        if (it == listing.lines.end()) {
            if (error)
                *error = ParamFileTexts::tr("Keine Zeile für Adresse : ") + QString::number(a);
            return std::nullopt;
        }
        out.push_back(*it);
    }
    return out;
}

} // namespace ardulen
