#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "oscillators/OscWilliams.h"
#include "oscillators/PanelFixture.h"

namespace vorn {
namespace {

using test::PanelTest;

// High, low and close of bars 0 to 6.
const std::vector<Bar> kBars = {
    {{}, 0, 10, 8, 9, 0, 0},   {{}, 0, 12, 10, 11, 0, 0}, {{}, 0, 11, 9, 10, 0, 0},
    {{}, 0, 14, 10, 14, 0, 0}, {{}, 0, 14, 12, 12, 0, 0}, {{}, 0, 13, 11, 11, 0, 0},
    {{}, 0, 15, 11, 13, 0, 0},
};

TEST(WilliamsR, Windows) {
    std::vector<OscValue> r;
    // Highs and lows; no point before bar P although bar P - 1 has a full window.
    WilliamsR(kBars, 2, false, r);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_FALSE(r[0] || r[1]);
    EXPECT_FLOAT_EQ(*r[2], 200.0f / 3);  // (12 - 10) / (12 - 9)
    EXPECT_FLOAT_EQ(*r[3], 0);           // the close is the highest
    EXPECT_FLOAT_EQ(*r[5], 100);         // the close is the lowest
    // Record types 1 to 3 take the closes.
    EXPECT_TRUE(ClosesOnly(1) && ClosesOnly(3) && !ClosesOnly(4));
    WilliamsR(kBars, 2, true, r);
    EXPECT_FLOAT_EQ(*r[2], 100);  // (11 - 10) / (11 - 10)
    // One close a window: the extremes are equal, no point.
    WilliamsR(kBars, 1, true, r);
    for (const auto& v : r) EXPECT_FALSE(v);
    // A window whose lows are all 0 has no lowest price: no point.
    std::vector<Bar> noLows = kBars;
    noLows[2].Low = noLows[3].Low = 0;
    WilliamsR(noLows, 2, false, r);
    EXPECT_FALSE(r[3]);
    EXPECT_TRUE(r[2] && r[4]);

    // The storage is reused.
    const OscValue* data = r.data();
    WilliamsR(kBars, 3, false, r);
    EXPECT_EQ(r.data(), data);
}

TEST_F(PanelTest, WilliamsPanel) {
    ctx.chartsettings.WmsA = 9;
    ctx.chartsettings.WmsW = 2;
    ctx.chartwin.ChartPeriod = Period::Weekly;
    SetBars(kBars);
    OscWilliams(ctx, Target());

    // Positions 79, 12, 62, 112, 62 (y = 12 + %R) smooth to 51, 62 and 79
    // from the third point on; the line joins the third to the fourth and on.
    const std::vector<std::string> expected = {
        "B,42,302,500,422,16", "T,8.25,44,304,Williams %R Oscillator ( 2 Period),27",
        "L,42,322,500,322,16", "T,8.25,19,316,O/B,27",
        "L,42,402,500,402,16", "T,8.25,19,396,O/S,27",
        "H,82,351,92,362,45",  "H,92,362,102,379,45",
    };
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(LinesIn(45).size(), 2u);
    EXPECT_EQ(ctx.osc.PlotX, 102);
    EXPECT_FALSE(tc.busy.busy);
}

TEST_F(PanelTest, WilliamsPeriodBeyondTheBars) {
    ctx.chartsettings.WmsA = 7;
    SetBars(kBars);
    OscWilliams(ctx, Target());
    EXPECT_EQ(Record().size(), 6u);  // frame, title, two lines with labels
    EXPECT_TRUE(LinesIn(45).empty());
}

}  // namespace
}  // namespace vorn
