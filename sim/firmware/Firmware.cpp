/*
 * Reads a line-based firmware description into a Firmware value and loads it into a simulated
 * device's memory. parseInto handles one text and recurses into includes, taken from the resource
 * tree or from the including file's directory. It collects symbols, logger lines, CRC blocks,
 * copies, mirrors and code texts. Once the whole text is read, loggerLinesResolve checks every
 * logger line against the symbols. loadIntoMemory writes initial values, rebuilds the logger table
 * and writes code texts, then updates checksums before applying copies and mirrors, so copied
 * ranges carry fresh checksum bytes. memoryImage and loadMemoryImage turn memory into hex text and
 * back.
 */
#include "Firmware.h"

#include "core/Crc8.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace ardulen::sim {

namespace {

std::optional<std::int64_t> number(const QString& t) {
    bool ok = false;
    std::int64_t v;
    // A quote, two characters and a quote give a 16-bit value, first character's low byte high.
    // Otherwise a 0x or 0X prefix means hexadecimal and anything else is decimal. Negative
    // decimals pass here; callers check the range.
    if (t.size() == 4 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        return (t[1].unicode() & 0xFF) << 8 | (t[2].unicode() & 0xFF);
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    return ok ? std::optional<std::int64_t>(v) : std::nullopt;
}

std::optional<FwList> listOf(const QString& w) {
    static const std::pair<const char*, FwList> lists[] = {
        {"ram", FwList::Ram},     {"bit", FwList::Bit},   {"sfr", FwList::Sfr},
        {"const", FwList::Const}, {"xram", FwList::Xram}, {"eeprom", FwList::Eeprom},
        {"word", FwList::Word}};
    for (const auto& [n, l] : lists)
        if (w == QLatin1String(n))
            return l;
    return std::nullopt;
}

std::optional<FwType> typeOf(const QString& w) {
    static const std::pair<const char*, FwType> types[] = {
        {"u8", FwType::U8},       {"s8", FwType::S8},       {"u16", FwType::U16},
        {"u16le", FwType::U16Le}, {"u24le", FwType::U24Le}, {"bit", FwType::Bit}};
    for (const auto& [n, t] : types)
        if (w == QLatin1String(n))
            return t;
    return std::nullopt;
}

// "40-01-00": the command and the two parameter bytes of a logger request, in hexadecimal.
std::optional<std::array<std::uint8_t, 3>> loggerRequest(const QString& t) {
    // "40-01-00" gives {0x40, 0x01, 0x00}. "4-01-00" fails the two-digit check, and "50-01-00"
    // fails because the command must lie in 0x40..0x4F.
    const QStringList parts = t.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return std::nullopt;
    std::array<std::uint8_t, 3> r{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const uint v = parts[i].toUInt(&ok, 16);
        if (!ok || parts[i].size() != 2)
            return std::nullopt;
        r[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
    }
    if (r[0] < 0x40 || r[0] > 0x4F)
        return std::nullopt;
    return r;
}

// Logger answers are one telegram: a length byte counts the values and the check byte.
constexpr int MaxLoggerPosition = 200;

QByteArray builtinText(const QString& file) {
    // Reads from the Qt resource tree. A missing file and an empty file both give an empty array,
    // which callers treat as absent.
    QFile f(QStringLiteral(":/firmware/") + file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool parseInto(Firmware& fw, const QByteArray& text, const QString& includeDir, bool builtin,
               int depth, QString* error) {
    // Line numbers count within the text being parsed, so an error inside an include reports the
    // included text's own line.
    auto fail = [error](int line, const QString& why) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(line).arg(why);
        return false;
    };
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        const int lineNo = n + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // PV: and P: lines are kept verbatim, in order, with the prefix stripped.
        if (line.startsWith(QLatin1String("PV:"))) {
            fw.pvLines << line.mid(3).trimmed();
            continue;
        }
        if (line.startsWith(QLatin1String("P:"))) {
            fw.pLines << line.mid(2).trimmed();
            continue;
        }
        // Fields are split on any whitespace; name takes the rest of the line after its keyword,
        // so a name may contain spaces.
        const QStringList w = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString& key = w[0];
        if (key == QLatin1String("name")) {
            fw.name = line.mid(4).trimmed();
        } else if (key == QLatin1String("identity") && w.size() == 2) {
            fw.identity = w[1];
        } else if (key == QLatin1String("base") && w.size() == 2) {
            fw.base = w[1];
        } else if (key == QLatin1String("format") && w.size() == 2) {
            fw.format = w[1];
        } else if (key == QLatin1String("include") && w.size() == 2) {
            // The top text parses at depth 0, so at most five nested levels of include are read;
            // an include cycle ends here with an error.
            if (depth > 4)
                return fail(lineNo, QStringLiteral("includes nested too deeply"));
            QByteArray inc;
            if (builtin) {
                inc = builtinText(w[1]);
            } else {
                // Plain files resolve includes against includeDir; built-in firmware resolves them
                // from the resources and ignores includeDir.
                QFile f(QDir(includeDir).filePath(w[1]));
                if (f.open(QIODevice::ReadOnly))
                    inc = f.readAll();
            }
            if (inc.isEmpty())
                return fail(lineNo, QStringLiteral("cannot include ") + w[1]);
            // The included text fills the same Firmware, so later lines of the including text can
            // replace its symbols or drop them.
            if (!parseInto(fw, inc, includeDir, builtin, depth + 1, error))
                return false;
        } else if ((key == QLatin1String("crc") || key == QLatin1String("badcrc")) &&
                   w.size() == 3) {
            // Block, mirror and copy names are stored unresolved and looked up only when memory is
            // loaded.
            fw.crcBlocks.push_back({w[1], w[2], key == QLatin1String("badcrc")});
        } else if (key == QLatin1String("mirror") && w.size() == 4) {
            fw.mirrors.push_back({w[1], w[2], w[3]});
        } else if (key == QLatin1String("copy") && (w.size() == 4 || w.size() == 5)) {
            Firmware::Copy c{w[1], w[2], w[3]};
            if (w.size() == 5) {
                const auto r = number(w[4]);
                if (!r || *r < 1 || *r > 255)
                    return fail(lineNo, QStringLiteral("bad request ") + w[4]);
                c.request = static_cast<std::uint8_t>(*r);
            }
            fw.copies.push_back(c);
        } else if (key == QLatin1String("drop") && w.size() >= 2) {
            // Hides every symbol that matches case-insensitively, in any list, but removes none.
            // Only symbols defined so far can be dropped, and a name with no match fails.
            for (int i = 1; i < w.size(); ++i) {
                bool found = false;
                for (FwSymbol& s : fw.symbols)
                    if (s.name.compare(w[i], Qt::CaseInsensitive) == 0)
                        s.hidden = found = true;
                if (!found)
                    return fail(lineNo, QStringLiteral("no symbol to drop: ") + w[i]);
            }
        } else if (key == QLatin1String("logger") && (w.size() == 4 || w.size() == 5)) {
            Firmware::LoggerLine l;
            const auto request = loggerRequest(w[1]);
            if (!request)
                return fail(lineNo, QStringLiteral("bad logger request ") + w[1]);
            l.request = *request;
            const auto position = number(w[2]);
            // Positions are 1-based and the cell table is indexed position - 1.
            if (!position || *position < 1 || *position > MaxLoggerPosition)
                return fail(lineNo, QStringLiteral("bad logger position ") + w[2]);
            l.position = static_cast<int>(*position);
            l.symbol = w[3];
            if (w.size() == 5) {
                if (w[4] == QLatin1String("lo"))
                    l.part = Firmware::Part::Low;
                else if (w[4] == QLatin1String("hi"))
                    l.part = Firmware::Part::High;
                else
                    return fail(lineNo, QStringLiteral("bad logger part ") + w[4]);
            }
            l.line = lineNo;
            fw.loggerLines.push_back(l);
        } else if (key == QLatin1String("code") && w.size() >= 3) {
            const auto a = number(w[1]);
            // The text is whatever lies between the first pair of double quotes on the line.
            const QString rest = line.section(QLatin1Char('"'), 1, 1);
            if (!a || *a < 0 || *a > 0xFFFF)
                return fail(lineNo, QStringLiteral("bad code address"));
            fw.codeTexts.push_back({static_cast<std::uint16_t>(*a), rest.toLatin1()});
        } else if (const auto list = listOf(key); list && w.size() >= 3) {
            FwSymbol s;
            s.list = *list;
            s.name = w[1];
            const auto a = number(w[2]);
            if (!a || *a < 0 || *a > 0xFFFF)
                return fail(lineNo, QStringLiteral("bad address ") + w[2]);
            s.address = static_cast<std::uint16_t>(*a);
            if (w.size() >= 4) {
                const auto t = typeOf(w[3]);
                if (!t)
                    return fail(lineNo, QStringLiteral("unknown type ") + w[3]);
                s.type = *t;
            }
            if (w.size() >= 5) {
                s.initial = number(w[4]);
                if (!s.initial)
                    return fail(lineNo, QStringLiteral("bad value ") + w[4]);
            }
            // A later definition replaces an earlier one (variants include a base firmware).
            auto same = std::find_if(fw.symbols.begin(), fw.symbols.end(), [&](const FwSymbol& o) {
                // Matching here is exact in case and per list, while find() is case-insensitive
                // and returns the first match in any list.
                return o.name == s.name && o.list == s.list;
            });
            if (same != fw.symbols.end())
                *same = s;
            else
                fw.symbols.push_back(s);
        } else {
            // An unknown keyword, or a known one with the wrong number of fields, stops the parse.
            return fail(lineNo, QStringLiteral("not understood: ") + line);
        }
    }
    return true;
}

// U16 writes high byte first and U16Le/U24Le low byte first; every other type writes one byte. So
// 0x1234 as U16 is 12 34, and as U16Le is 34 12.
void put(DeviceMemory& mem, DeviceMemory::Space space, int addr, FwType type, std::int64_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    auto at = [&](int k, std::uint32_t b) {
        mem.write(space, static_cast<std::uint16_t>(addr + k), static_cast<std::uint8_t>(b));
    };
    switch (type) {
    case FwType::U16:
        at(0, u >> 8);
        at(1, u);
        break;
    case FwType::U16Le:
        at(0, u);
        at(1, u >> 8);
        break;
    case FwType::U24Le:
        at(0, u);
        at(1, u >> 8);
        at(2, u >> 16);
        break;
    default:
        at(0, u);
        break;
    }
}

} // namespace

// A linear, case-insensitive search returning the first match in definition order; hidden symbols
// are still found.
const FwSymbol* Firmware::find(const QString& n) const {
    for (const FwSymbol& s : symbols)
        if (s.name.compare(n, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// Returns the address whatever the symbol's list, so names shared by several lists give the first
// one's address.
std::optional<std::uint16_t> Firmware::address(const QString& n) const {
    const FwSymbol* s = find(n);
    return s ? std::optional<std::uint16_t>(s->address) : std::nullopt;
}

// Logger lines name symbols that may come from a later line or an include: checked once the
// whole description is read.
bool loggerLinesResolve(const Firmware& fw, QString* error) {
    for (const Firmware::LoggerLine& l : fw.loggerLines)
        if (!loggerCell(fw, l)) {
            if (error)
                *error = QStringLiteral("line %1: no memory cell for logger symbol %2")
                             .arg(l.line)
                             .arg(l.symbol);
            return false;
        }
    return true;
}

std::optional<Firmware> parseFirmware(const QByteArray& text, const QString& includeDir,
                                      QString* error) {
    Firmware fw;
    if (!parseInto(fw, text, includeDir, false, 0, error) || !loggerLinesResolve(fw, error))
        return std::nullopt;
    return fw;
}

// Words become WordHigh or WordLow with no memory space. Bits give the RAM byte that holds them,
// SFRs use their low address byte, and constants have no cell.
std::optional<DeviceMemory::LoggerCell> loggerCell(const Firmware& fw,
                                                   const Firmware::LoggerLine& l) {
    using Cell = DeviceMemory::LoggerCell;
    using S = DeviceMemory::Space;
    const FwSymbol* s = fw.find(l.symbol);
    if (!s)
        return std::nullopt;
    Cell c;
    c.addr = s->address;
    if (s->list == FwList::Word) {
        c.kind = l.part == Firmware::Part::High ? Cell::Kind::WordHigh : Cell::Kind::WordLow;
        return c;
    }
    c.kind = Cell::Kind::Byte;
    switch (s->list) {
    case FwList::Ram:
        c.space = S::Ram;
        break;
    case FwList::Bit: // the byte that holds the bit
        c.space = S::Ram;
        c.addr = static_cast<std::uint16_t>(32 + s->address / 8);
        break;
    case FwList::Sfr:
        c.space = S::Sfr;
        c.addr = s->address & 0xFF;
        break;
    case FwList::Xram:
        c.space = S::Xram;
        break;
    case FwList::Eeprom:
        c.space = S::Eeprom;
        break;
    case FwList::Const:
    case FwList::Word:
        return std::nullopt;
    }
    // The byte of a 16-bit value the line asks for, by the value's byte order.
    const bool lowFirst = s->type == FwType::U16Le || s->type == FwType::U24Le;
    const bool second = (l.part == Firmware::Part::Low && !lowFirst && s->type == FwType::U16) ||
                        (l.part == Firmware::Part::High && lowFirst);
    if (second)
        ++c.addr;
    return c;
}

std::optional<Firmware> loadFirmwareFile(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read ") + path;
        return std::nullopt;
    }
    // Includes of a file on disk are looked up next to that file.
    return parseFirmware(f.readAll(), QFileInfo(path).absolutePath(), error);
}

QStringList builtinFirmwareNames() {
    return {QStringLiteral("kld400"),        QStringLiteral("kld400g2"),
            QStringLiteral("rgt760"),        QStringLiteral("workbench"),
            QStringLiteral("eeprom"),        QStringLiteral("eeprom_hw"),
            QStringLiteral("eeprom_analog"), QStringLiteral("eeprom_nokcrc")};
}

std::optional<Firmware> builtinFirmware(const QString& name, QString* error) {
    const QByteArray text = builtinText(name + QStringLiteral(".fw"));
    if (text.isEmpty()) {
        if (error)
            *error = QStringLiteral("no built-in firmware ") + name;
        return std::nullopt;
    }
    Firmware fw;
    // Parses with builtin set, so nested includes also come from the resources.
    if (!parseInto(fw, text, QString(), true, 0, error) || !loggerLinesResolve(fw, error))
        return std::nullopt;
    return fw;
}

void updateChecksums(const Firmware& fw, DeviceMemory& mem) {
    for (const Firmware::Block& b : fw.crcBlocks) {
        const auto first = fw.address(b.first);
        const auto crc = fw.address(b.crc);
        // The CRC covers [first, crc): with first 0x10 and crc 0x20 it sums 16 bytes and writes at
        // 0x20. A badcrc block stores the complement so the check fails.
        if (!first || !crc || *crc <= *first || *crc >= mem.eeprom.size())
            continue;
        const std::uint8_t sum =
            Crc8Of(std::span<const std::uint8_t>(mem.eeprom.data() + *first, *crc - *first));
        mem.eeprom[*crc] = b.spoiled ? static_cast<std::uint8_t>(~sum) : sum;
    }
}

std::optional<CopyRange> copyRange(const Firmware& fw, const Firmware::Copy& c) {
    const auto first = fw.address(c.first);
    const auto last = fw.address(c.last);
    const auto target = fw.address(c.target);
    constexpr int Size = static_cast<int>(std::tuple_size_v<decltype(DeviceMemory::eeprom)>);
    // last is inclusive and the whole target run must fit in EEPROM. For example first 0x00, last
    // 0x0F and target 0x80 give size 16.
    if (!first || !last || !target || *last < *first || *last >= Size ||
        *target + (*last - *first) >= Size)
        return std::nullopt;
    return CopyRange{*first, *target, static_cast<std::uint16_t>(*last - *first + 1)};
}

void applyCopy(const CopyRange& r, DeviceMemory& mem) {
    std::copy_n(mem.eeprom.begin() + r.first, r.size, mem.eeprom.begin() + r.target);
}

void loadIntoMemory(const Firmware& fw, DeviceMemory& mem) {
    using S = DeviceMemory::Space;
    for (const FwSymbol& s : fw.symbols) {
        if (!s.initial)
            continue;
        switch (s.list) {
        case FwList::Ram:
            put(mem, S::Ram, s.address, s.type, *s.initial);
            break;
        case FwList::Bit: {
            // Same mapping as loggerCell: RAM byte 32 + n / 8; bits beyond byte 255 are skipped.
            const int byte = 32 + s.address / 8;
            const auto mask = static_cast<std::uint8_t>(1u << (s.address & 7));
            if (byte < 256)
                mem.ram[byte] = static_cast<std::uint8_t>(*s.initial ? mem.ram[byte] | mask
                                                                     : mem.ram[byte] & ~mask);
            break;
        }
        case FwList::Sfr:
            put(mem, S::Sfr, s.address & 0xFF, s.type, *s.initial);
            break;
        case FwList::Xram:
            put(mem, S::Xram, s.address, s.type, *s.initial);
            break;
        case FwList::Eeprom:
            put(mem, S::Eeprom, s.address, s.type, *s.initial);
            break;
        case FwList::Word:
            mem.words[s.address] = static_cast<std::uint16_t>(*s.initial);
            break;
        case FwList::Const:
            break;
        }
    }
    // The logger table is rebuilt from scratch. Blocks appear in the order their request is first
    // seen, and positions no line names keep a default cell.
    mem.logger.clear();
    for (const Firmware::LoggerLine& l : fw.loggerLines) {
        const auto cell = loggerCell(fw, l);
        if (!cell)
            continue;
        auto block = std::find_if(mem.logger.begin(), mem.logger.end(),
                                  [&](const auto& b) { return b.request == l.request; });
        if (block == mem.logger.end())
            block = mem.logger.insert(mem.logger.end(), DeviceMemory::LoggerBlock{l.request, {}});
        const auto at = static_cast<std::size_t>(l.position - 1);
        if (block->cells.size() <= at)
            block->cells.resize(at + 1);
        block->cells[at] = *cell; // a later line for the same position replaces it
    }
    for (const Firmware::Text& t : fw.codeTexts)
        for (int i = 0; i < t.bytes.size() && t.address + i < 0x10000; ++i)
            mem.code[t.address + i] = static_cast<std::uint8_t>(t.bytes[i]);
    // Checksums come after initial values and before copies and mirrors; swapping them would copy
    // or mirror stale check bytes.
    updateChecksums(fw, mem);
    for (const Firmware::Copy& c : fw.copies)
        if (const auto r = copyRange(fw, c))
            applyCopy(*r, mem);
    for (const Firmware::Mirror& m : fw.mirrors) {
        const auto first = fw.address(m.first);
        const auto last = fw.address(m.last);
        const FwSymbol* target = fw.find(m.target);
        if (!first || !last || !target || *last < *first)
            continue;
        const auto space = target->list == FwList::Xram ? S::Xram : S::Ram;
        // Copies EEPROM bytes first..last into the target's XRAM or RAM, stopping before source
        // offset 2048.
        for (int i = 0; i <= *last - *first && *first + i < 2048; ++i)
            mem.write(space, static_cast<std::uint16_t>(target->address + i),
                      mem.eeprom[*first + i]);
    }
}

QByteArray memoryImage(const DeviceMemory& mem) {
    QByteArray out;
    auto dump = [&out](char letter, const std::uint8_t* data, std::size_t size,
                       std::uint8_t fresh) {
        for (std::size_t row = 0; row < size; row += 16) {
            const std::size_t n = std::min<std::size_t>(16, size - row);
            // Rows that still hold the fresh value are left out: zero for data spaces and 0xFF for
            // code. The others print as "R 0010: 01 02 …" in uppercase hex.
            if (std::all_of(data + row, data + row + n,
                            [fresh](std::uint8_t b) { return b == fresh; }))
                continue;
            out += letter;
            out += ' ';
            out += QByteArray::number(static_cast<int>(row), 16).rightJustified(4, '0').toUpper();
            out += ':';
            for (std::size_t i = 0; i < n; ++i) {
                out += ' ';
                out += QByteArray::number(data[row + i], 16).rightJustified(2, '0').toUpper();
            }
            out += '\n';
        }
    };
    dump('R', mem.eeprom.data(), mem.eeprom.size(), 0);
    dump('D', mem.ram.data(), mem.ram.size(), 0);
    dump('X', mem.xram.data(), mem.xram.size(), 0);
    dump('G', mem.sfr.data(), mem.sfr.size(), 0);
    dump('C', mem.code.data(), mem.code.size(), 0xFF);
    // Nonzero words print one per line as "V 0012: 01F4".
    for (std::size_t w = 0; w < mem.words.size(); ++w)
        if (mem.words[w] != 0)
            out += "V " +
                   QByteArray::number(static_cast<int>(w), 16).rightJustified(4, '0').toUpper() +
                   ": " + QByteArray::number(mem.words[w], 16).rightJustified(4, '0').toUpper() +
                   '\n';
    return out;
}

// Reads the format memoryImage writes. It never clears memory first, so rows the image leaves out
// keep their current contents.
bool loadMemoryImage(const QByteArray& image, DeviceMemory& mem, QString* error) {
    int lineNo = 0;
    for (const QByteArray& raw : image.split('\n')) {
        ++lineNo;
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> w = line.simplified().split(' ');
        // A line needs a letter, an address ending in ':' and at least one value.
        bool ok = w.size() >= 3 && w[1].endsWith(':');
        const unsigned addr = ok ? w[1].chopped(1).toUInt(&ok, 16) : 0;
        if (!ok || addr > 0xFFFF) {
            if (error)
                *error = QStringLiteral("line %1: bad address").arg(lineNo);
            return false;
        }
        for (int i = 2; i < w.size(); ++i) {
            const unsigned v = w[i].toUInt(&ok, 16);
            // Values fill consecutive addresses, and a row running past 0xFFFF fails.
            const unsigned a = addr + static_cast<unsigned>(i - 2);
            if (!ok || a > 0xFFFF) {
                if (error)
                    *error = QStringLiteral("line %1: bad value").arg(lineNo);
                return false;
            }
            // V lines set 16-bit words; other letters go to the space spaceOf names, with code
            // written directly.
            if (w[0] == "V") {
                mem.words[a] = static_cast<std::uint16_t>(v);
            } else {
                const auto space = DeviceMemory::spaceOf(w[0].isEmpty() ? ' ' : w[0][0]);
                if (space == DeviceMemory::Space::Code)
                    mem.code[a] = static_cast<std::uint8_t>(v);
                else
                    mem.write(space, static_cast<std::uint16_t>(a), static_cast<std::uint8_t>(v));
            }
        }
    }
    return true;
}

} // namespace ardulen::sim
