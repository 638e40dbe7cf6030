#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "oscillators/OscDispatch.h"
#include "oscillators/OscMACD.h"
#include "oscillators/PanelFixture.h"

namespace vorn {
namespace {

using test::PanelTest;

// Closes 1, 3, 2, 6, 4, 8, 7, 9 times 6.75: with periods 2, 2 and 2 the
// histogram's largest magnitude is 0.5.
std::vector<float> Closes() {
    std::vector<float> c;
    for (float v : {1, 3, 2, 6, 4, 8, 7, 9}) c.push_back(v * 6.75f);
    return c;
}

TEST(Macd, AveragesAndTheirStarts) {
    MacdLines m;
    Macd(test::CloseBars({1, 3, 2, 6, 4, 8, 7}), 2, 2, 2, m);
    // A1 from the mean of bars 0 and 1, A2 from that of bars 2 and 3, the
    // signal from the mean of M over bars 4 and 5; k = 2/3 after the seeds.
    const double a1[] = {0, 2, 2, 14.0 / 3, 38.0 / 9, 182.0 / 27, 560.0 / 81};
    const double a2[] = {0, 0, 0, 4, 4, 20.0 / 3, 62.0 / 9};
    const double s[] = {0, 0, 0, 0, 0, 4.0 / 27, 16.0 / 243};
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(m.A1[i], a1[i], 1e-5);
        EXPECT_NEAR(m.A2[i], a2[i], 1e-5);
        EXPECT_NEAR(m.M[i], i >= 3 ? a1[i] - a2[i] : 0, 1e-5);
        EXPECT_NEAR(m.S[i], s[i], 1e-5);
    }

    // 12, 26 and 9: A1 seeded on bar 11, A2 and M on bar 37, S on bar 46.
    std::vector<float> closes;
    for (int i = 0; i < 60; ++i) closes.push_back(10 + static_cast<float>(std::sin(i * 0.3)));
    Macd(test::CloseBars(closes), 12, 26, 9, m);
    EXPECT_TRUE(m.A1[10] == 0 && m.A1[11] != 0);
    EXPECT_TRUE(m.A2[36] == 0 && m.A2[37] != 0);
    EXPECT_TRUE(m.M[36] == 0 && m.M[37] != 0);
    EXPECT_TRUE(m.S[45] == 0 && m.S[46] != 0);
    // The values: each average seeded with the mean of its first window
    // (closes 0-11, closes 12-37, M over bars 38-46), then k = 2 / (n + 1).
    auto ema = [](const std::vector<double>& in, int from, int n, std::vector<double>& out) {
        double seed = 0;
        for (int j = from; j < from + n; ++j) seed += in[static_cast<std::size_t>(j)];
        out.assign(in.size(), 0);
        double v = seed / n;
        out[static_cast<std::size_t>(from + n - 1)] = v;
        for (int j = from + n; j < static_cast<int>(in.size()); ++j)
            out[static_cast<std::size_t>(j)] = v +=
                2.0 / (n + 1) * (in[static_cast<std::size_t>(j)] - v);
    };
    const std::vector<double> c(closes.begin(), closes.end());
    std::vector<double> e1, e2, line(c.size(), 0), signal;
    ema(c, 0, 12, e1);
    ema(c, 12, 26, e2);
    for (std::size_t i = 37; i < c.size(); ++i) line[i] = e1[i] - e2[i];
    ema(line, 38, 9, signal);
    for (std::size_t i = 0; i < c.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(m.A1[i], e1[i], 1e-4);
        EXPECT_NEAR(m.A2[i], e2[i], 1e-4);
        EXPECT_NEAR(m.M[i], line[i], 1e-5);
        EXPECT_NEAR(m.S[i], signal[i], 1e-5);
    }
    // No period may be below 1.
    Macd(test::CloseBars(closes), 12, 0, 9, m);
    EXPECT_EQ(m.A1[20], 0);
}

// The price chart maps a price p to y = 250 - p / 0.3375, rounded.
class MacdPanelTest : public PanelTest {
protected:
    MacdPanelTest() {
        auto& cs = ctx.chartsettings;
        cs.Md1 = cs.Md2 = cs.Md3 = 2;
        ctx.osc.OscCode = "MACD";
        ctx.chart.PriceBottom = 250;
        ctx.chart.ScaleBase = 0;
        ctx.chart.PricePerUnit = 0.3375f;
        SetCloses(Closes());
    }
};

TEST_F(MacdPanelTest, HistogramAndPriceLines) {
    EXPECT_TRUE(DrawOscillator(ctx, Target()));
    const std::string title = "MACD (  2 /  2 /  2  Period )  ";
    // Histogram -0.5, -0.278, -0.130 on bars 5 to 7: the scale runs from -0.5
    // to 0.5 over the band 12 to 112; the bars stand on mid = 60 and reach
    // 62 - H / unit. The top line starts after the title (31 characters).
    const std::vector<std::string> expected = {
        "B,42,302,500,422,16",
        "T,8.25,44,304," + title + ",27",
        "T,8.25,19,354,0.0,27",
        "L,230,312,500,312,16",
        "T,8.25,19,306,.50,27",
        "L,42,337,500,337,16",
        "T,8.25,19,331,.25,27",
        "L,42,412,500,412,16",
        "T,8.25,13,406,-.50,27",
        "L,42,387,500,387,16",
        "T,8.25,13,381,-.25,27",
        // The first average from bar 3, the second plus the signal from bar 5.
        "L,72,157,82,166,38",
        "L,82,166,92,115,38",
        "L,92,115,102,112,38",
        "L,92,114,102,111,40",  // the signal line above the MACD line
        "L,102,112,102,111,40",
        "H,102,360,102,389.7779,36",
        "L,102,112,112,84,38",
        "L,102,111,112,84,38",
        "L,112,84,112,84,38",
        "H,112,360,112,374.963,36",
    };
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(price.Calls("Line").size(), 8u);
    EXPECT_EQ(ctx.chart.AvgCount, 7);
    EXPECT_EQ(ctx.osc.PlotX, 112);
}

TEST_F(MacdPanelTest, PriceLinesOnlyOnAPriceScaleUnderTheChartWindow) {
    struct Case {
        ChartKind chartType;
        OscHost host;
        std::size_t priceLines;
    };
    for (const Case& k : {Case{ChartKind::PointFigure, OscHost::ChartWindow, 0},
                          Case{ChartKind::Bar, OscHost::MultiOsc, 0},
                          Case{ChartKind::Line, OscHost::ChartWindow, 8}}) {
        SCOPED_TRACE(std::string(CodeOf(k.chartType)) +
                     (k.host == OscHost::ChartWindow ? " chart window" : " multi-oscillator"));
        price.Forget();
        tc.WriteFile(DrawingRecordPath(ctx), "");
        ctx.chartwin.ChartType = k.chartType;
        ctx.osc.OscHost = k.host;
        DrawOscillator(ctx, Target());
        EXPECT_EQ(price.Calls("Line").size(), k.priceLines);
        EXPECT_EQ(Record().size(), 11 + 2 + k.priceLines);
    }

    // On a logarithmic scale a value of 0 or below keeps the line's last
    // point: bar 5's first average is below 0, so bar 4 joins bar 6.
    price.Forget();
    ctx.osc.OscHost = OscHost::ChartWindow;
    ctx.chartwin.ChartType = ChartKind::Bar;
    ctx.chartsettings.BCCalTp = "True";
    ctx.chart.LogScaleBase = 0;
    ctx.chart.LogScaleFactor = -50;
    auto closes = Closes();
    closes[5] = -20 * 6.75f;
    SetCloses(closes);
    DrawOscillator(ctx, Target());
    const auto lines = price.Calls("Line");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].x1, 72);
    EXPECT_EQ(lines[1].x1, 82);
    EXPECT_EQ(lines[1].x2, 102);
}

TEST_F(MacdPanelTest, StartsOfTheLinesWith12_26_9) {
    auto& cs = ctx.chartsettings;
    cs.Md1W = 12, cs.Md2W = 26, cs.Md3W = 9;
    ctx.chartwin.ChartPeriod = Period::Monthly;
    std::vector<float> closes;
    for (int i = 0; i < 60; ++i) closes.push_back(10 + static_cast<float>(std::sin(i * 0.3)));
    SetCloses(closes);
    ctx.chart.PricePerUnit = 0.05f;
    DrawOscillator(ctx, Target());
    // The first price line from bar 37 (x 412), the second and its strokes
    // from bar 46 (x 502), the histogram from bar 47.
    const auto lines = price.Calls("Line");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].x1, 412);
    for (const auto& l : lines)
        if (l.x1 == l.x2) {
            EXPECT_EQ(l.x1, 512);
            break;
        }
    const auto bars = LinesIn(36);
    ASSERT_EQ(bars.size(), 13u);
    EXPECT_EQ(bars[0][0], 512);

    // Any other period code draws nothing.
    panel.Forget();
    ctx.chartwin.ChartPeriod = Period::Other;
    DrawOscillator(ctx, Target());
    EXPECT_TRUE(panel.calls.empty());
}

}  // namespace
}  // namespace vorn
