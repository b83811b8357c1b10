// The sampling's tables and conversions, without a bus.
#include "logger/SamplingTables.h"
#include "logger/MemoryStatus.h"
#include "logger/SignalSlots.h"

#include <gtest/gtest.h>

using namespace ardulen;

namespace {

// Each row pairs a rate index with its pass delay, flush count, timer interval and caption. For
// delays of 500 ms and above, the flush count is 60000 divided by the delay, with a minimum of 1.
// For example, 2500 ms gives 24 and 30 min gives 1.
TEST(SamplingTables, SampleRatesWithTheirFlushCountsAndTimerIntervals) {
    const struct {
        std::uint32_t interval;
        const char* caption;
        int flush;
        std::uint32_t timer;
    } rates[] = {
        {500, "Abtastrate 500 ms", 120, 500},       {1000, "Abtastrate 1 s", 60, 1000},
        {1500, "Abtastrate 1,5 s", 40, 1500},       {2500, "Abtastrate 2,5 s", 24, 2500},
        {5000, "Abtastrate 5 s", 12, 5000},         {10000, "Abtastrate 10 s", 6, 10000},
        {30000, "Abtastrate 30 s", 2, 30000},       {60000, "Abtastrate 1 min", 1, 60000},
        {300000, "Abtastrate 5 min", 1, 300000},    {600000, "Abtastrate 10 min", 1, 600000},
        {1800000, "Abtastrate 30 min", 1, 1800000}, {1, "Abtastrate Auto", 600, 500},
    };
    // The length is checked against SampleRateCount first, so the loop's rates[i] cannot run past
    // the table if the count grows.
    ASSERT_EQ(std::size(rates), std::size_t{SampleRateCount});
    for (int i = 0; i < SampleRateCount; ++i) {
        SCOPED_TRACE(i);
        const auto& r = rates[i];
        // The last index is Auto. Its stored delay is 1, which falls under the below-500 rule and
        // so gets a flush count of 600, while its timer interval is still 500.
        EXPECT_EQ(passDelayOf(i), r.interval);
        EXPECT_EQ(kSampleRates[std::size_t(i)].flushCount, r.flush);
        EXPECT_EQ(timerIntervalOf(i), r.timer);
        EXPECT_EQ(sampleRateCaption(i), QString::fromUtf8(r.caption));
    }
    // The rule between the entries: below 500 ms a fixed 600, else a minute's worth.
    EXPECT_EQ(flushCountOf(499), 600);
    // 60000 / 700 is 85.7, and the expected 86 shows the count is rounded to the nearest value
    // rather than truncated.
    EXPECT_EQ(flushCountOf(700), 86);
    // 60000 / 90000 is 0.67, and the expected 1 shows a delay above a minute still gets a count of
    // at least 1. The loop after this checks that a stored value of -1, of 12 (the table's length)
    // or far beyond maps back to index 0.
    EXPECT_EQ(flushCountOf(90000), 1);
    for (int stored : {-1, 12, 1000})
        EXPECT_EQ(sampleRateIndex(stored), 0);
}

TEST(SamplingTables, DisplayRangesAndTheAxesOfTheReferenceDevice) {
    // Index 0 is 10000 ms and index 7 is a day's 86,400,000 ms. Index 8 gives index 0's value
    // instead of failing.
    EXPECT_EQ(displayRangeMs(0), 10'000);
    EXPECT_EQ(displayRangeMs(7), 86'400'000);
    EXPECT_EQ(displayRangeMs(8), 10'000);
    EXPECT_EQ(displayRangeCaption(2), QStringLiteral("Anzeigebereich 1 min"));
    EXPECT_EQ(displayRangeCaption(6), QStringLiteral("Anzeigebereich 1 h"));

    using P = std::pair<int, int>;
    // Each case gives a device name and an atStart flag, then the expected left title, left
    // labels, right axis, fixed left range and right axis line.
    const struct {
        const char* name;
        bool atStart;
        LeftAxisTitle title;
        bool labels;
        bool rightAxis;
        std::optional<P> range;
        bool rightLine;
    } cases[] = {
        {"BRG20 $50", true, LeftAxisTitle::Temperature, true, true, std::nullopt, true},
        {"VM40 -Fw01", false, LeftAxisTitle::Position, true, false, std::nullopt, false},
        {"VM40 -Fw01", true, LeftAxisTitle::Position, true, false, P{-12, 105}, false},
        {"KLD400 VELDOR", false, LeftAxisTitle::FlameCurrent, true, false, std::nullopt, false},
        {"KLD400 VELDOR", true, LeftAxisTitle::FlameCurrent, true, false, P{-32, 30}, false},
        {"RGT 700 -Fw01", true, LeftAxisTitle::FlameCurrent, true, false, std::nullopt, false},
        {"RGM 12", false, LeftAxisTitle::DigitalSignals, false, false, P{-60, 10}, true},
        {"DA715", true, LeftAxisTitle::Temperature, true, false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two names get a fixed left range only with atStart true, and one name gets a range with
        // atStart false. So the flag affects whether a range is set, but the name decides too.
        const AxisSettings a = axisSettingsFor(QLatin1String(c.name), c.atStart);
        EXPECT_EQ(a.leftTitle, c.title);
        EXPECT_EQ(a.leftLabels, c.labels);
        EXPECT_EQ(a.rightAxis, c.rightAxis);
        // leftRange is optional, and std::nullopt in a case means axisSettingsFor sets no fixed
        // range.
        EXPECT_EQ(a.leftRange, c.range);
        // rightAxisLineFor takes only the name, so its expectation is the same for both atStart
        // entries of a name.
        EXPECT_EQ(rightAxisLineFor(QLatin1String(c.name)), c.rightLine);
    }
}

TEST(SignalSlots, EBusValuesWithTheirSubstitutesAndSigns) {
    // The bounds -1000..1000 leave most cases to gain and offset alone. The signed 0x00 0x80 case
    // shows the lower bound.
    const auto slot = [](DataType t, double gain = 1, double offset = 0) {
        SignalSlot s;
        s.type = t;
        s.scale = SignalScale{offset, gain, -1000, 1000};
        return s;
    };
    const struct {
        DataType type;
        std::uint8_t low, high;
        std::optional<double> value;
    } cases[] = {
        {DataType::UInt, 0xC4, 0x01, 45.2},          {DataType::UInt, 0xFF, 0xFF, std::nullopt},
        {DataType::UChar, 0xFF, 0xFF, std::nullopt}, {DataType::SInt, 0xFF, 0xFF, -0.1},
        {DataType::SInt, 0xE2, 0xFF, -3.0},          {DataType::SInt, 0x70, 0xFE, -40.0},
        {DataType::UInt, 0x00, 0x80, 7.0},           {DataType::SInt, 0x00, 0x80, -1000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << " " << int(c.low) << " " << int(c.high));
        // The cases fit the two bytes read as a little-endian word times the gain 0.1. For
        // example, 0xC4 0x01 is 452, giving 45.2, and signed 0x70 0xFE is -400, giving -40.0.
        // Offset 7 is passed only for the 0x00 0x80 pair, where the unsigned case expects 7.0.
        const auto v =
            ebusValue(slot(c.type, 0.1, c.low == 0 && c.high == 0x80 ? 7 : 0), c.low, c.high);
        // has_value is compared first, so a missing or surplus value fails before *v or *c.value
        // is read.
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) {
            EXPECT_NEAR(*v, *c.value, 1e-9);
        }
    }
    // The limits clamp.
    EXPECT_EQ(ebusValue(SignalSlot{}, 0xE8, 0x03), 100.0);
}

TEST(SignalSlots, DigitalLanesMasksAndSubDeviceAddresses) {
    // digitalScale(base, 1) maps 0 to base and any nonzero raw value to base + 1. A step of -1
    // swaps the two, so 0 gives -3 and 200 gives -4.
    const SignalScale up = digitalScale(-4, 1);
    EXPECT_EQ(up.apply(0), -4);
    EXPECT_EQ(up.apply(1), -3);
    EXPECT_EQ(up.apply(200), -3);
    const SignalScale down = digitalScale(-4, -1);
    EXPECT_EQ(down.apply(0), -3);
    EXPECT_EQ(down.apply(1), -4);
    EXPECT_EQ(down.apply(200), -4);

    SignalSlot mask;
    mask.type = DataType::UMask;
    mask.mask = 0x30;
    mask.scale = digitalScale(-2, 1);
    // Only the bits under mask 0x30 count. 0x10 has one of them set and gives the upper lane, -1,
    // while 0xCF has neither and gives the base, -2.
    EXPECT_EQ(vozuzorValue(mask, 0x10), -1);
    EXPECT_EQ(vozuzorValue(mask, 0xCF), -2);
    SignalSlot plain;
    plain.scale = SignalScale{-40, 0.5, -40, 100};
    // A slot with the default type applies gain and offset to the raw byte: 200 times 0.5 minus 40
    // is 60, which is inside the bounds -40..100.
    EXPECT_EQ(vozuzorValue(plain, 200), 60);

    using A = std::pair<std::uint8_t, std::uint8_t>;
    // In every case the two addresses differ by five. With a third argument of 8, the first
    // argument does not change the pair: 1 and 18 both give 3 and 8.
    EXPECT_EQ(ebusAddressesFor(1, 3, 8), (A{3, 8}));
    EXPECT_EQ(ebusAddressesFor(15, 3, 28), (A{78, 83}));
    EXPECT_EQ(ebusAddressesFor(18, 3, 252), (A{81, 86}));
    EXPECT_EQ(ebusAddressesFor(18, 3, 8), (A{3, 8}));
    EXPECT_EQ(ebusAddressesFor(13, 3, 246), (A{16, 21}));
}

TEST(MemoryStatus, ShareInUseFromTheSystemsFigures) {
    // 80 kB available of 1000 kB gives (1000 - 80) / 1000, so 92 percent in use. The result 92
    // rather than 99 shows that MemAvailable, not MemFree, is the figure taken.
    EXPECT_EQ(memoryUseOf("MemTotal:  1000 kB\nMemFree: 10 kB\nMemAvailable:  80 kB\n"), 92);
    EXPECT_EQ(memoryUseOf("MemTotal: 1000 kB\nMemAvailable: 1000 kB\n"), 0);
    // The lines below expect no figure for a missing MemAvailable, a zero total, a non-numeric
    // total, more available than total, and a large block of 0xFF bytes.
    EXPECT_EQ(memoryUseOf("MemTotal: 1000 kB\n"), std::nullopt);
    EXPECT_EQ(memoryUseOf("MemTotal: 0 kB\nMemAvailable: 0 kB\n"), std::nullopt);
    EXPECT_EQ(memoryUseOf("MemTotal: x kB\nMemAvailable: 5 kB\n"), std::nullopt);
    EXPECT_EQ(memoryUseOf("MemTotal: 10 kB\nMemAvailable: 50 kB\n"), std::nullopt);
    EXPECT_EQ(memoryUseOf(QByteArray(100000, '\xFF')), std::nullopt);
}

} // namespace
