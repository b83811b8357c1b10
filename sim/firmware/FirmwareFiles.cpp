/*
 * Turns a firmware description into the files the program loads. symbolTablesOf sorts the visible
 * symbols into the RAM, bit, SFR, XRAM and constant lists, and generateFiles writes those lists as
 * a ".sym", ".MAP" or, by default, ".syc" file. It adds the ".P" and ".PV" definition files when
 * the description has lines for them. It then loads the firmware into a fresh DeviceMemory and
 * saves the memory image that results. mapFileText lays the lists out as a linker map with a fixed
 * name column.
 */
#include "FirmwareFiles.h"

#include "core/Cp1252.h"
#include "symbols/SycFile.h"
#include "symbols/SymIniFile.h"

namespace ardulen::sim {

namespace {

// Names up to 38 bytes leave at least two spaces before the address column.
constexpr int NameWidth = 40; // the address column is 41

// Compares the last three characters, ignoring case, so "temp_u16" matches "U16"; only long names
// that match get into the map.
bool endsInTypeMark(const QString& name) {
    static const char* const Marks[] = {"_UI", "_UC", "U2B", "U3B", "_SI",
                                        "_SC", "_U8", "U16", "_S8", "S16"};
    const QString end = name.right(3).toUpper();
    for (const char* m : Marks)
        if (end == QLatin1String(m))
            return true;
    return false;
}

// Each line, the last one included, is converted to CP1252 and ended with CR LF.
QByteArray crlfLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines)
        out += toCp1252(l) + "\r\n";
    return out;
}

} // namespace

SymbolTables symbolTablesOf(const Firmware& fw) {
    SymbolTables t;
    for (const FwSymbol& s : fw.symbols) {
        if (s.hidden)
            continue;
        switch (s.list) {
        case FwList::Ram:
            t.Ram.Add(s.name, s.address);
            break;
        case FwList::Bit:
            t.Bit.Add(s.name, s.address);
            break;
        case FwList::Sfr:
            t.Sfr.Add(s.name, s.address);
            break;
        case FwList::Xram:
            t.Xram.Add(s.name, s.address);
            break;
        case FwList::Const:
            // A constant with an initial value publishes that value, cut to 16 bits; without one
            // it publishes its address.
            t.Const.Add(s.name, s.initial ? static_cast<std::uint16_t>(*s.initial) : s.address);
            break;
        case FwList::Eeprom:
        case FwList::Word:
            t.Const.Add(s.name, s.address);
            break;
        }
    }
    return t;
}

QByteArray mapFileText(const SymbolTables& t) {
    QByteArray out = "78K LINKER MAP (SIMULATED FIRMWARE)\r\n\r\n"
                     "*** PUBLIC SYMBOLS ***\r\n\r\n";
    out += QByteArray("ENTRY").leftJustified(NameWidth, ' ') + "ADDRESS REF BY\r\n";
    out += QByteArray(NameWidth + 14, '=') + "\r\n";
    auto line = [&out](const QString& name, std::uint16_t v) {
        const QByteArray n = toCp1252(name);
        const QByteArray addr = QByteArray::number(v, 16).toUpper().rightJustified(4, '0');
        // For example, a 10-byte name is padded to 40 bytes and followed by "003A    main". Names
        // of 39 bytes or more are written only when they carry a type mark.
        if (n.size() <= NameWidth - 2) {
            out += n.leftJustified(NameWidth, ' ') + addr + "    main\r\n";
        } else if (endsInTypeMark(name)) {
            // Long names stand alone; the address follows on the next line.
            out += n + "\r\n" + QByteArray(NameWidth, ' ') + addr + "    main\r\n";
        }
    };
    // Only the low byte of a RAM address is kept, so 0x12 becomes FE12; SFR 0x10 becomes FF10. The
    // bit list is not written to the map.
    for (const TSymbs& s : t.Ram.items())
        line(s.Name, static_cast<std::uint16_t>(0xFE00 + (s.Value & 0xFF)));
    for (const TSymbs& s : t.Sfr.items())
        line(s.Name, static_cast<std::uint16_t>(0xFF00 + (s.Value & 0xFF)));
    for (const TSymbs& s : t.Xram.items())
        line(s.Name, s.Value);
    for (const TSymbs& s : t.Const.items())
        line(s.Name, s.Value);
    out += "\r\n";
    return out;
}

std::vector<GeneratedFile> generateFiles(const Firmware& fw) {
    std::vector<GeneratedFile> files;
    const SymbolTables t = symbolTablesOf(fw);
    if (fw.format == QLatin1String("sym"))
        files.push_back({fw.base + QStringLiteral(".sym"), writeSymIniBytes(t)});
    else if (fw.format == QLatin1String("map"))
        files.push_back({fw.base + QStringLiteral(".MAP"), mapFileText(t)});
    else
        files.push_back({fw.base + QStringLiteral(".syc"), writeSycBytes(t)});
    if (!fw.pLines.isEmpty())
        files.push_back({fw.base + QStringLiteral(".P"), crlfLines(fw.pLines)});
    if (!fw.pvLines.isEmpty())
        files.push_back({fw.base + QStringLiteral(".PV"), crlfLines(fw.pvLines)});
    // The image holds only cells that the firmware's start-up state changes.
    DeviceMemory mem;
    loadIntoMemory(fw, mem);
    files.push_back({fw.base + QStringLiteral(".img"), memoryImage(mem)});
    return files;
}

} // namespace ardulen::sim
