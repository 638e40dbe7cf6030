/*
 * Exercises the oscillator settings box: opening with an oscillator code and a chart period builds
 * the rows, their captions and box texts, and stores any default into the daily or weekly variable
 * it shows. Ok then stores every box and returns an Ending that tells the caller whether to close,
 * draw or stay. The fixture writes an empty file at kCompare so the compare check on opening finds
 * it, and starts on a bar chart. Open sets the code and period in the context before building the
 * box, because the box reads them on Open. Shown flattens only the visible rows, so each expected
 * list holds just what the user would see.
 */
#include "chartsettings/OscSettingsBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakeChartWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using S = ChartSettingsState;
using Ending = OscSettingsBox::Ending;
// The fixture creates this path; its base name becomes the chart's compare name when the box is
// left with it.
const char* const kCompare = "C:\\vornwin\\data\\XAO.WDT";
// The exact range message, spaces included, that every refused period must show.
const char* const kRange = " Periods must be between 1 - 200 ";

struct OscSettingsBoxTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    S& cs = ctx.chartsettings;
    test::FakeChartWindow window{ctx};

    OscSettingsBoxTest() {
        t.UseDefaultFolders();
        t.WriteFile(kCompare, "");
        // A bar chart gives the oscillator rows; the point and figure test switches to
        // ChartKind::PointFigure instead.
        ctx.chartwin.ChartType = ChartKind::Bar;
    }
    // The period defaults to "A", which stores into the daily variables; "W" and "M" use the
    // weekly twins.
    OscSettingsBox Open(const char* code, const char* period = "A") {
        ctx.chartwin.OscCode = code;
        ctx.chartwin.ChartPeriod = PeriodOf(period);
        OscSettingsBox b(ctx);
        b.Open();
        return b;
    }
    // The labels and box texts shown, row by row ("label=text", "label", "=text").
    static std::vector<std::string> Shown(const OscSettingsBox& b) {
        std::vector<std::string> rows;
        for (const auto& r : b.Rows) {
            // A row with neither label nor box shown is skipped; one with only a label gives
            // "label", and one with only a box gives "=text".
            if (!r.labelShown && !r.boxShown) continue;
            rows.push_back((r.labelShown ? r.label : "") + (r.boxShown ? "=" + r.text : ""));
        }
        return rows;
    }
};

TEST_F(OscSettingsBoxTest, EachCodeShowsItsRowsWithDefaultsStoredOnOpening) {
    cs.CompFile = kCompare;
    // RocA is cleared so the 10 it holds afterwards can only come from opening a box.
    cs.RocA = 0;
    struct Case {
        const char* code;
        const char* caption;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"STO", "Stochastic", {"Period K=10", "Period D=5"}},
        {"FX", "FX", {"Period F=50", "Period X=25"}},
        {"RMX",
         "RMX",
         {"Period RMX=100", "RMX Ave=20", "Compare to:", std::string("=") + kCompare}},
        {"RMO", "RMO", {"Period RMO=30", "RMO Ave=10", "Compare to:", std::string("=") + kCompare}},
        {"ROC", "ROC", {"Period ROC=21", "ROC Ave=10"}},
        {"R/F", "ROC & FX", {"Period F=50", "Period X=25", "Period ROC=21", "ROC Ave=10"}},
        {"RSI", "RSI", {"RSI period=14"}},
        {"MACD", "MACD", {"EMA 1=12", "EMA 2=26", "EMA 3 signal=9"}},
        {"WMS", "Williams %R", {"Period=7"}},
        {"DM", "Dir.Mvmt", {"Period =14", "AveDX=14"}},
        {"MOM", "Momentum", {"Period =14"}},
        {"ERY", "Elder Ray", {"Period=14"}},
        {"COP", "Coppock", {"Period =14"}},
        {"JHG", "Jones Holy Grail", {"Period =50"}},
        {"VTY", "Volatility", {"Period =3"}},
    };
    // Every code is opened on the default period, and each first box takes at most 4 characters.
    for (const Case& c : cases) {
        const OscSettingsBox b = Open(c.code);
        EXPECT_EQ(b.Caption, c.caption);
        EXPECT_EQ(Shown(b), c.rows) << c.code;
        EXPECT_FALSE(b.AutoShown);
        EXPECT_EQ(b.Rows[0].maxLength, 4);
    }
    // The compare path row of RMX takes up to 100 characters.
    EXPECT_EQ(OscSettingsBox(Open("RMX")).Rows[3].maxLength, 100);
    // Stored in the daily variables even though no box was confirmed; the
    // weekly twins are untouched ("ROC Ave" got its 10 from the ROC box).
    EXPECT_EQ(cs.StochK, 10);
    EXPECT_EQ(cs.RmxP, 100);
    EXPECT_EQ(cs.RocA, 10);
    EXPECT_EQ(cs.StochKW, 0);

    // A weekly chart shows and stores the twins: RMX weekly defaults to 50.
    EXPECT_EQ(Shown(Open("RMX", "W"))[0], "Period RMX=50");
    EXPECT_EQ(cs.RmxPW, 50);
    EXPECT_EQ(cs.RmxAW, 20);
    // The monthly period "M" also reads and writes the weekly twins: FXFW gets its 50 from this
    // open, while RocAW, at 0, has no default and stays 0.
    cs.RocAW = 0;
    EXPECT_EQ(Shown(Open("R/F", "M"))[3], "ROC Ave=0");  // no default there
    EXPECT_EQ(cs.RocAW, 0);
    EXPECT_EQ(cs.FXFW, 50);
}

// A refused period shows one range message and returns Close, not Stay, so the box still goes
// away, just without drawing.
TEST_F(OscSettingsBoxTest, OkStoresEveryBoxAndChecksTheRanges) {
    struct Case {
        const char* code;
        std::vector<const char*> texts;
        bool valid;
    };
    // Second boxes may hold 0 or negatives (STO "0", ROC "-7", R/F "-300"), while first periods
    // must lie in 1 to 200: "0", "201" and "9e99" are refused. MACD's third box at 0 is refused,
    // as is "abc" in DM's second box, while "14x" is read as 14.
    const Case cases[] = {
        {"STO", {"10", "0"}, true},
        {"STO", {"0", "5"}, false},
        {"FX", {"200", "0"}, true},
        {"FX", {"201", "25"}, false},
        {"ROC", {"21", "-7"}, true},
        {"ROC", {"9e99", "3"}, false},
        {"R/F", {"1", "0", "1", "-300"}, true},
        {"MACD", {"12", "26", "0"}, false},
        {"DM", {"14", "abc"}, false},
        {"RSI", {"14x"}, true},
    };
    for (const Case& c : cases) {
        OscSettingsBox b = Open(c.code);
        // Texts go into the rows in order, so index i is the i-th box of that code.
        for (size_t i = 0; i < c.texts.size(); ++i) b.Rows[i].text = c.texts[i];
        // Cleared before each Ok so only this case's messages are counted.
        t.messages.shown.clear();
        EXPECT_EQ(b.Ok(), c.valid ? Ending::CloseAndDraw : Ending::Close) << c.code << c.texts[0];
        if (c.valid) {
            EXPECT_TRUE(t.messages.shown.empty());
        } else {
            ASSERT_EQ(t.messages.shown.size(), 1u);
            EXPECT_EQ(t.messages.shown[0].text, kRange);
            EXPECT_EQ(t.messages.shown[0].title, "Oscillator Values");
        }
    }
    // Every box is stored, out of range or not; a number no period holds
    // keeps the variable as it was.
    EXPECT_EQ(cs.Md1, 12);
    EXPECT_EQ(cs.Md3, 0);
    EXPECT_EQ(cs.DMXA, 0);
    EXPECT_EQ(cs.RocP, 1);
    EXPECT_EQ(cs.RocA, -300);
    EXPECT_EQ(cs.RsiP, 14);

    // The box that shows a variable is the one whose value OK stores into it.
    cs.Md1 = 7;
    cs.Md1W = 5;
    OscSettingsBox w = Open("MACD", "W");
    EXPECT_EQ(w.Rows[0].text, "5");
    // On a weekly MACD, "2.5" is stored as 2 into Md1W, and the daily Md1 keeps its 7.
    w.Rows[0].text = "2.5";
    EXPECT_EQ(w.Ok(), Ending::CloseAndDraw);
    EXPECT_EQ(cs.Md1W, 2);
    EXPECT_EQ(cs.Md1, 7);

    // With the chart selection up the box closes without drawing.
    ctx.chartwin.ChtSelShowing = true;
    // No window calls follow, since Close asks for no drawing.
    EXPECT_EQ(Open("WMS").Ok(), Ending::Close);
    EXPECT_TRUE(window.calls.empty());
}

// RMX and RMO behave alike: opening with a compare file that does not exist shows one message, and
// the box text keeps the stored name.
TEST_F(OscSettingsBoxTest, MissingCompareFileAsksBeforeAnyRangeMessage) {
    for (const char* code : {"RMX", "RMO"}) {
        t.messages.shown.clear();
        cs.CompFile = "unknown";  // no compare file in the settings file
        OscSettingsBox b = Open(code);
        ASSERT_EQ(t.messages.shown.size(), 1u);  // the compare check on opening
        EXPECT_EQ(b.Rows[3].text, "unknown");
        b.Rows[0].text = "0";
        // A path that does not exist, so Ok asks about it before anything else.
        b.Rows[3].text = "C:\\nowhere\\ALL.WDT";
        t.messages.Answer(mb::OK);
        t.messages.Answer(mb::OK);
        // Each Ok here shows two messages. Answering OK to the "not available" question keeps the
        // box open.
        EXPECT_EQ(b.Ok(), Ending::Stay);
        t.messages.Answer(mb::OK);
        t.messages.Answer(mb::Cancel);
        // Cancel to the same question closes the box, and no range message follows, although the
        // first box holds 0.
        EXPECT_EQ(b.Ok(), Ending::Close);
        ASSERT_EQ(t.messages.shown.size(), 5u);
        const auto& asked = t.messages.shown[2];
        EXPECT_EQ(
            asked.text,
            "C:\\nowhere\\ALL.WDT is not available. Use your code for the All Ordinaries Index");
        // The title carries "RMX" and a trailing space for RMO too.
        EXPECT_EQ(asked.title, "RMX Compare ");
        EXPECT_EQ(asked.style, mb::OKCancel);
        EXPECT_NE(t.messages.shown[4].text, kRange);
    }
    // The box's path is taken as it is left; "RMX Ave" takes any whole number.
    t.messages.shown.clear();
    cs.CompFile = " ";  // blank: not checked on opening
    OscSettingsBox b = Open("RMX");
    // The leading space is trimmed when the box is left: CompFile stores the bare path, and
    // CompName takes its base name "XAO".
    b.Rows[3].text = std::string(" ") + kCompare;
    b.CompareBoxLeft();
    EXPECT_EQ(cs.CompFile, kCompare);
    EXPECT_EQ(ctx.chart.CompName, "XAO");
    // The RMX average is not range-checked, so -40 is stored and the box draws.
    b.Rows[1].text = "-40";
    EXPECT_EQ(b.Ok(), Ending::CloseAndDraw);
    EXPECT_EQ(cs.RmxA, -40);
    EXPECT_TRUE(t.messages.shown.empty());
}

// RMO's second box does not press Ok on Enter, because its compare box follows; STO and ROC do.
TEST_F(OscSettingsBoxTest, EnterInTheCompareBoxPressesOkOrAsksForTheCode) {
    cs.CompFile = kCompare;
    OscSettingsBox b = Open("RMO");
    EXPECT_FALSE(b.OkOnEnterInSecondBox());
    EXPECT_TRUE(Open("STO").OkOnEnterInSecondBox());
    EXPECT_TRUE(Open("ROC").OkOnEnterInSecondBox());
    // With the existing compare path, Enter in the compare box acts as Ok and returns
    // CloseAndDraw.
    EXPECT_EQ(b.EnterInCompareBox(), Ending::CloseAndDraw);

    b.Rows[3].text = "XAO";
    t.messages.Answer(mb::OK);      // the compare check's message
    t.messages.Answer(mb::Cancel);  // "Compare file code must be entered"
    // A bare code with no file behind it beeps once, and it is still stored as CompFile.
    EXPECT_EQ(b.EnterInCompareBox(), Ending::Close);
    EXPECT_EQ(t.messages.beeps, 1);
    ASSERT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(t.messages.shown[1].text, "Compare file code must be entered");
    EXPECT_EQ(t.messages.shown[1].title, "RMO");
    EXPECT_EQ(cs.CompFile, "XAO");
}

// DrawOscPanelAfterBox draws only what is missing. With the panel already shown, RSI draws just
// its panel and MACD also redraws the price chart. With no panel, the layout and the price chart
// come first, and control is yielded once.
TEST_F(OscSettingsBoxTest, PanelDrawnAfterTheBoxWithOnePriceChart) {
    struct Case {
        const char* code;
        bool panelShown;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"RSI", true, {"panel RSI"}},
        {"RSI", false, {"layout", "price", "panel RSI"}},
        {"MACD", true, {"price", "panel MACD"}},
        {"MACD", false, {"layout", "price", "panel MACD"}},
    };
    for (const Case& c : cases) {
        ctx.chartwin.OscCode = c.code;
        window.panelShown = c.panelShown;
        window.calls.clear();
        // Set to 9 before each call, so the reset to 0 shows on every case.
        ctx.chart.AvgCount = 9;
        // Snapshot of the yield count, so only this call's yields are compared.
        const int events = t.host.doEvents;
        DrawOscPanelAfterBox(ctx);
        EXPECT_EQ(window.calls, c.calls) << c.code << c.panelShown;
        EXPECT_EQ(t.host.doEvents, events + (c.panelShown ? 0 : 1));
        EXPECT_EQ(ctx.chart.AvgCount, 0);
    }
}

// Close clears AutoOsc whether it was set or not, and asks nothing of the chart window.
TEST_F(OscSettingsBoxTest, CloseDropsTheStandingOscillator) {
    for (bool autoOsc : {true, false}) {
        ctx.chartwin.AutoOsc = autoOsc;
        Open("STO").Close();
        EXPECT_FALSE(ctx.chartwin.AutoOsc);
    }
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(OscSettingsBoxTest, PointAndFigureTakesABoxValueOrAuto) {
    ctx.chartwin.ChartType = ChartKind::PointFigure;
    ctx.chartwin.PFBoxValue = 0.5f;
    OscSettingsBox b = Open("RSI");
    EXPECT_TRUE(b.PointFigure);
    EXPECT_EQ(b.Caption, "Point and Figure");
    EXPECT_TRUE(b.AutoShown);
    // 0.5 is shown as ".5", with no leading zero, and the box takes 5 characters.
    EXPECT_EQ(Shown(b), std::vector<std::string>{"Box Value =.5"});
    EXPECT_EQ(b.Rows[0].maxLength, 5);
    EXPECT_EQ(cs.RsiP, 0);  // no oscillator defaults here

    const char* kEmpty = "Box value must have a value. eg 0.20";
    const char* kNumeric = "Box value must be numeric eg 0.20";
    struct Case {
        const char* text;
        const char* message;
    };
    // Empty, blank, zero and text with no leading number get the "must have a value" message; a
    // number followed by junk, or an exponent too large, gets "must be numeric". Each one returns
    // Stay and leaves PFBoxValue at 0.5.
    const Case refused[] = {{"", kEmpty},       {"  ", kEmpty},   {"0", kEmpty},
                            {"abc", kEmpty},    {"1a", kNumeric}, {"1e99", kNumeric},
                            {"1e999", kNumeric}};
    for (const Case& c : refused) {
        t.messages.shown.clear();
        b.Rows[0].text = c.text;
        EXPECT_EQ(b.Ok(), Ending::Stay) << c.text;
        ASSERT_EQ(t.messages.shown.size(), 1u) << c.text;
        EXPECT_EQ(t.messages.shown[0].text, c.message) << c.text;
        EXPECT_EQ(t.messages.shown[0].title, "Box Value");
        EXPECT_EQ(ctx.chartwin.PFBoxValue, 0.5f);
    }
    b.Rows[0].text = "0.25";
    // A good value returns Close rather than CloseAndDraw, and stores 0.25 without any window
    // call.
    EXPECT_EQ(b.Ok(), Ending::Close);
    EXPECT_EQ(ctx.chartwin.PFBoxValue, 0.25f);
    EXPECT_TRUE(window.calls.empty());

    EXPECT_FALSE(ctx.chartwin.PFAuto);
    // Auto sets PFAuto and checks the matching menu item through one window call.
    b.Auto();
    EXPECT_TRUE(ctx.chartwin.PFAuto);
    EXPECT_EQ(window.calls, std::vector<std::string>{"check cmPFAuto 1"});
}

}  // namespace
}  // namespace vorn
