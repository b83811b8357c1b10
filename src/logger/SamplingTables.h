#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace ardulen {

// One entry of the sample-rate list: the pause between the end of one pass and the start of
// the next, its name, and how many passes go to DL.tmp in one write (about a minute's worth).
struct TAbtastSetting {
    std::uint32_t intervalMs;
    const char* name;
    int flushCount;
};

// FlushCount: 600 below 500 ms, otherwise 60000 / interval rounded, at least 1.
constexpr int flushCountOf(std::uint32_t intervalMs) {
    if (intervalMs < 500)
        return 600;
    const std::uint32_t n = (60000 + intervalMs / 2) / intervalMs;
    return n < 1 ? 1 : static_cast<int>(n);
}

inline constexpr int SampleRateCount = 12;
inline constexpr int AutoSampleRate = 11;
inline constexpr std::array<TAbtastSetting, SampleRateCount> kSampleRates{{
    {500, "500 ms", flushCountOf(500)},
    {1000, "1 s", flushCountOf(1000)},
    {1500, "1,5 s", flushCountOf(1500)},
    {2500, "2,5 s", flushCountOf(2500)},
    {5000, "5 s", flushCountOf(5000)},
    {10000, "10 s", flushCountOf(10000)},
    {30000, "30 s", flushCountOf(30000)},
    {60000, "1 min", flushCountOf(60000)},
    {300000, "5 min", flushCountOf(300000)},
    {600000, "10 min", flushCountOf(600000)},
    {1800000, "30 min", flushCountOf(1800000)},
    {1, "Auto", flushCountOf(1)},
}};

// A stored index outside the list reads as the first entry.
int sampleRateIndex(int stored);
// The pause between passes (1 ms for "Auto").
std::uint32_t passDelayOf(int index);
// The scroll timer's interval: the pass delay, 500 ms for "Auto".
std::uint32_t timerIntervalOf(int index);
// "Abtastrate 1 s", in the current language.
QString sampleRateCaption(int index);

// One entry of the display-range list.
struct TPlotSetting {
    int seconds;
    const char* suffix;
};
inline constexpr int DisplayRangeCount = 8;
inline constexpr std::array<TPlotSetting, DisplayRangeCount> kDisplayRanges{{
    {10, " 10 s"},
    {30, " 30 s"},
    {60, " 1 min"},
    {300, " 5 min"},
    {600, " 10 min"},
    {1800, " 30 min"},
    {3600, " 1 h"},
    {86400, " 24 h"},
}};

int displayRangeIndex(int stored);
std::int64_t displayRangeMs(int index);
// "Anzeigebereich 1 min".
QString displayRangeCaption(int index);

// The left value axis's title by reference name.
enum class LeftAxisTitle : std::uint8_t { Temperature, Position, FlameCurrent, DigitalSignals };

// What the chart's axes look like for the device of device-table entry 1 (the reference name),
// at window creation and, with more, at start.
struct AxisSettings {
    LeftAxisTitle leftTitle = LeftAxisTitle::Temperature;
    bool leftLabels = true;
    bool rightAxis = true;
    // Left axis limits the device sets; none keeps the user's.
    std::optional<std::pair<int, int>> leftRange;
};
AxisSettings axisSettingsFor(const QString& referenceName, bool atStart);
// The right-axis carrier line exists unless the name contains "KLD", "RGT" or "VM".
bool rightAxisLineFor(const QString& referenceName);

} // namespace ardulen
