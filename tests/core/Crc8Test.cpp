/*
 * Checks the CRC-8 helpers against fixed byte strings, and checks how an empty, reversed or
 * out-of-range byte range is treated. It also checks the flag that compares the computed value
 * with the byte right after the range and reports a mismatch through the user interface.
 */
#include "core/Crc8.h"
#include "support/RecordingUserInterface.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace ardulen;

namespace {
// Copies n bytes into a zero-filled image, so every byte from index n on stays zero.
ParamImage imageWith(const char* bytes, std::size_t n) {
    ParamImage img{};
    std::memcpy(img.data(), bytes, n);
    return img;
}
} // namespace

TEST(Crc8, KnownVectors) {
    struct Case {
        const char* bytes;
        std::size_t n;
        std::uint8_t expected;
    } cases[] = {
        {"123456789", 9, 0x6E}, {"", 0, 0xFF},    {"\x00", 1, 0xFF},
        {"\xFF", 1, 0x00},      {"abc", 3, 0xFD},
    };
    for (const auto& c : cases) {
        const ParamImage img = imageWith(c.bytes, c.n);
        // The range is given as start and end with the end excluded, so 0..n covers exactly the n
        // copied bytes, the same bytes as the span form below.
        EXPECT_EQ(CalcCrc8(img, 0, static_cast<int>(c.n), false, nullptr), c.expected)
            << "bytes: " << c.bytes;
        EXPECT_EQ(Crc8Of(std::span(img).first(c.n)), c.expected);
    }
}

TEST(Crc8, EmptyOrReversedRangeIsFF) {
    ParamImage img{};
    img.fill(0x55);
    // Start equal to end is an empty range and start past end a reversed one; both give the
    // initial value 0xFF, the same as the CRC of no bytes above.
    EXPECT_EQ(CalcCrc8(img, 10, 10, false, nullptr), 0xFF);
    EXPECT_EQ(CalcCrc8(img, 10, 3, false, nullptr), 0xFF);
}

TEST(Crc8, CheckFlagReportsMismatchOnly) {
    test::RecordingUserInterface ui;
    ParamImage img = imageWith("123456789", 9);
    // With the check flag set, the byte just past the range, index 9 for the range 0..9, is
    // compared with the computed CRC.
    img[9] = 0x6E;
    EXPECT_EQ(CalcCrc8(img, 0, 9, true, &ui), 0x6E);
    EXPECT_TRUE(ui.messages.isEmpty());

    img[9] = 0x00;
    EXPECT_EQ(CalcCrc8(img, 0, 9, true, &ui), 0x6E); // still the computed value
    EXPECT_EQ(ui.messages, QStringList{"CRC-Error!"});
}

TEST(Crc8, RangesOutsideTheImageAreClampedNotRead) {
    test::RecordingUserInterface ui;
    ParamImage img{};
    // The whole image: there is no byte behind it to compare, so no message either.
    EXPECT_EQ(CalcCrc8(img, -5, 5000, true, &ui), CalcCrc8(img, 0, 2048, false, nullptr));
    EXPECT_TRUE(ui.messages.isEmpty());
}
