/*
 * Builds the demo memory image by filling each space with its own pattern, then placing the
 * identity string in code memory and, as character pairs, in the identity words.
 */
#include "sim/core/DemoImage.h"

#include <cstring>

namespace ardulen::sim {

namespace {
constexpr char Identity[] = "0001AA240A";
constexpr std::uint16_t IdentityCode = 239;
constexpr std::uint16_t VariantAddr = 121;
constexpr std::uint16_t IdentityWords = 0x0219;
} // namespace

DeviceMemory demoImage() {
    DeviceMemory m;
    // A recognisable, non-constant EEPROM so that misplaced reads show.
    for (std::size_t i = 0; i < m.eeprom.size(); ++i)
        m.eeprom[i] = static_cast<std::uint8_t>((i * 7 + (i >> 8)) & 0xFF);
    // The variant bytes 0 and 1 overwrite the EEPROM pattern at 121 and 122.
    m.eeprom[VariantAddr] = 0;
    m.eeprom[VariantAddr + 1] = 1;
    for (std::size_t i = 0; i < m.ram.size(); ++i)
        m.ram[i] = static_cast<std::uint8_t>(255 - i);
    for (std::size_t i = 0; i < m.sfr.size(); ++i)
        m.sfr[i] = static_cast<std::uint8_t>(i ^ 0x5A);
    // Only the first 4 KiB of external RAM get a pattern; the rest stays zero.
    for (std::size_t i = 0; i < 0x1000; ++i)
        m.xram[i] = static_cast<std::uint8_t>(i & 0xFF);
    std::memcpy(m.code.data() + IdentityCode, Identity, 10);
    for (int w = 0; w < 5; ++w)
        m.words[IdentityWords + w] =
            static_cast<std::uint16_t>(Identity[2 * w] << 8 | Identity[2 * w + 1]);
    return m;
}

std::optional<DeviceMemory> imageByName(const std::string& name) {
    if (name == "demo")
        return demoImage();
    return std::nullopt;
}

std::vector<std::string> imageNames() {
    return {"demo"};
}

} // namespace ardulen::sim
