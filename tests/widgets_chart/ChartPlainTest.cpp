// The chart's plain parts: point storage, reduction to pixel columns, column strokes,
// time-window rules.
#include "widgets/chart/ChartGraph.h"
#include "widgets/chart/ChartTypes.h"
#include "widgets/chart/Decimate.h"
#include "widgets/chart/SeriesData.h"
#include "widgets/chart/TimeWindow.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace ardulen;

TEST(SeriesData, KeepsTimeOrderAndLooksUpTheSampleInForce) {
    SeriesData d;
    EXPECT_TRUE(d.append(1000, 1));
    EXPECT_TRUE(d.append(3000, 3));
    EXPECT_TRUE(d.append(2000, 2)); // late point goes in its place
    EXPECT_TRUE(d.append(3000, 4)); // equal times keep arrival order
    EXPECT_FALSE(d.append(4000, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(d.append(4000, std::numeric_limits<double>::infinity()));
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d.at(1), (ChartPoint{2000, 2}));
    EXPECT_EQ(d.at(3), (ChartPoint{3000, 4}));

    EXPECT_FALSE(d.sampleAt(999));
    EXPECT_EQ(d.sampleAt(1000), (ChartPoint{1000, 1}));
    EXPECT_EQ(d.sampleAt(2999), (ChartPoint{2000, 2}));
    EXPECT_EQ(d.sampleAt(3000), (ChartPoint{3000, 4}));
    EXPECT_EQ(d.sampleAt(99999), (ChartPoint{3000, 4}));

    EXPECT_EQ(d.indexRange(1500, 3000), (std::pair<std::size_t, std::size_t>{1, 4}));
    EXPECT_EQ(d.indexRange(3001, 5000), (std::pair<std::size_t, std::size_t>{4, 4}));
    EXPECT_EQ(d.indexRange(5000, 1000), (std::pair<std::size_t, std::size_t>{0, 0}));
    EXPECT_EQ(d.valueRange(2000, 3000), (ValueRange{2, 4}));
    EXPECT_FALSE(d.valueRange(3500, 9000));

    const auto v = d.version();
    d.clear();
    EXPECT_NE(d.version(), v);
    EXPECT_TRUE(d.empty());
    EXPECT_FALSE(d.sampleAt(5000));
}

namespace {

SeriesData noisy(std::size_t n, unsigned seed) {
    SeriesData d;
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0, 5);
    for (std::size_t i = 0; i < n; ++i)
        d.append(static_cast<TimeMs>(i) * 10, noise(rng));
    return d;
}

} // namespace

TEST(Decimate, EveryColumnKeepsItsExtremesInTimeOrder) {
    SeriesData d = noisy(100'000, 1);
    // Single-sample spikes the reduction must not lose.
    SeriesData spiked;
    for (std::size_t i = 0; i < d.size(); ++i) {
        double v = d.at(i).v;
        if (i == 31'337)
            v = 500;
        if (i == 77'777)
            v = -500;
        spiked.append(d.at(i).t, v);
    }
    const TimeSpan span{100'000, 900'000}; // points 10,000 .. 90,000
    const int bins = 700;
    std::vector<ChartPoint> out;
    decimate(spiked, span, bins, LineShape::Line, out);

    ASSERT_LE(out.size(), 4u * bins + 2);
    EXPECT_TRUE(std::is_sorted(out.begin(), out.end(),
                               [](const ChartPoint& a, const ChartPoint& b) { return a.t < b.t; }));
    // The neighbours outside carry the line to both edges.
    EXPECT_EQ(out.front(), spiked.at(9'999));
    EXPECT_EQ(out.back(), spiked.at(90'001));
    EXPECT_NE(std::find(out.begin(), out.end(), spiked.at(31'337)), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), spiked.at(77'777)), out.end());

    // Column by column, the kept points have the same extremes as the full data.
    const double length = static_cast<double>(span.length());
    TimeMs left = span.from;
    for (int bin = 0; bin < bins; ++bin) {
        const TimeMs right =
            bin + 1 == bins
                ? span.to
                : span.from + static_cast<TimeMs>(std::floor(length * (bin + 1) / bins));
        const TimeMs from = bin == 0 ? left : left + 1;
        const auto full = spiked.valueRange(from, right);
        ASSERT_TRUE(full);
        double lo = 1e9, hi = -1e9;
        for (const ChartPoint& p : out)
            if (p.t >= from && p.t <= right) {
                lo = std::min(lo, p.v);
                hi = std::max(hi, p.v);
            }
        ASSERT_EQ(lo, full->min) << "column " << bin;
        ASSERT_EQ(hi, full->max) << "column " << bin;
        left = right;
    }
}

TEST(Decimate, SmallOrEmptySpansPassUnchanged) {
    SeriesData d;
    for (TimeMs t : {0, 1000, 2000, 3000, 4000})
        d.append(t, static_cast<double>(t) / 1000);
    std::vector<ChartPoint> out;

    decimate(d, {1500, 2500}, 100, LineShape::Line,
             out); // one point inside, one neighbour each side
    EXPECT_EQ(out, (std::vector<ChartPoint>{{1000, 1}, {2000, 2}, {3000, 3}}));

    decimate(d, {2100, 2900}, 100, LineShape::Line,
             out); // no point inside: the line still crosses the view
    EXPECT_EQ(out, (std::vector<ChartPoint>{{2000, 2}, {3000, 3}}));

    decimate(d, {-500, 9000}, 1, LineShape::Line,
             out); // 5 points > 4 per column: first, min, max, last
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(out.front(), (ChartPoint{0, 0}));
    EXPECT_EQ(out.back(), (ChartPoint{4000, 4}));

    decimate(SeriesData{}, {0, 1000}, 100, LineShape::Step, out);
    EXPECT_TRUE(out.empty());
}

TEST(Decimate, AOnePointPulseOfADigitalLineSurvives) {
    SeriesData d;
    for (TimeMs i = 0; i < 50'000; ++i)
        d.append(i * 500, i == 20'001 ? -3 : -4);
    std::vector<ChartPoint> out;
    decimate(d, {0, 50'000 * 500}, 300, LineShape::Step, out);
    // A step line needs its changes only: start, up, down, end.
    EXPECT_EQ(out, (std::vector<ChartPoint>{
                       {0, -4}, {20'001 * 500, -3}, {20'002 * 500, -4}, {49'999 * 500, -4}}));
}

TEST(Decimate, FlatStretchesOfAPlainLineKeepTheirEnds) {
    SeriesData d;
    const double values[] = {1, 1, 1, 1, 5, 5, 5, 2, 2};
    TimeMs t = 0;
    for (double v : values)
        d.append(t += 1000, v);
    std::vector<ChartPoint> out;
    decimate(d, {0, 10'000}, 100, LineShape::Line, out);
    EXPECT_EQ(out, (std::vector<ChartPoint>{
                       {1000, 1}, {4000, 1}, {5000, 5}, {7000, 5}, {8000, 2}, {9000, 2}}));
    decimate(d, {0, 10'000}, 100, LineShape::Step, out);
    EXPECT_EQ(out, (std::vector<ChartPoint>{{1000, 1}, {5000, 5}, {8000, 2}, {9000, 2}}));
}

TEST(TimeWindow, FollowRules) {
    struct Case {
        FollowMode mode;
        TimeSpan current;
        TimeMs now;
        TimeMs step;
        std::optional<TimeSpan> expected;
    };
    const TimeSpan w{0, 10'000};
    const Case cases[] = {
        // Lead: still room before the end minus one step.
        {FollowMode::Lead, w, 9'000, 1'000, std::nullopt},
        // Lead: now past the end minus one step: now at 80 % of the window.
        {FollowMode::Lead, w, 9'001, 1'000, TimeSpan{1'001, 11'001}},
        {FollowMode::Lead, w, 50'000, 1'000, TimeSpan{42'000, 52'000}},
        // Shift: reached the end minus one step: one step on.
        {FollowMode::Shift, w, 8'999, 1'000, std::nullopt},
        {FollowMode::Shift, w, 9'000, 1'000, TimeSpan{1'000, 11'000}},
        // Shift: far behind, catches up in whole steps at once.
        {FollowMode::Shift, w, 13'500, 1'000, TimeSpan{5'000, 15'000}},
        // Stretch: only the end moves.
        {FollowMode::Stretch, w, 9'500, 1'000, TimeSpan{0, 11'000}},
    };
    for (const Case& c : cases) {
        const FollowRule rule{c.mode, c.step, 0.2};
        EXPECT_EQ(followSpan(c.current, c.now, rule), c.expected)
            << static_cast<int>(c.mode) << " now " << c.now;
    }
}

TEST(TimeWindow, PagesAndLatestWindow) {
    EXPECT_EQ(shiftPages({1'000, 2'000}, -10), (TimeSpan{-9'000, -8'000}));
    EXPECT_EQ(shiftPages({1'000, 2'000}, 1), (TimeSpan{2'000, 3'000}));
    // A recording longer than the range shows its end, a shorter one its start.
    EXPECT_EQ(latestSpan(0, 100'000, 60'000), (TimeSpan{40'000, 100'000}));
    EXPECT_EQ(latestSpan(0, 30'000, 60'000), (TimeSpan{0, 60'000}));
}

TEST(ChartTypes, LanesColoursAndDigitalStates) {
    DigitalLanes lanes;
    EXPECT_EQ(lanes.next(), -2);
    EXPECT_EQ(lanes.next(), -4);
    EXPECT_EQ(lanes.next(), -6);
    lanes.reset();
    EXPECT_EQ(lanes.next(), -2);

    EXPECT_EQ(lineColour(0), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(lineColour(1), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(lineColour(12), QColor(0x80, 0x00, 0x00));
    EXPECT_EQ(lineColour(13), lineColour(0));
    EXPECT_EQ(lineColour(-1), lineColour(12));

    // Level in lane -4 .. -3: baseline is 0, one above is 1; a negative-gain signal sits
    // at baseline + 1 for a cleared bit.
    const std::pair<double, int> states[] = {{-4, 0}, {-3, 1}, {-2, 0},   {-1, 1},
                                             {0, 0},  {1, 1},  {-3.7, 1}, {std::nan(""), 0}};
    for (auto [level, state] : states)
        EXPECT_EQ(digitalState(level), state) << level;
}

TEST(ColumnStrokes, ADenseColumnBecomesOneUprightStrokeBetweenItsLinks) {
    QVector<QLineF> strokes;
    // Sparse: one point per column, the plain polyline.
    columnStrokes({{10.2, 5}, {11.5, 7}, {13.0, 6}}, strokes);
    EXPECT_EQ(strokes, (QVector<QLineF>{{10.2, 5, 11.5, 7}, {11.5, 7, 13.0, 6}}));

    // Column 11 holds four points: its extent 2..9 upright at its first point, linked in from
    // column 10 and out from its last point.
    columnStrokes({{10.5, 5}, {11.1, 4}, {11.3, 9}, {11.6, 2}, {11.9, 3}, {12.2, 6}}, strokes);
    EXPECT_EQ(strokes,
              (QVector<QLineF>{{10.5, 5, 11.1, 4}, {11.1, 2, 11.1, 9}, {11.9, 3, 12.2, 6}}));

    columnStrokes({{3.0, 1}}, strokes);
    EXPECT_TRUE(strokes.isEmpty());
}
