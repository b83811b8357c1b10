/*
 * Computes the complemented byte-wise feedback sum used as the parameter checksum, either over a
 * byte span or over a clamped range of the parameter image with an optional mismatch message.
 */
#include "Crc8.h"

#include "UserInterface.h"

#include <algorithm>

namespace ardulen {

std::uint8_t Crc8Of(std::span<const std::uint8_t> bytes) {
    unsigned c = 0;
    for (std::uint8_t b : bytes) {
        c <<= 1;
        // A carry out of bit 7 drops the ninth bit and folds in 0x21.
        if (c > 255)
            c = (c - 256) ^ 0x21;
        c ^= b;
    }
    return static_cast<std::uint8_t>(255 - c);
}

std::uint8_t CalcCrc8(const ParamImage& image, int s, int e, bool check, UserInterface* ui) {
    const int first = std::clamp(s, 0, ParamImageSize);
    const int end = std::clamp(e, 0, ParamImageSize);
    const std::uint8_t crc =
        end > first ? Crc8Of(std::span(image).subspan(first, end - first)) : std::uint8_t{0xFF};
    // Beyond the image there is no stored checksum to compare with.
    if (check && ui && end == e && e < ParamImageSize && image[e] != crc)
        ui->showMessage(QStringLiteral("CRC-Error!"));
    return crc;
}

} // namespace ardulen
