#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/BarSeries.h"
#include "chart/ChartDrawer.h"
#include "chart/DrawingRecord.h"
#include "chart/SwingLines.h"
#include "platform/TextFile.h"
#include "support/RecordBytes.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using Lines = std::vector<std::string>;

// A bar as the engines see it: the y of its high and low, and its prices.
struct YBar {
    std::int16_t high, low;
    float highPrice = 0, lowPrice = 0;
};

// Runs bars through one engine from x 300 and gives the record's lines
// ("H,x1,y1,x2,y2,colour"); colours are their entry numbers.
class SwingEngineTest : public ::testing::Test {
protected:
    test::TestContext tc;
    test::RecordingPicture pic;
    const std::string path = "C:\\swing.tmp";

    template <class Step>
    Lines Run(const std::vector<YBar>& bars, Step step) {
        DrawingRecord rec(tc.ctx.fs(), path, DrawingRecord::Mode::Create);
        SwingPen pen{pic, rec};
        for (size_t i = 0; i < bars.size(); ++i) {
            const YBar& b = bars[i];
            const SwingBar bar{static_cast<int>(i), 300,       i == 0, b.high, b.low, b.low,
                               b.highPrice,         b.lowPrice};
            step(pen, bar);
        }
        rec.Close();
        return SplitLines(tc.ReadFile(path));
    }

    Lines Variable(const std::vector<YBar>& bars, SwingMethod method, double x,
                   std::int16_t recType = 4) {
        VariableSwingState st;
        const VariableSwingSettings set{method, x, recType, 20, 21};
        return Run(bars,
                   [&](SwingPen& pen, const SwingBar& b) { SwingStepVariable(st, pen, set, b); });
    }

    Lines Standard(const std::vector<YBar>& bars) {
        StandardSwingState st;
        const StandardSwingSettings set{3, 38, 40};
        return Run(bars,
                   [&](SwingPen& pen, const SwingBar& b) { SwingStepStandard(st, pen, set, b); });
    }
};

// Bars 0 to 2 rising to the reference (96, 116); bar 3 only starts the
// line; bar 4, a higher bar, makes it rising from the reference's low.
std::vector<YBar> RisingStart() {
    return {{100, 120}, {98, 118}, {96, 116}, {94, 114}, {92, 112}};
}

TEST_F(SwingEngineTest, XDay) {
    auto bars = RisingStart();
    EXPECT_TRUE(Variable(bars, SwingMethod::XDay, 2).empty()) << "five bars draw nothing";

    bars.insert(bars.end(), {
                                {90, 110},  // extension from bar 2's low
                                {90, 110},  // a tie: nothing
                                {91, 111},  // first bar against the swing
                                {92, 112},  // second: reversal
                                {91, 111},  // the first against the new swing reverses
                            });
    EXPECT_EQ(Variable(bars, SwingMethod::XDay, 2),
              (Lines{"H,300,116,300,90,20", "H,300,90,304,90,20", "H,304,90,304,112,21",
                     "H,304,112,308,112,21", "H,308,112,308,91,20"}));

    // The first matching rule wins: a bar with a higher high and a lower low
    // extends the swing and is not counted against it.
    bars = RisingStart();
    bars.insert(bars.end(), {{90, 110}, {89, 111}, {90, 112}, {91, 113}});
    EXPECT_EQ(Variable(bars, SwingMethod::XDay, 2),
              (Lines{"H,300,116,300,90,20", "H,300,90,300,89,20", "H,300,89,304,89,20",
                     "H,304,89,304,113,21"}));

    // One day: every bar against the swing reverses it.
    bars = RisingStart();
    bars.insert(bars.end(), {{90, 110}, {91, 111}, {90, 110}});
    EXPECT_EQ(Variable(bars, SwingMethod::XDay, 1),
              (Lines{"H,300,116,300,90,20", "H,300,90,304,90,20", "H,304,90,304,111,21",
                     "H,304,111,308,111,21", "H,308,111,308,90,20"}));
}

TEST_F(SwingEngineTest, XPointCountsCentsOfASharePointsOfAnIndex) {
    struct Case {
        const char* name;
        std::int16_t recType;
        float high, low;  // the extension's high, the next bar's low
        bool reverses;
    };
    const std::vector<Case> cases = {
        {"index, 20 points", 5, 1000, 980, true},
        {"index, 19.5 points", 5, 1000, 980.5f, false},
        {"share, 25 cents", 4, 2.5f, 2.25f, true},
        {"share, 12.5 cents", 4, 2.5f, 2.375f, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto bars = RisingStart();
        bars.push_back({90, 110, k.high, k.high - 1});
        bars.push_back({91, 111, k.high - 1, k.low});
        const Lines lines = Variable(bars, SwingMethod::XPoint, 20, k.recType);
        if (k.reverses)
            EXPECT_EQ(lines,
                      (Lines{"H,300,116,300,90,20", "H,300,90,304,90,20", "H,304,90,304,111,21"}));
        else
            EXPECT_EQ(lines, (Lines{"H,300,116,300,90,20"}));
    }
    // A falling start: the line begins at the reference's high.
    auto bars = RisingStart();
    bars.back() = {97, 117, 3, 2};
    bars.push_back({98, 118, 2, 1});
    EXPECT_EQ(Variable(bars, SwingMethod::XPoint, 20), (Lines{"H,300,96,300,118,21"}));
}

TEST_F(SwingEngineTest, StandardRules) {
    // Three reference bars (100, 120); the line starts rising with the
    // first bar above it at both ends, falling with the first below.
    const std::vector<YBar> up = {{100, 120}, {100, 120}, {100, 120}, {98, 118}};
    const std::vector<YBar> down = {{100, 120}, {100, 120}, {100, 120}, {102, 122}};
    const std::string upLeg = "H,300,118,300,98,38";
    const std::string downLeg = "H,300,122,300,102,40";  // recorded from the low up
    struct Case {
        const char* name;
        bool rising;
        std::vector<YBar> bars;
        Lines after;  // the lines after the first leg
    };
    const std::vector<Case> cases = {
        {"higher high, equal low: up", true, {{96, 118}}, {"H,300,98,300,96,38"}},
        {"equal high, lower low: down",
         true,
         {{98, 119}},
         {"H,300,98,303,98,38", "H,303,98,303,119,40"}},
        {"a tie or an equal end does nothing", true, {{98, 118}, {98, 117}, {99, 118}}, {}},
        {"outside, then above it",
         true,
         {{96, 120}, {95, 119}},
         {"H,300,98,303,98,38", "H,303,98,303,120,40", "H,303,120,306,120,40",
          "H,306,120,306,95,38"}},
        {"outside, then below it: the rise is carried to its high",
         true,
         {{96, 120}, {97, 121}},
         {"H,300,98,300,96,38", "H,300,96,303,96,38", "H,303,96,303,121,40"}},
        {"outside, then inside it",
         true,
         {{96, 120}, {97, 119}},
         {"H,300,98,303,98,38", "H,303,98,303,120,40", "H,303,120,306,120,40",
          "H,306,120,306,96,38"}},
        {"outside, then a bar engulfing it becomes the one held",
         true,
         {{96, 120}, {95, 121}, {96, 122}},
         {"H,300,98,300,95,38", "H,300,95,303,95,38", "H,303,95,303,122,40"}},
        {"after a fall: outside, then below it",
         false,
         {{100, 124}, {101, 125}},
         {"H,300,122,303,122,40", "H,303,122,303,100,38", "H,303,100,306,100,38",
          "H,306,100,306,125,40"}},
        {"after a fall: outside, then above it: the fall is carried to its low",
         false,
         {{100, 124}, {99, 123}},
         {"H,300,122,300,124,40", "H,300,124,303,124,40", "H,303,124,303,99,38"}},
        {"after a fall: outside, then inside it: the fall goes on in its column",
         false,
         {{100, 124}, {101, 123}},
         {"H,300,122,300,124,40", "H,300,124,303,124,40", "H,303,124,303,100,38"}},
        {"after a fall: a bar engulfing the outside bar is held in its place",
         false,
         {{100, 124}, {99, 125}, {100, 126}},
         {"H,300,122,303,122,40", "H,303,122,303,99,38", "H,303,99,306,99,38",
          "H,306,99,306,126,40"}},
        {"inside after a rise, then above it",
         true,
         {{99, 117}, {97, 116}},
         {"H,300,98,303,98,38", "H,303,98,303,117,40", "H,303,117,306,117,40",
          "H,306,117,306,97,38"}},
        {"inside after a rise, then below it with an equal low",
         true,
         {{99, 117}, {100, 117}},
         {"H,300,98,303,98,38", "H,303,98,303,117,40"}},
        {"inside after a rise, then outside it",
         true,
         {{99, 117}, {98, 118}, {97, 116}},
         {"H,300,98,303,98,38", "H,303,98,303,117,40", "H,303,117,303,118,40",
          "H,303,118,306,118,40", "H,306,118,306,97,38"}},
        {"inside after a rise, then inside the reference only",
         true,
         {{99, 117}, {99, 116}, {98, 115}},
         {"H,300,98,303,98,38", "H,303,98,303,117,40", "H,303,117,306,117,40",
          "H,306,117,306,98,38"}},
        {"inside after a fall, then below it",
         false,
         {{103, 121}, {104, 123}},
         {"H,300,122,303,122,40", "H,303,122,303,103,38", "H,303,103,306,103,38",
          "H,306,103,306,123,40"}},
        {"inside after a fall, then above it at both ends",
         false,
         {{103, 121}, {102, 121}, {102, 120}},
         {"H,300,122,303,122,40", "H,303,122,303,102,38"}},
        {"inside after a fall, then outside it",
         false,
         {{103, 121}, {102, 122}, {103, 123}},
         {"H,300,122,303,122,40", "H,303,122,303,103,38", "H,303,103,303,102,38",
          "H,303,102,306,102,38", "H,306,102,306,123,40"}},
        {"inside after a fall, then inside the reference only",
         false,
         {{103, 121}, {103, 120}, {104, 119}},
         {"H,300,122,303,122,40", "H,303,122,303,103,38", "H,303,103,306,103,38",
          "H,306,103,306,120,40"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<YBar> bars = k.rising ? up : down;
        bars.insert(bars.end(), k.bars.begin(), k.bars.end());
        Lines expected{k.rising ? upLeg : downLeg};
        expected.insert(expected.end(), k.after.begin(), k.after.end());
        EXPECT_EQ(Standard(bars), expected);
    }

    // The falling start is drawn downwards, from the bar's high.
    pic.Forget();
    Standard(down);
    const auto drawn = pic.Calls("Line");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].y1, 102);
    EXPECT_EQ(drawn[0].y2, 122);

    // Inside bars keep the first reference while the line waits.
    std::vector<YBar> waiting = {{100, 120}, {100, 120}, {100, 120},
                                 {101, 119}, {99, 121},  {99, 119}};
    EXPECT_EQ(Standard(waiting), (Lines{"H,300,119,300,99,38"}));
}

TEST(SwingHeading, ByPeriodAndMethod) {
    struct Case {
        const char* period;
        const char* type;
        double x;
        const char* heading;
    };
    const std::vector<Case> cases = {
        {"A", "XDay", 3, "Daily Swing 3 - DAY"},
        {"w", "XPoint", 20, "Weekly Swing 20 - POINT"},
        {"M", "XPointAuto", 22, "Monthly Swing 22 - Point(Auto)"},
        {"W", "NORM", 3, "Weekly Swing  -  Standard"},
        {"A", "", 0, "Daily Swing  -  Standard"},
    };
    for (const auto& k : cases) EXPECT_EQ(SwingHeading(k.period, k.type, k.x), k.heading);
}

TEST(AutoSwingPoints, MeanOfTheClosedSwings) {
    // Bars given as (high, low); the open is the low.
    auto series = [](std::vector<std::pair<float, float>> hl) {
        BarSeries s;
        for (auto [h, l] : hl) {
            Bar b;
            b.Open = l;
            b.High = h;
            b.Low = l;
            s.Bars.push_back(b);
        }
        s.BarCount = static_cast<std::int16_t>(s.Bars.size() - 1);
        return s;
    };
    // Up from 100 to 140 (40), down to 120 (20), then up again.
    BarSeries swings = series({{100, 90}, {140, 130}, {135, 120}, {150, 125}});
    EXPECT_EQ(AutoSwingPoints(swings, 5), 30);
    EXPECT_NEAR(AutoSwingPoints(swings, 4), 3000, 0.01);
    EXPECT_EQ(AutoSwingPoints(swings, 3), 5);
    // A bar without an open is passed over.
    BarSeries skipped = series({{100, 90}, {140, 130}, {50, 10}, {135, 120}, {150, 125}});
    skipped.Bars[2].Open = 0;
    EXPECT_EQ(AutoSwingPoints(skipped, 5), 30);
    // Only rising bars close no swing.
    EXPECT_EQ(AutoSwingPoints(series({{100, 90}, {110, 95}, {120, 100}}), 5), 5);
    // An outside bar extends an up swing ...
    EXPECT_EQ(AutoSwingPoints(series({{100, 90}, {140, 130}, {150, 95}, {145, 90}}), 5), 50);
    // ... and makes a down swing wait: a higher bar then closes it at the outside bar's low.
    EXPECT_EQ(
        AutoSwingPoints(series({{100, 90}, {140, 130}, {135, 120}, {138, 110}, {139, 115}}), 5),
        35);
}

TEST(SwingChart, EveryMethodDrawsAndRecords) {
    test::TestContext tc;
    Context& ctx = tc.ctx;
    tc.UseDefaultFolders();
    for (int i = 0; i < 51; ++i) ctx.shell.ChartColours[static_cast<size_t>(i)] = i;
    ctx.data.NameRec.Code = "XYZ   ";
    ctx.data.NameRec.RecType = 5;
    auto& cw = ctx.chartwin;
    cw.ChartType = ChartKind::Bar;
    cw.Spacing = 3;
    cw.VolumeWanted = false;
    cw.SwingOn = true;
    ctx.chartsettings.BCCalTp = "False";
    // Bars 10 points high whose swings measure 36 and 24 points by turns.
    std::string bytes;
    const float highs[] = {500, 518, 536, 522, 548, 534, 560, 546, 572, 584, 596};
    for (int i = 0; i < 11; ++i) {
        const float h = highs[i];
        bytes += test::PriceDay("202401" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1),
                                h - 5, h, h - 10, h - 5);
    }
    tc.WriteFile(ctx.shell.ChtData + "XYZ.WDT", bytes);

    struct Case {
        const char* type;
        double x;
        const char* heading;
        Colour rising, falling;
    };
    const std::vector<Case> cases = {
        {"NORM", 0, "Daily Swing  -  Standard", 38, 40},
        {"XDay", 2, "Daily Swing 2 - DAY", 20, 21},
        {"XPoint", 15, "Daily Swing 15 - POINT", 20, 21},
        {"XPointAuto", 0, "Daily Swing 22 - Point(Auto)", 20, 21},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        cw.SwingType = k.type;
        cw.SwingX = k.x;
        test::RecordingPicture pic(600, 400);
        PictureView view(pic);
        DrawMainChart(ctx, ctx.chart, view);
        ASSERT_TRUE(tc.messages.shown.empty());
        const auto& c = ctx.chart;
        const double ratio = std::string(k.type) == "XPointAuto" ? 0.65 : 0.5;
        const int startX =
            static_cast<int>(std::lround(c.ChartLeft + ratio * (c.ChartRight - c.ChartLeft) + 30));
        const Lines rec = SplitLines(tc.ReadFile(DrawingRecordPath(ctx)));
        const std::string heading = "T,8," + std::to_string(startX) + "," +
                                    std::to_string(c.PriceTop + 12) + "," + k.heading + ",27";
        EXPECT_EQ(std::count(rec.begin(), rec.end(), heading), 1);
        int rising = 0, falling = 0;
        for (const auto& l : rec) {
            // The swing line's legs and connectors, right of the bars.
            if (l.rfind("H,", 0) != 0 || std::stoi(l.substr(2)) < startX) continue;
            const std::string colour = l.substr(l.rfind(',') + 1);
            rising += colour == std::to_string(k.rising);
            falling += colour == std::to_string(k.falling);
        }
        EXPECT_GT(rising, 0);
        EXPECT_GT(falling, 0);
        // On screen the heading stands 8 units higher than recorded.
        const auto texts = pic.Calls("Print");
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const test::PictureCall& t) {
            return t.text == k.heading && t.x1 == startX && t.y1 == c.PriceTop + 4;
        }));
    }
    EXPECT_EQ(cw.SwingX, 22);

    // With the recording off the line is drawn and nothing recorded.
    cw.RecordingOff = true;
    tc.WriteFile(DrawingRecordPath(ctx), "");
    test::RecordingPicture pic(600, 400);
    PictureView view(pic);
    DrawMainChart(ctx, ctx.chart, view);
    EXPECT_EQ(tc.ReadFile(DrawingRecordPath(ctx)), "");
    EXPECT_GT(pic.Calls("Line").size(), 10u);
}

}  // namespace
}  // namespace vorn
