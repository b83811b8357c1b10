#pragma once

#include "core/Crc8.h"
#include "params/ListingFile.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ardulen {

struct SymbolTables;

// What the special-access window checks before anything goes on the bus: the typed answers
// and the listing text. Every check covers the whole input first, so that an error never
// leaves half a range sent.

// The "Start;Ziel" answer of a read or an EPX write (parseRangeAnswer) as a range.
struct AddressRange {
    int start = 0;
    int end = 0;
    int count() const { return end - start + 1; }
    bool operator==(const AddressRange&) const = default;
};
std::optional<AddressRange> parseEpxRange(const QString& answer, QString* error);

// One byte to write.
struct WriteRequest {
    int address = 0;
    std::uint8_t value = 0;
    bool operator==(const WriteRequest&) const = default;
};

// The listing as the window holds it: without trailing empty lines.
QStringList trimmedListing(QStringList lines);
// Without a trailing completion line (after a read or write).
QStringList withoutCompletionLine(QStringList lines);
// What "Speichern" writes: the listing without its last line only when that is the completion
// line or the note of a fresh KPX listing.
QStringList linesToSave(const QStringList& listing);

// EPX mode: one request per address of `range`, the value from the first listing line of that
// address. The whole listing is checked first: a line that is no listing line (a value that
// is no number or lies outside 0..255, an address past 2047) or an address of the range
// without a line refuses the write, with `error` naming `name` and the line.
std::optional<std::vector<WriteRequest>>
planEpxWrite(const QStringList& listing, AddressRange range, const QString& name, QString* error);

// KPX mode: the listing parsed as a patch file and its file checksum compared; `error` names
// `name` and the line, or reads "CRC-error in file".
std::optional<KpxFile> checkKpxListing(const QStringList& listing, const QString& name,
                                       QString* error);

// KPX mode after the device's bytes start..end were read into `image`: the data values put
// into the image and one request each, then the range's checksum recomputed and written last
// when the flag asks for it.
std::vector<WriteRequest> planKpxWrite(const KpxFile& kpx, ParamImage& image);

// The three answers of "KPX-Datei": start and end address (the range's checksum byte) and the
// checksum flag. Start < end, both within the EEPROM; the flag a number from 0 on.
struct KpxHeaderAnswers {
    int start = 0;
    int end = 0;
    int crcFlag = 0;
};
std::optional<KpxHeaderAnswers> parseKpxAnswers(const QString& start, const QString& end,
                                                const QString& crc, QString* error);

// A KPX listing from an EPX listing: header, the EPX data lines, the checksum line over their
// values and the note that saving drops.
std::optional<QStringList> makeKpxListing(const QStringList& epxListing,
                                          const KpxHeaderAnswers& header, const QString& name,
                                          QString* error);

// The "CRCs" fields.
enum class EpxCrcField : std::uint8_t { FS, NFS, Menu, TestData, Ion1, Ion2 };
constexpr int EpxCrcFieldCount = 6;
using EpxCrcValues = std::array<std::optional<QString>, EpxCrcFieldCount>;

// The field whose checksum byte lies at `address` by the firmware's symbols, if any.
std::optional<EpxCrcField> crcFieldAt(const SymbolTables& symbols, int address);
// The fields a loaded listing fills: lines that name a checksum give the value field.
EpxCrcValues crcFieldsOfListing(const QStringList& lines);

} // namespace ardulen
