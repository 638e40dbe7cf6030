#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oscillators/OscDirMove.h"
#include "oscillators/PanelFixture.h"

namespace vorn {
namespace {

using test::Hlc;
using test::PanelTest;

// Up ratios .4 and .8 and down ratios .8 and .4 (true ranges of 5), then no
// movement: an unchanged bar, equal moves up and down, a true range of 0.
const std::vector<Bar> kBars = {
    Hlc(10, 8, 8), Hlc(12, 7, 7), Hlc(8, 3, 8),  Hlc(12, 7, 7.5f),
    Hlc(10, 5, 6), Hlc(10, 5, 6), Hlc(11, 4, 6), Hlc(6, 6, 6),
};

TEST(DirectionalMovement, IndicatorsAndAdx) {
    std::vector<DirMoveBar> dm;
    DirectionalMovement(kBars, 2, 2, dm);
    struct Row {
        std::int16_t plus, minus, dx, adx;
    };
    // DX rounds down before it is made positive: 20 and 40 give 34, 40 and
    // 20 give 33. The ADX starts from the mean DX of bars 3 and 4 (16.5,
    // not shown at bar 4), then smooths by 2/3: 72.17, 24.06, 8.02.
    const Row expected[] = {{0, 0, 0, 0},    {0, 0, 0, 0},     {20, 40, 34, 0}, {40, 40, 0, 0},
                            {40, 20, 33, 0}, {0, 20, 100, 72}, {0, 0, 0, 24},   {0, 0, 0, 8}};
    ASSERT_EQ(dm.size(), std::size(expected));
    for (std::size_t i = 0; i < dm.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dm[i].PlusDI, expected[i].plus);
        EXPECT_EQ(dm[i].MinusDI, expected[i].minus);
        EXPECT_EQ(dm[i].DX, expected[i].dx);
        EXPECT_EQ(dm[i].ADX, expected[i].adx);
    }
    EXPECT_FLOAT_EQ(dm[1].UpRatio, 0.4f);
    EXPECT_FLOAT_EQ(dm[2].DownRatio, 0.8f);
    EXPECT_EQ(dm[6].UpRatio + dm[6].DownRatio, 0);  // up 1, down 1
    EXPECT_EQ(dm[7].UpRatio + dm[7].DownRatio, 0);  // true range 0
}

TEST_F(PanelTest, DirMovePanelWithFill) {
    ctx.chartsettings.DMA = 2;
    ctx.chartsettings.DMXA = 2;
    ctx.chartsettings.FillIn = "True";
    SetBars(kBars);
    OscDirMove(ctx, Target());

    // DI scale: 40 at the band's top (12), 0 at its bottom (112); ADX scale:
    // 72 at the top, 8 at the bottom. DI segments from bar 4, ADX segments
    // from bar 6; a fill where +DI is the larger is "L" in colour 38, any
    // other (equal values included) "V" in colour 40.
    const std::vector<std::string> expected = {
        "B,42,302,500,422,16",
        "T,8.25,44,304,Directional Movement (  2 period )    ADX  2 period,27",
        "V,52,412,52,412,40",
        "V,62,312,62,362,40",
        "V,72,312,72,312,40",
        "H,72,312,82,312,38",
        "L,72,312,82,362,40",
        "L,82,362,82,312,38",
        "H,82,312,92,412,38",
        "L,82,362,92,362,40",
        "V,92,362,92,412,40",
        "H,92,412,102,412,38",
        "L,92,362,102,412,40",
        "V,102,412,102,412,40",
        "H,92,312,102,387,45",
        "H,102,412,112,412,38",
        "L,102,412,112,412,40",
        "V,112,412,112,412,40",
        "H,102,387,112,412,45",
    };
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(ctx.osc.PlotX, 112);
    EXPECT_EQ(ctx.chart.AvgCount, 7);
}

TEST_F(PanelTest, DirMovePeriodsOfZeroAndNoFill) {
    ctx.chartsettings.FillIn = "False";
    SetBars(kBars);
    OscDirMove(ctx, Target());
    EXPECT_EQ(panel.Texts()[0], "Directional Movement (  10 period )    ADX  10 period");
    // Bar 7 is not after bar 10: no line and no fill.
    EXPECT_EQ(Record().size(), 2u);

    // No bar after bar 0: nothing at all.
    panel.Forget();
    tc.WriteFile(DrawingRecordPath(ctx), "");
    SetBars({kBars[0]});
    OscDirMove(ctx, Target());
    EXPECT_TRUE(panel.calls.empty());
    EXPECT_TRUE(Record().empty());
    EXPECT_EQ(ctx.chart.AvgCount, 0);
}

TEST_F(PanelTest, DirMoveAdxThatStaysZeroRunsAlongTheBottom) {
    // Rises and falls that balance in every window of two: +DI equals -DI.
    ctx.chartsettings.DMA = 2;
    ctx.chartsettings.DMXA = 1;
    SetBars(
        {Hlc(10, 8, 9), Hlc(11, 8, 9), Hlc(10, 7, 9), Hlc(11, 8, 9), Hlc(10, 7, 9), Hlc(11, 8, 9)});
    OscDirMove(ctx, Target());
    const auto adx = LinesIn(45);
    ASSERT_FALSE(adx.empty());
    for (const auto& line : adx) {
        EXPECT_EQ(line[1], 112);
        EXPECT_EQ(line[3], 112);
    }
}

}  // namespace
}  // namespace vorn
