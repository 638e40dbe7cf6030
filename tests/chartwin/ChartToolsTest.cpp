// The chart window's mouse tools, headless: trend lines drawn, saved, picked,
// moved and deleted; the moving grid and its read-out; the Fibonacci levels;
// the zoom box; text notes; the lines kept for the repaint after printing.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/AnnotationFiles.h"
#include "chart/DrawingRecord.h"
#include "chartwin/ChartMouseTools.h"
#include "chartwin/ChartRepaint.h"
#include "chartwin/ChartStepping.h"
#include "chartwin/ChartWindowCore.h"
#include "chartwin/SaveFile.h"
#include "chartwin/TrendLineFile.h"
#include "chartwin/UserLines.h"
#include "common/Utilities.h"
#include "datafiles/NameFile.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "settings/Settings.h"
#include "support/FakeChartControls.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

class FakeToolWindow : public IChartToolWindow {
public:
    int popups = 0, zooms = 0;
    std::function<void(int)> onPopup;  // the user's choice in pop-up n (from 1)
    std::function<void()> onZoom;
    ToolPointer pointer = ToolPointer::Default;

    void ShowTrendPopup(double, double) override {
        ++popups;
        if (onPopup) onPopup(popups);
    }
    void SetPointer(ToolPointer p) override { pointer = p; }
    void ShowZoomWindow() override {
        ++zooms;
        if (onZoom) onZoom();
    }
};

std::string Ymd(int bar) {
    return YmdOf(DaySerialOf("20240101") + bar);
}

// A chart of 101 daily bars (0 to 100) five units apart from x 42, the last
// at 542, blank space to 600; price area 20 to 220 on an arithmetic scale of
// 1/32 a unit from 1 at the bottom (y 124 is 4.00, y 60 is 6.00); volume
// area down to 300. Colour entry n is n.
class ChartToolsTest : public ::testing::Test {
protected:
    test::TestContext tc;
    Context& ctx = tc.ctx;
    test::FakeControls controls;
    ChartWindowCore core{ctx, controls};
    FakeToolWindow win;
    ChartMouseTools tools{ctx, core, win};

    void SetUp() override {
        tc.UseDefaultFolders();
        for (int i = 0; i < 51; ++i) ctx.shell.ChartColours[static_cast<size_t>(i)] = i;
        core.AddTool(tools);
        core.DrawSuspended = false;
        auto& cw = ctx.chartwin;
        cw.ChartType = ChartKind::Bar;
        cw.ChartPeriod = Period::Daily;
        cw.Spacing = 5;
        ctx.chartsettings.BCCalTp = "False";
        ctx.data.NameRec.Code = "BHP   ";
        ctx.data.NameRec.RecType = 4;
        ChartState& c = ctx.chart;
        c.ChartLeft = 42;
        c.ChartRight = 600;
        c.PriceTop = 20;
        c.PriceBottom = 220;
        c.VolumeTop = 230;
        c.VolumeBottom = 300;
        c.ScaleBase = 1;
        c.PricePerUnit = 0.03125f;
        c.Series.Bars.resize(101);
        for (int i = 0; i <= 100; ++i) c.Series.Bars[static_cast<size_t>(i)].Date = Ymd(i);
        c.Series.BarCount = 100;
    }

    void Move(double x, double y) { core.MouseMove(ChartPane::Price, 0, 0, x, y); }
    void Click(double x, double y, ChartPane pane = ChartPane::Price) {
        core.MouseDown(pane, 1, 0, x, y);
        core.MouseUp(pane, 1, 0, x, y);
    }
    void ClickAt(double x, double y) {
        Move(x, y);
        Click(x, y);
    }
    void RightClick(double x, double y) {
        core.MouseDown(ChartPane::Price, 2, 0, x, y);
        core.MouseUp(ChartPane::Price, 2, 0, x, y);
    }
    void Type(const std::string& keys) {
        for (char k : keys) core.KeyPress(static_cast<unsigned char>(k));
    }

    std::string TrendPath() const { return ctx.shell.ChtMiscFolder + "BHP.TND"; }
    std::string NotesPath() const { return ctx.shell.ChtMiscFolder + "BHP.Txt"; }
    std::vector<std::string> UserLinesFile() const {
        return tc.Exists(UserLinesPath(ctx)) ? SplitLines(tc.ReadFile(UserLinesPath(ctx)))
                                             : std::vector<std::string>{};
    }
    std::vector<std::string> Record() const {
        return tc.Exists(DrawingRecordPath(ctx)) ? SplitLines(tc.ReadFile(DrawingRecordPath(ctx)))
                                                 : std::vector<std::string>{};
    }
    std::string Panel(int n) const { return controls.status.Panel(n).Text; }

    // A trend line drawn with the tool from (x1, y1) to (x2, y2).
    void DrawLine(double x1, double y1, double x2, double y2) {
        tools.Trend.Button();
        ClickAt(x1, y1);
        ClickAt(x2, y2);
    }
};

TEST_F(ChartToolsTest, TrendLineIsRecordedAndSavedInItsExactBytes) {
    tc.messages.Answer(mb::Yes);
    tools.Trend.Button();
    EXPECT_EQ(controls.pressed, 14);
    EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::TrendLine);
    EXPECT_EQ(controls.pic1.ForeColour(), 23);
    ClickAt(87, 124);  // bar 9, 4.00
    Move(300, 250);    // below the price area: the end stays
    ClickAt(137, 60);  // bar 19, 6.00
    Move(150, 60);     // the tool ended with the second click

    ASSERT_EQ(tc.messages.shown.size(), 1u);
    EXPECT_EQ(tc.messages.shown[0].text, "Save Trendline");
    EXPECT_EQ(tc.messages.shown[0].style, mb::YesNo);
    EXPECT_EQ(tc.messages.shown[0].title, "Trendline");
    // The first save makes the file: mark = spacing + 1, period, the two
    // ends' dates and prices (little-endian singles).
    const std::string expected = std::string("\x06\x00", 2) + "A" + "20240110" +
                                 std::string("\x00\x00\x80\x40", 4) + "20240120" +
                                 std::string("\x00\x00\xc0\x40", 4);
    EXPECT_EQ(tc.ReadFile(TrendPath()), expected);
    EXPECT_EQ(ctx.chart.TrendCount, 1);
    ASSERT_EQ(ctx.chart.TrendHits.size(), 1u);
    EXPECT_EQ(ctx.chart.TrendHits[0], (std::array<std::int16_t, 4>{87, 124, 137, 60}));

    // Recorded for printing and for the repaint, with the leading blanks.
    const std::vector<std::string> h = {"H, 87, 124, 137, 60, 23"};
    EXPECT_EQ(UserLinesFile(), h);
    EXPECT_EQ(Record(), h);
    // One rubber line drawn, in XOR mode, and left on the chart.
    const auto lines = controls.pic1.Calls("Line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].drawMode, DrawMode::Xor);
    EXPECT_EQ(lines[0].colour, 23);
    EXPECT_EQ(core.Modes.TrendMode, 0);
    EXPECT_EQ(controls.pressed, 0);
}

TEST_F(ChartToolsTest, TrendLineRecordsFromTheirEnds) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        std::optional<std::array<const char*, 2>> dates;
        float startPrice = 0, endPrice = 0;
    };
    const std::vector<Case> cases = {
        {"left to right", 87, 124, 137, 60, {{"20240110", "20240120"}}, 4, 6},
        {"right to left: ends swapped", 137, 60, 87, 124, {{"20240110", "20240120"}}, 4, 6},
        {"equal x: the end is the left end", 87, 60, 87, 124, {{"20240110", "20240110"}}, 4, 6},
        {"past the last bar: X and slots", 87, 124, 572, 60, {{"20240110", "X97"}}, 4, 6},
        {"halves to even: 2.5 is bar 2", 54.5, 124, 137, 60, {{"20240103", "20240120"}}, 4, 6},
        {"halves to even: 3.5 is bar 4", 59.5, 124, 137, 60, {{"20240105", "20240120"}}, 4, 6},
        {"bar 1", 47, 124, 137, 60, {{"20240102", "20240120"}}, 4, 6},
        {"bar 0 is never a start", 43, 124, 137, 60, std::nullopt},
        {"left of the chart", 20, 124, 137, 60, std::nullopt},
        {"left end past the last bar", 580, 124, 590, 60, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const auto r = TrendLineFor(ctx.chart, false, 5, "A ", k.x1, k.y1, k.x2, k.y2);
        ASSERT_EQ(r.has_value(), k.dates.has_value());
        if (!r) continue;
        EXPECT_EQ(r->Mark, 6);
        EXPECT_EQ(r->Period, "A");
        EXPECT_EQ(r->StartDate, (*k.dates)[0]);
        EXPECT_EQ(r->EndDate, (*k.dates)[1]);
        EXPECT_EQ(r->StartPrice, k.startPrice);
        EXPECT_EQ(r->EndPrice, k.endPrice);
    }
}

TEST_F(ChartToolsTest, SavingReusesAnErasedRecordAndNeedsAYes) {
    TrendLineRecord other;
    other.Mark = 3;
    other.Period = "W";
    other.StartDate = "20230101";
    other.EndDate = "X5";
    tc.WriteFile(TrendPath(), EncodeTrendLine(TrendLineRecord{}) + EncodeTrendLine(other));

    tc.messages.Answer(mb::No);
    DrawLine(87, 124, 137, 60);
    EXPECT_EQ(tc.ReadFile(TrendPath()).size(), 54u);
    EXPECT_EQ(DecodeTrendLine(tc.ReadFile(TrendPath()).data()), TrendLineRecord{});
    EXPECT_EQ(UserLinesFile().size(), 1u);  // recorded all the same

    tc.messages.Answer(mb::Yes);
    DrawLine(92, 124, 137, 60);
    const std::string bytes = tc.ReadFile(TrendPath());
    ASSERT_EQ(bytes.size(), 54u);
    EXPECT_EQ(DecodeTrendLine(bytes.data()).StartDate, "20240111");
    EXPECT_EQ(bytes.substr(27), EncodeTrendLine(other));
    EXPECT_EQ(ctx.chart.TrendCount, 2);

    // On a swing chart the line is recorded but neither asked about nor saved.
    ctx.chartwin.SwingOn = true;
    const size_t asked = tc.messages.shown.size();
    DrawLine(97, 124, 137, 60);
    EXPECT_EQ(tc.messages.shown.size(), asked);
    EXPECT_EQ(tc.ReadFile(TrendPath()), bytes);
    EXPECT_EQ(UserLinesFile().size(), 3u);
}

TEST_F(ChartToolsTest, SecondClickWaitsForAnEndPoint) {
    tc.messages.Answer(mb::Yes);
    tools.Trend.Button();
    ClickAt(87, 124);
    Click(87, 124);  // no move has set the end: not a line to (0, 0)
    EXPECT_TRUE(UserLinesFile().empty());
    EXPECT_EQ(core.Modes.TrendMode, 1);
    // A click on the panel does not end a line begun on the price chart.
    Click(100, 50, ChartPane::Panel);
    EXPECT_TRUE(UserLinesFile().empty());
    ClickAt(137, 60);
    EXPECT_EQ(UserLinesFile(), std::vector<std::string>{"H, 87, 124, 137, 60, 23"});
    EXPECT_TRUE(tc.Exists(TrendPath()));
}

TEST_F(ChartToolsTest, PanelLinesAreRecordedBelowTheChartAndTheToolStaysOn) {
    ctx.osc.PanelLeft = 42;
    ctx.osc.PanelRight = 600;
    ctx.osc.PanelTop = 2;
    ctx.osc.PanelBottom = 98;
    tools.Trend.Button();
    auto panelMove = [&](double x, double y) { core.MouseMove(ChartPane::Panel, 0, 0, x, y); };
    panelMove(50, 30);
    Click(50, 30, ChartPane::Panel);
    panelMove(70, 25);
    panelMove(90, 20);
    Click(90, 20, ChartPane::Panel);
    // y moved down by the price chart's height (400).
    EXPECT_EQ(UserLinesFile(), std::vector<std::string>{"M, 50, 430, 90, 420, 23"});
    EXPECT_FALSE(tc.Exists(TrendPath()));
    EXPECT_EQ(core.Modes.TrendMode, 1);
    EXPECT_TRUE(core.Modes.ToolArmed);
    // Three rubber lines: the first, the first again (taken off) and the last.
    const auto lines = controls.pic2.Calls("Line");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].x2, lines[0].x2);
    EXPECT_EQ(lines[2].x2, 90);
}

TEST_F(ChartToolsTest, PickFindsLinesOnTheirExtensions) {
    const std::vector<std::array<std::int16_t, 4>> hits = {
        {100, 150, 150, 140},  // falls 1 in 5
        {0, 0, 0, 0},          // not drawn
        {300, 50, 300, 150},   // vertical
        {100, 100, 200, 200},  // crosses the next at (150, 150)
        {100, 200, 200, 100},
    };
    struct Case {
        double x, y;
        std::vector<std::int32_t> found;
    };
    const std::vector<Case> cases = {
        {400, 91, {1}},   // far beyond its ends, 1 off the extension
        {400, 92, {}},    // 2 off is not a hit
        {125, 145, {1}},  // on the line
        {301.5, 10, {3}}, {302, 10, {}}, {150, 150, {4, 5}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(TrendLinesAt(hits, k.x, k.y), k.found) << k.x << " " << k.y;
}

TEST_F(ChartToolsTest, TwoLinesUnderThePointerAskTwiceAndDeleteErasesTheRecord) {
    TrendLineRecord a, b;
    a.Mark = b.Mark = 6;
    a.Period = b.Period = "A";
    a.StartDate = "20240112";
    b.StartDate = "20240113";
    tc.WriteFile(TrendPath(), EncodeTrendLine(a) + EncodeTrendLine(b));
    ctx.chart.TrendHits = {{100, 100, 200, 200}, {100, 200, 200, 100}};
    win.onPopup = [&](int n) {
        if (n == 1) tools.Trend.ChooseDelete();  // the second menu is dismissed
    };
    RightClick(150, 150);
    EXPECT_EQ(win.popups, 2);
    const std::string bytes = tc.ReadFile(TrendPath());
    EXPECT_EQ(DecodeTrendLine(bytes.data()), TrendLineRecord{});
    EXPECT_EQ(DecodeTrendLine(bytes.data() + 27), b);
    // The deleted line flashes in entry 14 and goes in the background's 17;
    // the other is drawn again in 23.
    const auto lines = controls.pic1.Calls("Line");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].colour, 14);
    EXPECT_EQ(lines[1].colour, 17);
    EXPECT_EQ(lines[2].colour, 23);
    EXPECT_EQ(lines[2].y1, 200);
    EXPECT_FALSE(tools.Trend.Moving());
}

TEST_F(ChartToolsTest, MovedLineIsSavedOnceAndThePickedRecordGoes) {
    tc.messages.Answer(mb::Yes);
    DrawLine(87, 124, 137, 60);  // record 1
    win.onPopup = [&](int) { tools.Trend.ChooseMove(); };
    RightClick(112, 92);  // the middle of the line
    ASSERT_TRUE(tools.Trend.Moving());
    EXPECT_EQ(win.pointer, ToolPointer::Cross);
    Move(117, 92);
    Move(122, 92);  // 10 right of where it was picked
    tc.messages.Answer(mb::Yes);
    Click(122, 92);

    EXPECT_FALSE(tools.Trend.Moving());
    EXPECT_EQ(win.pointer, ToolPointer::Default);
    EXPECT_EQ(UserLinesFile().back(), "H, 97, 124, 147, 60, 23");
    // The line lives in a new record; the picked one is erased, so the next
    // chart shows the line once.
    const std::string bytes = tc.ReadFile(TrendPath());
    ASSERT_EQ(bytes.size(), 54u);
    EXPECT_EQ(DecodeTrendLine(bytes.data()), TrendLineRecord{});
    const TrendLineRecord moved = DecodeTrendLine(bytes.data() + 27);
    EXPECT_EQ(moved.StartDate, "20240112");
    EXPECT_EQ(moved.EndDate, "20240122");
    EXPECT_EQ(moved.StartPrice, 4);
    EXPECT_EQ(ctx.chart.TrendHits[0], (std::array<std::int16_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(ctx.chart.TrendHits[1], (std::array<std::int16_t, 4>{97, 124, 147, 60}));
    // The old line wiped in the background colour, the moved one drawn over it.
    const auto lines = controls.pic1.Calls("Line");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].colour, 17);
    EXPECT_EQ(lines[lines.size() - 2].x1, 87);
    EXPECT_EQ(lines.back().x1, 97);
    EXPECT_EQ(lines.back().drawMode, DrawMode::Copy);

    // Moved and answered No: nothing written, the picked line stays.
    const std::string before = tc.ReadFile(TrendPath());
    RightClick(122, 92);
    Move(127, 92);
    tc.messages.Answer(mb::No);
    Click(127, 92);
    EXPECT_EQ(tc.ReadFile(TrendPath()), before);
}

TEST_F(ChartToolsTest, GridReadoutByRecordType) {
    Bar bar;
    bar.Date = "20240110";
    bar.Open = 2;
    bar.High = 2.125f;
    bar.Low = 0.4f;
    bar.Close = 1234.56f;
    bar.Volume = 1234;
    using R = std::array<std::string, 6>;
    struct Case {
        std::int16_t recType;
        std::string units;
        std::int32_t volume;
        R panels;
    };
    const std::vector<Case> cases = {
        {1, "'000", 1234, {"10-01-24", "Close  1234.56", "Vol  1234000", "", "", ""}},
        {2, " x0 ", 1234, {"10-01-24", "Close  1234.56", "Vol  1234", "", "", ""}},
        {3, "", 1234, {"10-01-24", "Rise  2", "Fall  0", "Total  1235", "Vol  1234", ""}},
        {4,
         "'000",
         0,
         {"10-01-24", "Open  2.00", "High  2.125", "Low  .40", "Close  1234.56", "Vol  0"}},
        {5, "x0000", 7, {"10-01-24", "Open  2", "High  2", "Low  0", "Close  1235", "Vol  70000"}},
        {6, "", 7, {}},
    };
    for (const Case& k : cases) {
        bar.Volume = k.volume;
        EXPECT_EQ(GridReadout(bar, k.recType, k.units), k.panels) << k.recType;
    }

    // Point and figure: whole boxes from the bottom, halves to even, where
    // the chart's own y-to-price mapping gives a fraction of a box.
    ChartState c;
    c.PriceBottom = 220;
    c.PFBoxHeight = 6;
    c.ScaleBase = 10;
    struct Box {
        double y;
        float price;
    };
    for (const Box& k : std::vector<Box>{{200.5, 11.5f}, {196, 12}, {190.9, 12.5f}, {205, 11}})
        EXPECT_EQ(GridBoxPrice(c, 0.5f, k.y), k.price) << k.y;
}

TEST_F(ChartToolsTest, GridFollowsThePointerAndEndsWithAClick) {
    Bar& bar = ctx.chart.Series.Bars[9];
    bar.Open = 2;
    bar.High = 2.125f;
    bar.Low = 0.5f;
    bar.Close = 1.2f;
    bar.Volume = 1234;
    ctx.chart.VolumeUnits = "'000";
    tools.Grid.Button();
    EXPECT_EQ(controls.pressed, 13);
    EXPECT_EQ(Panel(2), "GRID");
    EXPECT_EQ(controls.pic1.Calls("SetDrawStyle").back().drawStyle, DrawStyle::Dot);

    Move(87, 120);
    auto lines = controls.pic1.Calls("Line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x1, 87);  // down to the volume bottom
    EXPECT_EQ(lines[0].y2, 300);
    EXPECT_EQ(lines[1].x1, 42);  // from the chart's left edge
    EXPECT_EQ(lines[0].colour, 25);
    EXPECT_EQ(lines[0].drawMode, DrawMode::Xor);
    const std::vector<std::string> shown = {Panel(3), Panel(4), Panel(5),
                                            Panel(6), Panel(7), Panel(8)};
    EXPECT_EQ(shown, (std::vector<std::string>{"10-01-24", "Open  2.00", "High  2.125", "Low  .50",
                                               "Close  1.20", "Vol  1234000"}));
    Move(590, 120);  // right of the last bar: the last bar
    EXPECT_EQ(Panel(3), "10-04-24");

    // Out of the chart: the cross goes (drawn again) and the read-out empties.
    controls.pic1.Forget();
    Move(700, 120);
    lines = controls.pic1.Calls("Line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x1, 590);
    EXPECT_EQ(Panel(3), "");
    EXPECT_EQ(Panel(8), "");
    controls.pic1.Forget();
    Click(700, 120);  // nothing to take off out there
    EXPECT_TRUE(controls.pic1.Calls("Line").empty());
    EXPECT_EQ(core.Modes.GridMode, 0);
    EXPECT_FALSE(controls.status.Panel(2).Visible);
    EXPECT_EQ(controls.pic1.Calls("SetDrawMode").back().drawMode, DrawMode::Copy);
    EXPECT_EQ(controls.pressed, 0);

    // Point and figure: no vertical line, the box price in the record
    // type's format.
    ctx.chartwin.ChartType = ChartKind::PointFigure;
    ctx.chartwin.PFBoxValue = 0.5f;
    ctx.chart.ScaleBase = 10;
    tools.Grid.Button();
    controls.pic1.Forget();
    Move(87, 200.5);
    EXPECT_EQ(controls.pic1.Calls("Line").size(), 1u);
    EXPECT_EQ(Panel(4), "11.50");
    EXPECT_EQ(Panel(3), "");
}

TEST_F(ChartToolsTest, FibonacciLevelsAreDrawnAndRecorded) {
    tools.Fib.Button();
    EXPECT_EQ(ctx.shell.CallerCode, Caller::FibonacciOn);
    EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::Fibonacci);
    EXPECT_EQ(controls.pressed, 18);
    EXPECT_EQ(Panel(2), "FIBONACCI");

    Click(100, 124);  // 4.00
    EXPECT_EQ(Panel(3), "Start  4.00");
    Click(500, 60);  // 6.00: the lines from x 500 to the chart's right edge
    const std::vector<std::string> shown = {Panel(3), Panel(4), Panel(5),
                                            Panel(6), Panel(7), Panel(8)};
    EXPECT_EQ(shown, (std::vector<std::string>{"Start  4.00", "End   6.00", "Rise   2.00",
                                               "38%    5.24", "50%    5.00", "62%    4.76"}));
    const std::vector<std::string> d = {"D, 500, 84, 600, 84, 20", "D, 500, 92, 600, 92, 21",
                                        "D, 500, 100, 600, 100, 20"};
    EXPECT_EQ(UserLinesFile(), d);
    EXPECT_EQ(Record(), d);
    const auto lines = controls.pic1.Calls("Line");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].colour, 21);
    EXPECT_EQ(lines[1].drawStyle, DrawStyle::Dot);
    EXPECT_EQ(controls.pic1.Calls("SetDrawStyle").back().drawStyle, DrawStyle::Solid);

    // A fall shows a negative rise and draws nothing; 150 units long away
    // from the right edge.
    Click(100, 60);
    Click(100, 124);
    EXPECT_EQ(Panel(5), "Rise   -2.00");
    EXPECT_EQ(controls.pic1.Calls("Line").size(), 3u);
    Click(100, 124);
    Click(100, 60);
    EXPECT_EQ(controls.pic1.Calls("Line").back().x2, 250);

    // A click where the price is 0 starts over.
    Click(100, 252);
    EXPECT_EQ(Panel(3), "");
    Click(100, 60);
    EXPECT_EQ(Panel(3), "Start  6.00");

    // The button again turns it off.
    tools.Fib.Button();
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
    EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::None);
    EXPECT_FALSE(controls.status.Panel(2).Visible);
}

TEST_F(ChartToolsTest, ZoomBoxIsNormalisedForTheZoomWindow) {
    ctx.chartwin.ChartType = ChartKind::Line;
    tools.Zoom.Button();
    EXPECT_EQ(tc.messages.beeps, 1);
    EXPECT_EQ(core.Modes.ZoomMode, 0);

    ctx.chartwin.ChartType = ChartKind::Candlestick;
    tools.Zoom.Button();
    EXPECT_EQ(core.Modes.ZoomMode, 1);
    EXPECT_EQ(controls.pressed, 20);
    win.onZoom = [&] {
        const auto& cw = ctx.chartwin;
        EXPECT_EQ(cw.ZoomLeft, 150);
        EXPECT_EQ(cw.ZoomTop, 80);
        EXPECT_EQ(cw.ZoomRight, 300);
        EXPECT_EQ(cw.ZoomBottom, 150);
    };
    Move(300, 150);
    core.MouseDown(ChartPane::Price, 1, 0, 300, 150);
    Move(200, 100);
    Move(150, 80);
    const auto boxes = controls.pic1.Calls("Box");
    ASSERT_EQ(boxes.size(), 3u);  // the second drawn again to take it off
    EXPECT_EQ(boxes[1].x2, boxes[0].x2);
    EXPECT_EQ(boxes[2].colour, 25);
    core.MouseUp(ChartPane::Price, 1, 0, 150, 80);  // drawn from bottom right to top left
    EXPECT_EQ(win.zooms, 1);
    EXPECT_EQ(core.Modes.ZoomMode, 0);

    // A box without width beeps and ends the tool.
    tools.Zoom.Button();
    Move(200, 100);
    core.MouseDown(ChartPane::Price, 1, 0, 200, 100);
    core.MouseUp(ChartPane::Price, 1, 0, 200, 150);
    EXPECT_EQ(win.zooms, 1);
    EXPECT_EQ(tc.messages.beeps, 2);
    EXPECT_EQ(core.Modes.ZoomMode, 0);
}

TEST_F(ChartToolsTest, NoteIsTypedAndStored) {
    tools.Text.Arm();
    EXPECT_TRUE(core.Modes.TextArmed);
    EXPECT_EQ(win.pointer, ToolPointer::Text);
    Type("x");  // no place yet
    EXPECT_TRUE(controls.pic1.Calls("Print").empty());
    Click(87, 124);
    EXPECT_EQ(controls.caption, "Text - Enter text required - Press ENTER to Save");
    Type(" Hi, yoo\bu ");
    EXPECT_EQ(tc.messages.beeps, 1);  // the comma refused
    EXPECT_EQ(core.Modes.NoteText, " Hi you ");
    const auto prints = controls.pic1.Calls("Print");
    ASSERT_GE(prints.size(), 3u);
    EXPECT_EQ(prints.back().colour, 26);
    EXPECT_EQ(prints[prints.size() - 4].colour, 17);  // Backspace wiped, then printed again
    Type("\r");
    EXPECT_EQ(tc.ReadFile(NotesPath()), "T,8.25,20240110,4.00,Hi you,27\r\n");
    EXPECT_FALSE(core.Modes.TextArmed);
    EXPECT_EQ(controls.caption, ChartWindowCaption(ctx.shell.ChtData));
    EXPECT_EQ(win.pointer, ToolPointer::Default);

    // Ended by another command, nothing is stored.
    tools.Text.Arm();
    Click(87, 124);
    Type("gone");
    core.EndChtMode();
    Type("\r");
    EXPECT_EQ(SplitLines(tc.ReadFile(NotesPath())).size(), 1u);
}

TEST_F(ChartToolsTest, NoteLinesTakeTheBarAndPriceUnderThem) {
    struct Case {
        const char* what;
        double x, y;
        std::string text;
        bool log;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"plain", 87, 124, "Note", false, "T,8.25,20240110,4.00,Note,27"},
        {"below 1: no digit before the point", 87, 236, "a", false, "T,8.25,20240110,.50,a,27"},
        {"rounded to cents", 87, 219.7, "a", false, "T,8.25,20240110,1.01,a,27"},
        {"outer blanks go, inner stay", 87, 124, "  two  words ", false,
         "T,8.25,20240110,4.00,two  words,27"},
        {"right of the last bar: the last bar", 590, 124, "a", false, "T,8.25,20240410,4.00,a,27"},
        {"left of the first bar: the first", 30, 124, "a", false, "T,8.25,20240101,4.00,a,27"},
        {"logarithmic scale: ten times 100 units up", 87, 120, "a", true,
         "T,8.25,20240110,10.00,a,27"},
    };
    ChartState& c = ctx.chart;
    c.LogScaleFactor = -43.4294482f;  // 100 units a factor of 10
    for (const Case& k : cases)
        EXPECT_EQ(NoteLineFor(c, k.log, 5, k.x, k.y, k.text, 27), k.line) << k.what;
    c.Series.BarCount = -1;
    EXPECT_EQ(NoteLineFor(c, false, 5, 87, 124, "a", 27), std::nullopt);
}

TEST_F(ChartToolsTest, SavePathAlwaysNamesTheFolder) {
    struct Case {
        std::string folder, name, path;
    };
    const std::vector<Case> cases = {
        {"C:\\vornwin\\chtsave", "BHP.cht", "C:\\vornwin\\chtsave\\BHP.cht"},
        {"C:\\vornwin\\chtsave\\", " BHP.cht ", "C:\\vornwin\\chtsave\\BHP.cht"},
        {"C:\\vornwin\\chtsave", "  ", "C:\\vornwin\\chtsave\\"},
        {"c:", "A.cht", "C:\\A.cht"},
    };
    for (const Case& k : cases) EXPECT_EQ(SaveFilePath(k.folder, k.name), k.path) << k.folder;
}

// A chart drawn from a price file, for the repaint and the date-limit frame.
class DrawnChartToolsTest : public ChartToolsTest {
protected:
    void SetUp() override {
        ChartToolsTest::SetUp();
        tc.WriteFile(NameFilePath(ctx.shell.ChtData), test::NameRecordBytes("BHP", 4, "BHP LTD"));
        std::string days;
        for (int i = 0; i < 40; ++i) {
            const float c = 2.0f + static_cast<float>(i) / 50;
            days += test::PriceDay(Ymd(i), c, c + 0.05f, c - 0.05f, c, 1000 + i);
        }
        tc.WriteFile(ctx.shell.ChtData + "BHP.WDT", days);
        core.Open();
        core.OnActivated();
        core.ShowNext();
        ASSERT_EQ(ctx.chartwin.ListPos, 1);
    }
};

TEST_F(DrawnChartToolsTest, UserLinesComeBackAfterPrinting) {
    const int h = CInt(controls.pic1.ScaleHeight());
    tc.WriteFile(UserLinesPath(ctx), "H, 50, 60, 70, 80, 23\r\nD, 60, 70, 160, 70, 20\r\nM, 50, " +
                                         std::to_string(h + 30) + ", 90, " +
                                         std::to_string(h + 20) + ", 23\r\n");
    // While nothing was printed the price chart stays; the panel draws its lines.
    controls.pic1.Forget();
    controls.pic2.Forget();
    RepaintPriceChart(ctx, core);
    RepaintPanel(ctx, core);
    EXPECT_TRUE(controls.pic1.calls.empty());
    auto panelLines = controls.pic2.Calls("Line");
    ASSERT_EQ(panelLines.size(), 1u);
    EXPECT_EQ(panelLines[0].y1, 30);
    EXPECT_EQ(panelLines[0].y2, 20);

    // After printing: the chart is drawn again with its Fibonacci lines
    // dotted; a line drawn but not saved does not come back.
    ctx.chartwin.RecordingOff = true;
    RepaintPriceChart(ctx, core);
    EXPECT_FALSE(controls.pic1.Calls("Cls").empty());
    bool fib = false, trend = false;
    for (const auto& l : controls.pic1.Calls("Line")) {
        fib |= l.x1 == 60 && l.y1 == 70 && l.x2 == 160 && l.colour == 20 &&
               l.drawStyle == DrawStyle::Dot;
        trend |= l.x1 == 50 && l.y1 == 60 && l.colour == 23;
    }
    EXPECT_TRUE(fib);
    EXPECT_FALSE(trend);
    EXPECT_FALSE(ctx.chartwin.RecordingOff);  // no panel shown
}

TEST_F(DrawnChartToolsTest, DroppedDateLimitFrameIsStoredAndTheChartShownAgain) {
    ctx.chartwin.FinishDateSet = true;  // the frame shows while a date limit is on
    ctx.chartwin.FinishDateYMD = Ymd(30);
    core.Picture1_DragDrop(100, 50, 80, 20);
    EXPECT_EQ(controls.frameTop, 60);  // half a height below the drop
    EXPECT_EQ(controls.frameLeft, 60);
    EXPECT_TRUE(controls.frameShown);
    EXPECT_EQ(GetSetting(ctx, "BDFrame", ""), "60,60");
    EXPECT_EQ(ctx.chartwin.ListPos, 1);
}

}  // namespace
}  // namespace vorn
