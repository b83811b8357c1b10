#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace ardulen {

// Why a file or an answer was refused: the 1-based line (0: the file as a whole) and a reason.
struct FileError {
    int line = 0;
    QString why;
    // "FILE:LINE: why" (without LINE when 0).
    QString text(const QString& fileName) const;
};

// One byte of a listing: address 0..2047, value 0..255 and its annotation.
struct ListingLine {
    int address = 0;
    int value = 0;
    QString name;
    bool operator==(const ListingLine&) const = default;
};

// Address right-aligned in 3 (4 digits take 4), three blanks, value right-aligned in 3, two
// blanks, name. Trailing blanks are kept when the name is empty.
QString formatListingLine(const ListingLine& line);
// The address before the first three-blank gap and the three characters after it as value;
// none with `error` set when either is not a number or out of range.
std::optional<ListingLine> parseListingLine(const QString& text, QString* error = nullptr);

// An EEPROM listing: line 1 the symbol file name ("??.syc" without one), then one line per
// address.
struct EpxListing {
    QString symbolFile;
    std::vector<ListingLine> lines;
};
QStringList formatEpx(const EpxListing& listing);
// The whole text is checked first; any bad line refuses the file.
std::optional<EpxListing> parseEpx(const QStringList& lines, FileError& error);

// A patch: data lines for start..end, with the range checksum repaired when crcFlag > 0.
struct KpxFile {
    QString symbolFile;
    int start = 0;
    int end = 0; // the range's checksum byte
    int crcFlag = 0;
    std::vector<ListingLine> data;
    // Crc8Of over the data values in file order, as stored in the last line.
    std::uint8_t fileCrc = 0;
};
// Header, data lines and " xx   " + the checksum of the data values.
QStringList formatKpx(const KpxFile& kpx);
// Checks header, addresses, values and that start < end; the stored file checksum is kept in
// `fileCrc` for the caller to compare (see kpxComputedCrc).
std::optional<KpxFile> parseKpx(const QStringList& lines, FileError& error);
std::uint8_t kpxComputedCrc(const KpxFile& kpx);

// The line that ends a listing after a read or write, and the note of a fresh KPX listing;
// saving drops only these.
QString completionLinePrefix(); // "Daten wurden übertragen! "
QString kpxNoteLine();          // "Diese Zeile wird automatisch entfernt beim Speichern!"
bool isCompletionLine(const QString& line);
bool isKpxNoteLine(const QString& line);
// The listing as saved: without trailing completion or note lines, data lines always kept.
QStringList listingLinesToSave(const QStringList& listing);

// A decimal number of digits only (blanks around it allowed), at most `max`.
std::optional<int> parseListingNumber(const QString& text, int max);
// The answer to "Start;Ziel:": two addresses 0..2047 with start <= end; none with `error` set.
std::optional<std::pair<int, int>> parseRangeAnswer(const QString& answer,
                                                    QString* error = nullptr);
// Why a KPX header range cannot be used (addresses 0..2047, start < end); empty when fine.
QString kpxRangeError(int start, int end);
// The bytes an EPX write sends for start..end: the first line of each address; none with
// `error` set when an address has no line.
std::optional<std::vector<ListingLine>> epxWriteLines(const EpxListing& listing, int start, int end,
                                                      QString* error = nullptr);

} // namespace ardulen
