#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "oscillators/OscDispatch.h"
#include "oscillators/OscStochFX.h"
#include "oscillators/PanelFixture.h"
#include "platform/Errors.h"
#include "platform/Messages.h"

namespace vorn {
namespace {

using test::PanelTest;

// High, low and close of bars 0 to 5.
const std::vector<Bar> kBars = {
    {{}, 0, 10, 8, 9, 0, 0},      {{}, 0, 12, 10, 11, 0, 0},    {{}, 0, 11, 9, 10, 0, 0},
    {{}, 0, 14, 10, 13.5f, 0, 0}, {{}, 0, 14, 12, 12.2f, 0, 0}, {{}, 0, 13, 11, 11, 0, 0},
};

TEST(Stochastic, Windows) {
    std::vector<StochValue> v;
    // P 1: windows of two bars from bar 2 on. Q 3: %D the ratio of the sums
    // of the last three computed bars (fewer at first), slow %D their %D
    // summed and divided by 3 from the start.
    Stochastic(kBars, 1, 3, true, v);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_FALSE(v[0].Computed || v[1].Computed);
    struct Row {
        int k, d, slow;
    };
    const Row rows[] = {
        {33, 33, 11},  // (10 - 9) / (12 - 9)
        {90, 69, 34},  // 4.5 / 5; D 5.5 / 8
        {55, 64, 55},  // 2.2 / 4; D 7.7 / 12
        {0, 56, 63},   // 0 / 3; D 6.7 / 12, bar 2 out of the sums
    };
    for (int i = 2; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(v[i].Computed);
        EXPECT_EQ(v[i].K, rows[i - 2].k);
        EXPECT_EQ(v[i].D, rows[i - 2].d);
        EXPECT_EQ(v[i].SlowD, rows[i - 2].slow);
    }

    // Closes only: bar 2's window holds the closes 11 and 10.
    Stochastic(kBars, 1, 0, false, v);
    EXPECT_EQ(v[2].K, 0);
    EXPECT_EQ(v[2].D, 0);  // no second period, no %D

    // A high or low of 0 offers the close; a window without any price gets
    // nothing (not the made-up point of the starting extremes), and leaves
    // the sums of the next bars alone; a window of one price gives
    // 100 x (close - lowest).
    const std::vector<Bar> gaps = {
        {{}, 0, 0, 0, 0, 0, 0},
        {{}, 0, 0, 0, 0, 0, 0},
        {{}, 0, 5, 5, 5.25f, 0, 0},
        {{}, 0, 0, 4, 5.5f, 0, 0},
    };
    Stochastic(gaps, 1, 2, true, v);
    EXPECT_FALSE(v[1].Computed);
    EXPECT_EQ(v[2].K, 25);
    EXPECT_EQ(v[2].D, 25);
    EXPECT_EQ(v[3].K, 100);  // highest 5.5 (the close), lowest 4
    EXPECT_EQ(v[3].D, 117);  // (0.25 + 1.5) / (0 + 1.5)
}

// Under the chart window the panel gets a scale 144 high: frame 2 to 141,
// values 0 to 100 from y 121 up to y 22, y = 121 - v x 0.99 rounded; the
// recorded y is 300 more.
class StochPanelTest : public PanelTest {
protected:
    StochPanelTest() {
        auto& cs = ctx.chartsettings;
        cs.StochK = cs.FXF = 1;
        cs.StochD = cs.FXX = 3;
        SetBars(kBars);
    }
    // The record's lines from the first one that starts with `head`.
    std::vector<std::string> RecordFrom(const std::string& head) const {
        auto lines = Record();
        auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.rfind(head, 0) == 0; });
        return {it, lines.end()};
    }
    // The FX lines: "L" and "D" lines after the FX title, but for reference lines.
    std::vector<std::string> FxLines() const {
        std::vector<std::string> out;
        bool after = false;
        for (const auto& l : Record()) {
            if (l.find("FX Oscillator") != std::string::npos) after = true;
            if (after && (l[0] == 'L' || l[0] == 'D') && l.rfind("L,42,", 0) != 0) out.push_back(l);
        }
        return out;
    }
    // The drawing of "STO" over ABC.WDT ended with the data message for the
    // bar of 5 January 2024, after the lines into bar 3.
    void ExpectFailureAtFifthBar() {
        ASSERT_EQ(tc.messages.shown.size(), 1u);
        EXPECT_EQ(tc.messages.shown[0].text,
                  "There is a problem with the data for ABC.WDT\n at date (20240105) 05/01/2024\nUse "
                  "View/Modify Data procedure to correct.");
        EXPECT_EQ(tc.messages.shown[0].title, "FX");
        EXPECT_EQ(Record().size(), 8u);  // the lines into bar 3
    }
};

TEST_F(StochPanelTest, FastAndSlow) {
    ctx.osc.OscCode = "STO";
    ctx.chartsettings.CFont = "Arial";
    EXPECT_TRUE(DrawOscillator(ctx, Target()));
    EXPECT_EQ(panel.ScaleHeight(), 144);
    EXPECT_EQ(panel.ScaleWidth(), 600);
    EXPECT_EQ(ctx.osc.PanelTop, 2);
    EXPECT_EQ(ctx.osc.PanelBottom, 141);
    EXPECT_EQ(panel.Font().name, "MS Sans Serif");  // the chart font is not taken
    // %K 33, 90, 55, 0 and %D 33, 69, 64, 56 from bar 2; the lines from bar 3.
    const std::vector<std::string> expected = {
        "B,42,302,500,441,16", "T,8.25,44,304,Stochastic Oscillator (K=1 Period  D=3 Period),27",
        "L,42,396,500,396,16", "T,8.25,13,390, 25%,27",
        "L,42,347,500,347,16", "T,8.25,13,341, 75%,27",
        "L,62,388,72,332,45",  "D,62,388,72,353,46",
        "L,72,332,82,367,45",  "D,72,353,82,358,46",
        "L,82,367,92,421,45",  "D,82,358,92,366,46",
    };
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(ctx.osc.PlotX, 92);

    // Slow: the solid line is %D; slow %D 11, 34, 55, 63 is drawn from bar
    // P + Q to the next.
    tc.WriteFile(DrawingRecordPath(ctx), "");
    ctx.chartwin.SlowStoch = true;
    DrawOscillator(ctx, Target());
    const std::vector<std::string> slow = {
        "L,62,388,72,353,45",
        "L,72,353,82,358,45",
        "L,82,358,92,366,45",
        "D,82,367,92,359,47",
    };
    EXPECT_EQ(RecordFrom("L,62"), slow);
    EXPECT_EQ(Record()[1], "T,8.25,44,304,SLOW Stochastic Oscillator (K=1 Period  D=3 Period),27");
    EXPECT_TRUE(ctx.chartwin.SlowStoch);

    // While the multi-oscillator window shows the security the scale stays.
    test::RecordingPicture other(600, 125);
    ctx.chartwin.MultiOscOn = true;
    DrawOscillator(ctx, {other, ctx.chart, &price});
    EXPECT_EQ(other.ScaleHeight(), 125);
    EXPECT_EQ(ctx.osc.PanelBottom, 122);
}

// The second half of "R/F" over the Rate of Change panel (scale 125: frame
// 2 to 122, y = 102 - v x 0.8), upside down while FXRev is "False".
TEST_F(StochPanelTest, FxHalfOfTheRFPanel) {
    auto& cs = ctx.chartsettings;
    cs.RocP = 1;
    cs.RocA = 2;
    cs.RFAve = "True";
    cs.FXRev = "False";
    ctx.chartwin.SlowStoch = true;
    ctx.osc.OscCode = "R/F";
    EXPECT_TRUE(DrawOscillator(ctx, Target()));
    // Shown 67, 10, 45, 100 and 67, 31, 36, 44.
    const std::vector<std::string> expected = {
        "T,8.25,292,304,FX Oscillator (F=1 Period  X=3 Period),27",
        "L,62,348,72,394,47",
        "D,62,348,72,377,48",
        "L,72,394,82,366,47",
        "D,72,377,82,373,48",
        "L,82,366,92,322,47",
        "D,82,373,92,367,48",
    };
    EXPECT_EQ(RecordFrom("T,8.25,292"), expected);
    const auto prints = panel.Calls("Print");
    EXPECT_EQ(prints.back().text, "FX Oscillator (F=1 Period  X=3 Period)");
    EXPECT_EQ(prints.back().x1, 332);
    // No background, box or 25 and 75 lines of its own.
    EXPECT_EQ(panel.Calls("Box").size(), 1u);
    EXPECT_EQ(panel.Calls("SetBackColour").size(), 1u);
    EXPECT_EQ(panel.ScaleHeight(), 125);
    EXPECT_FALSE(ctx.chartwin.SlowStoch);
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);

    // Which panels turn FX over; the X line only while RFAve is on.
    struct Case {
        const char* code;
        const char* fxRev;
        const char* rfAve;
        const char* firstLine;
    };
    const Case cases[] = {
        {"R/F", "True", "True", "L,62,376,72,330,47"},
        {"R/F", "unknown", "True", "L,62,376,72,330,47"},
        {"R/F", "False", "False", "L,62,348,72,394,47"},
        {"FX", "False", "False", "L,62,388,72,332,45"},  // the FX panel never
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.code) + " " + k.fxRev);
        tc.WriteFile(DrawingRecordPath(ctx), "");
        test::RecordingPicture fresh(600, 125);
        cs.FXRev = k.fxRev;
        cs.RFAve = k.rfAve;
        ctx.osc.OscCode = k.code;
        DrawOscillator(ctx, {fresh, ctx.chart, &price});
        const auto lines = FxLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], k.firstLine);
        const bool xLine = std::string(k.code) == "FX" || std::string(k.rfAve) == "True";
        EXPECT_EQ(lines.size(), xLine ? 6u : 3u);
    }
    EXPECT_EQ(RecordFrom("L,42,396")[1], "T,8.25,13,390, 25%,27");
}

// Signal mode: %D 100, 85, 13, 29 from bar 4 leaves the top zone at bar 5
// and the bottom zone at bar 7, the last.
TEST_F(StochPanelTest, SignalArrows) {
    ctx.shell.SwitchRM = true;
    ctx.chartsettings.StochK = 2;
    ctx.chartsettings.StochD = 2;
    ctx.osc.OscCode = "STO";
    SetCloses({10, 10, 10, 12, 13, 12.4f, 11, 12});
    DrawOscillator(ctx, Target());

    // Guide lines at 10 and 90 on the screen, not in the record.
    std::vector<double> ruled;
    for (const auto& l : LinesIn(16)) ruled.push_back(l[1]);
    EXPECT_EQ(ruled, (std::vector<double>{96, 47, 111, 32}));
    EXPECT_EQ(RecordFrom("L,42,396").size(), 4 + 2 * 4u);

    // Over the last bar in the zone: down at bar 4 (x 82) in colour 12, up
    // at bar 6 (x 102) in colour 10, with a beep for the last bar only.
    auto arrows = [&] {
        std::vector<std::vector<double>> out;
        for (const auto& c : price.Calls("Line")) {
            EXPECT_EQ(c.drawWidth, 3);
            out.push_back({c.x1, c.y1, c.x2, c.y2, static_cast<double>(c.colour)});
        }
        return out;
    };
    const std::vector<std::vector<double>> both = {
        {82, 40, 82, 48, 12},   {82, 48, 79, 45, 12},  {82, 48, 85, 45, 12},
        {102, 48, 102, 40, 10}, {102, 40, 99, 43, 10}, {102, 40, 105, 43, 10},
    };
    EXPECT_EQ(arrows(), both);
    EXPECT_EQ(price.DrawWidth(), 1);
    EXPECT_EQ(tc.messages.beeps, 1);

    // Slow: zones from bar P + Q + 1, so the first leaves nothing to mark.
    price.Forget();
    ctx.chartwin.SlowStoch = true;
    DrawOscillator(ctx, Target());
    EXPECT_EQ(arrows(), (std::vector<std::vector<double>>(both.begin() + 3, both.end())));
    EXPECT_EQ(tc.messages.beeps, 2);

    // FX shows the guide lines but no zones.
    price.Forget();
    panel.Forget();
    ctx.osc.OscCode = "FX";
    ctx.chartsettings.FXF = 2;
    ctx.chartsettings.FXX = 2;
    DrawOscillator(ctx, Target());
    EXPECT_EQ(LinesIn(16).size(), 4u);
    EXPECT_TRUE(price.Calls("Line").empty());
}

// A failure in the bar loop ends the drawing with the data message for the
// bar being computed; what was drawn stays.
TEST_F(StochPanelTest, FailureNamesTheBar) {
    ctx.osc.OscCode = "STO";
    ctx.chart.DataFile = "ABC.WDT";
    ctx.chart.Series.Bars[4].Date = "20240105";
    ctx.chartwin.Spacing = 10000;  // bar 4 stands beyond 16 bits
    EXPECT_TRUE(DrawOscillator(ctx, Target()));
    ExpectFailureAtFifthBar();
    EXPECT_FALSE(tc.busy.busy);
}

// A value beyond 32 bits (a close far above its window's range of 0) ends
// the drawing at its bar too, after the bars before it.
TEST_F(StochPanelTest, ValueBeyond32BitsFailsAtItsBar) {
    std::vector<Bar> bars = kBars;
    bars[3].High = bars[3].Low = bars[4].High = bars[4].Low = 1;
    bars[4].Close = 1e9f;
    bars[4].Date = "20240105";
    SetBars(bars);
    ctx.osc.OscCode = "STO";
    ctx.chart.DataFile = "ABC.WDT";
    EXPECT_TRUE(DrawOscillator(ctx, Target()));
    ExpectFailureAtFifthBar();
}

TEST(PanelFailureHandler, MessagesByKind) {
    test::TestContext tc;
    PanelFailureHandler handler(tc.ctx.messages(), "FX", "ABC.WDT", [] { return std::string("data"); });
    const std::string memory =
        "Out of memory\nThere appears to be a memory problem\nExit Windows then retry";
    const std::string file = "There is a problem with ABC.WDT Cannot find or open";
    const std::pair<int, std::string> cases[] = {
        {0, "data"},
        {5, "data"},
        {6, "data"},
        {7, memory},
        {28, memory},
        {53, file},
        {76, file},
        {480,
         "There is not enough memory to complete all pages display. Please ring VORN if this "
         "message appears often."},
        {9, "There is an unexpected error No. \n9\nSubscript out of range"},
    };
    for (const auto& [number, text] : cases) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(handler.Run([n = number] { throw VbError(n); }));
        EXPECT_EQ(tc.messages.shown.back().text, text);
        EXPECT_EQ(tc.messages.shown.back().title, "FX");
    }

    // Disk not ready: OK runs the step again, Cancel ends with the text once more.
    tc.messages.shown.clear();
    int runs = 0;
    tc.messages.Answer(mb::OK);
    EXPECT_TRUE(handler.Run([&] {
        if (++runs == 1) throw VbError(err::DiskNotReady);
    }));
    EXPECT_EQ(runs, 2);
    tc.messages.Answer(mb::Cancel);
    EXPECT_FALSE(handler.Run([] { throw VbError(err::DiskNotReady); }));
    ASSERT_EQ(tc.messages.shown.size(), 3u);
    EXPECT_EQ(tc.messages.shown[2].text, "Disk Not ready. Close drive door");
    EXPECT_EQ(tc.messages.shown[2].style, mb::OKOnly);
    // Anything but a run-time failure passes on.
    EXPECT_THROW(handler.Run([] { throw std::logic_error("x"); }), std::logic_error);
}

}  // namespace
}  // namespace vorn
