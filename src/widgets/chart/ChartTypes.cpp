/*
 * Maps a signal's running number onto a fixed cycle of line colours, and reads a digital lane's
 * 0/1 state back from a plotted level.
 */
#include "ChartTypes.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace ardulen {

QColor lineColour(int index) {
    static constexpr std::array<QRgb, 13> colours = {
        0x008000, 0xFF0000, 0x0000FF, 0xFFFF00, 0x000000, 0x808080, 0x00FF00,
        0x000080, 0x808000, 0x00FFFF, 0x800080, 0xFF00FF, 0x800000,
    };
    const int n = static_cast<int>(colours.size());
    // Adding n before the second modulo keeps negative numbers in range: -1 gives 12, the last
    // colour, and 14 gives 1.
    return QColor::fromRgb(colours[static_cast<std::size_t>(((index % n) + n) % n)]);
}

int digitalState(double level) {
    // Non-finite or very large levels give 0, which also keeps the cast to int in range.
    if (!std::isfinite(level) || std::abs(level) > 1e9)
        return 0;
    return std::abs(static_cast<int>(std::trunc(level)) % 2);
}

} // namespace ardulen
