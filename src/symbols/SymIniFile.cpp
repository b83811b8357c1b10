/*
 * Reads and writes the five symbol lists as INI text, with section names bound to lists through
 * member pointers. The reader walks the lines in file order and adds each Name=value pair to the
 * list of the current section. The writer emits each section and its pairs with CRLF line ends and
 * encodes the text as CP1252.
 */
#include "SymIniFile.h"

#include "core/Cp1252.h"

namespace ardulen {

namespace {

struct Section {
    const char* name;
    TSymbsColl SymbolTables::*list;
};
// This order sets the write order; on reading, section names are matched case-insensitively.
constexpr Section Sections[] = {
    {"RAMLIST", &SymbolTables::Ram},   {"BITLIST", &SymbolTables::Bit},
    {"SFRLIST", &SymbolTables::Sfr},   {"CONSTLIST", &SymbolTables::Const},
    {"XRAMLIST", &SymbolTables::Xram},
};

TSymbsColl* listOfSection(SymbolTables& tables, QStringView name) {
    for (const Section& s : Sections)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return &(tables.*(s.list));
    return nullptr;
}

} // namespace

QString notAnIntegerText(const QString& text) {
    return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text);
}

std::optional<int> parseDecimalInt(const QString& text) {
    bool ok = false;
    // Fails on empty text, on non-digits and on values outside the int range.
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Read line by line in file order (the INI class answers the first of duplicate keys only,
// and asking it per key would cost quadratic time on long lists).
bool readSymIniBytes(const QByteArray& bytes, SymbolTables& tables, QString* error) {
    const QString text = fromCp1252(bytes);
    TSymbsColl* list = nullptr;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.front() == QLatin1Char(';'))
            continue;
        if (line.front() == QLatin1Char('[')) {
            const auto close = line.indexOf(QLatin1Char(']'));
            // A missing ']' takes the rest of the line as the name. An unknown section yields
            // null, so its keys are skipped until the next known section.
            list =
                listOfSection(tables, (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed());
            continue;
        }
        const auto eq = line.indexOf(QLatin1Char('='));
        // Lines before any known section, and lines without '=', are ignored.
        if (!list || eq < 0)
            continue;
        const QString value = line.mid(eq + 1).trimmed().toString();
        const auto v = parseDecimalInt(value);
        if (!v) {
            if (error)
                *error = notAnIntegerText(value);
            // Reading stops at the first bad value; pairs read before it remain in the tables.
            return false;
        }
        // The value is truncated to 16 bits: 70000 gives 4464 and -1 gives 65535.
        list->Add(line.left(eq).trimmed().toString(), static_cast<std::uint16_t>(*v));
    }
    return true;
}

QByteArray writeSymIniBytes(const SymbolTables& tables) {
    QString out;
    for (const Section& s : Sections) {
        out += QLatin1Char('[') + QLatin1String(s.name) + QLatin1String("]\r\n");
        for (const TSymbs& sym : (tables.*(s.list)).items())
            out += sym.Name + QLatin1Char('=') + QString::number(sym.Value) + QLatin1String("\r\n");
    }
    return toCp1252(out);
}

} // namespace ardulen
