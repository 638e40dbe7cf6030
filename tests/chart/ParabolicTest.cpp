/*
 * Tests the parabolic stop: ParabolicSeries walks parallel highs and lows into one point per bar,
 * each with a trend letter, a stop and a dot flag, and ParabolicStops and ParabolicAve draw it
 * onto the fixture's recording picture and drawing record. The drawing tests first lay out bars
 * with Prepare or Draw, then empty the record file, so that the lines read back come only from the
 * parabolic calls.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "chart/BodyFixture.h"
#include "chart/Parabolic.h"

namespace vorn {
namespace {

using test::Lines;
using test::Starting;

// Add keeps the highs and lows the same length, as ParabolicSeries reads them pairwise.
struct Series {
    std::vector<float> highs, lows;
    void Add(float high, float low) {
        highs.push_back(high);
        lows.push_back(low);
    }
};

// Highs rising by `step` a bar from `first`, lows 0.05 below them.
Series Rising(int n, float first = 1.0f, float step = 0.1f) {
    Series s;
    for (int i = 0; i < n; ++i) {
        // Rising(3) gives highs 1.0, 1.1, 1.2 and lows 0.95, 1.05, 1.15.
        const float high = first + step * static_cast<float>(i);
        s.Add(high, high - 0.05f);
    }
    return s;
}

std::vector<ParabolicPoint> Walk(const Series& s) {
    std::vector<ParabolicPoint> points;
    // ParabolicWalk{} uses the walk's default settings.
    ParabolicSeries(s.highs, s.lows, ParabolicWalk{}, points);
    return points;
}

TEST(ParabolicTest, TrendFromTheFourthNewHigh) {
    const auto points = Walk(Rising(6));
    // The trend starts at the lowest low (bar 0): dots from bar 1 on, below the bars.
    EXPECT_FALSE(points[0].dot);
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_TRUE(points[i].dot) << i;
        EXPECT_EQ(points[i].trend, 'U');
        // An upward stop stays below that bar's low, 0.95 + 0.1i.
        EXPECT_LT(points[i].stop, 0.95f + 0.1f * static_cast<float>(i));
    }

    // Three new highs only: no trend, no dots.
    Series flat = Rising(3);
    flat.Add(1.2f, 1.15f);
    flat.Add(1.2f, 1.15f);
    for (const auto& p : Walk(flat)) EXPECT_FALSE(p.dot);
}

TEST(ParabolicTest, FactorGrowsByTwoHundredthsToATenth) {
    const Series s = Rising(14);
    const auto points = Walk(s);
    // The walk starts from bar 0's low, the lowest low of a rising series.
    float stop = s.lows[0];
    for (size_t i = 1; i < points.size(); ++i) {
        // The stop moves toward the bar's high by a factor; each step recovers that factor, which
        // is 0.02 at bar 1, 0.1 at bar 5 and 0.2 from bar 10 on.
        const double factor = (points[i].stop - stop) / (s.highs[i] - stop);
        EXPECT_NEAR(factor, std::min(0.02 * static_cast<double>(i), 0.2), 1e-4) << i;
        stop = points[i].stop;
    }
}

TEST(ParabolicTest, Reversals) {
    Series s = Rising(10);
    const float stop = Walk(s).back().stop;
    // Wholly below the stop: the trend turns and the dot is at the highest high.
    Series below = s;
    // This bar lies wholly below the stop of bar 9, so the new downward stop is the highest high
    // before it, 1.9.
    below.Add(stop - 0.3f, stop - 0.5f);
    const ParabolicPoint turned = Walk(below).back();
    EXPECT_EQ(turned.trend, 'D');
    EXPECT_EQ(turned.stop, s.highs.back());
    EXPECT_TRUE(turned.dot);
    // A stop that falls below the previous one turns the trend without a dot.
    Series across = s;
    // This bar straddles the stop instead: the trend still turns, but no dot is set.
    across.Add(stop + 0.3f, stop - 0.5f);
    const ParabolicPoint quiet = Walk(across).back();
    EXPECT_EQ(quiet.trend, 'D');
    EXPECT_FALSE(quiet.dot);
}

using ParabolicDrawingTest = test::BodyTest;

TEST_F(ParabolicDrawingTest, DotsAndTheLastStop) {
    struct Case {
        const char* name;
        float first, step;
        int dotColour, textColour;
        const char* pattern;
    };
    const std::vector<Case> cases = {
        {"rising below 0.20: three decimals", 0.10f, 0.005f, 38, 45,
         R"(Parabolic last stop : 0\.\d{3})"},
        {"rising: two decimals", 1.0f, 0.1f, 38, 45, R"(Parabolic last stop : \d\.\d{2})"},
        {"falling", 2.0f, -0.1f, 40, 46, R"(Parabolic last stop : \d\.\d{2})"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Forget clears the picture's recorded calls, so each case counts only its own.
        pic.Forget();
        const Series s = Rising(12, k.first, k.step);
        std::vector<Bar> bars;
        const auto days = test::Weekdays("20240102", 12);
        for (size_t i = 0; i < s.highs.size(); ++i)
            bars.push_back(test::MakeBar(days[i], s.lows[i], s.highs[i], s.lows[i], s.highs[i]));
        Prepare(bars);
        // Closing the fixture's record and emptying the file leaves only the lines of
        // ParabolicStops.
        d->rec.Close();
        tc.WriteFile(DrawingRecordPath(ctx), "");
        ParabolicStops(ParabolicLookOf(ctx), ctx.chart, pic);
        const Lines rec = Record();
        const Lines dots = Starting(rec, "K,");
        ASSERT_FALSE(dots.empty());
        // Dots take colour 38 in a rising trend and 40 in a falling one.
        for (const auto& dot : dots) EXPECT_TRUE(dot.ends_with("," + std::to_string(k.dotColour)));
        // Dots lie one bar slot right of their bars: the last right of bar 11.
        EXPECT_EQ(dots.back().rfind("K,78,", 0), 0u) << dots.back();
        const Lines texts = Starting(rec, "T,8.25,380,0,");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(
            std::regex_match(texts[0], std::regex(std::string("T,8\\.25,380,0,") + k.pattern + "," +
                                                  std::to_string(k.textColour))))
            << texts[0];
        // The stop text is drawn at y 50 but recorded at y 0.
        const auto printed = pic.Calls("Print");
        ASSERT_FALSE(printed.empty());
        EXPECT_EQ(printed.back().colour, k.textColour);
        EXPECT_EQ(printed.back().y1, 50);
        // Dots are drawn 2 units wide, and the width goes back to 1 afterwards.
        EXPECT_EQ(pic.Calls("PSet").front().drawWidth, 2);
        EXPECT_EQ(pic.DrawWidth(), 1);
    }
}

TEST_F(ParabolicDrawingTest, AverageVersionStartsAfterTwentyOneSlots) {
    std::vector<float> averages;
    std::vector<std::int16_t> values(31);
    for (int i = 1; i <= 30; ++i) values[static_cast<size_t>(i)] = static_cast<std::int16_t>(i);
    // values are read from index 1; each average covers 21 values, so index 20 stays 0, index 21
    // is the mean of 1 to 21 (11), and index 30 is the mean of 10 to 30 (20).
    ParabolicAverageInput(values, 30, averages);
    EXPECT_EQ(averages[20], 0);
    EXPECT_EQ(averages[21], 11);  // the mean of 1 to 21
    EXPECT_EQ(averages[30], 20);

    struct Case {
        int slots;
        bool dots;
    };
    for (const auto& k : std::vector<Case>{{21, false}, {60, true}}) {
        SCOPED_TRACE(k.slots);
        std::vector<float> closes;
        // Closes falling then rising, so that the average turns.
        for (int i = 0; i < k.slots; ++i)
            closes.push_back(2.0f + 0.02f * static_cast<float>(std::abs(i - 35)));
        Draw(test::BarsOfCloses(closes));
        tc.WriteFile(DrawingRecordPath(ctx), "");
        ParabolicAve(ParabolicLookOf(ctx), ctx.chart, pic);
        const Lines dots = Starting(Record(), "K,");
        EXPECT_EQ(!dots.empty(), k.dots);
        for (const auto& dot : dots) {
            // No dot lies left of x 108, which is 22 slots of 3 units past x 42.
            EXPECT_GE(SplitDrawingLine(dot).Number(2), 42 + 22 * 3) << dot;
            EXPECT_TRUE(dot.ends_with(",45"));
        }
    }
}

}  // namespace
}  // namespace vorn
