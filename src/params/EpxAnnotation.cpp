/*
 * Derives the symbol name that a listing shows beside each EEPROM address, from the firmware's
 * symbol tables. nameAt applies its rules in sequence, and each later rule replaces the name set
 * by an earlier one. First comes a base name from the EEPROM name list, from the RAM table after
 * the address is shifted by area, or from the exact constants list. The calibration constants come
 * next, and last, when the newer-layout marker exists, the EEPROM name list again with XRAM mirror
 * names laid over the system blocks. defaultRangeText builds the read-range proposal from a single
 * constant and has no link to the annotator.
 */
#include "params/EpxAnnotation.h"
#include "params/SymbolAt.h"

#include <optional>

namespace ardulen {

const char* const EpxAnnotator::NewLayoutMarker = "EEA_FS1A_HW_ANF";

namespace {

// The special-access RAM shift by area: a later match overrides an earlier one.
int ramShift(const SymbolTables& s, int a) {
    // C and R read the constants and RAM tables; has treats a RAM symbol as present only when its
    // value is nonzero.
    const auto C = [&](const char* n) { return int{s.Const.Lookup(QString::fromLatin1(n))}; };
    const auto R = [&](const char* n) { return int{s.Ram.Lookup(QString::fromLatin1(n))}; };
    const auto has = [&](const char* n) { return R(n) != 0; };
    int shift = 0;
    // A shift of 0 looks the address up unchanged; address 0 never takes this first shift.
    if (a != 0 && a <= C("EEA_CONST_CRC"))
        shift = R("MB_0003") - C("EEA_CONST_ANF");
    if (has("iraEpkAnf") && C("EEAEPKANF") <= a && a <= C("EEAEPKCRC"))
        shift = R("iraEpkAnf") - C("EEAEPKANF");
    if (has("iraEpMAnf") && C("EEAEPMANF") <= a && a <= C("EEAEPMCRC"))
        shift = R("iraEpMAnf") - C("EEAEPMANF");
    // The start constant itself is excluded and the extra -1 aligns the address after it with the
    // RAM symbol: with EEAEPVANF 100, address 101 maps to 101 + iraEpVAnf2 - 100 - 1, which is
    // iraEpVAnf2 itself.
    if (has("iraEpVAnf") && C("EEAEPVANF") < a && a <= C("EEAEPVCRC"))
        shift = R("iraEpVAnf2") - C("EEAEPVANF") - 1;
    if (has("iraEpVAnf") && C("EEA_CONST_ANF2") <= a && a <= C("EEA_CONST_CRC2"))
        shift = R("MB_0003") - C("EEA_CONST_ANF2");
    // The end of the second copy lies as far past EEAEPVANF2 as the first copy's CRC lies past
    // EEAEPVANF: 100, 150 and 300 give 350.
    const int secondEnd = C("EEAEPVCRC") + C("EEAEPVANF2") - C("EEAEPVANF");
    if (has("iraEpVAnf2") && a > C("EEAEPVANF2") && a <= secondEnd)
        shift = R("iraEpVAnf2") - C("EEAEPVANF2") - 1;
    // Past the second copy, address + shift is 0, so every such address looks up RAM address 0.
    if (has("iraEpVAnf2") && a > secondEnd)
        shift = -a;
    return shift;
}

struct Block {
    const char* first;
    const char* crc;
    const char* mirror; // XRAM
};

} // namespace

// Without symbols the name maps stay null; nameAt returns before it would use them.
EpxAnnotator::EpxAnnotator(const SymbolTables* symbols) : m_symbols(symbols) {
    if (symbols) {
        m_consts = std::make_shared<const ValueNames>(symbols->Const);
        m_xram = std::make_shared<const ValueNames>(symbols->Xram);
    }
}

QString EpxAnnotator::nameAt(int address) const {
    // Without symbols, or outside 0..0xFFFF, the name is empty.
    if (!m_symbols || address < 0 || address > 0xFFFF)
        return {};
    const SymbolTables& s = *m_symbols;
    const auto C = [&](const char* n) { return present(s.Const, QString::fromLatin1(n)); };
    const auto a16 = static_cast<std::uint16_t>(address);
    const auto constAt = [&] { return m_consts->at(a16); };

    QString name;
    // With var__HW_Para_st the EEPROM name list decides. Otherwise addresses below EEA_WRONG_ADR
    // take the shifted RAM name, and the rest take the exact constant name.
    if (C("var__HW_Para_st")) {
        name = s.Const.EepromNameOf(a16);
    } else if (address < s.Const.Lookup(QStringLiteral("EEA_WRONG_ADR"))) {
        // The mask wraps the shifted address into 16 bits before the lookup.
        name = s.Ram.NameOf(static_cast<std::uint16_t>((address + ramShift(s, address)) & 0xFFFF));
    } else {
        name = constAt();
    }

    // An address equal to any of the three calibration constants takes its exact constant name;
    // the check runs only when EEA_Kalib_Pointer exists.
    if (C("EEA_Kalib_Pointer"))
        for (const char* n : {"EEA_Kalib_Pointer", "EEA_Kalib_Hist_start", "EEA_Kalib_Hist_end"})
            if (const auto at = C(n); at && *at == address)
                name = constAt();

    if (C(NewLayoutMarker)) {
        // In the newer layout this replaces every earlier result, including the calibration names.
        name = s.Const.EepromNameOf(a16);
        // The system blocks show their XRAM mirror's names where the mirror has one.
        static constexpr Block Blocks[] = {
            {"EEA_FS1A_HW_ANF", "EEA_FS1A_HW_CRC", "ram_FS1_HW_Anf"},
            {"EEA_FS1B_HW_ANF", "EEA_FS1B_HW_CRC", "ram_FS1_HW_Anf"},
            {"EEA_FS2A_ANF", "EEA_FS2A_CRC", "ram_FS2_Anf"},
            {"EEA_FS2B_ANF", "EEA_FS2B_CRC", "ram_FS2_anf"},
        };
        // A block applies only when its first, CRC and mirror symbols all exist and first <=
        // address <= CRC. With first 0x40 and mirror 0x1200, address 0x45 reads XRAM 0x1205. An
        // empty XRAM name keeps the EEPROM name, and where blocks overlap the later block wins.
        for (const Block& b : Blocks) {
            const auto first = C(b.first);
            const auto crc = C(b.crc);
            const auto mirror = present(s.Xram, QString::fromLatin1(b.mirror));
            if (!first || !crc || !mirror || address < *first || address > *crc)
                continue;
            const QString x = m_xram->at(static_cast<std::uint16_t>(address + *mirror - *first));
            if (!x.isEmpty())
                name = x;
        }
    }
    return name;
}

QString defaultRangeText(const SymbolTables* symbols) {
    // Without the checksum of the test data the whole image is offered: a shorter default
    // would silently leave bytes out of the listing.
    constexpr int LastAddress = 2047;
    // Traced: c 100 gives "0;101", c 503 gives "0;511", and c 0 (no symbols) or c 3000 gives
    // "0;2047".
    const int c = symbols ? symbols->Const.Lookup(QStringLiteral("EEA_PRUEF_CRC")) : 0;
    int n = c + 1;
    if (c == 254 || c == 255)
        n = 255;
    else if (c == 502 || c == 503 || c == 504 || c == 514)
        n = 511;
    if (c == 0 || n > LastAddress)
        n = LastAddress;
    return QStringLiteral("0;%1").arg(n);
}

} // namespace ardulen
