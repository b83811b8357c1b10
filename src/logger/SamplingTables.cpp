/*
 * Turns stored setting indices into sample-rate and display-range values and captions, and picks
 * the chart axis layout from the reference name. Every lookup goes through sampleRateIndex or
 * displayRangeIndex, so an index outside the table reads entry 0 instead of running past the
 * array.
 */
#include "SamplingTables.h"

#include "logger/DataLoggerTexts.h"

namespace ardulen {

// This checks flushCountOf against the table. At 1000 ms the count is 60000/1000 = 60, and at
// 30000 ms it is (60000+15000)/30000 = 2. At 1800000 ms the rounded count is 0 and is raised to 1,
// and "Auto" at 1 ms is below 500 and gets 600.
static_assert(kSampleRates[1].flushCount == 60 && kSampleRates[2].flushCount == 40 &&
              kSampleRates[6].flushCount == 2 && kSampleRates[10].flushCount == 1 &&
              kSampleRates[AutoSampleRate].flushCount == 600);

int sampleRateIndex(int stored) {
    return stored >= 0 && stored < SampleRateCount ? stored : 0;
}

std::uint32_t passDelayOf(int index) {
    return kSampleRates[static_cast<std::size_t>(sampleRateIndex(index))].intervalMs;
}

std::uint32_t timerIntervalOf(int index) {
    // The 1 ms pass delay of "Auto" is not used for the scroll timer; the timer ticks every 500 ms
    // instead.
    return sampleRateIndex(index) == AutoSampleRate ? 500 : passDelayOf(index);
}

QString sampleRateCaption(int index) {
    return DataLoggerTexts::tr("Abtastrate") + QLatin1Char(' ') +
           QString::fromLatin1(kSampleRates[static_cast<std::size_t>(sampleRateIndex(index))].name);
}

int displayRangeIndex(int stored) {
    return stored >= 0 && stored < DisplayRangeCount ? stored : 0;
}

std::int64_t displayRangeMs(int index) {
    // Converts seconds to milliseconds; "24 h" gives 86,400,000.
    return std::int64_t{
               kDisplayRanges[static_cast<std::size_t>(displayRangeIndex(index))].seconds} *
           1000;
}

QString displayRangeCaption(int index) {
    return DataLoggerTexts::tr("Anzeigebereich") +
           QString::fromLatin1(
               kDisplayRanges[static_cast<std::size_t>(displayRangeIndex(index))].suffix);
}

AxisSettings axisSettingsFor(const QString& name, bool atStart) {
    AxisSettings a;
    const auto has = [&name](const char* part) {
        return name.contains(QLatin1String(part), Qt::CaseSensitive);
    };
    // The checks run in order and later matches overwrite earlier fields. A name containing both
    // "VM" and "RGM" ends with the DigitalSignals title and the range -60 ... 10.
    if (has("VM")) {
        a.leftTitle = LeftAxisTitle::Position;
        a.rightAxis = false;
        if (atStart)
            a.leftRange = std::pair{-12, 105};
    }
    if (has("KLD") || has("RGT")) {
        a.leftTitle = LeftAxisTitle::FlameCurrent;
        a.rightAxis = false;
        // "RGT" alone changes the title but keeps the user's range. Only "KLD" at start sets -32
        // ... 30.
        if (atStart && has("KLD"))
            a.leftRange = std::pair{-32, 30};
    }
    if (has("RGM")) {
        a.leftTitle = LeftAxisTitle::DigitalSignals;
        a.leftLabels = false;
        a.leftRange = std::pair{-60, 10};
        a.rightAxis = false;
    }
    // "DA715" only drops the right axis; the left title stays as set before.
    if (has("DA715"))
        a.rightAxis = false;
    return a;
}

bool rightAxisLineFor(const QString& name) {
    // These are the same three substrings that turn rightAxis off in axisSettingsFor. "RGM" and
    // "DA715" also hide the right axis there but still get a carrier line here.
    return !name.contains(QLatin1String("KLD")) && !name.contains(QLatin1String("RGT")) &&
           !name.contains(QLatin1String("VM"));
}

} // namespace ardulen
