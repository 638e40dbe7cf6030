#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oscillators/OscVolatility.h"
#include "oscillators/PanelFixture.h"

namespace vorn {
namespace {

using test::Hlc;
using test::PanelTest;

// Values 0 (bar 0 without one), 20, the filler 1 (high equals low), 1 again
// (no close after a bar without a value), 10, and 10 again (no close after
// 10).
const std::vector<Bar> kBars = {Hlc(5, 5, 5), Hlc(11, 9, 10),       Hlc(10, 10, 10),
                                Hlc(0, 0, 0), Hlc(10.5f, 9.5f, 10), Hlc(0, 0, 0)};

TEST(Volatility, FillersAndAverageByIndex) {
    std::vector<VolatilityBar> v;
    const VolatilityRange r = Volatility(kBars, 2, v);
    const float values[] = {0, 20, 1, 1, 10, 10};
    // From the second bar with a value; the fillers count.
    const float averages[] = {0, 0, 10.5f, 1, 5.5f, 10};
    ASSERT_EQ(v.size(), 6u);
    for (std::size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v[i].Value, values[i]);
        EXPECT_EQ(v[i].Average, averages[i]);
    }
    EXPECT_EQ(r.Highest, 20);
    EXPECT_EQ(r.Lowest, 10);

    EXPECT_FALSE(Volatility(std::vector<Bar>{Hlc(5, 5, 5), Hlc(6, 6, 6)}, 2, v).Any());
    Volatility(kBars, -2, v);
    EXPECT_EQ(v[5].Average, 0);
}

TEST_F(PanelTest, VolatilityPanel) {
    ctx.chartsettings.VtyD = 2;
    ctx.chartwin.ChartPeriod = Period::Daily;
    SetBars(kBars);
    OscVolatility(ctx, Target());

    // 10 on the base line (112), 20 at the top (12); bars under the base
    // line (bar 0's 0, the fillers) are not drawn.
    const std::vector<std::string> expected = {
        "B,42,302,500,422,16", "T,8.25,44,304,Volatility ( 2 Period),27",
        "L,42,332,500,332,16", "T,8.25,19,326,80%,27",
        "L,42,392,500,392,16", "T,8.25,19,386,20%,27",
        "L,42,362,500,362,16", "T,8.25,19,356,50%,27",
        "H,52,412,52,312,37",  "L,62,407,72,502,39",
        "H,82,412,82,412,37",  "L,72,502,82,457,39",
        "H,92,412,92,412,37",  "L,82,457,92,412,39",
    };
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(ctx.osc.PlotX, 92);
}

TEST_F(PanelTest, VolatilityWithoutAScale) {
    ctx.chartsettings.VtyD = 2;
    // No positive value, one positive value, all positive values equal:
    // frame, title and the three lines only.
    const std::vector<std::vector<Bar>> series = {
        {Hlc(5, 5, 5), Hlc(6, 6, 6), Hlc(7, 7, 7)},
        {Hlc(5, 5, 5), Hlc(11, 9, 10), Hlc(7, 7, 7)},
        {Hlc(11, 9, 10), Hlc(11, 9, 10), Hlc(11, 9, 10)},
    };
    for (const auto& bars : series) {
        tc.WriteFile(DrawingRecordPath(ctx), "");
        SetBars(bars);
        OscVolatility(ctx, Target());
        EXPECT_EQ(Record().size(), 8u);
    }
}

}  // namespace
}  // namespace vorn
