/*
 * Turns the symbol tables and one EEPROM parameter area into what a page shows: flag groups for
 * leading flag bytes, byte and 16-bit rows, and a column count. buildRows picks symbol-file or
 * map-file rules. Both walk the area's addresses upward through a RowBuilder, which appends rows
 * and remembers the first address not yet covered, so the second byte of a 16-bit row is skipped.
 * Names come from MirrorNames, the mirror variable at each EEPROM address, or from the EEPROM
 * constants. setColumns then splits the finished rows by page.
 */
#include "params/ParamRows.h"
#include "params/SymbolAt.h"

#include <optional>

namespace ardulen {

QString ParamRowSpec::rangeText() const {
    return QStringLiteral(" 0...%1 ").arg(maximum);
}

namespace {

// Rows per column before setColumns adds columns: 12 on the FS page, 15 elsewhere. Past three
// columns, a non-FS page scrolls sideways.
constexpr int FsRowsPerColumn = 12;
constexpr int RowsPerColumn = 15;
constexpr int ColumnsBeforeScroll = 3;

// The mirror's variable names by EEPROM address. RAM names accept a low-byte match, XRAM and
// constants names need the whole address.
class MirrorNames {
public:
    // The XRAM table is built only when names come from a mirror that lies in XRAM; otherwise at()
    // searches the RAM list.
    MirrorNames(const SymbolTables& s, const ParamArea& area, bool fromConstants)
        : m_ram(s.Ram), m_consts(s.Const), m_area(area), m_fromConstants(fromConstants) {
        if (!fromConstants && area.mirrorSpace == MirrorSpace::Xram)
            m_xram.emplace(s.Xram);
    }
    QString at(int address) const {
        if (m_fromConstants)
            return m_consts.EepromNameOf(static_cast<std::uint16_t>(address));
        if (m_area.mirrorMissing)
            return {};
        // Example: address 5 with offset 0x0030 looks up 0x0035; sums past 0xFFFF wrap.
        const std::uint16_t v = mirrorAddress(address, m_area.nameOffset);
        return m_xram ? m_xram->at(v) : m_ram.NameOf(v);
    }
    // For rows that exist whatever the mirror says: the EEPROM constant, else the address.
    QString orFallback(int address) const {
        QString n = at(address);
        if (n.isEmpty())
            n = m_consts.EepromNameOf(static_cast<std::uint16_t>(address));
        // Example: address 40 with neither a mirror nor a constant name gives "Adr 40".
        return n.isEmpty() ? QStringLiteral("Adr %1").arg(address) : n;
    }

private:
    const TSymbsColl& m_ram;
    const TSymbsColl& m_consts;
    const ParamArea& m_area;
    bool m_fromConstants;
    std::optional<ValueNames> m_xram;
};

class RowBuilder {
public:
    explicit RowBuilder(const ParamArea& area) : m_area(area) {}

    bool covered(int address) const { return address < m_nextFree; }
    void byteRow(const QString& label, int address) {
        // An unnamed byte gets no row and leaves m_nextFree as it was, so the walk still visits
        // the next address.
        if (label.isEmpty())
            return;
        m_out.rows.push_back({label, address, DataType::UChar, 255});
        m_nextFree = address + 1;
    }
    // A 16-bit row never reaches the checksum byte: there it stays a byte row of `name`.
    // Returns the type the row got.
    DataType wordRow(const char* prefix, const QString& name, int address, DataType type) {
        if (name.isEmpty())
            return DataType::UChar;
        // Example: with the checksum at 63, a value at 62 would take 63, so it becomes a byte row
        // at 62; a value at 61 stays 16-bit and covers 61 and 62.
        if (address + 1 >= m_area.primary.crc) {
            byteRow(name, address);
            return DataType::UChar;
        }
        m_out.rows.push_back({QString::fromLatin1(prefix) + name, address, type, 65535});
        m_nextFree = address + 2;
        return type;
    }
    PageRows& out() { return m_out; }

private:
    const ParamArea& m_area;
    PageRows m_out;
    int m_nextFree = 0;
};

bool isHighByteOf(const QString& m, const QString& n) {
    return !n.isEmpty() && m.compare(n + QStringLiteral("_H"), Qt::CaseInsensitive) == 0;
}

FlagGroupSpec flagGroup(const SymbolTables& s, int ramByte, int address, const QString& label) {
    const ValueNames bits(s.Bit);
    FlagGroupSpec g;
    g.address = address;
    g.byteLabel = label;
    for (int i = 0; i < 8; ++i) {
        // Bits are numbered eight per RAM byte, counting from byte 0x20: byte 0x22, bit 3 is bit
        // 19. Bytes below 0x20 get no bit names.
        const int bit = (ramByte - 0x20) * 8 + i;
        const QString name = bit >= 0 ? bits.at(static_cast<std::uint16_t>(bit)) : QString();
        g.captions[static_cast<std::size_t>(i)] = QStringLiteral("0.%1 ").arg(i) + name;
    }
    return g;
}

// Pairs by name: "NAME" + "NAME_H" is one value low byte first, a name with no name after it
// is one value high byte first, any other name a byte.
void pairedRows(RowBuilder& b, const MirrorNames& names, int from, int crc) {
    // At the checksum, a + 1 lies outside the area, but wordRow keeps any row there a byte.
    for (int a = from; a <= crc; ++a) {
        if (b.covered(a))
            continue;
        // A name ending in _H that did not pair with the name before it gets no row.
        const QString n = names.at(a);
        const QString m = names.at(a + 1);
        if (m.isEmpty())
            b.wordRow("UI ", n, a, DataType::UInt);
        else if (isHighByteOf(m, n))
            b.wordRow("2B ", n, a, DataType::U2Byte);
        else if (!n.endsWith(QStringLiteral("_H"), Qt::CaseInsensitive))
            b.byteRow(n, a);
    }
}

// A named address is a byte when the next one is named too, else a value high byte first.
void namedRows(RowBuilder& b, const MirrorNames& names, int from, int crc) {
    for (int a = from; a <= crc; ++a) {
        if (b.covered(a))
            continue;
        const QString n = names.at(a);
        // Here the "2B " prefix goes with a high-byte-first UInt row; an unnamed address gets no
        // row in either branch.
        if (names.at(a + 1).isEmpty())
            b.wordRow("2B ", n, a, DataType::UInt);
        else
            b.byteRow(n, a);
    }
}

void everyByte(RowBuilder& b, const MirrorNames& names, int from, int last) {
    for (int a = from; a <= last; ++a)
        b.byteRow(names.orFallback(a), a);
}

// `from` is read and written: it moves past each address a flag group takes, so the row walks do
// not list flag bytes again.
void flagRows(PageRows& out, const SymbolTables& s, const ParamArea& area, int& from) {
    const auto mb3 = present(s.Ram, QStringLiteral("MB_0003"));
    if (area.kind == AreaKind::Const && mb3) {
        const QString label = QStringLiteral("FS-Byte");
        out.flags.push_back(flagGroup(s, *mb3, area.primary.first, label));
        from = area.primary.first + 1;
        const auto mb4 = present(s.Ram, QStringLiteral("MB_0004"));
        // The second FS group needs MB_0004 to be the RAM byte right after MB_0003, and the next
        // address to lie before the checksum; `from` then becomes first + 2.
        if (mb4 && *mb4 == *mb3 + 1 && from < area.primary.crc) {
            out.flags.push_back(flagGroup(s, *mb4, from, label));
            ++from;
        }
    }
    if (area.kind == AreaKind::V)
        if (const auto mb4 = present(s.Ram, QStringLiteral("MB_0004"))) {
            out.flags.push_back(flagGroup(s, *mb4, area.primary.first, QStringLiteral("NFS-Byte")));
            from = area.primary.first + 1;
        }
}

void symbolFileRows(RowBuilder& b, const SymbolTables& s, const ParamArea& area) {
    const MirrorNames names(s, area, false);
    const int first = area.primary.first;
    const int crc = area.primary.crc;
    // Without a mirror, every byte gets a row named from the constants or by its address, and no
    // flag group is made.
    if (area.mirrorMissing && area.kind != AreaKind::Id) {
        everyByte(b, names, first, crc);
        return;
    }
    int from = first;
    flagRows(b.out(), s, area, from);
    switch (area.kind) {
    case AreaKind::Const:
    case AreaKind::FS1A:
    case AreaKind::FS2A:
        pairedRows(b, names, from, crc);
        break;
    case AreaKind::V:
        // A flag group at the first address makes the rest plain bytes; without one, the V area
        // uses the named-neighbour rule.
        if (from > first)
            everyByte(b, names, from, crc);
        else
            namedRows(b, names, from, crc);
        break;
    case AreaKind::Analog:
        namedRows(b, names, from, crc);
        break;
    case AreaKind::MR:
        // The MR walk stops before the checksum, so that byte gets no row.
        everyByte(b, names, first, crc - 1);
        break;
    case AreaKind::K:
    case AreaKind::HW:
        everyByte(b, names, first, crc);
        break;
    case AreaKind::Id: {
        const ValueNames consts(s.Const);
        for (int a = first; a <= crc; ++a) {
            const QString n = consts.at(static_cast<std::uint16_t>(a));
            b.byteRow(n.isEmpty() ? QStringLiteral("Adr %1").arg(a) : n, a);
        }
        break;
    }
    case AreaKind::None:
        break;
    }
}

// The type a map-file name states in its last two characters.
bool typeStated(const QString& name, DataType type, bool fsPage) {
    const QString up = name.toUpper();
    // Names containing _A, CRC or EEA anywhere pass whatever their ending.
    if (up.contains(QStringLiteral("_A")) || up.contains(QStringLiteral("CRC")) ||
        up.contains(QStringLiteral("EEA")))
        return true;
    const QString tail = up.right(2);
    // Example: "SPEED_UC" passes as a byte row; as a 16-bit row it would need UI or SI (or 16 on
    // the FS page), so it warns.
    if (type == DataType::UChar)
        return tail == QStringLiteral("UC") || tail == QStringLiteral("SC") ||
               (fsPage && (tail == QStringLiteral("U8") || tail == QStringLiteral("S8")));
    return tail == QStringLiteral("UI") || tail == QStringLiteral("SI") ||
           (fsPage && tail == QStringLiteral("16"));
}

void mapFileRows(RowBuilder& b, const SymbolTables& s, const ParamArea& area) {
    // An area at offset 0 takes its names from the EEPROM constants instead of a mirror.
    const MirrorNames names(s, area, area.offset == 0);
    const bool fsPage = area.page == ParamPage::FS;
    const int crc = area.primary.crc;
    for (int a = area.primary.first; a <= crc; ++a) {
        if (b.covered(a))
            continue;
        const QString n = names.at(a);
        if (n.isEmpty())
            continue;
        DataType type = DataType::UChar;
        // A 16-bit row needs an unnamed next address before the checksum. wordRow may still return
        // a byte, and the returned type is the one checked against the name.
        if (a < crc && names.at(a + 1).isEmpty())
            type = b.wordRow("2B ", n, a, DataType::U2Byte);
        else
            b.byteRow(n, a);
        if (!typeStated(n, type, fsPage))
            b.out().warnings << n + QStringLiteral(": Datentyp fehlerhaft");
    }
}

void setColumns(PageRows& out, ParamPage page) {
    const int n = static_cast<int>(out.rows.size());
    const int perColumn = page == ParamPage::FS ? FsRowsPerColumn : RowsPerColumn;
    if (page == ParamPage::BCC || n <= perColumn)
        return;
    // Example: 40 rows on a non-FS page give 40 / 15 + 1 = 3 columns; 61 rows give 5 columns and a
    // horizontal scroll bar. BCC never splits.
    out.columns = n / perColumn + 1;
    out.horizontalScroll = page != ParamPage::FS && out.columns > ColumnsBeforeScroll;
}

} // namespace

PageRows buildRows(const SymbolTables& symbols, const ParamArea& area, bool mapFile) {
    RowBuilder b(area);
    if (!area.usable())
        return {};
    // Map files follow map rules only on the FS and NFS pages. BCC keeps the symbol rules, and any
    // other page gets no rows.
    if (!mapFile)
        symbolFileRows(b, symbols, area);
    else if (area.page == ParamPage::FS || area.page == ParamPage::NFS)
        mapFileRows(b, symbols, area);
    else if (area.page == ParamPage::BCC)
        symbolFileRows(b, symbols, area);
    setColumns(b.out(), area.page);
    return std::move(b.out());
}

} // namespace ardulen
