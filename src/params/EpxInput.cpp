/*
 * Turns the special-access window's typed answers and listing text into checked write plans and
 * KPX listings, and finds the checksum fields. The listing helpers drop trailing blank lines and
 * the last completion or note line before anything is parsed. planEpxWrite and checkKpxListing
 * parse the whole listing before they return a single request. planKpxWrite also updates the byte
 * image and appends the recomputed checksum. crcFieldAt finds a field by firmware symbol, and
 * crcFieldsOfListing finds fields by the text of listing lines.
 */
#include "EpxInput.h"

#include "core/Crc8.h"
#include "params/EpxTexts.h"
#include "symbols/Symbs.h"

#include <algorithm>
#include <span>

namespace ardulen {

namespace {

// A non-negative decimal number of digits only, blanks around it allowed.
std::optional<int> number(const QString& text) {
    return parseListingNumber(text, 999999999);
}

} // namespace

std::optional<AddressRange> parseEpxRange(const QString& answer, QString* error) {
    const auto range = parseRangeAnswer(answer, error);
    if (!range)
        return std::nullopt;
    return AddressRange{range->first, range->second};
}

QStringList trimmedListing(QStringList lines) {
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// Blank lines are trimmed first, so a completion line followed by empty lines is still found.
QStringList withoutCompletionLine(QStringList lines) {
    lines = trimmedListing(std::move(lines));
    if (!lines.isEmpty() && isCompletionLine(lines.back()))
        lines.removeLast();
    return lines;
}

// At most one trailing line is dropped, and only a completion line or the note of a fresh KPX
// listing.
QStringList linesToSave(const QStringList& listing) {
    QStringList lines = trimmedListing(listing);
    if (!lines.isEmpty() && (isCompletionLine(lines.back()) || isKpxNoteLine(lines.back())))
        lines.removeLast();
    return lines;
}

std::optional<std::vector<WriteRequest>>
planEpxWrite(const QStringList& listing, AddressRange range, const QString& name, QString* error) {
    FileError fileError;
    const auto epx = parseEpx(withoutCompletionLine(listing), fileError);
    QString why;
    // epxWriteLines only runs on a parsed listing, so the error comes from its reason or else from
    // the parse error naming the file.
    const auto lines = epx ? epxWriteLines(*epx, range.start, range.end, &why) : std::nullopt;
    if (!lines) {
        if (error)
            *error = epx ? why : fileError.text(name);
        return std::nullopt;
    }
    std::vector<WriteRequest> requests;
    requests.reserve(lines->size());
    for (const ListingLine& l : *lines)
        requests.push_back({l.address, static_cast<std::uint8_t>(l.value)});
    return requests;
}

std::optional<KpxFile> checkKpxListing(const QStringList& listing, const QString& name,
                                       QString* error) {
    FileError fileError;
    auto kpx = parseKpx(withoutCompletionLine(listing), fileError);
    if (!kpx) {
        if (error)
            *error = fileError.text(name);
        return std::nullopt;
    }
    // The checksum stored in the file must equal the one computed over its parsed contents, or
    // nothing is written.
    if (kpxComputedCrc(*kpx) != kpx->fileCrc) {
        if (error)
            *error = EpxTexts::tr("CRC-error in file");
        return std::nullopt;
    }
    return kpx;
}

// Data requests follow the listing order, and a later line for the same address overwrites the
// image again. With a positive flag the checksum covers image bytes start..end-1 and is stored at
// end, as the last request. For example, start 100 and end 110 check bytes 100..109 and write to
// 110.
std::vector<WriteRequest> planKpxWrite(const KpxFile& kpx, ParamImage& image) {
    std::vector<WriteRequest> requests;
    requests.reserve(kpx.data.size() + 1);
    for (const ListingLine& line : kpx.data) {
        const auto value = static_cast<std::uint8_t>(line.value);
        image[static_cast<std::size_t>(line.address)] = value;
        requests.push_back({line.address, value});
    }
    if (kpx.crcFlag > 0) {
        const std::span<const std::uint8_t> range(image.data() + kpx.start,
                                                  static_cast<std::size_t>(kpx.end - kpx.start));
        const std::uint8_t crc = Crc8Of(range);
        image[static_cast<std::size_t>(kpx.end)] = crc;
        requests.push_back({kpx.end, crc});
    }
    return requests;
}

// All three answers are parsed first, and only the first bad one is reported. The range is checked
// only once all three are numbers, and an empty reason means the answers are valid.
std::optional<KpxHeaderAnswers> parseKpxAnswers(const QString& start, const QString& end,
                                                const QString& crc, QString* error) {
    const auto s = number(start);
    const auto e = number(end);
    const auto c = number(crc);
    QString why;
    if (!s)
        why = EpxTexts::tr("Start-Adresse fehlerhaft : ") + start;
    else if (!e)
        why = EpxTexts::tr("End-Adresse fehlerhaft : ") + end;
    else if (!c)
        why = EpxTexts::tr("CRC-Angabe fehlerhaft (0= nein/1= ja) : ") + crc;
    else
        why = kpxRangeError(*s, *e);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    return KpxHeaderAnswers{*s, *e, *c};
}

// The file checksum is computed from the filled header and data. The note line added last is the
// one linesToSave drops again.
std::optional<QStringList> makeKpxListing(const QStringList& epxListing,
                                          const KpxHeaderAnswers& header, const QString& name,
                                          QString* error) {
    FileError fileError;
    const auto epx = parseEpx(withoutCompletionLine(epxListing), fileError);
    if (!epx) {
        if (error)
            *error = fileError.text(name);
        return std::nullopt;
    }
    KpxFile kpx;
    kpx.symbolFile = epx->symbolFile;
    kpx.start = header.start;
    kpx.end = header.end;
    kpx.crcFlag = header.crcFlag;
    kpx.data = epx->lines;
    kpx.fileCrc = kpxComputedCrc(kpx);
    QStringList lines = formatKpx(kpx);
    lines << kpxNoteLine();
    return lines;
}

// Each of the six symbols is looked up in table order, and the first one whose address equals
// `address` gives the field.
std::optional<EpxCrcField> crcFieldAt(const SymbolTables& symbols, int address) {
    static constexpr std::pair<const char*, EpxCrcField> Fields[] = {
        {"EEA_CONST_CRC", EpxCrcField::FS}, {"EEAEPKCRC", EpxCrcField::NFS},
        {"EEAEPMCRC", EpxCrcField::Menu},   {"EEA_PRUEF_CRC", EpxCrcField::TestData},
        {"EEAEPICRC", EpxCrcField::Ion1},   {"EEAEPIFCRC", EpxCrcField::Ion2}};
    for (const auto& [symbol, field] : Fields) {
        // A missing symbol reads 0, which never names a checksum byte.
        const int at = symbols.Const.Lookup(QLatin1String(symbol));
        if (at != 0 && at == address)
            return field;
    }
    return std::nullopt;
}

EpxCrcValues crcFieldsOfListing(const QStringList& lines) {
    EpxCrcValues values;
    auto set = [&values](EpxCrcField f, const QString& v) {
        values[static_cast<std::size_t>(f)] = v;
    };
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!line.contains(QLatin1String("CRC"), Qt::CaseInsensitive))
            continue;
        const qsizetype gap = line.indexOf(QLatin1String("   "));
        if (gap < 0)
            continue;
        const QString value = line.mid(gap + 3, 3).trimmed();
        auto has = [&line](const char* name) {
            return line.contains(QLatin1String(name), Qt::CaseInsensitive);
        };
        const qsizetype dataLine = i; // lines counted from the first data line
        if ((has("EE_CONST_CRC") || has("EEA_CONST_CRC")) && dataLine <= 24)
            set(EpxCrcField::FS, value);
        else if ((has("KES_DAT_CRC") || has("EEAEPKCRC")) && dataLine <= 68)
            set(EpxCrcField::NFS, value);
        else if (has("MAINPARACRC"))
            set(EpxCrcField::Menu, value);
        else if (has("EEA_PRUEF_CRC"))
            set(EpxCrcField::TestData, value);
        else if (has("EEAEPIFCRC"))
            set(EpxCrcField::Ion2, value);
        else if (has("EEAEPICRC"))
            set(EpxCrcField::Ion1, value);
    }
    return values;
}

} // namespace ardulen
