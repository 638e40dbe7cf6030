/*
 * Tests the on-balance volume oscillator at two levels: OnBalanceVolume builds the running totals
 * and their range, ObvLabel formats a total for the scale, and OscOBV draws the panel through the
 * PanelTest fixture into the panel picture and the drawing record. Panel tests read the record
 * back with Record() and the drawn lines by colour with LinesIn(), so a test that draws more than
 * once empties the record file and calls panel.Forget() before each run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "oscillators/OscOBV.h"
#include "oscillators/PanelFixture.h"
#include "platform/Errors.h"

namespace vorn {
namespace {

using test::PanelTest;

// Gives each close bar its volume; volumes needs at least as many entries as closes, since it is
// indexed by bar.
std::vector<Bar> Trades(const std::vector<float>& closes,
                        const std::vector<std::int32_t>& volumes) {
    std::vector<Bar> bars = test::CloseBars(closes);
    for (std::size_t i = 0; i < bars.size(); ++i) bars[i].Volume = volumes[i];
    return bars;
}

TEST(OnBalanceVolume, RunningTotal) {
    std::vector<std::int32_t> t;
    // Rise, level, fall; a zero close, and the bar after it, repeat the total
    // and stay out of the range.
    ObvRange r =
        OnBalanceVolume(Trades({1, 2, 2, 1, 0, 3, 2}, {500, 1000, 300, 2500, 9999, 7777, 500}), t);
    EXPECT_EQ(t, (std::vector<std::int32_t>{0, 101000, 101000, 98500, 98500, 98500, 98000}));
    EXPECT_EQ(r.Highest, 101000);
    EXPECT_EQ(r.Lowest, 98000);

    // No bar with two non-zero closes: nothing counted.
    EXPECT_FALSE(OnBalanceVolume(Trades({0, 1, 0, 2}, {5, 5, 5, 5}), t).Counted());
    // Volume INT32_MAX added to the starting total of 100000 is past the 32-bit range, so the call
    // throws.
    EXPECT_THROW(OnBalanceVolume(Trades({1, 2}, {0, INT32_MAX}), t), VbError);

    // In units of ten thousand, one decimal only when it is not 0.
    EXPECT_EQ(ObvLabel(200000), "20.k");
    EXPECT_EQ(ObvLabel(5000), ".5k");
    EXPECT_EQ(ObvLabel(123456), "12.3k");
}

TEST_F(PanelTest, ObvPanel) {
    ctx.shell.CallerCode = Caller::StockDetailsOfChart;
    // Totals 102000, 101000, 101000, 105000 over a band from y 14 to 110.
    SetBars(Trades({1, 2, 1, 1, 3}, {0, 2000, 1000, 500, 4000}));
    OscOBV(ctx, Target());
    const std::vector<std::string> expected = {
        "B,42,302,500,422,16",
        "T,8.25,44,304,On-Balance Volume (base 10000),27",
        "L,232,314,500,314,16",  // past the title (180 wide)
        "T,8.25,7,308,10.5k,27",
        "E,42,338,500,338,16",
        "T,8.25,7,332,10.4k,27",
        "L,42,362,500,362,16",
        "T,8.25,7,356,10.3k,27",
        "E,42,386,500,386,16",
        "T,8.25,7,380,10.2k,27",
        "L,42,410,500,410,16",
        "T,8.25,7,404,10.1k,27",
        // Bar 1 is not joined; a level step is colour 40, a rise 38.
        "H,62,410,72,410,40",
        "H,72,410,82,314,38",
    };
    EXPECT_EQ(Record(), expected);
    // Line calls: the top line, then four scale lines that alternate dotted and solid, so index 5
    // is the first data segment, drawn solid.
    const auto lines = panel.Calls("Line");
    EXPECT_EQ(lines[0].drawStyle, DrawStyle::Solid);
    EXPECT_EQ(lines[1].drawStyle, DrawStyle::Dot);
    EXPECT_EQ(lines[5].drawStyle, DrawStyle::Solid);
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
    EXPECT_EQ(ctx.osc.PlotX, 82);
}

TEST_F(PanelTest, ObvWithoutASeries) {
    struct Case {
        const char* what;
        std::vector<float> closes;
        std::vector<std::int32_t> volumes;
        std::size_t lines;  // recorded
        bool notice;
    };
    const Case cases[] = {
        {"one bar after bar 0", {1, 2}, {0, 100}, 2, false},
        {"no volume", {1, 2, 3}, {0, 0, 0}, 3, true},
        {"closes that never change", {2, 2, 2}, {5, 5, 5}, 3, true},
        {"no two closes", {0, 1, 0, 1}, {5, 5, 5, 5}, 3, true},
        // One counted move, then flat: the range is 0.
        {"flat after a move", {1, 2, 2, 2}, {0, 500, 0, 0}, 12, false},
    };
    // Each case starts from an empty record and resets the caller code, so the check that it ends
    // as None proves the draw cleared it.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        tc.WriteFile(DrawingRecordPath(ctx), "");
        panel.Forget();
        ctx.shell.CallerCode = Caller::StockDetailsOfChart;
        SetBars(Trades(k.closes, k.volumes));
        OscOBV(ctx, Target());
        const auto lines = Record();
        EXPECT_EQ(lines.size(), k.lines);
        EXPECT_EQ(lines.back() == "T,8.25,44,332,No Volume Data,27", k.notice);
        // Colours 38 and 40 are the rise and level segments, so none of these series draws a data
        // line.
        EXPECT_TRUE(LinesIn(38).empty() && LinesIn(40).empty());
        EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
        EXPECT_TRUE(tc.messages.shown.empty());
    }
}

TEST_F(PanelTest, ObvTotalsBackAtTheStartOrAtZeroArePlotted) {
    SetBars(Trades({1, 2, 1, 2}, {0, 100, 100, 100}));  // 100100, 100000, 100100
    OscOBV(ctx, Target());
    EXPECT_EQ(LinesIn(38).size(), 1u);

    // Totals 150000, 0, 50000, 100000: bar 2's 0 sits at the band's bottom.
    panel.Forget();
    // Band 14 to 110 is 96 units over the range 0 to 150000: bar 3's 50000 sits at 110 - 96 x
    // 50000 / 150000 = 78.
    SetBars(Trades({2, 3, 1, 2, 3}, {0, 50000, 150000, 50000, 50000}));
    OscOBV(ctx, Target());
    const auto rising = LinesIn(38);
    ASSERT_EQ(rising.size(), 2u);
    EXPECT_EQ(rising[0], (std::vector<double>{62, 110, 72, 78}));
}

TEST_F(PanelTest, ObvOverflowIsReported) {
    ctx.shell.CallerCode = Caller::StockDetailsOfChart;
    ctx.chart.DataFile = "BHP.WDT";
    // The overflow is caught and shown as a message naming the data file, not thrown.
    SetBars(Trades({1, 2, 3}, {0, INT32_MAX, 1}));
    OscOBV(ctx, Target());
    ASSERT_EQ(tc.messages.shown.size(), 1u);
    EXPECT_EQ(tc.messages.shown[0].text,
              "There is a problem with the volume data or there is no volume data for BHP.WDT\n\n"
              "Use View/Modify Data procedure to correct.");
    EXPECT_EQ(tc.messages.shown[0].title, "OBV");
    EXPECT_EQ(Record().size(), 2u);
    // After the failure the caller code stays as it was, unlike a finished draw, which sets it to
    // None.
    EXPECT_EQ(ctx.shell.CallerCode, Caller::StockDetailsOfChart);
}

}  // namespace
}  // namespace vorn
