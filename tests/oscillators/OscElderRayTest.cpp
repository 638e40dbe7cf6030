#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oscillators/OscElderRay.h"
#include "oscillators/PanelFixture.h"

namespace vorn {
namespace {

using test::PanelTest;

// High, low and close of bars 0 to 4.
const std::vector<Bar> kBars = {
    {{}, 0, 10, 8, 9, 0, 0},   {{}, 0, 12, 10, 11, 0, 0}, {{}, 0, 11, 9, 10, 0, 0},
    {{}, 0, 14, 10, 13, 0, 0}, {{}, 0, 14, 12, 12, 0, 0},
};

TEST(ElderRay, Powers) {
    ElderRayPowers r;
    // Period 2: seeded with (9 + 11) / 2 on bar 1, then close x 2/3 + the
    // average before x 1/3.
    ElderRay(kBars, 2, false, r);
    EXPECT_FLOAT_EQ(r.Average[1], 10);
    EXPECT_FLOAT_EQ(r.Average[2], 10);
    EXPECT_FLOAT_EQ(r.Average[3], 12);
    EXPECT_EQ(r.Bull[1], 0);  // powers from bar P on
    EXPECT_FLOAT_EQ(r.Bull[3], 2);
    EXPECT_FLOAT_EQ(r.Bear[3], -2);
    // Close-only series: both powers are close less the average.
    ElderRay(kBars, 2, true, r);
    EXPECT_FLOAT_EQ(r.Bull[3], 1);
    EXPECT_FLOAT_EQ(r.Bear[3], 1);
    // A period beyond the bars computes nothing.
    ElderRay(kBars, 6, false, r);
    EXPECT_EQ(r.Average[4], 0);
}

// A panel of scale height 175: frame 4 to 172, h 168, g 84, yU 50 (50.4),
// yD 126.
class ElderRayPanelTest : public PanelTest {
protected:
    ElderRayPanelTest() { SetBars(kBars); }
    test::RecordingPicture tall{600, 175};
    OscPanelTarget TallTarget() { return {tall, ctx.chart, &price}; }
};

TEST_F(ElderRayPanelTest, TwoHistograms) {
    ctx.chartsettings.ERA = 1;  // the average is the close
    OscElderRay(ctx, TallTarget());
    // Bull 1, 1, 1, 2 on a scale of -2 to 2 (21 units each), bear -1, -1,
    // -3, 0 on one of -3 to 3 (14 units each).
    const std::vector<std::string> expected = {
        "B,42,304,500,472,16",   "T,8.25,44,306,Elder Ray (  1  Period )  ,27",
        "L,42,384,500,384,16",   "T,8.25,43,344,Bull,27",
        "T,8.25,43,420,Bear,27", "T,8.25,19,344,0.0,27",
        "T,8.25,19,420,0.0,27",  "L,52,350,52,329,38",
        "L,52,426,52,440,40",    "L,62,350,62,329,38",
        "L,62,426,62,440,40",    "L,72,350,72,329,38",
        "L,72,426,72,468,40",    "L,82,350,82,308,38",
        "L,82,426,82,426,40",
    };
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(ctx.chart.AvgCount, 4);
    EXPECT_EQ(ctx.osc.PlotX, 82);
}

TEST_F(ElderRayPanelTest, NothingToScale) {
    // A period beyond the bars: the starting extremes give a scale, so the
    // line and the labels are drawn, but no bar.
    ctx.chartsettings.ERA = 9;
    OscElderRay(ctx, TallTarget());
    EXPECT_EQ(Record().size(), 7u);
    EXPECT_TRUE(tall.Calls("Line").size() == 1);

    // Every bull power 0: the frame and the title only.
    tc.WriteFile(DrawingRecordPath(ctx), "");
    ctx.chartsettings.ERA = 1;
    SetBars(test::CloseBars({1, 2, 3, 4}));
    OscElderRay(ctx, TallTarget());
    EXPECT_EQ(Record().size(), 2u);
}

}  // namespace
}  // namespace vorn
