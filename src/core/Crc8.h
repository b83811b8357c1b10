#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace ardulen {

class UserInterface;

constexpr int ParamImageSize = 2048;
using ParamImage = std::array<std::uint8_t, ParamImageSize>;

// The parameter checksum over image[s..e): a byte-wise feedback sum (x^8 + x^5 + 1),
// complemented. With `check`, a result that differs from image[e] shows "CRC-Error!".
std::uint8_t CalcCrc8(const ParamImage& image, int s, int e, bool check, UserInterface* ui);

// The same sum over a plain byte sequence.
std::uint8_t Crc8Of(std::span<const std::uint8_t> bytes);

} // namespace ardulen
