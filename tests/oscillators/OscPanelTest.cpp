#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oscillators/OscDispatch.h"
#include "oscillators/OscMomentum.h"
#include "oscillators/OscPanel.h"
#include "oscillators/PanelFixture.h"
#include "platform/Errors.h"

namespace vorn {
namespace {

using test::PanelTest;

TEST_F(PanelTest, PeriodZeroDrawsNothingAndLeavesTheRecordAlone) {
    tc.WriteFile(DrawingRecordPath(ctx), "B,1,2,3,4,5\r\n");
    ctx.osc.PanelTop = 9;
    ctx.chartwin.ChartPeriod = Period::Daily;
    ctx.chartsettings.RocP = 0;
    ctx.chartsettings.RocPW = 21;
    SetCloses({1, 2, 3});
    ctx.chartsettings.CompFile = "C:\\vornwin\\data\\XAO.WDT";
    tc.WriteFile(ctx.chartsettings.CompFile, "");
    for (const char* code : {"WMS", "RSI", "ROC", "R/F", "MOM", "STO", "FX", "MACD", "ERY", "VTY",
                             "COP", "JHG", "RMX", "RMO"}) {
        ctx.osc.OscCode = code;
        EXPECT_TRUE(DrawOscillator(ctx, Target())) << code;
    }
    EXPECT_TRUE(panel.calls.empty());
    EXPECT_EQ(tc.ReadFile(DrawingRecordPath(ctx)), "B,1,2,3,4,5\r\n");
    EXPECT_EQ(ctx.osc.PanelTop, 9);
    EXPECT_FALSE(tc.busy.busy);
}

TEST_F(PanelTest, SetUpEdgesAndRecordedY) {
    struct Case {
        int height;
        std::int16_t top, bottom;
    };
    // 2.5 and 122.5 round to even.
    for (const Case& k : {Case{125, 2, 122}, Case{175, 4, 172}}) {
        test::RecordingPicture pic(600, k.height);
        OscPanel p(PanelInputOf(ctx), ctx.osc, {pic, ctx.chart, &price});
        EXPECT_EQ(ctx.osc.PanelTop, k.top);
        EXPECT_EQ(ctx.osc.PanelBottom, k.bottom);
        EXPECT_EQ(ctx.osc.PanelLeft, 42);
        EXPECT_EQ(ctx.osc.PanelRight, 500);
        EXPECT_EQ(ctx.osc.PlotX, 32);
    }

    // Under the chart window the price picture's height puts the panel under
    // the chart; y is divided by the screen factor.
    ctx.shell.ScreenYFactor = 2;
    ctx.osc.OscHost = OscHost::ChartWindow;
    EXPECT_FLOAT_EQ(OscPanel(PanelInputOf(ctx), ctx.osc, Target()).RecordedY(101), 350.5f);
    ctx.osc.OscHost = OscHost::MultiOsc;
    ctx.osc.AnalPanelOffset = 40.5;  // rounded to even
    EXPECT_FLOAT_EQ(OscPanel(PanelInputOf(ctx), ctx.osc, Target()).RecordedY(101), 90.5f);
}

TEST_F(PanelTest, ChartFontAndBackground) {
    ctx.chartsettings.CFont = "   ";
    { OscPanel p(PanelInputOf(ctx), ctx.osc, Target()); }
    EXPECT_EQ(panel.Font().name, "MS Sans Serif");
    ctx.chartsettings.CFont = "Arial";
    { OscPanel p(PanelInputOf(ctx), ctx.osc, Target()); }
    EXPECT_EQ(panel.Font().name, "Arial");
    EXPECT_EQ(panel.BackColour(), 17);
}

TEST_F(PanelTest, RecordingOffDrawsButWritesNothing) {
    ctx.chartwin.RecordingOff = true;
    ctx.chartsettings.RsiP = 2;
    ctx.osc.OscCode = "RSI";
    SetCloses({1, 2, 1, 2, 1, 2, 1});
    EXPECT_TRUE(DrawOscillator(ctx, Target()));
    EXPECT_EQ(panel.Calls("Box").size(), 1u);
    EXPECT_FALSE(LinesIn(45).empty());
    EXPECT_FALSE(tc.Exists(DrawingRecordPath(ctx)));
}

TEST_F(PanelTest, CodesWithoutAPanelDrawNothing) {
    for (const char* code : {"", "obv", "wms", "PARA"}) {
        ctx.osc.OscCode = code;
        EXPECT_FALSE(DrawOscillator(ctx, Target())) << code;
    }
    EXPECT_TRUE(panel.calls.empty());
    EXPECT_EQ(OscProcedureOf("MOM"), &OscMomentum);
}

// A band without height, a negative period from an edited settings file and
// a failure while drawing all stop after the frame and the title, with the
// record closed and the pointer restored.
TEST_F(PanelTest, StopsAfterFrameAndTitle) {
    auto frameAndTitleOnly = [&](const std::string& what) {
        SCOPED_TRACE(what);
        const auto lines = Record();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].substr(0, 2), "B,");
        EXPECT_EQ(lines[1].substr(0, 2), "T,");
        EXPECT_EQ(panel.Calls("Line").size(), 0u);
        EXPECT_FALSE(tc.busy.busy);
        tc.WriteFile(DrawingRecordPath(ctx), "");
        panel.Forget();
    };
    ctx.chartsettings.WmsA = 2;
    ctx.chartsettings.RsiP = 2;
    ctx.chartsettings.RocP = 1;
    ctx.chartsettings.MMA = 1;
    ctx.chartsettings.Md1 = ctx.chartsettings.Md2 = ctx.chartsettings.Md3 = 1;
    ctx.chartsettings.VtyD = 2;
    ctx.chartsettings.RmoP = 1;
    ctx.chartsettings.CompFile = "C:\\vornwin\\data\\XAO.WDT";
    tc.WriteFile(ctx.chartsettings.CompFile, "");
    SetCloses({1, 2, 1, 2, 1, 2, 1});
    for (const char* code : {"WMS", "RSI", "ROC", "MOM", "MACD", "DM", "VTY", "RMO"}) {
        ctx.osc.OscCode = code;
        // Frames from 0 to 20 and 0 to 10: bands of 0 and -10.
        for (int height : {20, 10}) {
            test::RecordingPicture low(600, height);
            DrawOscillator(ctx, {low, ctx.chart, &price});
            EXPECT_EQ(low.Calls("Line").size(), 0u);
            frameAndTitleOnly(std::string(code) + " without a band");
        }
    }
    // RMO plots 20 units inside the frame: a frame from 1 to 39 leaves it no
    // band, though the panel's own band has height.
    ctx.osc.OscCode = "RMO";
    test::RecordingPicture rmoLow(600, 40);
    DrawOscillator(ctx, {rmoLow, ctx.chart, &price});
    EXPECT_EQ(rmoLow.Calls("Line").size(), 0u);
    frameAndTitleOnly("RMO without its own band");

    ctx.chartsettings.WmsA = ctx.chartsettings.RsiP = ctx.chartsettings.RocP =
        ctx.chartsettings.MMA = ctx.chartsettings.Md2 = ctx.chartsettings.ERA =
            ctx.chartsettings.StochK = ctx.chartsettings.DMA = ctx.chartsettings.CopD =
                ctx.chartsettings.HolyD = ctx.chartsettings.RmoP = -3;
    for (const char* code :
         {"WMS", "RSI", "ROC", "MOM", "MACD", "ERY", "STO", "DM", "COP", "JHG", "RMO"}) {
        ctx.osc.OscCode = code;
        DrawOscillator(ctx, Target());
        frameAndTitleOnly(std::string(code) + " with a negative period");
    }

    // A rate beyond 16 bits passes to the caller.
    ctx.chartsettings.RocP = 1;
    ctx.osc.OscCode = "ROC";
    SetCloses({1000, 1000, 0.001f});
    EXPECT_THROW(DrawOscillator(ctx, Target()), VbError);
    frameAndTitleOnly("ROC overflow");

    // Williams %R reports its own failures: a bar without a close under a
    // narrow window plots far off the panel.
    ctx.chartsettings.WmsA = 2;
    ctx.osc.OscCode = "WMS";
    SetBars(
        {{{}, 1, 1.0001f, 1, 1, 0, 0}, {{}, 1, 1.0001f, 1, 1, 0, 0}, {{}, 0, 1.0001f, 1, 0, 0, 0}});
    EXPECT_TRUE(DrawOscillator(ctx, Target()));
    ASSERT_EQ(tc.messages.shown.size(), 1u);
    EXPECT_EQ(tc.messages.shown[0].text, "There is an unexpected error No. \n6\nOverflow");
    EXPECT_EQ(tc.messages.shown[0].title, "Chart Display");
    frameAndTitleOnly("Williams overflow");
}

}  // namespace
}  // namespace vorn
