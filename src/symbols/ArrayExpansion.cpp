/*
 * Adds element symbols for arrays found in the RAM and XRAM tables, using the gap to the next
 * symbol. It asks the user for the size of a structure that is the last XRAM symbol, and it
 * provides fixed default tables. Element names are the array name with _0, _1, ... appended.
 * Elements are collected separately and added only after the scan.
 */
#include "ArrayExpansion.h"

#include "core/UserInterface.h"
#include "symbols/SymIniFile.h"

namespace ardulen {

namespace {

bool isRamArray(const QString& name) {
    const auto n = name.size();
    // The _st must sit three characters before the end, as in buf_st12; a name that ends in _st
    // does not match.
    return n >= 5 && QStringView(name).mid(n - 5, 3) == QLatin1String("_st");
}

bool isXramArray(const QString& name) {
    return name.endsWith(QLatin1String("_st"));
}

void addElements(std::vector<TSymbs>& out, const TSymbs& s, long count) {
    // Elements stay inside the 16-bit address space.
    const long room = 0x10000L - s.Value;
    count = std::min(count, room);
    for (long i = 0; i < count; ++i)
        out.push_back(TSymbs{s.Name + QLatin1Char('_') + QString::number(i),
                             static_cast<std::uint16_t>(s.Value + i)});
}

void expandList(TSymbsColl& list, bool (*isArray)(const QString&)) {
    list.Sort(QLatin1Char('A'));
    std::vector<TSymbs> added;
    // Each symbol is compared with the next one: buf_st12 at 100 followed by a symbol at 104 gives
    // gap 4, so buf_st12_0 to buf_st12_3 are made at 100 to 103. The last symbol has no successor
    // and gets nothing here.
    for (int i = 0; i + 1 < list.Count(); ++i) {
        const TSymbs& s = list.at(i);
        const int gap = list.at(i + 1).Value - s.Value;
        if (gap > 1 && isArray(s.Name))
            addElements(added, s, gap);
    }
    // Added after the loop, so the list being scanned keeps its entries and indexes.
    for (TSymbs& s : added)
        list.Add(std::move(s.Name), s.Value);
}

} // namespace

bool expandArrays(SymbolTables& tables, UserInterface* ui, QString* error) {
    expandList(tables.Ram, isRamArray);
    const int xramCount = tables.Xram.Count();
    expandList(tables.Xram, isXramArray);
    if (xramCount == 0)
        return true;
    // The original last symbol: elements were appended behind it, so find it by position in
    // value order before they were added.
    TSymbs last = tables.Xram.at(xramCount - 1);
    if (!last.Name.contains(QLatin1String("_st")))
        return true;
    // The size stays 2 when there is no user interface or the input box gives nothing.
    int size = 2;
    if (ui) {
        const auto typed = ui->inputBox(QStringLiteral("Struktur gefunden"),
                                        QStringLiteral("Größe in Bytes"), QStringLiteral("2"));
        if (typed) {
            const auto v = parseDecimalInt(*typed);
            if (!v) {
                if (error)
                    *error = notAnIntegerText(*typed);
                return false;
            }
            size = *v;
        }
    }
    std::vector<TSymbs> added;
    // A size of zero or less adds no elements.
    if (size > 0)
        addElements(added, last, size);
    for (TSymbs& s : added)
        tables.Xram.Add(std::move(s.Name), s.Value);
    return true;
}

void loadDefaultLists(SymbolTables& t) {
    t.Bit.Add(QStringLiteral("Id"), 0);
    const std::pair<const char*, std::uint16_t> ram[] = {
        {"TVSOLL", 110}, {"TVIST", 104},  {"TAUSSEN", 108},   {"TWWIST", 106},
        {"TABGAS", 109}, {"NG_IST", 156}, {"NG_SOLL", 155},   {"PUHZPWM", 158},
        {"YPWM", 123},   {"F_CODE", 101}, {"XPAGE_CONT", 115}};
    for (const auto& [n, v] : ram)
        t.Ram.Add(QLatin1String(n), v);
    t.Sfr.Add(QStringLiteral("ACC"), 250);
    const std::pair<const char*, std::uint16_t> consts[] = {
        {"EEA_BAUSTAND", 45}, {"EEA_N_PON", 48},    {"EEA_N_KON", 51},     {"EEA_RES_CNT", 54},
        {"EEA_SHUT_OFF", 57}, {"EEA_H_PON", 60},    {"EEA_H_BON", 63},     {"EEA_N_ZUE", 65},
        {"EEA_FC_01", 125},   {"EEA_FC_31", 87},    {"EEA_PRUEF_LOW", 45}, {"EEA_PRUEF_CRC", 47},
        {"EEA_KUNDE", 48},    {"EEA_SERIAL_NO", 48}};
    for (const auto& [n, v] : consts)
        t.Const.Add(QLatin1String(n), v);
}

} // namespace ardulen
