#include "params/ParamAreas.h"
#include "params/SymbolAt.h"

#include <array>

namespace ardulen {

namespace {
constexpr std::array<const char*, 4> PageKeys = {"fs", "nfs", "mr", "bcc"};
constexpr std::array<const char*, 10> KindKeys = {"none", "const", "fs1a", "k",      "v",
                                                  "fs2a", "mr",    "hw",   "analog", "id"};
} // namespace

QString pageKey(ParamPage page) {
    return QString::fromLatin1(PageKeys[static_cast<std::size_t>(page)]);
}

std::optional<ParamPage> pageFromKey(const QString& key) {
    for (std::size_t i = 0; i < PageKeys.size(); ++i)
        if (key.compare(QLatin1String(PageKeys[i]), Qt::CaseInsensitive) == 0)
            return static_cast<ParamPage>(i);
    return std::nullopt;
}

QString areaKindKey(AreaKind kind) {
    return QString::fromLatin1(KindKeys[static_cast<std::size_t>(kind)]);
}

namespace {

constexpr int LastImageAddress = 2047;

// The constants that place one area, and where the firmware mirrors it.
struct AreaSymbols {
    AreaKind kind;
    const char* first;
    const char* crc;
    const char* first2; // second copy; null when the area is kept once
    const char* crc2;
    MirrorSpace space;
    const char* mirror; // null where the page works the mirror out itself
};

constexpr std::array<AreaSymbols, 9> Areas = {{
    {AreaKind::Const, "EEA_CONST_ANF", "EEA_CONST_CRC", "EEA_CONST_ANF2", "EEA_CONST_CRC2",
     MirrorSpace::Ram, nullptr},
    {AreaKind::FS1A, "EEA_FS1A_HW_ANF", "EEA_FS1A_HW_CRC", nullptr, nullptr, MirrorSpace::Xram,
     "RAM_FS1_HW_ANF"},
    {AreaKind::K, "EEAEPKANF", "EEAEPKCRC", "EEAEPKANF2", "EEAEPKCRC2", MirrorSpace::Ram,
     "iraEpkAnf"},
    {AreaKind::V, "EEAEPVANF", "EEAEPVCRC", nullptr, nullptr, MirrorSpace::Ram, nullptr},
    {AreaKind::FS2A, "EEA_FS2A_ANF", "EEA_FS2A_CRC", nullptr, nullptr, MirrorSpace::Xram,
     "RAM_FS2_ANF"},
    {AreaKind::MR, "EEAEPDEFANF", "EEAEPDEFCRC", "EEAEPDEFANF2", "EEAEPDEFCRC2", MirrorSpace::Ram,
     "iraEpkDefEEAnf"},
    {AreaKind::HW, "EEAEPHW_ANF", "EEAEPHW_CRC", "EEAEPHW_ANF2", "EEAEPHW_CRC2", MirrorSpace::Ram,
     "iraEpHWAnf"},
    {AreaKind::Analog, "EEA_ANAPAR", "EEA_ANACRC", "EEA_ANAPAR2", "EEA_ANACRC2", MirrorSpace::Xram,
     "ANAPAR_Anf"},
    {AreaKind::Id, "INT_EEA_ID_NR_BCC", "INT_EEA_ID_CRC_BCC", "INT_EEA_ID_NR_BCC_2",
     "INT_EEA_ID_CRC_BCC_2", MirrorSpace::None, nullptr},
}};

const AreaSymbols& symbolsOf(AreaKind kind) {
    for (const AreaSymbols& a : Areas)
        if (a.kind == kind)
            return a;
    return Areas[0];
}

QString name(const char* n) {
    return QString::fromLatin1(n);
}

bool exists(const TSymbsColl& list, const char* n) {
    return present(list, name(n)).has_value();
}

// Empty when first..crc is a usable area of the image; else the symbol to blame. A missing
// symbol reads as address 0, which would give an exchange from address 0 or an empty one.
QString rangeProblem(int first, int crc, const QString& firstName, const QString& crcName) {
    if (first <= 0 || first > LastImageAddress)
        return firstName;
    if (crc <= first || crc > LastImageAddress)
        return crcName;
    return {};
}

// The second copy when its symbols exist and give a range of the primary's size; a copy of
// another size would put rows over foreign bytes.
std::optional<AreaRange> soundCopy(const TSymbsColl& consts, const AreaSymbols& a,
                                   const AreaRange& primary) {
    if (!a.first2)
        return std::nullopt;
    auto first2 = present(consts, name(a.first2));
    auto crc2 = present(consts, name(a.crc2));
    if (a.kind == AreaKind::Id) {
        // The identification number's copy is spelled both ways in the firmwares.
        if (!first2)
            first2 = present(consts, QStringLiteral("INT_EEA_ID_NR_BCC2"));
        if (!crc2)
            crc2 = present(consts, QStringLiteral("INT_EEA_ID_CRC_BCC2"));
    }
    if (!first2 || !crc2)
        return std::nullopt;
    const AreaRange copy{*first2, *crc2};
    if (!rangeProblem(copy.first, copy.crc, {}, QStringLiteral("-")).isEmpty())
        return std::nullopt;
    if (copy.size() != primary.size() || copy.contains(primary.first) || copy.contains(primary.crc))
        return std::nullopt;
    return copy;
}

void setMirror(ParamArea& area, const TSymbsColl& list, const QString& mirror) {
    if (const auto m = present(list, mirror)) {
        area.offset = offsetBetween(*m, area.primary.first);
        area.nameOffset = area.offset;
    } else {
        area.mirrorMissing = true;
    }
}

void placeMirror(ParamArea& area, const SymbolTables& symbols, const AreaSymbols& a) {
    const TSymbsColl& list = a.space == MirrorSpace::Xram ? symbols.Xram : symbols.Ram;
    switch (area.kind) {
    case AreaKind::Const: {
        // Names follow EE_CONST_ANF, the bytes follow MB_0003 (the flag bytes ahead of it).
        const auto ee = present(symbols.Ram, QStringLiteral("EE_CONST_ANF"));
        const auto mb = present(symbols.Ram, QStringLiteral("MB_0003"));
        if (!ee && !mb) {
            area.mirrorMissing = true;
            return;
        }
        area.offset = offsetBetween(mb ? *mb : *ee, area.primary.first);
        area.nameOffset = offsetBetween(ee ? *ee : *mb, area.primary.first);
        return;
    }
    case AreaKind::V: {
        // With the flag byte MB_0004 the values mirror one byte later, at iraEpvAnf2.
        if (exists(symbols.Ram, "MB_0004")) {
            setMirror(area, symbols.Ram, QStringLiteral("iraEpvAnf2"));
            if (!area.mirrorMissing)
                area.nameOffset = area.offset = static_cast<std::uint16_t>(area.offset - 1);
        } else {
            setMirror(area, symbols.Ram, QStringLiteral("iraEpvAnf"));
        }
        return;
    }
    default:
        if (a.mirror)
            setMirror(area, list, name(a.mirror));
        return;
    }
}

void placeRequests(ParamArea& area, const SymbolTables& symbols) {
    std::uint8_t value = 0;
    switch (area.kind) {
    case AreaKind::MR:
        value = 16;
        break;
    case AreaKind::HW:
        value = 64;
        break;
    case AreaKind::Id:
        value = 32;
        break;
    default:
        break;
    }
    if (value != 0) {
        area.redundValue = value;
        if (const auto r = present(symbols.Xram, QStringLiteral("em_ee_redund")))
            area.redundAddress = static_cast<std::uint16_t>(*r);
        else
            area.redundMissing = true;
    }
    if (area.kind == AreaKind::Id)
        if (const auto st = present(symbols.Const, QStringLiteral("EEA_STATUS_BCC"));
            st && *st <= LastImageAddress)
            area.statusAddress = *st;
}

// The kind a page serves: the first whose start symbol exists, else the last as a fallback
// whose missing symbol the area then names.
AreaKind chooseKind(const SymbolTables& symbols, ParamPage page, bool mapFile) {
    const TSymbsColl& c = symbols.Const;
    switch (page) {
    case ParamPage::FS:
        if (mapFile)
            return exists(c, "EEA_CONST_ANF") || !exists(c, "EEA_FS1A_HW_ANF") ? AreaKind::Const
                                                                               : AreaKind::FS1A;
        return exists(c, "EEA_FS1A_HW_ANF") ? AreaKind::FS1A : AreaKind::Const;
    case ParamPage::NFS:
        if (mapFile || exists(c, "EEA_FS2A_ANF"))
            return AreaKind::FS2A;
        return exists(symbols.Ram, "iraEpkAnf") ? AreaKind::K : AreaKind::V;
    case ParamPage::MR:
        for (AreaKind k : {AreaKind::MR, AreaKind::HW, AreaKind::Analog})
            if (exists(c, symbolsOf(k).first))
                return k;
        return AreaKind::MR;
    case ParamPage::BCC:
        return AreaKind::Id;
    }
    return AreaKind::None;
}

} // namespace

ParamArea findArea(const SymbolTables& symbols, ParamPage page, bool mapFile) {
    ParamArea area;
    area.page = page;
    area.kind = chooseKind(symbols, page, mapFile);
    const AreaSymbols& a = symbolsOf(area.kind);
    const TSymbsColl& c = symbols.Const;

    area.primary.first = c.Lookup(name(a.first));
    QString crcName = name(a.crc);
    if (const auto crc = present(c, crcName)) {
        area.primary.crc = *crc;
    } else if (area.kind == AreaKind::K) {
        // Older boiler firmwares place the checksum only through its RAM mirror.
        if (const auto ramCrc = present(symbols.Ram, QStringLiteral("Kes_Dat_Crc"))) {
            crcName = QStringLiteral("Kes_Dat_Crc");
            area.primary.crc =
                *ramCrc + area.primary.first - symbols.Ram.Lookup(QStringLiteral("iraEpkAnf"));
        }
    }
    area.problem = rangeProblem(area.primary.first, area.primary.crc, name(a.first), crcName);
    if (!area.problem.isEmpty())
        return area;

    placeRequests(area, symbols);
    if (mapFile) {
        // Map files are named from the constants, or from the RAM with MB_0003.
        if (area.kind == AreaKind::Const)
            if (const auto mb = present(symbols.Ram, QStringLiteral("mb_0003"))) {
                area.mirrorSpace = MirrorSpace::Ram;
                area.offset = area.nameOffset = offsetBetween(*mb, area.primary.first);
            }
        return area;
    }
    area.copy = soundCopy(c, a, area.primary);
    area.mirrorSpace = a.space;
    placeMirror(area, symbols, a);
    return area;
}

} // namespace ardulen
