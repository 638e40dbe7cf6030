#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "oscillators/OscMomentum.h"
#include "oscillators/OscROC.h"
#include "oscillators/PanelFixture.h"
#include "platform/Errors.h"

namespace vorn {
namespace {

using test::PanelTest;

TEST(ChangeValues, RateAndMomentum) {
    std::vector<std::int16_t> rate;
    // Divided by the current close: 0.10 / 1.10 is 9 %, not 10 %. Bars 0 to
    // P carry 0; a zero close, now or P bars back, repeats the rate before.
    RateOfChange(test::CloseBars({1, 1, 1.1f, 0, 1.1f, 2}), 1, rate);
    EXPECT_EQ(rate, (std::vector<std::int16_t>{0, 0, 9, 9, 9, 45}));
    EXPECT_THROW(RateOfChange(test::CloseBars({1000, 1000, 0.001f}), 1, rate), VbError);

    std::vector<std::int32_t> mom;
    Momentum(test::CloseBars({1, 3, 1.25f, 2.5f}), 2, mom);  // 3.00 to 2.50
    EXPECT_EQ(mom, (std::vector<std::int32_t>{0, 0, 0, -50}));
    Momentum(test::CloseBars({9, 1, 1.25f}), 1, mom);
    EXPECT_EQ(mom.back(), 25);
    Momentum(test::CloseBars({9, 0.1f, 0.104f}), 1, mom);
    EXPECT_EQ(mom.back(), 0);  // 0.4 rounds to 0
}

// Rates 0, 0, 13, 0, -3: the scale runs from -13 to 13, 26 over a band of
// 100 units, so y = 112 - (rate + 13) / 0.26.
class RocPanelTest : public PanelTest {
protected:
    RocPanelTest() {
        ctx.chartsettings.RocP = 1;
        ctx.chartsettings.RocA = 2;
        SetCloses({100, 100, 115, 115, 112});
    }
};

TEST_F(RocPanelTest, SymmetricScaleAndAverageOfThePositions) {
    ctx.osc.OscCode = "ROC";
    OscROC(ctx, Target());
    const std::vector<std::string> expected = {
        "B,42,302,500,422,16",
        "T,8.25,44,304,Rate of Change Oscillator ( 1 Period)   2 Ave,27",
        "L,42,362,500,362,16",
        "T,8.25,13,356,  0%,27",
        "L,42,324,500,324,16",  // 0.8 x 13 = 10 percent
        "T,8.25,13,318,+80%,27",
        "L,42,400,500,400,16",
        "T,8.25,13,394,-80%,27",
        // Positions 62, 62, 12, 62, 74; their two-bar mean from bar 2 on.
        "H,52,362,62,312,45",
        "L,52,362,62,337,46",
        "H,62,312,72,362,45",
        "L,62,337,72,337,46",
        "H,72,362,82,374,45",
        "L,72,337,82,368,46",
    };
    EXPECT_EQ(Record(), expected);
    const auto lines = panel.Calls("Line");
    EXPECT_EQ(lines[0].drawStyle, DrawStyle::Solid);  // the zero line
    EXPECT_EQ(lines[1].drawStyle, DrawStyle::Dot);
    EXPECT_EQ(lines[3].drawStyle, DrawStyle::Solid);
    EXPECT_EQ(ctx.osc.PlotX, 82);
}

TEST_F(RocPanelTest, AverageHiddenUnderRF) {
    ctx.osc.OscCode = "R/F";
    ctx.chartsettings.RFAve = "False";
    OscROC(ctx, Target());
    EXPECT_EQ(panel.Texts()[0], "Rate of Change Oscillator ( 1 Period)");
    EXPECT_TRUE(LinesIn(46).empty());
    EXPECT_EQ(LinesIn(45).size(), 3u);

    // Without an average count the title still names it.
    panel.Forget();
    ctx.osc.OscCode = "ROC";
    ctx.chartsettings.RocA = 0;
    OscROC(ctx, Target());
    EXPECT_EQ(panel.Texts()[0], "Rate of Change Oscillator ( 1 Period)   0 Ave");
    EXPECT_TRUE(LinesIn(46).empty());
}

TEST_F(RocPanelTest, AllZeroShowsFrameAndTitleOnly) {
    ctx.chartsettings.RocP = 4;  // not less than BarCount
    OscROC(ctx, Target());
    EXPECT_EQ(Record().size(), 2u);
    EXPECT_EQ(ctx.osc.PlotX, 82);
}

TEST_F(PanelTest, MomentumPanel) {
    ctx.chartsettings.MMA = 1;
    SetCloses({1, 1, 1.13f, 1.13f, 1.1f});  // momenta 0, 0, 13, 0, -3
    OscMomentum(ctx, Target());
    EXPECT_EQ(panel.Texts(), (std::vector<std::string>{"Momentum Oscillator ( 1 Period)  ", "0%",
                                                       "+80%", "-80%"}));
    const auto lines = Record();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[3], "T,8.25,25,356,0%,27");
    EXPECT_EQ(lines[4], "L,42,324,500,324,16");
    EXPECT_EQ(lines[10], "H,72,362,82,374,45");
    EXPECT_TRUE(LinesIn(46).empty());
}

}  // namespace
}  // namespace vorn
