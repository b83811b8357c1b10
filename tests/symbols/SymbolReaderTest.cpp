/*
 * Feeds each symbol reader hand-built input and checks which list each symbol lands in and with
 * what value. It covers compiled lists, INI lists, M51 and map listings, then array expansion and
 * variable definition files. Inputs are built as bytes in memory, so parsing is tested apart from
 * any file, and missing files are tried separately for their exact messages. The TSymbsColl test
 * first pins down the lookup rules the later tests rely on.
 */
#include "support/RecordingUserInterface.h"
#include "symbols/ArrayExpansion.h"
#include "symbols/MapFiles.h"
#include "symbols/SycFile.h"
#include "symbols/SymIniFile.h"
#include "symbols/VarDefFile.h"

#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// Hand-made compiled list blocks, independent of the writer.
struct SycBuilder {
    QByteArray b;
    // A block opens with a two-byte marker and a little-endian symbol count; four zero bytes
    // follow only when the count is not zero.
    SycBuilder& header(std::uint16_t n) {
        b += "z";
        b += char(0x05);
        word(n);
        if (n)
            b += QByteArray(4, '\0');
        return *this;
    }
    // Little-endian: 0x1234 is written as 0x34, then 0x12.
    SycBuilder& word(std::uint16_t v) {
        b += char(v & 0xFF);
        b += char(v >> 8);
        return *this;
    }
    // Each symbol is a tag word, a one-byte name length, the name and a value word; the resync
    // test passes a tag other than the default.
    SycBuilder& sym(const QByteArray& name, std::uint16_t v, std::uint16_t tag = 1401) {
        word(tag);
        b += char(name.size());
        b += name;
        return word(v);
    }
    // A title is a zero byte, a length byte and the text.
    SycBuilder& title(const QByteArray& t) {
        b += '\0';
        b += char(t.size());
        b += t;
        return *this;
    }
};

// Lists the entries as "Name=Value" in the collection's current order, so comparisons check order
// as well.
QStringList names(const TSymbsColl& l) {
    QStringList out;
    for (const TSymbs& s : l.items())
        out << s.Name + QLatin1Char('=') + QString::number(s.Value);
    return out;
}

} // namespace

TEST(Symbs, LookupsIgnoreCaseAndKeepFirstMatch) {
    TSymbsColl l(QLatin1Char('I'), QStringLiteral("RAM"));
    l.Add(QStringLiteral("TVIST"), 104);
    l.Add(QStringLiteral("ZERO"), 0);
    l.Add(QStringLiteral("tvist"), 7);
    l.Add(QStringLiteral("iraEpkAnf"), 0x40);
    l.Add(QStringLiteral("HIGH"), 0x0140);
    l.Add(QStringLiteral("EEA_X"), 104);
    // Lookups ignore case and keep the first match: tvist finds TVIST's 104, not the 7 added
    // later.
    EXPECT_EQ(l.Lookup(QStringLiteral("tvist")), 104);
    // An absent name gives 0 from Lookup, the same as ZERO's value, so IndexOf returning -1 is the
    // real test for absence.
    EXPECT_EQ(l.Lookup(QStringLiteral("absent")), 0);
    EXPECT_EQ(l.IndexOf(QStringLiteral("absent")), -1);
    EXPECT_EQ(l.IndexOf(QStringLiteral("zero")), 0);
    // IRAEPKANF never answers; the low-byte rule finds HIGH for 0x40.
    EXPECT_EQ(l.NameOf(0x40), QStringLiteral("HIGH"));
    EXPECT_EQ(l.NameOf(104), QStringLiteral("TVIST"));
    EXPECT_EQ(l.NameOf(0x0140), QStringLiteral("HIGH"));
    // For 104, EepromNameOf answers EEA_X rather than TVIST; for 0 it finds nothing, although ZERO
    // holds that value.
    EXPECT_EQ(l.EepromNameOf(104), QStringLiteral("EEA_X"));
    EXPECT_TRUE(l.EepromNameOf(0).isEmpty());
    // After sorting the first match follows the new order.
    l.Sort(QLatin1Char('A'));
    EXPECT_EQ(l.NameOf(0x40), QStringLiteral("HIGH"));
    l.Sort(QLatin1Char('N'));
    // Sorting by name puts EEA_X first, and lookups still find the same values afterwards.
    EXPECT_EQ(l.at(0).Name, QStringLiteral("EEA_X"));
    EXPECT_EQ(l.Lookup(QStringLiteral("TVIST")), 104);
    l.ToggleSort();
    EXPECT_EQ(l.SortOrder(), QLatin1Char('A'));
    // After toggling to 'A' the lowest value comes first, and ToStrings joins name and value with
    // '/'.
    EXPECT_EQ(l.ToStrings().first(), QStringLiteral("ZERO/0"));
}

TEST(SycReader, BlocksFillListsInOrderEmptyFirstBlockAndResync) {
    SycBuilder s;
    // An empty block still uses up the RAM slot, so the next block fills the bit list.
    s.header(0).title("RAM");                               // empty RAM block
    s.header(2).sym("Bit0", 0).sym("Bit9", 9).title("BIT"); // bit list
    // 0x1234 is not the symbol tag, so reading stops at "bad" and resumes at the next block header
    // past the garbage; "bad" is not stored.
    s.header(2).sym("ACC", 0xE0).sym("bad", 1, 0x1234);     // wrong tag: resync
    s.b += "garbage";
    // The list advances only after a title; the interrupted ACC block had none, so P1 joins ACC in
    // SFR.
    s.header(1).sym("P1", 0x90).title("SFR"); // still the SFR list
    s.header(1).sym("EEA_A", 5).title("C");
    s.header(1).sym("X1", 0x100).title("X");
    // There are five lists, and every block after the fifth adds to XRAM.
    s.header(1).sym("X2", 0x200).title("X2"); // further blocks: XRAM
    SymbolTables t;
    readSycBytes(s.b, t);
    EXPECT_EQ(t.Ram.Count(), 0);
    EXPECT_EQ(names(t.Bit), (QStringList{"Bit0=0", "Bit9=9"}));
    EXPECT_EQ(names(t.Sfr), (QStringList{"ACC=224", "P1=144"}));
    EXPECT_EQ(names(t.Const), (QStringList{"EEA_A=5"}));
    EXPECT_EQ(names(t.Xram), (QStringList{"X1=256", "X2=512"}));
}

TEST(SycReader, TruncatedAndGarbageInputEndsQuietly) {
    SycBuilder s;
    // The header promises three symbols, but only two follow.
    s.header(3).sym("ONE", 1).sym("TWO", 2);
    const QByteArray full = s.b;
    // Every prefix of the block, from empty to whole, must read without failing and yield no more
    // than the two symbols present.
    for (qsizetype n = 0; n <= full.size(); ++n) {
        SymbolTables t;
        readSycBytes(full.left(n), t);
        EXPECT_LE(t.Ram.Count(), 2);
    }
    SymbolTables t;
    // A run of block starts with nothing valid after them yields no symbols at all.
    readSycBytes(QByteArray(1000, 'z'), t);
    EXPECT_EQ(t.totalCount(), 0);
}

TEST(SycReader, WriterIsTheInverse) {
    SymbolTables in;
    in.Ram.Add(QStringLiteral("A"), 1);
    // A control character and non-ASCII letters in a name, and 0xFFFF as a value, must survive
    // writing and reading.
    in.Ram.Add(QStringLiteral("zed\x05"), 0x7A05);
    in.Sfr.Add(QStringLiteral("ÄÖ"), 0xFFFF);
    in.Xram.Add(QStringLiteral("X"), 0x0300);
    SymbolTables out;
    readSycBytes(writeSycBytes(in), out);
    EXPECT_EQ(names(out.Ram), names(in.Ram));
    // An empty list written out reads back empty.
    EXPECT_EQ(out.Bit.Count(), 0);
    EXPECT_EQ(names(out.Sfr), names(in.Sfr));
    EXPECT_EQ(names(out.Xram), names(in.Xram));
}

TEST(SycReader, UnreadableFileSaysSo) {
    test::RecordingUserInterface ui;
    SymbolTables t;
    EXPECT_FALSE(readSycFile(QStringLiteral("/nonexistent/x.syc"), t, false, &ui));
    // The message is compared exactly, trailing space included.
    EXPECT_EQ(ui.messages, QStringList{"Can not open file \"/nonexistent/x.syc\" "});
}

TEST(SymIniReader, SectionsInFileOrderAndBadValue) {
    SymbolTables t;
    QString err;
    // Entries keep their file order within a section, section names ignore case, and the unknown
    // OTHER section is skipped.
    ASSERT_TRUE(readSymIniBytes("[RAMLIST]\r\nB=2\r\nA=1\r\n[xramlist]\nX=768\n[OTHER]\nQ=1\n"
                                "[CONSTLIST]\nEEA_A=12\n",
                                t, &err));
    EXPECT_EQ(names(t.Ram), (QStringList{"B=2", "A=1"}));
    EXPECT_EQ(names(t.Xram), (QStringList{"X=768"}));
    EXPECT_EQ(names(t.Const), (QStringList{"EEA_A=12"}));
    EXPECT_EQ(t.Bit.Count(), 0);

    SymbolTables bad;
    // Only decimal values are accepted; "0x1" fails with the conversion message.
    EXPECT_FALSE(readSymIniBytes("[BITLIST]\nF=0x1\n", bad, &err));
    EXPECT_EQ(err, QStringLiteral("'0x1' ist kein gültiger Integerwert"));

    SymbolTables back;
    // The output of writeSymIniBytes must read back to the same lists.
    ASSERT_TRUE(readSymIniBytes(writeSymIniBytes(t), back, &err));
    EXPECT_EQ(names(back.Ram), names(t.Ram));
    EXPECT_EQ(names(back.Xram), names(t.Xram));
}

// Builds one M51 symbol line in the fixed columns.
QByteArray m51(const char* space, const char* hex, const char* bitField, const char* kind,
               const char* name, int lead = 0) {
    // Fields sit in fixed columns: after the optional lead come the two-character space, the four
    // hex digits, then the bit field padded to 10, the kind to 14 and the name to 24 characters.
    QByteArray l(lead, ' ');
    l += space;
    l += hex;
    l += QByteArray(bitField).leftJustified(10, ' ');
    l += QByteArray(kind).leftJustified(14, ' ');
    l += QByteArray(name).leftJustified(24, ' ');
    return l + "rest ignored\r\n";
}

TEST(M51Reader, PlacementByLayout) {
    struct Row {
        int lead;
        const char* space;
        const char* hex;
        const char* bits;
        const char* kind;
        const char* name;
        char list;
        int value;
    };
    // A bit address combines byte and bit: 0x21 with bit 3 gives (0x21 - 0x20) * 8 + 3 = 11. The
    // FLAG row with a lead of two lands the same, because its format line carries the same lead.
    // D:0030 goes to RAM while D:0090 goes to SFR, I:0090 stays in RAM, and SEGMENT rows never
    // become symbols.
    const Row rows[] = {
        {0, "B:", "0021", "H.3", "SYMBOL", "FLAG", 'B', 11},
        {2, "B:", "0021", "H.3", "SYMBOL", "FLAG", 'B', 11},
        {0, "D:", "0030", "H", "PUBLIC", "cnt", 'I', 0x30},
        {0, "D:", "0090", "H", "PUBLIC", "P1", 'D', 0x90},
        {0, "I:", "0090", "H", "SYMBOL", "ibuf", 'I', 0x90},
        {0, "D:", "0100", "H", "SYMBOL", "toolarge", '-', 0},
        {0, "N:", "1234", "H", "SYMBOL", "NUM", 'C', 0x1234},
        {0, "C:", "0100", "H", "PUBLIC", "ROMTAB", 'C', 0x100},
        {0, "C:", "0100", "H", "PUBLIC", "main", '-', 0},
        {0, "X:", "0345", "H", "PUBLIC", "xv", 'X', 0x345},
        {0, "H:", "0007", "H", "PUBLIC", "cc7", 'H', 7},
        {0, "D:", "0030", "H", "SEGMENT", "seg", '-', 0},
        {0, "B:", "0081", "H.1", "SYMBOL", "highbit", '-', 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SymbolTables t;
        // Each file holds a header line, the SEGMENT format line, without which nothing is read
        // (see the next test), and then the row under test; the format line itself adds nothing,
        // as the totalCount checks show.
        const QByteArray file = "header line\r\n" +
                                m51("D:", "0000", "H", "SEGMENT", "fmt", r.lead) +
                                m51(r.space, r.hex, r.bits, r.kind, r.name, r.lead);
        readM51Bytes(file, t);
        TSymbsColl* list = nullptr;
        switch (r.list) {
        case 'B':
            list = &t.Bit;
            break;
        case 'I':
            list = &t.Ram;
            break;
        case 'D':
            list = &t.Sfr;
            break;
        case 'C':
            list = &t.Const;
            break;
        case 'X':
            list = &t.Xram;
            break;
        case 'H':
            // CC is held by pointer, so get() yields the list itself.
            list = t.CC.get();
            break;
        default:
            break;
        }
        // Rows marked '-' must leave every list empty.
        if (list) {
            ASSERT_EQ(list->Count(), 1);
            EXPECT_EQ(list->at(0).Name, QLatin1String(r.name));
            EXPECT_EQ(list->at(0).Value, r.value);
            EXPECT_EQ(t.totalCount(), 1);
        } else {
            EXPECT_EQ(t.totalCount(), 0);
        }
    }
}

TEST(M51Reader, NoFormatLineNoSymbolsAndMissingFile) {
    SymbolTables t;
    // Without a SEGMENT format line no symbol is read, even from a line that looks like one.
    readM51Bytes("nothing : here\r\nD-0030H\r\n", t);
    EXPECT_EQ(t.totalCount(), 0);
    test::RecordingUserInterface ui;
    EXPECT_FALSE(readM51File(QStringLiteral("/no/x.m51"), t, &ui));
    // The message is compared to the exact text the reader shows.
    EXPECT_EQ(ui.messages, QStringList{"File \"/no/x.m51\" does not exsist"});
}

// A 78K map table: name at column 1, address at column 26, reference at column 32.
const QByteArray MapHeader = "ENTRY                    ADDRESS REF BY\r\n"
                             "=====================================\r\n";
QByteArray mapLine(const char* name, const char* addr, const char* ref = "") {
    // Pads the name to 25 characters so the address starts at column 26; four address characters
    // and two spaces put the reference at column 32.
    return QByteArray(name).leftJustified(25, ' ') + addr + "  " + ref + "\r\n";
}

TEST(MapReader, PlacementByValue) {
    SymbolTables t;
    // FE and FF addresses lose 0xFE00, so FE20 becomes RAM 0x20 and FF10 becomes SFR 0x110; FC
    // addresses stay whole in XRAM, and anything else is a constant.
    readMapBytes(MapHeader + mapLine("ramv", "FE20") + mapLine("sfrv", "FF10") +
                     mapLine("xv", "FC00") + mapLine("cv", "1234") + mapLine("_under", "0001"),
                 t);
    EXPECT_EQ(t.Ram.Lookup(QStringLiteral("ramv")), 0x0020);
    EXPECT_EQ(t.Sfr.Lookup(QStringLiteral("sfrv")), 0x0110);
    EXPECT_EQ(t.Xram.Lookup(QStringLiteral("xv")), 0xFC00);
    EXPECT_EQ(t.Const.Lookup(QStringLiteral("cv")), 0x1234);
    EXPECT_EQ(t.Const.Lookup(QStringLiteral("_under")), 1);
    // NEC and _A_IF0H are present although the input never names them, so the reader adds them
    // itself.
    EXPECT_EQ(t.Const.Lookup(QStringLiteral("NEC")), 78);
    EXPECT_EQ(t.Sfr.Lookup(QStringLiteral("_A_IF0H")), 225);
}

TEST(MapReader, TableRules) {
    // Header without underline: nothing until the next header.
    {
        SymbolTables t;
        readMapBytes("ENTRY                    ADDRESS REF BY\r\n" + mapLine("lost", "1000") +
                         MapHeader + mapLine("found", "1001"),
                     t);
        EXPECT_EQ(t.Const.IndexOf(QStringLiteral("lost")), -1);
        EXPECT_EQ(t.Const.Lookup(QStringLiteral("found")), 0x1001);
    }
    // A type mark joins the next line's address; a reference keeps the table open; a short
    // line ends it and an underline opens the next one; lower-case hex is no address.
    {
        SymbolTables t;
        readMapBytes(MapHeader + "a_very_long_name_with_type_UI\r\n" + QByteArray(25, ' ') +
                         "1100\r\n" + mapLine("", "    ", "ref") + mapLine("after", "1200") +
                         "\r\n" + "=====\r\n" + mapLine("again", "1400") +
                         mapLine("lower", "12ab") + mapLine("ended", "1300"),
                     t);
        EXPECT_EQ(t.Const.Lookup(QStringLiteral("a_very_long_name_with_type_UI")), 0x1100);
        EXPECT_EQ(t.Const.Lookup(QStringLiteral("after")), 0x1200);
        // "lower" sits in the reopened table yet is refused, and "ended" after it is missing too,
        // so the refused line also closes the table.
        EXPECT_EQ(t.Const.IndexOf(QStringLiteral("lower")), -1);
        EXPECT_EQ(t.Const.IndexOf(QStringLiteral("ended")), -1);
        EXPECT_EQ(t.Const.Lookup(QStringLiteral("again")), 0x1400);
    }
    // LOCAL header: reference column is two after the address.
    {
        SymbolTables t;
        readMapBytes("LOCAL      ADDRESS\r\n===========\r\nloc1       1500\r\n", t);
        EXPECT_EQ(t.Const.Lookup(QStringLiteral("loc1")), 0x1500);
    }
}

TEST(MapReader, StructureMembers) {
    SymbolTables t;
    // var__pump_st and type__motor share the value 5, which ties pump_st to the motor type; the
    // members' offsets 2 and 3 are added to pump_st's 0xFC00.
    readMapBytes(MapHeader + mapLine("pump_st", "FC00") + mapLine("var__pump_st", "0005") +
                     mapLine("type__motor", "0005") + mapLine("type__motor__speed", "0002") +
                     mapLine("type__motor__temp", "0003") + mapLine("fan_st", "FC10"),
                 t);
    EXPECT_EQ(t.Xram.Lookup(QStringLiteral("pump_st__speed")), 0xFC02);
    EXPECT_EQ(t.Xram.Lookup(QStringLiteral("pump_st__temp")), 0xFC03);
    EXPECT_EQ(t.Xram.IndexOf(QStringLiteral("fan_st__speed")), -1); // no var__ constant
}

TEST(MapReader, MissingFile) {
    test::RecordingUserInterface ui;
    SymbolTables t;
    EXPECT_FALSE(readMapFile(QStringLiteral("/no/x.map"), t, &ui));
    EXPECT_EQ(ui.messages, QStringList{"Datei \"/no/x.map\" nicht vorhanden"});
}

TEST(ArrayExpansion, RamAndXramArrays) {
    test::RecordingUserInterface ui;
    // Only one answer is scripted: last_st, with no symbol after it, is the one array whose size
    // is asked for.
    ui.inputs.push_back(QStringLiteral("3"));
    SymbolTables t;
    t.Ram.Add(QStringLiteral("buf_st01"), 40);
    t.Ram.Add(QStringLiteral("next"), 44);
    t.Ram.Add(QStringLiteral("plain"), 50);
    t.Ram.Add(QStringLiteral("end"), 60);
    t.Xram.Add(QStringLiteral("tab_st"), 0x100);
    t.Xram.Add(QStringLiteral("last_st"), 0x104);
    QString err;
    ASSERT_TRUE(expandArrays(t, &ui, &err));
    // buf_st01 reaches up to next at 44, so it gets four elements at 40 to 43.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.Ram.Lookup(QStringLiteral("buf_st01_%1").arg(i)), 40 + i);
    EXPECT_EQ(t.Ram.IndexOf(QStringLiteral("buf_st01_4")), -1);
    // plain has no _st in its name and is not expanded.
    EXPECT_EQ(t.Ram.IndexOf(QStringLiteral("plain_0")), -1);
    EXPECT_EQ(t.Xram.Lookup(QStringLiteral("tab_st_3")), 0x103);
    // last_st gets the three elements asked for, at 0x104 to 0x106.
    EXPECT_EQ(t.Xram.Lookup(QStringLiteral("last_st_2")), 0x106);
    EXPECT_EQ(t.Xram.IndexOf(QStringLiteral("last_st_3")), -1);
    EXPECT_TRUE(ui.messages.isEmpty());

    SymbolTables bad;
    bad.Xram.Add(QStringLiteral("s_st"), 0xFFFE);
    test::RecordingUserInterface ui2;
    // A non-numeric answer aborts the expansion with the conversion error.
    ui2.inputs.push_back(QStringLiteral("many"));
    EXPECT_FALSE(expandArrays(bad, &ui2, &err));
    EXPECT_EQ(err, QStringLiteral("'many' ist kein gültiger Integerwert"));

    // A huge size stays inside the address space; cancelling gives 2.
    SymbolTables big;
    big.Xram.Add(QStringLiteral("s_st"), 0xFFFE);
    test::RecordingUserInterface ui3;
    ui3.inputs.push_back(QStringLiteral("100000"));
    ASSERT_TRUE(expandArrays(big, &ui3, &err));
    // Starting at 0xFFFE, only two elements fit below 0x10000, so s_st, s_st_0 and s_st_1 make
    // three entries.
    EXPECT_EQ(big.Xram.Count(), 3);
    SymbolTables cancel;
    cancel.Xram.Add(QStringLiteral("s_st"), 0x10);
    // ui3's script is used up, so the nullopt fallback counts as a cancel and gives two elements,
    // with s_st_1 at 0x11.
    ASSERT_TRUE(expandArrays(cancel, &ui3, &err));
    EXPECT_EQ(cancel.Xram.Lookup(QStringLiteral("s_st_1")), 0x11);
}

TEST(VarDefFile, LineKeysAndDefaults) {
    const VarDefLine d = parseVarDefLine(
        "B=Vorlauf  ; E=°C;V=TVIST ;DT=SInt; O=-10;G=0,5;MIN=x;MAX=90 [ignored;DEF=1]");
    EXPECT_EQ(d.B, QStringLiteral("Vorlauf"));
    EXPECT_EQ(d.E, QStringLiteral("°C"));
    EXPECT_EQ(d.V, QStringLiteral("TVIST"));
    EXPECT_EQ(d.DT, DataType::SInt);
    EXPECT_DOUBLE_EQ(d.O, -10);
    EXPECT_DOUBLE_EQ(d.G, 0.5);
    EXPECT_DOUBLE_EQ(d.MIN, 0);
    EXPECT_DOUBLE_EQ(d.MAX, 90);
    // DEF was never given, so its default of 50 applies.
    EXPECT_DOUBLE_EQ(d.DEF, 50);
    // An unknown type name falls back to SChar, and keys are case-sensitive, so lower-case v sets
    // nothing.
    EXPECT_EQ(parseVarDefLine("DT=Float").DT, DataType::SChar);
    EXPECT_EQ(parseVarDefLine("v=lower").V, QString());
}

TEST(VarDefFile, SetsAndForms) {
    ParamDefinitions defs;
    // A V line before any PARASET belongs to no set and is dropped; an EEAANF after a FORMULAR
    // line leaves Set A's start symbol unchanged.
    parseParamDefinitions("V=orphan\r\n"
                          "PARASET=Set A;EEAANF=EEA_A\r\n"
                          "B=one;V=v1;DT=UInt;DEF=7\r\n"
                          "FORMULAR=Form 1;V=f1\r\n"
                          "B=text;V=f2\r\n"
                          "EEAANF=EEA_IGNORED\r\n"
                          "PARASET=Set B\r\n"
                          "V=v2\r\n",
                          true, nullptr, defs);
    ASSERT_EQ(defs.sets.size(), 2u);
    EXPECT_EQ(defs.sets[0]->Name, QStringLiteral("Set A"));
    EXPECT_EQ(defs.sets[0]->StartSymbol, QStringLiteral("EEA_A"));
    // Form lines do not join the set, so Set A holds only v1.
    ASSERT_EQ(defs.sets[0]->Count(), 1);
    EXPECT_EQ(defs.sets[0]->at(0)->DataType, DataType::UInt);
    EXPECT_DOUBLE_EQ(defs.sets[0]->at(0)->Default, 7);
    // formList takes the form name and its variable, then each following line's B text and V name.
    EXPECT_EQ(defs.formList, (QStringList{"Form 1", "f1", "text", "f2"}));
    EXPECT_EQ(defs.sets[1]->Count(), 1);
    EXPECT_EQ(defs.sets[1]->State2, 42);
}
