/*
 * Converts between stored eBus settings and the setup dialog's controls, and builds the dialog's
 * texts and the master address window's cells. The functions are stateless; Nibbles is the only
 * shared data, and only masterAddress uses it.
 */
#include "EBusSetupModel.h"

#include <array>

namespace ardulen::EBusSetup {

namespace {

// Two of these five values make up each master address, giving 5 × 5 = 25 rows, which equals
// MasterRows.
constexpr std::array<std::uint8_t, 5> Nibbles{0x0, 0x1, 0x3, 0x7, 0xF};

} // namespace

// Ports 1 to 8 map to indices 0 to 7, and any other port selects index 0; Port 9, for example,
// gives index 0. Address 0 maps to Zero, 0xFF to FF, and anything else to Other.
Controls controlsFrom(const eBusSettings& s) {
    Controls c;
    c.portIndex = (s.Port >= 1 && s.Port <= PortCount) ? s.Port - 1 : 0;
    // A type the dialog does not offer selects none; the library decides then.
    c.adapterIndex =
        (s.ConnectionType >= 0 && s.ConnectionType < AdapterTypeCount) ? s.ConnectionType : -1;
    c.address = s.PcAddress == 0      ? AddressChoice::Zero
                : s.PcAddress == 0xFF ? AddressChoice::FF
                                      : AddressChoice::Other;
    return c;
}

// The index goes back to a 1-based port, so index 0 stores Port 1. An adapter index of -1 is
// stored as it is. With Other, an asked value of 300 is ignored and the stored address is kept.
void readControls(const Controls& c, eBusSettings& s, std::optional<int> asked) {
    s.Port = static_cast<std::uint8_t>(c.portIndex + 1);
    s.ConnectionType = c.adapterIndex;
    switch (c.address) {
    case AddressChoice::Zero:
        s.PcAddress = 0;
        break;
    case AddressChoice::FF:
        s.PcAddress = 0xFF;
        break;
    case AddressChoice::Other:
        if (asked && *asked >= 0 && *asked <= 0xFF)
            s.PcAddress = static_cast<std::uint8_t>(*asked);
        break;
    }
}

// The text is trimmed first: " 42 " within [0, 255] gives 42, while "4x" or 300 gives nullopt.
std::optional<int> numberIn(const QString& text, int low, int high) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < low || v > high)
        return std::nullopt;
    return v;
}

// 0 gives an empty text, and 123 gives "1.23". A negative number gets no dot, so -5 stays "-5".
QString versionNumber(int version) {
    if (version == 0)
        return {};
    QString digits = QString::number(version);
    if (version > 0)
        digits.insert(1, QLatin1Char('.'));
    return digits;
}

QString versionText(int library, int driver, const QString& connection) {
    return QStringLiteral("eBus DLL Version ") + versionNumber(library) + QLatin1Char('\n') +
           QStringLiteral("VxD-Treiber Version ") + versionNumber(driver) + QLatin1Char('\n') +
           QStringLiteral("Verbindungstyp: ") + connection + QLatin1Char('\n');
}

QString autoSynCaption(int ms) {
    return ms > 0 ? QStringLiteral("AutoS&yn = %1mSec").arg(ms) : QStringLiteral("AutoS&yn");
}

bool stopCounterEnabled(bool open, bool configAvailable, int connectionCode) {
    return open && configAvailable && (connectionCode == 10 || connectionCode == 30);
}

bool autoSynEnabled(bool open, bool configAvailable, int connectionCode) {
    return open && configAvailable && connectionCode == 20;
}

// The low index i % 5 picks the high nibble, and i / 5 picks the low one. Row 2 (i = 1) gives
// 0x10, row 6 (i = 5) gives 0x01, and row 25 gives 0xFF. Rows out of range give 0, the same as row
// 1.
std::uint8_t masterAddress(int row) {
    if (row < 1 || row > MasterRows)
        return 0;
    const int i = row - 1;
    return static_cast<std::uint8_t>(Nibbles[static_cast<std::size_t>(i % 5)] << 4 |
                                     Nibbles[static_cast<std::size_t>(i / 5)]);
}

// The hex digits are padded to two and upper-cased before the decimal is filled in: 0xF0 gives
// "$F0 = 240".
QString addressCell(std::uint8_t address) {
    return QStringLiteral("$%1 = %2").arg(address, 2, 16, QLatin1Char('0')).toUpper().arg(address);
}

// Controller numbers start at 0 in rows 2 to 5 and continue from #4 in rows 17 to 20. Burner
// numbers run #1 to #5 in rows 11 to 15. Rows 9, 16 and 22 to 24, and rows out of range, give an
// empty text.
QString masterFunction(int row) {
    switch (row) {
    case 1:
    case 25:
        return QStringLiteral("PC / Modem");
    case 2:
    case 3:
    case 4:
    case 5:
        return QStringLiteral("Heizungsregler #%1").arg(row - 2);
    case 6:
        return QStringLiteral("Handprogrammiergerät");
    case 7:
    case 8:
        return QStringLiteral("Businterface");
    case 10:
        return QStringLiteral("Wärmesteuerung");
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return QStringLiteral("Brennersteuerung #%1").arg(row - 10);
    case 17:
    case 18:
    case 19:
    case 20:
        return QStringLiteral("Heizungsregler #%1*").arg(row - 13);
    case 21:
        return QStringLiteral("Funkuhrmodul");
    default:
        return {};
    }
}

} // namespace ardulen::EBusSetup
