#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oscillators/OscHolyGrail.h"
#include "oscillators/PanelFixture.h"

namespace vorn {
namespace {

using test::PanelTest;

// Bar 0's close is never used. The detrended closes of bars 3 and 12 are 0.
const std::vector<float> kCloses = {0, 3, 9, 6, 12, 3, 9, 15, 6, 12, 15, 3, 9, 9};

TEST(HolyGrail, Rows) {
    std::vector<HolyGrailBar> hg;
    HolyGrail(test::CloseBars(kCloses), 2, hg);
    struct Row {
        float detrended, main, signal;
    };
    // Detrended from bar 3 (bars 1 and 2 keep the close); bar 3 keeps the
    // 3-bar average until the main line starts at bar 4; the signal starts
    // at bar 8.
    const Row expected[] = {
        {0, 0, 0},       {3, 0, 0},         {9, 0, 0},         {0, 6, 0},      {3, 1.5f, 0},
        {-4, -0.5f, 0},  {1, -1.5f, 0},     {6, 3.5f, 0},      {-4, 1, 2.25f}, {1, -1.5f, -0.25f},
        {4, 2.5f, 0.5f}, {-7, -1.5f, 0.5f}, {0, -3.5f, -2.5f}, {2, 1, -1.25f},
    };
    ASSERT_EQ(hg.size(), std::size(expected));
    for (std::size_t j = 0; j < hg.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(hg[j].Detrended, expected[j].detrended);
        EXPECT_EQ(hg[j].Main, expected[j].main);
        EXPECT_EQ(hg[j].Signal, expected[j].signal);
    }
}

TEST_F(PanelTest, HolyGrailPanel) {
    ctx.shell.CallerCode = Caller::StockDetailsOfChart;
    ctx.chartsettings.HolyD = 2;
    SetCloses(kCloses);
    OscHolyGrail(ctx, Target());

    // Main line from -3.5 at the band's bottom (110) to 3.5 at its top (14);
    // the main segments start at bar 8, the signal's at bar 10; bar 12 is
    // skipped and bridged.
    const std::vector<std::string> expected = {
        "B,42,302,500,422,16",   "T,8.25,44,304,Jones Holy Grail     2 Period,27",
        "T,8.25,7,316,3.500,27", "T,8.25,1,396,-3.500,27",
        "T,8.25,31,356,0,27",    "L,42,322,500,322,16",
        "L,42,402,500,402,16",   "L,42,362,500,362,16",
        "H,112,314,122,348,45",  "H,122,348,132,383,45",
        "H,132,383,142,328,45",  "L,132,365,142,355,46",
        "H,142,328,152,383,45",  "L,142,355,152,355,46",
        "H,152,383,172,348,45",  "L,152,355,172,379,46",
    };
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
    EXPECT_EQ(ctx.osc.PlotX, 172);
}

TEST_F(PanelTest, HolyGrailShortSeries) {
    ctx.shell.CallerCode = Caller::StockDetailsOfChart;
    ctx.chartsettings.HolyD = 50;
    SetCloses(std::vector<float>(51, 5));  // bar count 50: border and title only
    OscHolyGrail(ctx, Target());
    EXPECT_EQ(panel.Texts(), (std::vector<std::string>{"Jones Holy Grail     50 Period"}));
    EXPECT_EQ(Record().size(), 2u);
    EXPECT_EQ(ctx.shell.CallerCode, Caller::StockDetailsOfChart);

    // One bar more: no main-line value, so no scale; the zero line at y 0.
    tc.WriteFile(DrawingRecordPath(ctx), "");
    panel.Forget();
    SetCloses(std::vector<float>(52, 5));
    OscHolyGrail(ctx, Target());
    EXPECT_EQ(panel.Texts(), (std::vector<std::string>{"Jones Holy Grail     50 Period", "0.000",
                                                       "200000.000", "0"}));
    const auto lines = Record();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[4], "T,8.25,31,294,0,27");
    EXPECT_EQ(lines[7], "L,42,300,500,300,16");
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
}

TEST_F(PanelTest, HolyGrailLineStartsAtAMainValue) {
    // Period 1: bars 3 to 6 are flat and skipped, so bar 2 (before the main
    // line) is the last point; the line starts at bar 7 and joins from bar 8.
    ctx.chartsettings.HolyD = 1;
    SetCloses({0, 6, 6, 6, 6, 6, 6, 9, 3});
    OscHolyGrail(ctx, Target());
    const auto main = LinesIn(45);
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0][0], 112);
    EXPECT_EQ(main[0][2], 122);
}

}  // namespace
}  // namespace vorn
