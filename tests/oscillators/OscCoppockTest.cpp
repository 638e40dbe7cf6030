#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "oscillators/OscCoppock.h"
#include "oscillators/PanelFixture.h"
#include "platform/Errors.h"

namespace vorn {
namespace {

using test::PanelTest;

TEST(Coppock, RoundedRunningValue) {
    struct Case {
        std::vector<float> closes;
        int period;
        std::vector<std::int16_t> averages;
    };
    const Case cases[] = {
        // Period 1: each bar's own change, rounded halves to even: 1.5 and
        // 2.5 give 2, 0.5 gives 0.
        {{200, 200, 203, 200, 201, 200, 200, 205}, 1, {0, 0, 2, -1, 0, 0, 0, 2}},
        // Sums 3 then 1 smoothed by .5: 1.5 gives 2, and the next bar goes
        // on from 2 (1.5, so 2), not from 1.5 (1.25).
        {{100, 100, 100, 100, 101.5f, 100.5f}, 3, {0, 0, 0, 0, 2, 2}},
        // A zero close now or P bars back gives a sum of 0.
        {{100, 100, 0, 100, 110}, 1, {0, 0, 0, 0, 10}},
    };
    std::vector<std::int16_t> a;
    for (const Case& k : cases) {
        Coppock(test::CloseBars(k.closes), k.period, a);
        EXPECT_EQ(a, k.averages);
    }
    EXPECT_THROW(Coppock(test::CloseBars({1, 0.001f, 1000}), 1, a), VbError);
}

TEST_F(PanelTest, CoppockPanel) {
    ctx.shell.CallerCode = Caller::StockDetailsOfChart;
    ctx.chartsettings.CopD = 1;
    SetCloses({200, 200, 203, 200, 201, 200, 200, 205});
    OscCoppock(ctx, Target());

    // Averages 2 and -1 over a band from 14 to 110: y = 110 - 32 (A + 1).
    // Points at bars 2, 3 and 7; the line starts after bar 3 and bridges
    // the zeros.
    const std::vector<std::string> expected = {
        "B,42,302,500,422,16", "T,8.25,44,304,Coppock     1 Period,27",
        "T,8.25,25,316, 2,27", "T,8.25,25,396,-1,27",
        "T,8.25,31,372,0,27",  "L,42,322,500,322,16",
        "L,42,402,500,402,16", "L,42,378,500,378,16",
        "H,72,410,112,314,45",
    };
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
    EXPECT_EQ(ctx.osc.PlotX, 112);
}

TEST_F(PanelTest, CoppockWithoutALine) {
    ctx.chartsettings.CopD = 14;
    SetCloses({5, 5});
    OscCoppock(ctx, Target());
    EXPECT_TRUE(panel.calls.empty());
    EXPECT_FALSE(tc.Exists(DrawingRecordPath(ctx)));

    // A flat history: labels " 0", " 0" and "0", the zero line at y 0.
    SetCloses(std::vector<float>(20, 5));
    OscCoppock(ctx, Target());
    EXPECT_EQ(panel.Texts(), (std::vector<std::string>{"Coppock     14 Period", " 0", " 0", "0"}));
    EXPECT_EQ(Record()[7], "L,42,300,500,300,16");
    EXPECT_EQ(Record().size(), 8u);

    // Fewer bars than the period: the lower label keeps its start.
    panel.Forget();
    SetCloses({5, 6, 7});
    OscCoppock(ctx, Target());
    EXPECT_EQ(panel.Texts()[2], " 100000");
}

}  // namespace
}  // namespace vorn
