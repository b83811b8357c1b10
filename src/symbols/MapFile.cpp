/*
 * Parses a 78K linker map into symbol tables. The file is split into lines cut at 255 characters.
 * A three-state machine then finds a column header, waits for its '=' underline and reads table
 * rows whose name starts at the ENTRY column and whose last four characters are a hex value. A row
 * ending in a type mark takes its value from the next line. Each value is filed into a table by
 * address range. expandMapStructures then adds the members of XRAM structures described by var__
 * and type__ constants.
 */
#include "MapFiles.h"

#include "core/Cp1252.h"
#include "core/UserInterface.h"
#include "symbols/SymbolsTexts.h"

#include <QFile>
#include <optional>
#include <unordered_map>

namespace ardulen {

namespace {

constexpr qsizetype MaxLine = 255;

// The last three characters are upper-cased and compared with ten suffixes. A row ending in one of
// them is joined with the value that stands on the following line.
bool isTypeMark(QByteArrayView line) {
    if (line.size() < 3)
        return false;
    char end[3];
    for (int k = 0; k < 3; ++k) {
        const char c = line[line.size() - 3 + k];
        end[k] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    }
    static const char* const Marks[] = {"_UI", "_UC", "U2B", "U3B", "_SI",
                                        "_SC", "_U8", "U16", "_S8", "S16"};
    for (const char* m : Marks)
        if (end[0] == m[0] && end[1] == m[1] && end[2] == m[2])
            return true;
    return false;
}

bool isUpperHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// 1-based position of `what` in `line`, 0 when absent.
int column(QByteArrayView line, const char* what) {
    // indexOf gives -1 when the text is absent, so the +1 turns that into 0.
    return static_cast<int>(line.indexOf(QByteArrayView(what))) + 1;
}

struct Columns {
    int n = 0, a = 0, r = 0;
};

std::optional<Columns> headerOf(QByteArrayView line) {
    Columns c;
    c.n = column(line, "ENTRY");
    c.a = column(line, "ADDRESS");
    c.r = column(line, "REF BY");
    // The LOCAL form has neither ENTRY nor REF BY, so r is set just past the ADDRESS start to pass
    // the order check. For example, "LOCAL  ADDRESS" gives n=1, a=8, r=10.
    if (c.n == 0 && c.r == 0) {
        c.n = column(line, "LOCAL");
        c.r = c.a + 2;
    }
    // A header is accepted only when the columns are present and ordered name < address < refs.
    if (0 < c.n && c.n < c.a && c.a < c.r)
        return c;
    return std::nullopt;
}

void place(SymbolTables& t, QString name, std::uint16_t v) {
    // The top ranges wrap in 16 bits: FF00–FFFF becomes 0100–01FF in SFR and FE00–FEFF becomes
    // 0000–00FF in RAM. Values below FB00 go to constants and FB00–FDFF go to XRAM.
    if (v >= 0xFF00)
        t.Sfr.Add(std::move(name), static_cast<std::uint16_t>(v + 512));
    else if (v >= 0xFE00)
        t.Ram.Add(std::move(name), static_cast<std::uint16_t>(v + 512));
    else if (v < 0xFB00)
        t.Const.Add(std::move(name), v);
    else
        t.Xram.Add(std::move(name), v);
}

QString nameText(QByteArrayView b) {
    // Pure 7-bit names are read as Latin-1, which gives the same characters; only a byte of 0x80
    // or more needs the CP1252 decoder.
    for (const char c : b)
        if (static_cast<unsigned char>(c) >= 0x80)
            return fromCp1252(b.toByteArray());
    return QString::fromLatin1(b);
}

std::uint16_t hexValue(QByteArrayView four) {
    // No digit check is made here; the caller has already tested all four characters with
    // isUpperHex.
    std::uint16_t v = 0;
    for (const char c : four)
        v = static_cast<std::uint16_t>(v * 16 + (c <= '9' ? c - '0' : c - 'A' + 10));
    return v;
}

// The lines of the file as views, cut at 255 characters; `bang` marks a line that contains
// "res_cycl" after its first character and so ends in " !".
struct Line {
    QByteArrayView text;
    bool bang = false;
    QByteArray full() const { return bang ? text.toByteArray() + " !" : text.toByteArray(); }
    qsizetype size() const { return text.size() + (bang ? 2 : 0); }
    char at(qsizetype i) const {
        if (i < text.size())
            return text[i];
        // Positions past the stored text read as the virtual " !" suffix, so REF BY checks need no
        // joined copy.
        return i == text.size() ? ' ' : '!';
    }
};

std::vector<Line> splitLines(const QByteArray& bytes) {
    std::vector<Line> lines;
    lines.reserve(static_cast<std::size_t>(bytes.size() / 40 + 1));
    qsizetype pos = 0;
    // The `<=` also yields the piece after the final newline, so an empty input still gives one
    // empty line.
    while (pos <= bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', pos);
        if (nl < 0)
            nl = bytes.size();
        qsizetype end = nl;
        if (end > pos && bytes[end - 1] == '\r')
            --end;
        Line l;
        // The views point into `bytes`, which must outlive the returned vector.
        l.text = QByteArrayView(bytes.constData() + pos, std::min<qsizetype>(end - pos, MaxLine));
        l.bang = l.text.size() > 1 && l.text.sliced(1).indexOf(QByteArrayView("res_cycl")) >= 0;
        lines.push_back(l);
        pos = nl + 1;
    }
    return lines;
}

} // namespace

void readMapBytes(const QByteArray& bytes, SymbolTables& tables) {
    // These three fixed symbols are added before anything read from the map.
    tables.Const.Add(QStringLiteral("NEC"), 78);
    tables.Sfr.Add(QStringLiteral("_A_IF0H"), 225);
    tables.Sfr.Add(QStringLiteral("_A_IF1H"), 227);

    const std::vector<Line> lines = splitLines(bytes);
    enum class State { Search, Underline, Table };
    State state = State::Search;
    Columns col;
    // The views taken from `joined` are used only within the same iteration, before it is next
    // reassigned.
    QByteArray joined; // only for lines that are joined or end in " !"
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        switch (state) {
        case State::Search:
            if (const auto h =
                    headerOf(line.bang ? QByteArrayView(joined = line.full()) : line.text)) {
                col = *h;
                state = State::Underline;
            }
            break;
        case State::Underline: {
            const QByteArrayView text =
                line.bang ? QByteArrayView(joined = line.full()) : line.text;
            // An '=' at or after the name column counts as the underline and opens the table.
            if (text.indexOf('=', col.n - 1) >= 0 && col.n - 1 < text.size()) {
                state = State::Table;
            } else if (text.size() < col.a) {
                // passed over; the underline may still follow
            } else if (const auto h = headerOf(text)) {
                // A new header right after an ended table starts the next table instead of
                // being lost with the old columns.
                col = *h;
            } else {
                state = State::Search;
            }
            break;
        }
        case State::Table: {
            // A line ending in " !" never ends in a type mark.
            const bool mark = !line.bang && isTypeMark(line.text);
            QByteArrayView work;
            // A marked row long enough to reach the address column is joined with a space and the
            // next line's four characters at the address column. That next line is consumed by
            // ++i.
            if (mark && line.size() >= col.a - 2) {
                joined = line.text.toByteArray();
                joined += ' ';
                if (i + 1 < lines.size()) {
                    const QByteArrayView next = lines[++i].text;
                    if (col.a - 1 < next.size())
                        joined += next.sliced(col.a - 1,
                                              std::min<qsizetype>(4, next.size() - (col.a - 1)));
                }
                work = joined;
            } else {
                if (mark) {
                    work = line.text;
                } else if (!line.bang || line.text.size() >= col.a + 3) {
                    // A plain row is cut to end with its four address characters. With col.a = 20,
                    // work keeps 23 characters and the value sits at indices 19–22.
                    work = line.text.first(std::min<qsizetype>(line.text.size(), col.a + 3));
                } else {
                    joined = line.full().left(col.a + 3);
                    work = joined;
                }
                // A row too short to hold an address ends the table, and the state goes back to
                // waiting for an underline or a new header.
                if (work.size() < col.a) {
                    state = State::Underline;
                    break;
                }
            }
            const qsizetype n0 = col.n - 1;
            const qsizetype len = work.size();
            // A row is a symbol when a name character stands at the ENTRY column and the last four
            // characters are upper-case hex.
            if (len > n0 && len >= 4 && isNameStart(work[n0]) && isUpperHex(work[len - 1]) &&
                isUpperHex(work[len - 2]) && isUpperHex(work[len - 3]) &&
                isUpperHex(work[len - 4])) {
                qsizetype end = work.indexOf(' ', n0);
                if (end < 0)
                    end = len;
                place(tables, nameText(work.sliced(n0, end - n0)), hexValue(work.last(4)));
            } else if (!(line.size() >= col.r && line.at(col.r - 1) != ' ')) {
                state = State::Search;
            }
            break;
        }
        }
    }
    expandMapStructures(tables);
}

void expandMapStructures(SymbolTables& tables) {
    // Only constants naming a type can name a type or a member.
    std::vector<int> typeConsts;
    // emplace keeps the first type constant for each value, so later type constants with an equal
    // value are never chosen as the type.
    std::unordered_map<std::uint16_t, int> firstTypeOfValue;
    for (int i = 0; i < tables.Const.Count(); ++i)
        if (tables.Const.at(i).Name.contains(QLatin1String("type__"))) {
            typeConsts.push_back(i);
            firstTypeOfValue.emplace(tables.Const.at(i).Value, i);
        }
    if (typeConsts.empty())
        return;
    // Structures of one type share its member list.
    std::unordered_map<int, std::vector<int>> membersOfType;
    // New members are collected first and added after the loop, so they are never scanned as
    // structures themselves.
    std::vector<TSymbs> added;
    const int xramCount = tables.Xram.Count();
    for (int i = 0; i < xramCount; ++i) {
        const TSymbs& s = tables.Xram.at(i);
        const auto st = s.Name.indexOf(QLatin1String("_st"));
        // The first "_st" in the name must also be its last three characters.
        if (st < 0 || st != s.Name.size() - 3)
            continue;
        const std::uint16_t type = tables.Const.Lookup(QLatin1String("var__") + s.Name);
        // A lookup result of 0 is treated as having no type.
        if (type == 0)
            continue;
        const auto t = firstTypeOfValue.find(type);
        if (t == firstTypeOfValue.end())
            continue;
        const QString& typeName = tables.Const.at(t->second).Name;
        // The member list is built once per type and reused for every structure of that type.
        auto [members, fresh] = membersOfType.try_emplace(t->second);
        if (fresh) {
            const QString prefix = typeName + QLatin1String("__");
            for (const int c : typeConsts)
                if (tables.Const.at(c).Name.contains(prefix))
                    members->second.push_back(c);
        }
        for (const int c : members->second) {
            const TSymbs& m = tables.Const.at(c);
            // Example: foo_st at 0x0100, var__foo_st = 5, type__A = 5 and type__A__x = 2 add
            // foo_st__x at 0x0102.
            added.push_back(TSymbs{s.Name + m.Name.mid(typeName.size()),
                                   static_cast<std::uint16_t>(s.Value + m.Value)});
        }
    }
    for (TSymbs& s : added)
        tables.Xram.Add(std::move(s.Name), s.Value);
}

bool readMapFile(const QString& path, SymbolTables& tables, UserInterface* ui) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ui)
            ui->showMessage(SymbolsTexts::tr("Datei \"%1\" nicht vorhanden").arg(path));
        return false;
    }
    // Returns true whenever the file opens, whatever the content holds.
    readMapBytes(f.readAll(), tables);
    return true;
}

} // namespace ardulen
