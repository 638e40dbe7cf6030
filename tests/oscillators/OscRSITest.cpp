#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oscillators/OscRSI.h"
#include "oscillators/PanelFixture.h"

namespace vorn {
namespace {

using test::PanelTest;

TEST(RelativeStrength, Windows) {
    struct Case {
        std::vector<float> closes;
        int period;
        float last;  // value of the last bar
    };
    const Case cases[] = {
        {{10, 11, 10.5f, 11}, 3, 200.0f / 3},  // rise 1, fall .5; the last change is left out
        {{10, 10, 10, 12}, 3, 0},              // no change in the window
        {{10, 11, 12, 10}, 3, 100},            // rises only
        {{10, 0, 10, 10}, 3, 0},               // a fall to 0 counts; the pair from 0 does not
        {{10, 12, 9, 14}, 1, 0},               // one bar: no pair
    };
    std::vector<OscValue> r;
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "closes ending " << k.closes.back());
        RelativeStrength(test::CloseBars(k.closes), k.period, r);
        ASSERT_TRUE(r.back());
        EXPECT_FLOAT_EQ(*r.back(), k.last);
    }
    // The first point is at bar P - 1, before any window is complete.
    RelativeStrength(test::CloseBars({10, 11, 12, 13}), 3, r);
    EXPECT_FALSE(r[0] || r[1]);
    EXPECT_EQ(r[2], 0.0f);
}

TEST_F(PanelTest, RsiPanel) {
    ctx.chartsettings.RsiP = 3;
    SetCloses({10, 11, 10.5f, 11, 12, 11.5f, 11.7f});
    OscRSI(ctx, Target());

    // Values 0, 66.67, 50, 100, 66.67 from bar 2 at y = 112 - RSI, not
    // rounded; the line joins bars 4 to 5 and 5 to 6.
    const std::vector<std::string> expected = {
        "B,42,302,500,422,16", "T,8.25,44,304,Relative Strength Index Oscillator ( 3 Period),27",
        "L,42,342,500,342,16", "T,8.25,19,336,70%,27",
        "L,42,382,500,382,16", "T,8.25,19,376,30%,27",
        "L,42,362,500,362,16", "T,8.25,19,356,50%,27",
        "H,82,362,92,312,45",  "H,92,312,102,345.3333,45",
    };
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(ctx.osc.PlotX, 102);
}

}  // namespace
}  // namespace vorn
