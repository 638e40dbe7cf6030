/*
 * Checks how the chart picture and its window panes are sized, and what is drawn when they change.
 * The first two tests cover bare geometry: SetChartGeometry fixes the price area from the picture
 * size, the oscillator flag and the screen half, and SetVolumeArea may then cut volume bars out of
 * its foot. The fixture tests drive SetChartLayout, which gives the window to the price pane, and
 * SetOscLayout, which shares it with the oscillator pane; both decide whether the reversal key
 * strip is shown. RecordingPicture surfaces capture the drawing so that calls, texts and colours
 * can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/ChartGeometry.h"
#include "chart/ChartLayout.h"
#include "chart/Reversals.h"
#include "platform/Errors.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Left and right stay at 42 and 594 in every case; only top and bottom move: 40 to 380 alone, top
// 52 with the oscillator pane, 2 to 184 and 204 to 380 for the split halves.
TEST(ChartGeometryTest, LayoutOfThePicture) {
    struct Case {
        const char* name;
        bool osc, split;
        int half;
        int top, bottom;
    };
    const std::vector<Case> cases = {
        {"price chart alone", false, false, 0, 40, 380},
        {"with the oscillator pane", true, false, 0, 52, 380},
        {"upper half of a split screen", false, true, 1, 2, 184},
        {"lower half of a split screen", false, true, 2, 204, 380},
        {"a half is only a half on a split screen", false, false, 2, 40, 380},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        test::TestContext tc;
        Context& ctx = tc.ctx;
        ctx.chartwin.SplitScreen = k.split;
        ctx.chartwin.SplitHalf = static_cast<std::int16_t>(k.half);
        // PanelTop starts at 9 so that any rewrite shows; only the lower half of a split screen
        // sets it to 2.
        ctx.osc.PanelTop = 9;
        // The last case passes half 2 without a split screen and gets the full-picture numbers, so
        // the half counts only when the screen is split.
        SetChartGeometry(
            ctx.chart,
            {600, 400, k.osc, ChartHalfOf(ctx.chartwin.SplitScreen, ctx.chartwin.SplitHalf)},
            ctx.osc.PanelTop);
        EXPECT_EQ(ctx.chart.PriceTop, k.top);
        EXPECT_EQ(ctx.chart.PriceBottom, k.bottom);
        EXPECT_EQ(ctx.chart.VolumeBottom, k.bottom);
        EXPECT_EQ(ctx.chart.ChartLeft, 42);
        EXPECT_EQ(ctx.chart.AvgStartX, 42);
        EXPECT_EQ(ctx.chart.ChartRight, 594);
        EXPECT_EQ(ctx.osc.PanelTop, k.split && k.half == 2 ? 2 : 9);
    }
}

// Volume bars take 342 to 380 below the price area only for type B with volume both wanted and
// shown, and not as one of a pair; otherwise the price area keeps 380 and VolumeTop is 0.
TEST(ChartGeometryTest, VolumeArea) {
    struct Case {
        const char* name;
        std::string type;
        bool wanted, shown;
        PairMode pair;
        int priceBottom, volumeTop, volumeBottom;
    };
    const std::vector<Case> cases = {
        {"volume bars", "B", true, true, PairMode::Ordinary, 342, 342, 380},
        {"no volume in the file", "B", true, false, PairMode::Ordinary, 380, 0, 380},
        {"volume not wanted", "L", false, true, PairMode::Ordinary, 380, 0, 380},
        {"point and figure", "P", true, true, PairMode::Ordinary, 380, 0, 380},
        {"chart of a pair", "B", true, true, PairMode::First, 380, 0, 380},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        test::TestContext tc;
        Context& ctx = tc.ctx;
        ctx.chartwin.ChartType = ChartKindOf(k.type);
        ctx.chartwin.VolumeWanted = k.wanted;
        ctx.chartwin.VolumeShown = k.shown;
        // Only the picture size is given, so the oscillator flag and half take their defaults,
        // which give the 380 bottom.
        SetChartGeometry(ctx.chart, {600, 400}, ctx.osc.PanelTop);
        const auto& w = ctx.chartwin;
        SetVolumeArea(ctx.chart, VolumeBarsShown(w.Kind(), w.VolumeWanted, w.VolumeShown, k.pair));
        EXPECT_EQ(ctx.chart.PriceBottom, k.priceBottom);
        EXPECT_EQ(ctx.chart.VolumeTop, k.volumeTop);
        EXPECT_EQ(ctx.chart.VolumeBottom, k.volumeBottom);
    }
}

// Window of 9000 by 6000 with a 300 status bar and a 420 toolbar; the oscillator pane and key
// strip draw onto recording surfaces of 600 by 200 and 113 by 77.
class ChartLayoutTest : public ::testing::Test {
protected:
    ChartLayoutTest() : pane(600, 200), strip(113, 77) {
        panes.ScaleWidth = 9000;
        panes.ScaleHeight = 6000;
        panes.StatusBarHeight = 300;
        panes.ToolbarHeight = 420;
        panes.Picture4.Width = 1700;
        panes.Picture4.Height = 1150;
        panes.Picture2Surface = &pane;
        panes.Picture4Surface = &strip;
        // Entry i holds 1000 + i, so an expected colour such as 1027 names table entry 27.
        for (int i = 0; i < 51; ++i) ctx.shell.ChartColours[i] = 1000 + i;
    }

    test::TestContext tc;
    Context& ctx = tc.ctx;
    ChartPanes panes;
    test::RecordingPicture pane, strip;
};

// Alone, the price pane fills the window less the status bar, minus 2 each way: 6000 - 300 - 2 =
// 5698 high and 9000 - 2 = 8998 wide, while PaneArea keeps 5700. Hiding the oscillator pane clears
// it once and yields to the host once.
TEST_F(ChartLayoutTest, ChartAloneThenWithOscillatorPane) {
    ctx.chartwin.ChartType = ChartKind::Candlestick;
    panes.Picture2.Visible = true;
    SetChartLayout(ctx, panes);
    EXPECT_FLOAT_EQ(panes.Picture1.Left, 0);
    EXPECT_FLOAT_EQ(panes.Picture1.Height, 5698);
    EXPECT_FLOAT_EQ(panes.Picture1.Width, 8998);
    EXPECT_FLOAT_EQ(ctx.chart.PaneArea, 5700);
    EXPECT_FALSE(panes.Picture2.Visible);
    EXPECT_EQ(pane.Calls("Cls").size(), 1u);
    EXPECT_EQ(tc.host.doEvents, 1);

    // The price pane shrinks to 3970 and the oscillator pane starts 2 below it, at 3972.
    SetOscLayout(ctx, panes);
    EXPECT_FLOAT_EQ(panes.Picture1.Height, 3970);
    EXPECT_FLOAT_EQ(panes.Picture2.Top, 3972);
    EXPECT_FLOAT_EQ(panes.Picture2.Height, 1679);
    EXPECT_FLOAT_EQ(panes.Picture2.Width, 8998);
    EXPECT_TRUE(panes.Picture2.Visible);
    EXPECT_EQ(pane.Calls("Cls").size(), 1u);  // the pane is shown, not cleared
}

// Opened from the sub-list, the oscillator pane is hidden but left uncleared for a second
// oscillator.
TEST_F(ChartLayoutTest, OscillatorPaneKeptForASecondOscillator) {
    ctx.shell.CallerCode = Caller::SubListOpen;
    panes.Picture2.Visible = true;
    SetChartLayout(ctx, panes);
    EXPECT_FALSE(panes.Picture2.Visible);
    EXPECT_TRUE(pane.Calls("Cls").empty());
}

// The strip, with its five names, shows only for type B with reversals on, after the chart layout
// and again after the oscillator layout.
TEST_F(ChartLayoutTest, KeyStripOnlyOnBarChartsWithReversals) {
    struct Case {
        std::string type;
        bool reversals;
        bool shown;
    };
    for (const auto& k : std::vector<Case>{{"B", true, true},
                                           {"B", false, false},
                                           {"C", true, false},
                                           {"L", true, false},
                                           {"P", true, false}}) {
        SCOPED_TRACE(k.type + (k.reversals ? " with reversals" : " without reversals"));
        for (bool osc : {false, true}) {
            ctx.chartwin.ChartType = ChartKindOf(k.type);
            ctx.chartwin.ReversalsOn = k.reversals;
            // Visibility starts opposite to the expected result and the record is emptied, so each
            // layout must set both itself.
            panes.Picture4.Visible = !k.shown;
            strip.Forget();
            SetChartLayout(ctx, panes);
            if (osc) {
                panes.Picture4.Visible = !k.shown;
                strip.Forget();
                SetOscLayout(ctx, panes);
            }
            EXPECT_EQ(panes.Picture4.Visible, k.shown);
            EXPECT_EQ(strip.Texts().size(), k.shown ? 5u : 0u);
            if (!k.shown) {
                // A hidden strip ends on a clear, so no old key stays on it.
                EXPECT_EQ(strip.calls.back().op, "Cls");
            }
        }
    }
}

// The strip sits at the toolbar's height against the price pane's right edge, 8998 - 1700 = 7298,
// paints on entry 17 with a frame in entry 16, and has rows 14 high: name at x 2 in entry 27,
// stroke at x 105.
TEST_F(ChartLayoutTest, ReversalKey) {
    ctx.chartwin.ChartType = ChartKind::Bar;
    panes.Picture1.Width = 8998;
    ctx.shell.ChartColours[31] = 0x00FF00;
    DrawReversals(ctx, panes);
    EXPECT_TRUE(panes.Picture4.Visible);
    EXPECT_FLOAT_EQ(panes.Picture4.Top, 420);
    EXPECT_FLOAT_EQ(panes.Picture4.Left, 8998 - 1700);
    EXPECT_EQ(strip.ScaleWidth(), 113);
    EXPECT_EQ(strip.ScaleHeight(), 77);
    EXPECT_EQ(strip.BackColour(), 1017);

    const auto drawn = strip.SinceCls();
    ASSERT_FALSE(drawn.empty());
    const auto frame = strip.Calls("Box");
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].x2, 112);
    EXPECT_EQ(frame[0].y2, 70);
    EXPECT_EQ(frame[0].colour, 1016);

    const auto texts = strip.Calls("Print");
    const auto strokes = strip.Calls("Line");
    ASSERT_EQ(texts.size(), 5u);
    ASSERT_EQ(strokes.size(), 5u);
    const std::vector<std::string> names = {" Reversal", " Key Reversal", " Hook Reversal",
                                            " Open-Close Rev.", " Pivot Point"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(texts[i].text, names[i]);
        EXPECT_EQ(texts[i].x1, 2);
        EXPECT_EQ(texts[i].y1, 1 + 14 * i);
        EXPECT_EQ(texts[i].colour, 1027);
        EXPECT_EQ(strokes[i].x1, 105);
        EXPECT_EQ(strokes[i].x2, 105);
        EXPECT_EQ(strokes[i].y1, 3 + 14 * i);
        EXPECT_EQ(strokes[i].y2, 12 + 14 * i);
    }
    // The checked strokes use entries 29, 31 and 33, that is 29 + i.
    EXPECT_EQ(strokes[0].colour, 1029);
    EXPECT_EQ(strokes[2].colour, 0x00FF00);  // follows the colour table
    EXPECT_EQ(strokes[4].colour, 1033);
}

// Types other than B, lowercase b included, leave the strip alone: no call reaches it, and its
// visibility and position stay as set.
TEST_F(ChartLayoutTest, ReversalKeyLeavesOtherChartTypesAlone) {
    for (const char* type : {"C", "L", "P", "b"}) {
        ctx.chartwin.ChartType = ChartKindOf(type);
        panes.Picture4.Visible = true;
        panes.Picture4.Left = 5;
        DrawReversals(ctx, panes);
        EXPECT_TRUE(panes.Picture4.Visible);
        EXPECT_FLOAT_EQ(panes.Picture4.Left, 5);
        EXPECT_TRUE(strip.calls.empty());
    }
}

TEST_F(ChartLayoutTest, FailuresOfTheLayouts) {
    // A window too small for its status bar: the chart layout stops silently.
    panes.ScaleHeight = 100;
    // A sentinel height that a finished layout would replace.
    panes.Picture1.Height = 50;
    SetChartLayout(ctx, panes);
    EXPECT_FLOAT_EQ(panes.Picture1.Height, 50);
    EXPECT_EQ(tc.host.doEvents, 0);
    // The oscillator layout passes its failure on.
    ctx.chart.PaneArea = 10;
    EXPECT_THROW(SetOscLayout(ctx, panes), VbError);
}

}  // namespace
}  // namespace vorn
