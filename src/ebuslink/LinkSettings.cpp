/*
 * Turns the hand-edited settings file into a LinkSettings. readLinkSettings loads the whole file
 * into memory, with a size cap, and hands the text to parseLinkSettings. That function keeps the
 * key/value lines of the one named section, with lower-case keys, then reads the known keys from
 * them. Any key that is missing or unreadable falls back to its default.
 */
#include "LinkSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace ebuslink {

namespace {

// Strips spaces, tabs and line ends from both sides; all-blank input gives an empty string.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// E.g. "0x1A" and "$1A" give 26 and " 42 " gives 42, while "12abc" and "0x" give none, because
// strtol must consume the whole text. The range check accepts -2147483647 to 2147483647.
std::optional<int> lenientInt(const std::string& text) {
    std::string t = trim(text);
    int base = 10;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        t = t.substr(2);
        base = 16;
    } else if (t.size() > 1 && t[0] == '$') {
        t = t.substr(1);
        base = 16;
    }
    if (t.empty() || t.size() > 12)
        return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, base);
    if (end == t.c_str() || *end != '\0' || v < -2147483647L || v > 2147483647L)
        return std::nullopt;
    return static_cast<int>(v);
}

} // namespace

std::string LinkSettings::deviceOfPort(int n) const {
    if (auto it = ports.find(n); it != ports.end())
        return it->second;
    if (!device.empty())
        return device;
    // E.g. n = 3 with neither Port3 nor Device set gives /dev/ttyUSB2; n = 0 or below gives
    // /dev/ttyUSB0.
    return "/dev/ttyUSB" + std::to_string(n < 1 ? 0 : n - 1);
}

LinkSettings parseLinkSettings(const std::string& text) {
    LinkSettings s;
    std::istringstream in(text);
    std::string line;
    bool inSection = false;
    std::map<std::string, std::string> seen; // first of duplicates wins
    while (std::getline(in, line)) {
        // Lines that are too long are skipped whole, not cut.
        if (line.size() > 4096)
            continue;
        const std::string t = trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#')
            continue;
        if (t[0] == '[') {
            // A header without ']' takes the rest of the line as its name; any other section stops
            // key reading until this section comes back.
            const auto close = t.find(']');
            const std::string name =
                trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            inSection = lower(name) == "ebus dll";
            continue;
        }
        const auto eq = t.find('=');
        if (!inSection || eq == std::string::npos)
            continue;
        // emplace never overwrites, so the first of duplicate keys wins; keys are stored
        // lower-case, which makes the lookups below case-insensitive.
        seen.emplace(lower(trim(t.substr(0, eq))), trim(t.substr(eq + 1)));
    }
    auto intKey = [&seen](const char* key, int def) {
        auto it = seen.find(key);
        if (it == seen.end())
            return def;
        return lenientInt(it->second).value_or(def);
    };
    s.connectDialog = intKey("connectdialog", 0);
    s.connectingPort = intKey("connectingport", 1);
    s.connectType = intKey("connecttype", 10);
    if (auto it = seen.find("device"); it != seen.end())
        s.device = it->second;
    // Only Port1 to Port99 are read, and an empty value counts as not set.
    for (int n = 1; n <= 99; ++n)
        if (auto it = seen.find("port" + std::to_string(n));
            it != seen.end() && !it->second.empty())
            s.ports[n] = it->second;
    return s;
}

LinkSettings readLinkSettings(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return {};
    std::string text;
    char buf[4096];
    // A settings file is small; more than 1 MiB is not one.
    while (f.read(buf, sizeof buf) || f.gcount() > 0) {
        text.append(buf, static_cast<std::size_t>(f.gcount()));
        // Past 1 MiB the whole file is rejected and the defaults are returned.
        if (text.size() > (1u << 20))
            return {};
    }
    return parseLinkSettings(text);
}

} // namespace ebuslink
