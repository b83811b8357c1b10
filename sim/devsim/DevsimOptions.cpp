/*
 * Turns the devsim command line into a DevsimOptions, starting from its defaults and overwriting
 * one field for each recognised flag. Numbers go through toUnsigned, which takes decimal or
 * 0x-prefixed hex and checks a ceiling set per flag. Fault probabilities go through toProbability.
 * The --faults text is split on commas by parseFaults, which fills the FaultPlan inside RigOptions
 * and also the Vozuzor not-ready rate. Every parser stops at the first bad item and describes it
 * in `error`; parseDevsimOptions then returns no options at all.
 */
#include "sim/devsim/DevsimOptions.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <sstream>

namespace ardulen::sim {

// Printed both for --help and after a parse error, so it should list the same flags and fault keys
// that the parsers below accept.
const char* const DevsimUsage =
    "usage: ardulen-devsim [--protocol vira2|vozuzor|ebus] [--baud N] [--link PATH] [--no-echo]\n"
    "                      [--bluetooth] [--firmware NAME] [--address N] [--seed N]\n"
    "                      [--faults LIST] [--no-pacing] [--stats FILE] [--optical]\n"
    "                      [--ebus-slave ADDR] [--ebus-controller burner|boiler] [--help]\n"
    "  LIST: drop=P,corrupt=P,dup=P,insert=P,foreign=MS,reset=P,notready=P,silent,\n"
    "        stuck=ADDR[,ADDR...] (EEPROM cells that keep their value; writes are acknowledged)\n"
    "  NAME: demo (small built-in image), a built-in firmware (default kld400; also kld400g2,\n"
    "        rgt760, workbench, eeprom, eeprom_hw, eeprom_analog, eeprom_nokcrc), or FILE.fw\n";

namespace {

// Only a whole string is accepted. "0x1F" is read in base 16 as 31, while "12abc" fails because
// from_chars must reach the end. "0x" alone is only two characters, so it is read as decimal and
// fails at the 'x'. A value above `max` also fails, even though `out` has already been written.
bool toUnsigned(const std::string& s, unsigned long long max, unsigned long long& out) {
    int base = 10;
    std::string_view v(s);
    if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
        base = 16;
        v.remove_prefix(2);
    }
    // from_chars accepts no sign and no leading whitespace, so "-1" and " 5" both fail.
    const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out, base);
    return ec == std::errc() && p == v.data() + v.size() && out <= max;
}

// Both nibbles one of 0, 1, 3, 7, F.
bool isEBusMaster(std::uint8_t a) {
    // A byte is a master address only when both nibbles are in this set: 0x03 and 0x31 pass, and
    // 0x05 fails on its low nibble.
    auto nibble = [](unsigned n) { return n == 0 || n == 1 || n == 3 || n == 7 || n == 0xF; };
    return nibble(a & 0x0Fu) && nibble(a >> 4u);
}

// The highest stuck address allowed is EepromCells - 1, taken from the array size of
// DeviceMemory::eeprom, so it follows that type.
constexpr unsigned long long EepromCells = std::tuple_size_v<decltype(DeviceMemory::eeprom)>;

// "0.5" passes, while "0.5x" and "" fail the end check and "1.5" fails the range. "nan" also
// fails, because every comparison with NaN is false.
bool toProbability(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && out >= 0 && out <= 1;
}

} // namespace

bool parseFaults(const std::string& text, RigOptions& rig, std::string& error) {
    std::stringstream in(text);
    std::string item;
    bool afterStuck = false; // a bare address right after "stuck=" names one more cell
    // The list is split only on commas, so "stuck=100,101" arrives as "stuck=100" and then a bare
    // "101". afterStuck carries that context into the next item.
    while (std::getline(in, item, ',')) {
        // Empty items from ",," or a trailing comma are ignored.
        if (item.empty())
            continue;
        const auto eq = item.find('=');
        const std::string key = item.substr(0, eq);
        // An item without '=' gets an empty value, so a bare "drop" later fails in toProbability.
        const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
        FaultPlan& f = rig.faults;
        double p = 0;
        unsigned long long n = 0;
        // A bare item extends the stuck list only if it comes straight after a stuck address and
        // starts with a digit. In "stuck=5,silent,7", the "silent" ends the list, and "7" then
        // reaches the probability check with an empty value, failing as "bad fault value: 7".
        const bool moreStuck = afterStuck && eq == std::string::npos &&
                               std::isdigit(static_cast<unsigned char>(item[0]));
        // Cleared for every item, so only an unbroken run of addresses extends the list.
        afterStuck = false;
        if (key == "stuck" || moreStuck) {
            // Addresses may be hex too, as in stuck=0x10 or a bare 0x11 after it. Repeated
            // addresses are appended again.
            if (!toUnsigned(moreStuck ? item : value, EepromCells - 1, n)) {
                error = "bad EEPROM address: " + item;
                return false;
            }
            f.stuckEeprom.push_back(static_cast<std::uint16_t>(n));
            afterStuck = true;
            continue;
        }
        // silent takes no value. "silent=1" falls through to the probability chain and is reported
        // as an unknown fault.
        if (key == "silent" && eq == std::string::npos) {
            f.silentDevice = true;
            continue;
        }
        if (key == "foreign") {
            // foreign is a period in milliseconds from 1 to 3,600,000; 0 is refused.
            if (!toUnsigned(value, 3'600'000, n) || n == 0) {
                error = "bad fault value: " + item;
                return false;
            }
            f.foreignEveryMs = static_cast<std::uint32_t>(n);
            continue;
        }
        // The value is checked before the key, so "bogus=2" reports a bad value rather than an
        // unknown fault.
        if (!toProbability(value, p)) {
            error = "bad fault value: " + item;
            return false;
        }
        if (key == "drop")
            f.drop = p;
        else if (key == "corrupt")
            f.corrupt = p;
        else if (key == "dup")
            f.duplicate = p;
        else if (key == "insert")
            f.insert = p;
        else if (key == "reset")
            f.deviceReset = p;
        else if (key == "notready")
            rig.vozuzor.notReady = p;
        else {
            error = "unknown fault: " + key;
            return false;
        }
    }
    return true;
}

std::optional<DevsimOptions> parseDevsimOptions(const std::vector<std::string>& args,
                                                std::string& error) {
    DevsimOptions o;
    // Arguments are handled left to right, and a repeated flag overwrites the earlier one. A
    // second --faults adds to the same plan: probabilities are replaced, but stuck addresses
    // accumulate.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Consumes the following argument by advancing i, so a flag's value is never reread as a
        // flag. At the end of the list it sets `error` and fails.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        unsigned long long n = 0;
        // Only sets the flag and keeps parsing, so a bad argument after --help still fails.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--protocol") {
            if (!value(v))
                return std::nullopt;
            if (v == "vira2")
                o.rig.protocol = WireProtocol::Vira2;
            else if (v == "vozuzor")
                o.rig.protocol = WireProtocol::VozuZor;
            else if (v == "ebus")
                o.ebus = true;
            else {
                error = "unknown protocol: " + v;
                return std::nullopt;
            }
        } else if (a == "--baud") {
            if (!value(v))
                return std::nullopt;
            // The accepted range is 50 to 4,000,000.
            if (!toUnsigned(v, 4'000'000, n) || n < 50) {
                error = "bad baud rate: " + v;
                return std::nullopt;
            }
            o.rig.baud = static_cast<std::uint32_t>(n);
        } else if (a == "--link") {
            if (!value(o.link))
                return std::nullopt;
            if (o.link.empty()) {
                error = "empty link path";
                return std::nullopt;
            }
        } else if (a == "--no-echo") {
            o.rig.echo = false;
        } else if (a == "--bluetooth") {
            o.rig.bluetooth = true;
        } else if (a == "--optical") {
            o.rig.opticalHead = true;
        } else if (a == "--no-pacing") {
            o.pacing = false;
        } else if (a == "--firmware") {
            if (!value(o.firmware))
                return std::nullopt;
        } else if (a == "--stats") {
            if (!value(o.statsFile))
                return std::nullopt;
        } else if (a == "--address") {
            if (!value(v))
                return std::nullopt;
            // Vira2 addresses run from 0 to 127.
            if (!toUnsigned(v, 127, n)) {
                error = "bad address: " + v;
                return std::nullopt;
            }
            o.rig.vira2.address = static_cast<std::uint8_t>(n);
        } else if (a == "--ebus-slave") {
            // The controller's master address is slave - 5, as on the bus.
            if (!value(v))
                return std::nullopt;
            // Example: "--ebus-slave 8" gives master 0x03, whose nibbles are both valid.
            // "--ebus-slave 0x10" gives 0x0B, which is refused on its low nibble.
            if (!toUnsigned(v, 255, n) || !isEBusMaster(static_cast<std::uint8_t>(n - 5))) {
                error = "bad eBus slave address: " + v;
                return std::nullopt;
            }
            o.ebusMaster = static_cast<std::uint8_t>(n - 5);
        } else if (a == "--ebus-controller") {
            if (!value(v))
                return std::nullopt;
            const auto c = eBusControllerByName(v);
            if (!c) {
                error = "unknown eBus controller: " + v;
                return std::nullopt;
            }
            o.ebusController = *c;
        } else if (a == "--seed") {
            if (!value(v))
                return std::nullopt;
            // Any 32-bit value is accepted, in decimal or hex.
            if (!toUnsigned(v, 0xFFFFFFFFull, n)) {
                error = "bad seed: " + v;
                return std::nullopt;
            }
            o.rig.faults.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--faults") {
            // Both value() and parseFaults fill `error` themselves before failing.
            if (!value(v) || !parseFaults(v, o.rig, error))
                return std::nullopt;
        } else {
            error = "unknown option: " + a;
            return std::nullopt;
        }
    }
    return o;
}

} // namespace ardulen::sim
