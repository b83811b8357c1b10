#pragma once

#include "params/ListingFile.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace ardulen {

// The EEPROM window's page files: EBP (failsafe), EKP (boiler) and EMR (master reset).

struct PageFileRow {
    QString label;
    QString value;     // the edit text
    int maxLength = 0; // the field's; values are padded to it
};

struct PageFileModel {
    // EBP, EKP: the label of the flag byte field ("FS-Byte", "NFS-Byte") and its value,
    // written as line 3. Empty for EMR, which has no byte line.
    QString byteLabel;
    int byteValue = 0;
    // EBP with a second flag group: "FS-Byte2=" + value after line 3.
    std::optional<int> secondByte;
    std::vector<PageFileRow> rows;
};

// What a sound file gives the page.
struct PageFileValues {
    std::optional<int> byteValue;  // with a byte label
    std::optional<int> secondByte; // when the file has a "FS-Byte2" line
    // Per page row; none where no line names the row, which then keeps its value.
    std::vector<std::optional<QString>> rows;
};

QString secondByteLabel(); // "FS-Byte2"

// Caption + date and time, an empty line, the byte line(s), then "label=value" per row.
QStringList formatPageFile(const PageFileModel& page, const QString& caption, const QDateTime& when,
                           const QLocale& locale = QLocale());
// The whole text is checked before anything is returned: the byte line must carry the page's
// byte label and 0..255, every further non-blank line a "=", and a value given to a row must
// fit its field. Rows are matched by the text before the first "=".
std::optional<PageFileValues> parsePageFile(const QStringList& lines, const PageFileModel& page,
                                            FileError& error);

} // namespace ardulen
