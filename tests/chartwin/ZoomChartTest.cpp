// The zoom window's drawing: its layout, scale levels, averages, and a small
// section drawn onto a recording picture of 9000 by 6000 twips.

#include "chartwin/ZoomChart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/Context.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

TEST(ZoomLayout, LabelsAndLineWidthBySectionLength) {
    struct Case {
        double width;
        int n;
        int step, left, every, lineWidth;
    };
    const std::vector<Case> cases = {
        {9000, 2, 2250, 2250, 1, 8}, {9000, 10, 750, 750, 1, 8}, {9000, 15, 529, 529, 3, 6},
        {9000, 20, 409, 409, 3, 6},  {9000, 21, 391, 391, 5, 4}, {9000, 40, 214, 214, 5, 4},
        {9000, 41, 209, 209, 10, 3}, {10, 40, 2, 0, 5, 4},  // too narrow: a step of 2 from 0
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.n);
        const ZoomLayout l = ZoomLayoutFor(k.width, k.n);
        EXPECT_EQ(l.BarStep, k.step);
        EXPECT_EQ(l.LeftX, k.left);
        EXPECT_EQ(l.LabelEvery, k.every);
        EXPECT_EQ(l.LineWidth, k.lineWidth);
    }
}

TEST(ZoomLayout, ScaleLevelsAndAverages) {
    EXPECT_FLOAT_EQ(ZoomScaleLevel(1.234f), 1.2f);
    EXPECT_FLOAT_EQ(ZoomScaleLevel(12.34f), 12.0f);
    EXPECT_FLOAT_EQ(ZoomScaleLevel(0.15f), 0.15f);
    EXPECT_FLOAT_EQ(ZoomScaleLevel(10.04f), 10.0f);

    const std::vector<float> closes = {1, 2, 3, 4};
    std::vector<double> out;
    ZoomAverageValues(closes, 3, true, out);  // f = 0.5, seeded at the third
    ASSERT_EQ(out.size(), 4u);
    EXPECT_TRUE(std::isnan(out[0]) && std::isnan(out[1]));
    EXPECT_DOUBLE_EQ(out[2], 2);
    EXPECT_DOUBLE_EQ(out[3], 3);
    ZoomAverageValues(closes, 2, false, out);
    EXPECT_TRUE(std::isnan(out[0]));
    EXPECT_DOUBLE_EQ(out[1], 1.5);
    EXPECT_DOUBLE_EQ(out[3], 3.5);
    ZoomAverageValues(closes, 0, false, out);
    EXPECT_TRUE(std::isnan(out[3]));
}

class ZoomChartTest : public ::testing::Test {
protected:
    test::TestContext tc;
    Context& ctx = tc.ctx;
    test::RecordingPicture pic{600, 400};

    void SetUp() override {
        for (int i = 0; i < 51; ++i) ctx.shell.ChartColours[static_cast<size_t>(i)] = i;
        pic.SetScale(0, 0, 9000, 6000);
        auto& cs = ctx.chartsettings;
        cs.BCCalTp = "False";
        cs.AvOne = cs.AvTwo = "False";
        cs.Grid = "False";
        ctx.data.NameRec.Code = "XYZ   ";
        ctx.data.NameRec.Name = "XYZ LTD";
        ctx.data.NameRec.RecType = 4;
        auto& cw = ctx.chartwin;
        cw.ChartType = ChartKind::Candlestick;
        cw.ChartPeriod = Period::Daily;
        cw.Spacing = 10;
        // Bars 0 to 5 across a year end; the chart maps y 300 to 1.00 and
        // one unit to 0.01.
        auto& c = ctx.chart;
        const char* dates[] = {"20231228", "20231229", "20240102",
                               "20240103", "20240104", "20240105"};
        c.Series.Bars.clear();
        for (int i = 0; i < 6; ++i) {
            const float p = 1.5f + static_cast<float>(i) / 10;
            Bar b;
            b.Date = dates[i];
            b.Open = p;
            b.Close = i == 2 ? p - 0.05f : p + 0.05f;  // bar 2 falls
            b.High = p + 0.1f;
            b.Low = p - 0.1f;
            c.Series.Bars.push_back(b);
        }
        c.Series.BarCount = 5;
        c.ChartLeft = 40;
        c.PriceBottom = 300;
        c.ScaleBase = 1;
        c.PricePerUnit = 0.01f;
        c.ScaleStep = 0.5f;
        c.ScaleSteps = 4;
    }

    // A box from bar `from` to bar `to`, 2.5 down to 1.0.
    void Box(int from, int to) {
        auto& cw = ctx.chartwin;
        cw.ZoomLeft = 40 + from * 10;
        cw.ZoomRight = 40 + to * 10;
        cw.ZoomTop = 150;
        cw.ZoomBottom = 300;
    }

    std::vector<test::PictureCall> VerticalLines() const {
        std::vector<test::PictureCall> out;
        for (const auto& l : pic.Calls("Line"))
            if (l.x1 == l.x2 && l.y1 == 0) out.push_back(l);
        return out;
    }
};

TEST_F(ZoomChartTest, ASectionOfTwoBars) {
    Box(1, 3);
    ZoomChart zoom(ctx, pic);
    zoom.OnActivated();
    EXPECT_EQ(zoom.FirstBar, 1);
    EXPECT_EQ(zoom.LastBar, 3);
    EXPECT_FLOAT_EQ(zoom.TopPrice, 2.5f);
    EXPECT_FLOAT_EQ(zoom.BottomPrice, 1.0f);
    EXPECT_EQ(zoom.BarStep, 2250);
    EXPECT_EQ(zoom.Caption, "XYZ       XYZ LTD    29/12/23 to 3/1/24  DAILY");

    const auto lines = VerticalLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x1, 4500);
    EXPECT_EQ(lines[0].y2, 5400);    // to the bottom of the price area
    EXPECT_EQ(lines[0].colour, 34);  // the first bar of a new year, dashed
    EXPECT_EQ(lines[0].drawStyle, DrawStyle::Dash);
    EXPECT_EQ(lines[1].x1, 6750);
    EXPECT_EQ(lines[1].drawStyle, DrawStyle::Solid);
    // Candles: the falling one filled in colour 28, the rising in 18, width 8.
    const auto bodies = pic.Calls("FillBox");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].colour, 28);
    EXPECT_EQ(bodies[1].colour, 18);
    EXPECT_EQ(bodies[0].drawWidth, 8);
    EXPECT_EQ(bodies[0].x1, 4500 - 25);
    // Both bars labelled "d/m"; the scale labels a share with two decimals.
    const auto texts = pic.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2/1"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3/1"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1.50"), texts.end());
    // No average is on: no legend either.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "10 Period Average"), texts.end());

    // Coming back draws the same section.
    ctx.chartwin.ZoomLeft = 0;
    pic.Forget();
    zoom.OnActivated();
    EXPECT_EQ(zoom.FirstBar, 1);
    EXPECT_EQ(VerticalLines().size(), 2u);
}

TEST_F(ZoomChartTest, AveragesAndLegend) {
    auto& cs = ctx.chartsettings;
    cs.AvOne = "True";
    cs.Av1D = 2;
    cs.AvCalc = "False";
    Box(0, 5);
    ZoomChart zoom(ctx, pic);
    zoom.OnActivated();
    EXPECT_EQ(zoom.FirstBar, 1);  // left of the second bar: from bar 1
    EXPECT_EQ(zoom.LastBar, 5);
    const auto texts = pic.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "10 Period Average"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2 Period Average"), texts.end());
    int twoBar = 0;
    for (const auto& l : pic.Calls("Line")) twoBar += l.colour == 20;
    EXPECT_EQ(twoBar, 3 + 1);  // joining bars 2 to 5, and the legend's sample
}

TEST_F(ZoomChartTest, AnEmptySectionShowsItsCaptionAndBackgroundOnly) {
    Box(5, 4);  // right edge left of the left edge: no bar
    ctx.chartwin.ZoomLeft = 40 + 5 * 10;
    ctx.chartwin.ZoomRight = 40 + 4 * 10;
    ZoomChart zoom(ctx, pic);
    zoom.OnActivated();
    EXPECT_NE(zoom.Caption.find("XYZ LTD"), std::string::npos);
    EXPECT_EQ(pic.Calls("SetBackColour").back().colour, 17);
    EXPECT_TRUE(pic.Calls("Line").empty());
    EXPECT_TRUE(pic.Texts().empty());

    // A logarithmic scale with a bottom price of 0 or below draws nothing either.
    ctx.chartsettings.BCCalTp = "True";
    pic.Forget();
    ZoomChart log(ctx, pic);
    log.BottomPrice = -1;
    log.TopPrice = 2;
    log.FirstBar = 1;
    log.LastBar = 3;
    log.Draw();
    EXPECT_TRUE(pic.Calls("Line").empty());
}

}  // namespace
}  // namespace vorn
