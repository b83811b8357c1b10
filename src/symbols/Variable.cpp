/*
 * Resolves a named controller variable against a device's symbol lists into read and write command
 * letters, a memory space and addresses. It then converts between exchange bytes and physical
 * values. Resolve must run first: fromValue uses Address, Space and Device, and masked and bit
 * types depend on the Mask it sets. rawValue reads the cells ending at a given exchange item,
 * toValue applies Gain and Offset, and fromValue inverts that into a byte buffer. TProcessVars
 * owns process variables and drops those that fail to resolve.
 */
#include "Variable.h"

#include "comm/XChgBytes.h"
#include "core/UserInterface.h"
#include "symbols/BusDevice.h"
#include "symbols/SymbolsTexts.h"

#include <bit>
#include <cmath>

namespace ardulen {

namespace {

// A name's position here is taken as its DataType value, in both directions.
constexpr const char* TypeNames[] = {"UChar", "SChar", "UInt",   "SInt",  "UMask",
                                     "SMask", "Bit",   "U2Byte", "U3Byte"};

int trailingZeros(std::uint16_t mask) {
    // Mask 0 gives 0 rather than 16, so callers never shift by the full width.
    return mask == 0 ? 0 : std::countr_zero(mask);
}

int byteAt(const TXChgBytes& x, int i) {
    // A missing exchange item reads as 0.
    const TXChgByte* item = x.at(i);
    return item ? item->Value : 0;
}

} // namespace

DataType dataTypeFromName(const QString& name) {
    // Exact, case-sensitive match; an unknown name falls back to SChar.
    for (int i = 0; i < 9; ++i)
        if (name == QLatin1String(TypeNames[i]))
            return static_cast<DataType>(i);
    return DataType::SChar;
}

QString dataTypeName(DataType t) {
    const auto i = static_cast<int>(t);
    return i < 9 ? QLatin1String(TypeNames[i]) : QString();
}

// Bytes the type spans; LastAddress and the buffer bound in fromValue both use it.
int cellsOf(DataType t) {
    switch (t) {
    case DataType::UInt:
    case DataType::SInt:
    case DataType::U2Byte:
        return 2;
    case DataType::U3Byte:
        return 3;
    default:
        return 1;
    }
}

TmueC_Var::TmueC_Var(QString symbolName, ardulen::DataType type, double gain, double offset)
    : SymbolName(std::move(symbolName)), DataType(type), Offset(offset), Gain(gain) {}

void TmueC_Var::say(const QString& text) const {
    if (Ui)
        Ui->showMessage(text);
}

TmueC_Var::Split TmueC_Var::SplitName() const {
    // '.' wins over "__"; e.g. "MOTOR.RUN" and "MOTOR__RUN" both give base MOTOR and member RUN.
    auto at = SymbolName.indexOf(QLatin1Char('.'));
    qsizetype sepLen = 1;
    if (at < 0) {
        at = SymbolName.indexOf(QLatin1String("__"));
        sepLen = 2;
    }
    if (at < 0)
        return {};
    return {SymbolName.left(at), SymbolName.mid(at + sepLen), true};
}

bool TmueC_Var::Resolve(TBusDevice* device, bool verbose) {
    Device = device;
    bool ok = false;
    // ReadCommand doubles as the memory space letter that fromValue checks.
    auto commands = [this](char read, char write) {
        ReadCommand = Space = read;
        WriteCommand = write;
    };
    if (device) {
        const SymbolTables& t = device->Symbols;
        const QString& name = SymbolName;
        // A CC code ends resolution at once, leaving LastAddress equal to Address whatever the
        // data type.
        if (t.CC) {
            if (const int v = t.CC->IndexOf(name); v >= 0) {
                commands('H', 'I');
                Address = LastAddress = static_cast<std::uint16_t>(v);
                return true;
            }
        }
        const bool modulation =
            name.compare(QLatin1String("MODULATIONSGRAD"), Qt::CaseInsensitive) == 0;
        const int ram = t.Ram.IndexOf(name);
        const int xram = t.Xram.IndexOf(name);
        const int bit = t.Bit.IndexOf(name);
        const Split split = SplitName();
        // The lists are tried in a fixed priority: RAM, XRAM, the MODULATIONSGRAD fallback, bits,
        // dotted names, SFR, then EEA constants.
        if (ram >= 0) {
            commands('D', 'S');
            Address = static_cast<std::uint16_t>(ram);
            ok = true;
        } else if (xram >= 0) {
            commands('X', 'Y');
            RawXram = static_cast<std::uint16_t>(xram);
            const int high = xram >> 8;
            // An address in the current XRAM page keeps only its low byte. E.g. 0x0312 with
            // XramPage 3 gives 0x12, and with XramPage 1 and NEC equal to 78 it gives 0x0212.
            if (high == device->XramPage)
                Address = static_cast<std::uint16_t>(xram & 0xFF);
            else if (device->XramPage < high && t.Const.Lookup(QStringLiteral("NEC")) == 78)
                Address = static_cast<std::uint16_t>(xram - device->XramPage * 256);
            else
                Address = static_cast<std::uint16_t>(xram);
            ok = true;
        } else if (modulation) {
            // Missing in RAM and XRAM: a cell that reads harmlessly.
            commands('D', 'S');
            Address = 255;
            ok = true;
        } else if (bit >= 0) {
            // E.g. bit number 19 gives mask 0x08 and byte 2, or byte 34 when
            // complete_Bit_Access_RAM is 0.
            Mask = static_cast<std::uint16_t>(1u << (bit & 7));
            Address = static_cast<std::uint16_t>(
                t.Const.Lookup(QStringLiteral("complete_Bit_Access_RAM")) != 0 ? bit / 8
                                                                               : bit / 8 + 32);
            commands('D', 'S');
            if (DataType != DataType::Bit) {
                say(SymbolsTexts::tr("%1DataType%2 changes to  \"dtBit\" !")
                        .arg(name, QString::number(static_cast<int>(DataType))));
                DataType = DataType::Bit;
            }
            ok = true;
        } else if (split.found) {
            // The mask is the Const value of the full name, and the address is that of the base in
            // RAM, else in XRAM. The commands switch to XRAM even when that lookup also gives 0,
            // and either zero fails.
            Mask = t.Const.Lookup(name);
            std::uint16_t base = t.Ram.Lookup(split.base);
            commands('D', 'S');
            if (base == 0) {
                base = t.Xram.Lookup(split.base);
                commands('X', 'Y');
            }
            Address = base;
            ok = Mask != 0 && base != 0;
        } else if (const int sfr = t.Sfr.IndexOf(name); sfr >= 0) {
            commands('G', 'P');
            Address = static_cast<std::uint16_t>(sfr);
            ok = true;
        } else if (name.startsWith(QLatin1String("EEA"), Qt::CaseInsensitive)) {
            if (const int c = t.Const.IndexOf(name); c >= 0) {
                commands('R', 'W');
                // EEPROM addresses are taken relative to the device's EEPROM page.
                Address = static_cast<std::uint16_t>(c - device->EepromPage * 256);
                ok = true;
            }
        }
    }
    // Computed on failure too; a UInt at 0x20 ends at 0x21.
    LastAddress = static_cast<std::uint16_t>(Address + cellsOf(DataType) - 1);
    // Only verbose calls report, through the variable's own interface before the device's.
    if (!ok && verbose && (Ui || (device && device->Ui))) {
        UserInterface* ui = Ui ? Ui : device->Ui;
        ui->showInformation(SymbolsTexts::tr("Variable %1 unknown").arg(SymbolName));
    }
    return ok;
}

double TmueC_Var::rawValue(const TXChgBytes& x, int i, bool* ok) const {
    *ok = true;
    const int b0 = byteAt(x, i);
    switch (DataType) {
    case DataType::UChar:
        return b0;
    case DataType::SChar:
        return static_cast<std::int8_t>(b0);
    case DataType::UInt:
        // UInt and SInt take item i-1 as the high byte, while U2Byte and U3Byte read item i as
        // most significant. Bytes 0x12, 0x34 with i at the second give 4660 as UInt and 13330 as
        // U2Byte.
        return byteAt(x, i - 1) * 256 + b0;
    case DataType::SInt:
        return static_cast<std::int16_t>(byteAt(x, i - 1) * 256 + b0);
    case DataType::U2Byte:
        return b0 * 256 + byteAt(x, i - 1);
    case DataType::U3Byte:
        return b0 * 65536.0 + byteAt(x, i - 1) * 256 + byteAt(x, i - 2);
    case DataType::UMask:
    case DataType::SMask: {
        if (Mask == 0) {
            say(DataType == DataType::UMask
                    ? SymbolsTexts::tr("% toValue: DataTyp=dtUMask has DataSelMask=$0 !?")
                    : SymbolsTexts::tr("% toValue: DataTyp=dtSMask has DataSelMask=$0 !?"));
            *ok = false;
            return 0;
        }
        const int tz = trailingZeros(Mask);
        int field = (b0 & Mask) >> tz;
        // Sign extension by field width: mask 0x70 and byte 0x60 give field 6 of width 3, so -2.
        if (DataType == DataType::SMask) {
            const int width = std::bit_width(static_cast<unsigned>(Mask)) - tz;
            if (field & (1 << (width - 1)))
                field -= 1 << width;
        }
        return field;
    }
    case DataType::Bit:
        return (b0 & Mask) != 0 ? 1 : 0;
    }
    *ok = false;
    // Reached only for a type value outside the listed cases.
    return 0;
}

double TmueC_Var::toValue(const TXChgBytes& x, int i) const {
    // An item index outside the exchange yields 0.
    if (i < 0 || i >= x.Count())
        return 0;
    bool ok = true;
    const double raw = rawValue(x, i, &ok);
    // A failed SMask conversion yields Offset, every other failure 0.
    if (!ok)
        return DataType == DataType::SMask ? Offset : 0;
    // A set bit gives Offset + Gain, a clear one Offset.
    if (DataType == DataType::Bit)
        return raw != 0 ? Offset + Gain : Offset;
    // E.g. raw 4660 with Gain 0.1 and Offset -10 gives 456.
    return raw * Gain + Offset;
}

void TmueC_Var::fromValue(std::span<std::uint8_t> buffer, int base, double value) const {
    int p = Address - base;
    // A same-page XRAM variable's Address holds only the low byte, so the page is added back; e.g.
    // Address 0x12, XramPage 3 and base 0x300 give position 0x12.
    if (Space == 'X' && Device)
        p += Device->XramPage * 256;
    // Positions outside 0 to 2047 fold modulo 256; a negative one stays negative and is rejected
    // by the bound check.
    if (p < 0 || p >= 2048)
        p %= 256;
    if (static_cast<int>(DataType) > 8) {
        qCWarning(symbolsTrace, "fromValue: undefined data type %d", static_cast<int>(DataType));
        return;
    }
    // A position before the buffer, or cells past its end, would write outside it.
    if (p < 0 || static_cast<std::size_t>(p + cellsOf(DataType)) > buffer.size())
        return;
    // Inverts toValue: (value - Offset) / Gain, where zero gain or a non-finite result gives 0,
    // then the result is clamped and rounded to an integer.
    double r = Gain != 0 ? (value - Offset) / Gain : 0.0;
    if (!std::isfinite(r))
        r = 0;
    r = std::clamp(r, -2147483648.0, 4294967295.0);
    const auto raw = static_cast<std::int64_t>(std::nearbyint(r));
    // Only the low 32 bits are written, so negatives go out in two's complement; raw -2 stores
    // 0xFE for a char.
    const auto u = static_cast<std::uint32_t>(raw);
    auto at = [&](int k) -> std::uint8_t& { return buffer[static_cast<std::size_t>(p + k)]; };
    switch (DataType) {
    case DataType::UInt:
    case DataType::SInt:
        // Big-endian, matching rawValue: 4660 writes 0x12 then 0x34.
        at(0) = static_cast<std::uint8_t>(u >> 8);
        at(1) = static_cast<std::uint8_t>(u);
        break;
    case DataType::UMask:
    case DataType::SMask:
        if (Mask == 0) {
            qCWarning(symbolsTrace, "fromValue: %s has mask 0", qPrintable(SymbolName));
            return;
        }
        // Only mask bits change; the value is shifted up to the mask's lowest bit and cut to the
        // mask.
        at(0) = static_cast<std::uint8_t>((at(0) & ~Mask) | ((u << trailingZeros(Mask)) & Mask));
        break;
    case DataType::Bit:
        at(0) = static_cast<std::uint8_t>(at(0) & ~Mask);
        // Only a raw value of exactly 1 sets the bit; anything else leaves it clear.
        if (raw == 1)
            at(0) = static_cast<std::uint8_t>(at(0) | Mask);
        break;
    case DataType::U2Byte:
        // Little-endian, with the lowest byte at the variable's position.
        at(0) = static_cast<std::uint8_t>(u);
        at(1) = static_cast<std::uint8_t>(u >> 8);
        break;
    case DataType::U3Byte:
        at(0) = static_cast<std::uint8_t>(u);
        at(1) = static_cast<std::uint8_t>(u >> 8);
        at(2) = static_cast<std::uint8_t>(u >> 16);
        break;
    case DataType::UChar:
    case DataType::SChar:
        at(0) = static_cast<std::uint8_t>(u);
        break;
    }
}

TProcessVar* TProcessVars::Find(const QString& symbolName) const {
    // Linear search, so the first of equal names is returned.
    for (const auto& v : m_items)
        if (v->SymbolName.compare(symbolName, Qt::CaseInsensitive) == 0)
            return v.get();
    return nullptr;
}

void TProcessVars::ResolveAll(TBusDevice* device) {
    // erase_if keeps the survivors in order; removed variables are destroyed, so pointers to them
    // obtained earlier from at or Find become invalid.
    std::erase_if(m_items, [device](const std::unique_ptr<TProcessVar>& v) {
        return !v->Resolve(device, false);
    });
}

} // namespace ardulen
