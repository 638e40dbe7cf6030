// The chart window's working part, headless: showing and stepping through
// the chosen list, the standing oscillator, the date shift, the scroll
// dialog's hand-over and the guard around a show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chartwin/ChartStepping.h"
#include "chartwin/ChartWindowCore.h"
#include "chartwin/ChartWindowFixture.h"
#include "chartwin/DateShift.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "platform/Dates.h"
#include "platform/Text.h"
#include "settings/Settings.h"
#include "support/FakeChartControls.h"
#include "support/RecordBytes.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

TEST_F(ChartWindowTest, StepsWrapAroundTheListWithABeep) {
    WriteMarket({{"AAA"}, {"BBB"}, {"CCC"}});
    UseList(2, {{1, "AAA"}, {2, "BBB"}, {3, "CCC"}});
    Load();

    // A fresh window (ListPos 0) shows entry 1 without a beep, and the
    // lines drawn on the last chart go.
    tc.WriteFile(UserLinesPath(ctx), "H,1,2,3,4,23\r\n");
    EXPECT_EQ(ctx.chartwin.ListPos, 0);
    core.ShowNext();
    EXPECT_EQ(tc.ReadFile(UserLinesPath(ctx)), "");
    EXPECT_EQ(ctx.chartwin.ListPos, 1);
    EXPECT_EQ(Shown(), "AAA");
    EXPECT_EQ(ctx.chart.DataFile, "AAA.WDT");
    EXPECT_EQ(tc.messages.beeps, 0);

    struct Case {
        int from;
        bool forwards;
        int to, beeps;
    };
    const std::vector<Case> cases = {
        {3, true, 1, 1}, {1, false, 3, 1}, {1, true, 2, 0}, {3, false, 2, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.from) + (k.forwards ? " forwards" : " backwards"));
        ctx.chartwin.ListPos = static_cast<std::int16_t>(k.from);
        tc.messages.beeps = 0;
        Step(k.forwards);
        EXPECT_EQ(ctx.chartwin.ListPos, k.to);
        EXPECT_EQ(Shown(), std::string(1, static_cast<char>('A' + k.to - 1)) +
                               std::string(2, static_cast<char>('A' + k.to - 1)));
        EXPECT_EQ(tc.messages.beeps, k.beeps);
        EXPECT_EQ(ctx.chartwin.StepDirection, k.forwards ? 1 : 0);
    }

    // The redraw shows the same entry again; it needs a chart on screen.
    ctx.chartwin.ListPos = 2;
    core.Redraw();
    EXPECT_EQ(ctx.chartwin.ListPos, 2);
    ctx.chartwin.ListPos = 0;
    core.Redraw();
    EXPECT_EQ(ctx.chartwin.ListPos, 0);
}

TEST_F(ChartWindowTest, AResizeClosesTheDetailsWindowWithoutARedraw) {
    WriteMarket({{"AAA"}, {"BBB"}});
    UseList(2, {{1, "AAA"}, {2, "BBB"}});
    Load();
    core.ShowNext();
    // The details window opened from the chart asks for a redraw when it
    // closes while the code is still the chart's.
    int redrawsAsked = 0;
    controls.onDetailsClosed = [&] {
        if (ctx.shell.CallerCode != Caller::StockDetailsOfChart) return;
        ++redrawsAsked;
        core.Redraw();
    };
    ctx.shell.CallerCode = Caller::StockDetailsOfChart;
    controls.detailsShowing = true;
    controls.pic1.calls.clear();
    core.OnResized();
    EXPECT_FALSE(controls.detailsShowing);
    EXPECT_EQ(redrawsAsked, 0);
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
    EXPECT_TRUE(controls.pic1.calls.empty());  // no chart drawn

    // Without a details window the resize draws the chart again.
    core.OnResized();
    EXPECT_FALSE(controls.pic1.calls.empty());
    EXPECT_EQ(ctx.chartwin.ListPos, 1);
}

TEST_F(ChartWindowTest, IndustryClassFilterOfTheFullList) {
    WriteMarket({{"AAA", 4, "110"}, {"BBB", 4, "121"}, {"CCC", 4, "130"}, {"DDD", 4, "125"}});
    Load();
    ctx.chartwin.ICFilterOn = true;

    struct Case {
        std::string filter;
        int from;
        bool forwards;
        int to;
    };
    const std::vector<Case> cases = {
        {"120", 0, true, 2},   // the group: 121 ...
        {"120", 2, true, 4},   // ... and 125
        {"120", 4, true, 2},   // past the end, round to the first match
        {"120", 2, false, 4},  // backwards before the first: from the end
        {"121", 2, true, 2},   // one class: only 121
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.filter + " from " + std::to_string(k.from));
        ctx.chartwin.ICFilter = k.filter;
        ctx.chartwin.ListPos = static_cast<std::int16_t>(k.from);
        Step(k.forwards);
        EXPECT_EQ(ctx.chartwin.ListPos, k.to);
        EXPECT_EQ(ctx.data.NameRec.IndClass, k.to == 2 ? "121" : "125");
    }
    EXPECT_TRUE(tc.messages.shown.empty());

    // No record of the class: the message, then record 1 whatever its class.
    ctx.chartwin.ICFilter = "990";
    ctx.chartwin.ListPos = 2;
    Step(true);
    ASSERT_EQ(tc.messages.shown.size(), 1u);
    EXPECT_EQ(tc.messages.shown[0].text,
              "No records on file for that Industry classification or group");
    EXPECT_EQ(tc.messages.shown[0].title, "Industry Classification");
    EXPECT_EQ(ctx.chartwin.ListPos, 1);
    EXPECT_EQ(Shown(), "AAA");
}

TEST_F(ChartWindowTest, ClassFilterMatching) {
    struct Case {
        const char* filter;
        const char* cls;
        bool match;
    };
    const std::vector<Case> cases = {
        {"120", "121", true},  {"120", "125", true},   {"120", "131", false}, {"121", "121", true},
        {"121", "125", false}, {" 121 ", "121", true}, {"", "121", false},    {"120", "1", false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(MatchesICFilter(k.filter, k.cls), k.match) << k.filter << " " << k.cls;
}

TEST_F(ChartWindowTest, CloseOnlyDataTurnsBarIntoLineForGood) {
    WriteMarket({{"XAO", 2}, {"BHP", 4}});
    Load();
    core.ShowNext();
    EXPECT_EQ(Shown(), "XAO");
    EXPECT_EQ(ctx.chartwin.ChartType, ChartKind::Line);
    Step(true);
    EXPECT_EQ(Shown(), "BHP");
    EXPECT_EQ(ctx.chartwin.ChartType, ChartKind::Line);

    // A candlestick chart turns too; point and figure stays.
    for (const char* type : {"C", "P"}) {
        ctx.chartwin.ChartType = ChartKindOf(type);
        ctx.chartwin.ListPos = 0;
        core.ShowNext();
        EXPECT_EQ(CodeOf(ctx.chartwin.ChartType), std::string(type) == "C" ? "L" : "P");
    }
}

TEST_F(ChartWindowTest, TheStandingOscillatorIsDrawnWithEveryChart) {
    WriteMarket({{"AAA"}, {"BBB"}});
    Load();
    auto& cw = ctx.chartwin;
    cw.AutoOsc = true;
    cw.PrevOscCode = "RSI";
    core.ShowNext();
    EXPECT_EQ(cw.OscCode, "RSI");
    EXPECT_TRUE(controls.panes.Picture2.Visible);
    EXPECT_FALSE(controls.pic2.SinceCls().empty());  // the panel is drawn

    // A code picked from the menu is for the chart on screen only.
    cw.OscCode = "MACD";
    Step(true);
    EXPECT_EQ(cw.OscCode, "RSI");
    EXPECT_EQ(ctx.osc.OscCode, "RSI");

    // The parabolic stops go on the price chart, without a panel.
    cw.PrevOscCode = "PARA";
    Step(true);
    EXPECT_FALSE(controls.panes.Picture2.Visible);
    const auto texts = controls.pic1.Texts();
    EXPECT_NE(
        std::find_if(texts.begin(), texts.end(),
                     [](const std::string& t) { return t.find("Parabolic") != std::string::npos; }),
        texts.end());

    // No oscillator: the price chart alone.
    cw.AutoOsc = false;
    Step(true);
    EXPECT_EQ(cw.OscCode, "");
    EXPECT_FALSE(controls.panes.Picture2.Visible);

    // RMO is for daily charts only.
    cw.AutoOsc = true;
    cw.PrevOscCode = "RMO";
    cw.ChartPeriod = Period::Weekly;
    ASSERT_TRUE(core.ToolbarButtonClick("ref"));
    ASSERT_EQ(tc.messages.shown.size(), 1u);
    EXPECT_EQ(tc.messages.shown[0].text, "RMO only available on Daily Charts");
    EXPECT_EQ(tc.messages.shown[0].title, "RMO");
    EXPECT_FALSE(controls.panes.Picture2.Visible);
    EXPECT_FALSE(controls.pic1.SinceCls().empty());  // the price chart is drawn
}

TEST_F(ChartWindowTest, DateShiftButtons) {
    struct Case {
        const char* from;
        int button;
        const char* to;
    };
    const std::vector<Case> cases = {
        {"20040131", 2, "20040229"}, {"20040301", 3, "20040229"}, {"20040331", 5, "20040229"},
        {"20031231", 0, "20040101"}, {"20040226", 1, "20040304"}, {"20040107", 4, "20031231"},
        {"20030131", 2, "20030228"},
    };
    for (const Case& k : cases) EXPECT_EQ(ShiftedDate(k.from, k.button), k.to) << k.from;

    // A shift moves the limit of the chart on screen; the next security
    // takes the finish date again.
    WriteMarket({{"AAA"}, {"BBB"}});
    for (const char* code : {"AAA", "BBB"})
        tc.WriteFile(ctx.shell.ChtData + code + ".WDT", PriceDays("20040101", 30));
    Load();
    auto& cw = ctx.chartwin;
    cw.FinishDateSet = true;
    cw.FinishDate = "31/01/2004";
    cw.FinishDateYMD = "20040131";
    core.ShowNext();
    EXPECT_TRUE(controls.frameShown);
    EXPECT_EQ(controls.status.Panel(1).Text, "Date Limit ON");
    EXPECT_EQ(cw.DateLimitYMD, "20040131");
    core.ShiftDateLimit(2);
    EXPECT_EQ(cw.DateLimit, "29/02/2004");
    EXPECT_EQ(cw.DateLimitYMD, "20040229");
    EXPECT_EQ(Shown(), "AAA");
    EXPECT_EQ(ctx.chart.Series.PriceCount, 30);  // the chart ends at the moved limit
    Step(true);
    EXPECT_EQ(cw.DateLimitYMD, "20040131");
    EXPECT_EQ(cw.DateLimit, "31/01/2004");
    EXPECT_EQ(ctx.chart.Series.PriceCount, 23);  // a Saturday: the next trading day
}

TEST_F(ChartWindowTest, ScrollDialogTakesAFinishDate) {
    WriteMarket({{"AAA"}, {"BBB"}});
    tc.WriteFile(ctx.shell.ChtData + "AAA.WDT", PriceDays("20040101", 100));
    tc.WriteFile(ctx.shell.ChtData + "BBB.WDT", PriceDays("20040101", 101));
    Load();
    auto& cw = ctx.chartwin;
    core.ShowNext();
    core.SetScrollBar();
    EXPECT_EQ(controls.scrollDialogs, 0);
    EXPECT_EQ(tc.messages.Texts(), std::vector<std::string>{"Too few records to show scroll bar"});
    EXPECT_EQ(tc.messages.shown[0].title, "Chart Scroll");

    Step(true);
    controls.onScrollDialog = [&] {
        EXPECT_TRUE(cw.ScrollDialogUp);
        EXPECT_EQ(core.Scroll.Max, 101);
        EXPECT_EQ(core.Scroll.Value, 101);
        core.Scroll.Change(ctx, 51);  // the record of 11 March 2004
        EXPECT_EQ(core.Scroll.DateLabel, "11/3/04");
        core.Scroll.OK(ctx);
    };
    core.SetScrollBar();
    EXPECT_EQ(controls.scrollDialogs, 1);
    EXPECT_FALSE(cw.ScrollDialogUp);
    EXPECT_TRUE(cw.FinishDateSet);
    EXPECT_EQ(cw.FinishDate, "11/03/2004");
    EXPECT_EQ(cw.DateLimitYMD, "20040311");
    EXPECT_EQ(cw.ScrollFile, "BBB.WDT");
    EXPECT_EQ(cw.ScrollPos, 51);
    EXPECT_EQ(Shown(), "BBB");
    EXPECT_EQ(ctx.chart.Series.PriceCount, 51);

    // Again: the bar comes back where it was left; the last position is the latest date.
    controls.onScrollDialog = [&] {
        EXPECT_EQ(core.Scroll.Value, 51);
        core.Scroll.Change(ctx, 101);
        core.Scroll.OK(ctx);
    };
    core.SetScrollBar();
    EXPECT_FALSE(cw.FinishDateSet);
    EXPECT_FALSE(cw.ScrollLimitOn);
    EXPECT_EQ(cw.ScrollFile, "");
    EXPECT_EQ(cw.ScrollPos, 1);
    EXPECT_EQ(ctx.chart.Series.PriceCount, 101);

    // A limit from the scroll bar lasts until the next step.
    controls.onScrollDialog = [&] {
        core.Scroll.Change(ctx, 1);
        core.Scroll.OK(ctx);
    };
    core.SetScrollBar();
    EXPECT_EQ(cw.FinishDateYMD, "20040101");
    Step(false);
    EXPECT_FALSE(cw.FinishDateSet);
    EXPECT_FALSE(controls.frameShown);
}

TEST_F(ChartWindowTest, ListEntriesAreFoundByTheirCodes) {
    // The name file was rewritten since the list was saved: BBB moved to
    // record 3 and CCC is gone.
    WriteMarket({{"AAA"}, {"DDD"}, {"BBB"}});
    UseList(3, {{1, "AAA"}, {2, "BBB"}, {3, "CCC"}});
    Load();
    ctx.chartwin.ListPos = 1;
    Step(true);
    EXPECT_EQ(Shown(), "BBB");
    EXPECT_EQ(ctx.chartwin.ChartListRec.NameRecNo, 3);
    Step(true);  // CCC is passed over
    EXPECT_EQ(ctx.chartwin.ListPos, 1);
    EXPECT_EQ(Shown(), "AAA");
    EXPECT_EQ(tc.messages.beeps, 1);
    ctx.chartwin.ListPos = 1;
    Step(false);  // backwards from 1: 3 is gone, 2 is BBB
    EXPECT_EQ(ctx.chartwin.ListPos, 2);
    EXPECT_EQ(Shown(), "BBB");

    // A list none of whose codes is left shows nothing.
    UseList(4, {{1, "XXX"}, {2, "YYY"}});
    ctx.chartwin.ListPos = 0;
    core.ShowNext();
    EXPECT_EQ(tc.messages.Texts().back(), " There are no records in Chart List C for this folder.");
    EXPECT_EQ(ctx.chartwin.ListPos, 0);
}

TEST_F(ChartWindowTest, AShowIsNeverStartedInsideAnother) {
    WriteMarket({{"AAA"}, {"BBB"}, {"CCC"}});
    Load();
    bool fired = false;
    tc.host.onDoEvents = [&] {
        if (!core.Showing() || fired) return;
        fired = true;
        core.OnAutoStepTick();  // dropped
        core.Redraw();        // waits for the show to end
        core.Redraw();        // once
        EXPECT_EQ(ctx.chartwin.ListPos, 1);
    };
    controls.pic1.Forget();
    core.ShowNext();
    EXPECT_TRUE(fired);
    EXPECT_EQ(ctx.chartwin.ListPos, 1);
    EXPECT_EQ(Shown(), "AAA");
    EXPECT_EQ(controls.pic1.Calls("Cls").size(), 2u);
    EXPECT_FALSE(core.Showing());
}

TEST_F(ChartWindowTest, AutomaticSteppingInterval) {
    WriteMarket({{"AAA"}, {"BBB"}});
    Load();
    core.ShowNext();
    struct Case {
        const char* typed;
        const char* offered;
        int ms;
        const char* stored;
    };
    const std::vector<Case> cases = {
        {"45", "2.5", 45000, "45"},  // nothing stored yet
        {"2.5", "2.5", 2000, "2"},   // 45 is run but not offered
        {"3.5", "2", 4000, "4"},    {"61", "4", 30000, "30"},
        {"60", "2.5", 60000, "60"}, {"0", "2.5", 0, "0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        tc.messages.Input(k.typed);
        ASSERT_TRUE(core.ToolbarButtonClick("auto"));
        EXPECT_EQ(tc.messages.shown.back().defaultText, k.offered);
        EXPECT_EQ(tc.messages.shown.back().title, "Display Interval");
        EXPECT_TRUE(controls.timerOn);
        EXPECT_EQ(controls.interval, k.ms);
        EXPECT_EQ(controls.pressed, 2);
        EXPECT_EQ(controls.label, "AUTOMATIC SCROLL - TO STOP click AUTO");
        EXPECT_EQ(ReadIni(ctx, "Charts", "Auto"), k.stored);
        // A second click stops it.
        ASSERT_TRUE(core.ToolbarButtonClick("auto"));
        EXPECT_FALSE(controls.timerOn);
        EXPECT_EQ(controls.pressed, 0);
        EXPECT_FALSE(controls.labelShown);
    }
    EXPECT_EQ(tc.messages.shown[0].text,
              "Set interval between charts (0 - 60 seconds)\r\n\r\nAll charts");

    // The timer steps through the list; Cancel arms nothing.
    core.OnAutoStepTick();
    EXPECT_EQ(Shown(), "BBB");
    tc.messages.Input("");
    core.ToolbarButtonClick("auto");
    EXPECT_FALSE(controls.timerOn);
    EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::None);
}

TEST_F(ChartWindowTest, EndingTheToolModes) {
    WriteMarket({{"AAA"}});
    Load();
    core.ToggleZoomBox();  // the zoom box armed
    EXPECT_EQ(core.Modes.ZoomMode, 1);
    EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::ZoomBox);
    EXPECT_EQ(DrawModeOf(controls.pic1), DrawMode::Xor);
    core.ToggleZoomBox();  // and disarmed
    EXPECT_EQ(core.Modes.ZoomMode, 0);
    EXPECT_EQ(DrawModeOf(controls.pic1), DrawMode::Copy);

    class Tool : public IChartTool {
    public:
        bool MouseDown(ChartPane pane, int, int, double x, double) override {
            downs.emplace_back(pane, x);
            return true;
        }
        void End() override { ++ends; }
        std::vector<std::pair<ChartPane, double>> downs;
        int ends = 0;
    } tool;
    core.AddTool(tool);
    core.MouseDown(ChartPane::Panel, 1, 0, 12, 5);
    ASSERT_EQ(tool.downs.size(), 1u);
    EXPECT_EQ(tool.downs[0].first, ChartPane::Panel);

    core.Modes.GridMode = 1;
    core.Modes.TextArmed = true;
    ctx.shell.CallerCode = Caller::FibonacciOn;
    core.GridON();
    EXPECT_EQ(controls.status.Panel(2).Text, "GRID");
    EXPECT_TRUE(controls.status.Panel(5).Visible);
    core.EndChtMode();
    EXPECT_EQ(tool.ends, 1);
    EXPECT_EQ(core.Modes.GridMode, 0);
    EXPECT_FALSE(core.Modes.TextArmed);
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
    EXPECT_EQ(controls.pressed, 0);
    EXPECT_FALSE(controls.status.Panel(2).Visible);
    EXPECT_EQ(controls.status.Panel(2).Text, "");
}

TEST_F(ChartWindowTest, PrintPlacementAtTheFirstActivation) {
    WriteMarket({{"AAA"}});
    test::RecordingPicture printer{720, 960};
    printer.SetScale(0, 0, 11520, 15840);  // its printable area in twips
    controls.printer = &printer;
    Load();
    // The 600 by 400 chart picture (15 twips a pixel) at 1.5 times its size
    // is wider than the page; 1.2 times is the largest that fits. Centred.
    const auto& cs = ctx.chartsettings;
    EXPECT_EQ(cs.Efact, 1.2f);
    EXPECT_EQ(cs.Cw, 10800);
    EXPECT_EQ(cs.Ch, 7200);
    EXPECT_EQ(cs.PrintPageWidth, (10800 - 11520) / 2);
    EXPECT_EQ(cs.PrintPageHeight, (7200 - 15840) / 2);
    EXPECT_EQ(printer.ScaleLeft(), cs.PrintPageWidth);
    EXPECT_EQ(cs.SH, cs.PrintPageHeight);

    // A stored placement stays.
    ctx.chartsettings.Cw = 100;
    core.OnActivated();
    EXPECT_EQ(cs.Cw, 100);
}

}  // namespace
}  // namespace vorn
