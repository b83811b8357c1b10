/*
 * Parses the text of an 8051 linker listing into symbol tables in two passes. The first pass looks
 * for a format line to learn whether every line carries two extra leading characters. The second
 * pass reads each fixed-column SYMBOL or PUBLIC line, takes its four-digit hex value and name, and
 * files the pair by the memory-space letter before the colon. readM51File only adds opening the
 * file and reporting a missing one.
 */
#include "MapFiles.h"

#include "core/Cp1252.h"
#include "core/UserInterface.h"
#include "symbols/SymbolsTexts.h"

#include <QFile>
#include <optional>

namespace ardulen {

namespace {

bool isSpaceLetter(char c) {
    return c == 'B' || c == 'D' || c == 'I' || c == 'N' || c == 'X';
}

// Colon at 1-based position `pos`, a space letter before it, "H" five characters after it.
bool formatAt(const QByteArray& head, int pos) {
    // Example: for pos 2 the colon is at index 1, the letter at index 0 and 'H' at index 6, as in
    // "D:0020H". The size check guarantees that index colon+5 exists.
    const int colon = pos - 1;
    return head.size() > colon + 5 && head[colon] == ':' && isSpaceLetter(head[colon - 1]) &&
           head[colon + 5] == 'H';
}

// Accepts exactly four hex digits in either case; anything else yields nullopt and the caller
// skips the line.
std::optional<std::uint16_t> hex4(const QByteArray& s) {
    if (s.size() != 4)
        return std::nullopt;
    std::uint16_t v = 0;
    for (const char c : s) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            return std::nullopt;
        v = static_cast<std::uint16_t>(v * 16 + d);
    }
    return v;
}

QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

} // namespace

void readM51Bytes(const QByteArray& bytes, SymbolTables& tables) {
    const QList<QByteArray> lines = linesOf(bytes);
    // Stays -1 when no format line is found, and then nothing is added.
    int skip = -1;
    for (const QByteArray& line : lines) {
        const QByteArray head = line.left(24);
        if (formatAt(head, 2)) {
            skip = 0;
            break;
        }
        if (formatAt(head, 4)) {
            // The format with the colon at position 4 has two leading characters, which mid(skip)
            // then strips from every line.
            skip = 2;
            break;
        }
    }
    if (skip < 0)
        return;
    static const QByteArray Symbol("SYMBOL        ");
    static const QByteArray Public("PUBLIC        ");
    for (const QByteArray& raw : lines) {
        // After the skip, the columns are fixed: space letter and colon at 0–1, hex value at 2–5,
        // kind at 16–29 and name from 30.
        const QByteArray line = raw.mid(skip);
        if (line.size() < 30)
            continue;
        const QByteArray space = line.left(2);
        const QByteArray kind = line.mid(16, 14);
        if (kind != Symbol && kind != Public)
            continue;
        const auto v = hex4(line.mid(2, 4));
        const QString name = fromCp1252(line.mid(30, 24)).trimmed();
        if (!v || name.isEmpty())
            continue;
        // A space letter counts only when a colon follows it; otherwise the symbol falls to the
        // default case and is dropped.
        const char sp = space.size() == 2 && space[1] == ':' ? space[0] : '\0';
        switch (sp) {
        case 'D':
        case 'I':
            // Indirect addresses up to 255 always go to RAM. Direct ones go to RAM below 128 and
            // to SFR from 128 to 255; for example, D:0090 gives 144, which goes to SFR.
            if (*v <= 255) {
                if (sp == 'I' || *v < 128)
                    tables.Ram.Add(name, *v);
                else
                    tables.Sfr.Add(name, *v);
            }
            break;
        case 'B': {
            // Bit digit in the third character of the 10-character field ("H.3").
            const char digit = line[8];
            // A byte below the bit-addressable area would give a negative bit number.
            if (*v <= 127 && *v >= 32 && digit >= '0' && digit <= '9')
                tables.Bit.Add(name, static_cast<std::uint16_t>((*v - 32) * 8 + (digit - '0')));
            break;
        }
        case 'N':
            tables.Const.Add(name, *v);
            break;
        case 'C':
            if (name.startsWith(QLatin1String("ROM")))
                tables.Const.Add(name, *v);
            break;
        case 'X':
            tables.Xram.Add(name, *v);
            break;
        case 'H':
            // The CC list is obtained through ensureCC, so it is only requested once such a symbol
            // is met.
            tables.ensureCC().Add(name, *v);
            break;
        default:
            break;
        }
    }
}

bool readM51File(const QString& path, SymbolTables& tables, UserInterface* ui) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ui)
            ui->showMessage(SymbolsTexts::tr("File \"%1\" does not exsist").arg(path));
        return false;
    }
    // Returns true whenever the file opens, even when no format line is found and nothing is
    // added.
    readM51Bytes(f.readAll(), tables);
    return true;
}

} // namespace ardulen
