// The chart window's menu commands over the headless window: the oscillator
// items with their limits, the toggles, saving and printing the chart, and
// the second chart of a superimposed pair or a split screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "chart/DrawingRecord.h"
#include "chartwin/ChartMenuCommands.h"
#include "chartwin/ChartWindowFixture.h"
#include "chartwin/SecondChart.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "settings/Settings.h"
#include "support/Faults.h"

namespace vorn {
namespace {

class FakeWindows : public IChartCommandWindows, public IPrintingWindow {
public:
    void Open(ChartDialog which) override { opened.push_back(which); }
    std::string SaveFileDialog(const std::string& c, const std::string& folder,
                               const std::string& name) override {
        saveAsked = c + "|" + folder + "|" + name;
        return saveAnswer;
    }
    std::string OpenFileDialog(const std::string&, const std::string&,
                               const std::string&) override {
        return openAnswer;
    }
    void PrintDialog() override {
        ++printDialogs;
        if (onPrintDialog) onPrintDialog();
    }
    // Each copy goes to a printer that notes its orientation when done.
    ChartPrinterFor Printers() override {
        return [this](int) -> std::unique_ptr<IPrinter> {
            return std::make_unique<Printer>(orientations);
        };
    }
    IPrintingWindow& PrintingWindow() override { return *this; }
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& c) override { caption = c; }

    class Printer : public test::RecordingPicture {
    public:
        explicit Printer(std::vector<IPrinter::Orientation>& out)
            : RecordingPicture(9000, 12000), out_(out) {}
        ~Printer() override { out_.push_back(GetOrientation()); }

    private:
        std::vector<IPrinter::Orientation>& out_;
    };

    std::vector<ChartDialog> opened;
    std::string saveAnswer = "CANCEL", saveAsked, openAnswer, caption = "Charts";
    int printDialogs = 0;
    std::function<void()> onPrintDialog;
    std::vector<IPrinter::Orientation> orientations;
};

class ChartMenuCommandsTest : public ChartWindowTest {
protected:
    FakeWindows windows;
    ChartMenuCommands commands{ctx, core, windows};

    void SetUp() override {
        ChartWindowTest::SetUp();
        auto& cs = ctx.chartsettings;
        cs.ShowOscBox = "False";
        cs.RsiP = cs.RsiPW = 14;
        cs.Md1 = 12;
        cs.Md2 = 26;
        cs.Md3 = 9;
        WriteMarket({{"AAA"}, {"BBB", 4, "   ", 20}, {"CCC"}});
        Load();
        core.ShowNext();
    }

    std::vector<std::string> Texts() const { return tc.messages.Texts(); }
    std::vector<std::string> Record() const {
        return SplitLines(tc.ReadFile(DrawingRecordPath(ctx)));
    }
    // The codes' lines of the drawing record's title blocks (one per chart).
    std::vector<std::string> Titles() const {
        std::vector<std::string> out;
        for (const std::string& line : Record())
            if (line.rfind("T,9.75,", 0) == 0) out.push_back(line);
        return out;
    }
};

TEST(OscillatorLimits, ByPeriod) {
    struct Case {
        const char* code;
        bool daily;
        std::function<void(ChartSettingsState&)> set;
        bool valid;
    };
    auto base = [](ChartSettingsState& cs) {
        cs.StochK = cs.StochKW = cs.FXF = cs.FXFW = cs.RocP = cs.RocPW = 10;
        cs.StochD = cs.StochDW = cs.FXX = cs.FXXW = 3;
        cs.RmxP = 50;
        cs.RmxPW = 300;
    };
    const std::vector<Case> cases = {
        {"RMX", false, [](auto&) {}, false},  // the weekly twin is 300
        {"RMX", true, [](auto&) {}, true},
        {"STO", true, [](auto& cs) { cs.StochD = 0; }, true},
        {"STO", true, [](auto& cs) { cs.StochK = 0; }, false},
        {"STO", true, [](auto& cs) { cs.StochK = 200; }, true},
        {"STO", false, [](auto& cs) { cs.StochDW = 201; }, false},
        {"R/F", true, [](auto& cs) { cs.FXX = 0, cs.RocP = 21; }, true},
        {"R/F", true, [](auto& cs) { cs.RocP = 201; }, false},
        {"MACD", true, [](auto& cs) { cs.Md1 = 1, cs.Md2 = 0, cs.Md3 = 1; }, false},
        {"OBV", true, [](auto&) {}, true},  // nothing to test
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.code) + (k.daily ? " daily" : " weekly"));
        ChartSettingsState cs;
        cs.Md1 = cs.Md2 = cs.Md3 = cs.Md1W = cs.Md2W = cs.Md3W = 5;
        base(cs);
        k.set(cs);
        EXPECT_EQ(OscParametersValid(cs, k.code, k.daily), k.valid);
    }
}

TEST_F(ChartMenuCommandsTest, InvalidValuesAndAMissingCompareFileDrawNothing) {
    auto& cs = ctx.chartsettings;
    cs.RmxP = 50;
    cs.RmxPW = 300;
    ctx.chartwin.ChartPeriod = Period::Weekly;
    controls.pic2.calls.clear();
    tc.WriteFile(ctx.shell.ChtData + "XAO.WDT", PriceDays("20240102", 30));
    cs.CompFile = ctx.shell.ChtData + "XAO.WDT";
    ASSERT_TRUE(commands.MenuItem("cmRMX"));
    EXPECT_EQ(Texts(), std::vector<std::string>{"RMX Oscillator values not valid"});
    EXPECT_EQ(tc.messages.shown.back().title, "Oscillator Values");
    EXPECT_TRUE(controls.pic2.Calls("Cls").empty());

    // The compare file is asked for before the values.
    cs.CompFile = ctx.shell.ChtData + "NONE.WDT";
    commands.MenuItem("cmRMX");
    EXPECT_EQ(Texts().back(),
              cs.CompFile + " is not available. Use your code for the All Ordinaries Index");
    EXPECT_EQ(tc.messages.shown.back().title, "RMX Compare ");
    EXPECT_TRUE(controls.pic2.Calls("Cls").empty());

    // While the chart selection is up nothing is drawn either.
    ctx.chartwin.ChtSelShowing = true;
    commands.MenuItem("cmRelStrength");
    EXPECT_TRUE(controls.pic2.Calls("Cls").empty());
    EXPECT_EQ(ctx.chartwin.OscCode, "RSI");
    ctx.chartwin.ChtSelShowing = false;

    // RMO is for daily charts: the message only.
    const size_t messages = Texts().size();
    commands.MenuItem("cmRMO");
    EXPECT_EQ(Texts().size(), messages + 1);
    EXPECT_EQ(Texts().back(), "RMO only available on Daily Charts");
    EXPECT_EQ(ctx.chartwin.OscCode, "RSI");

    // A daily chart with the same values is drawn, under a fresh price chart.
    ctx.chartwin.ChartPeriod = Period::Daily;
    cs.CompFile = ctx.shell.ChtData + "XAO.WDT";
    controls.pic1.calls.clear();
    commands.MenuItem("cmRMX");
    EXPECT_EQ(Texts().size(), messages + 1);
    EXPECT_TRUE(controls.panes.Picture2.Visible);
    EXPECT_FALSE(controls.pic1.Calls("Cls").empty());
    EXPECT_FALSE(controls.pic2.SinceCls().empty());
}

TEST_F(ChartMenuCommandsTest, PanelDrawingRedrawsThePriceChartOnlyWhenNeeded) {
    commands.MenuItem("cmRelStrength");  // the panel is laid out: price chart drawn again
    ASSERT_TRUE(controls.panes.Picture2.Visible);
    controls.pic1.calls.clear();
    commands.MenuItem("cmWilliams");  // the panel is there: the price chart stays
    EXPECT_TRUE(controls.pic1.Calls("Cls").empty());
    EXPECT_EQ(ctx.osc.OscHost, OscHost::ChartWindow);
    commands.MenuItem("cmMacD");  // MACD draws its averages on a fresh price chart
    EXPECT_EQ(controls.pic1.Calls("Cls").size(), 1u);

    // The settings box, when wanted, draws the panel itself.
    ctx.chartsettings.ShowOscBox = "True";
    commands.MenuItem("cmMomentum");
    EXPECT_EQ(controls.oscBoxes, 1);
    // Point and figure has no panel: only the user lines go.
    ctx.chartsettings.ShowOscBox = "False";
    ctx.chartwin.ChartType = ChartKind::PointFigure;
    tc.WriteFile(UserLinesPath(ctx), "H,1,2,3,4,23\r\n");
    controls.pic2.calls.clear();
    commands.MenuItem("cmROC");
    EXPECT_EQ(tc.ReadFile(UserLinesPath(ctx)), "");
    EXPECT_TRUE(controls.pic2.Calls("Cls").empty());
}

TEST_F(ChartMenuCommandsTest, EachOscillatorPickedInTurnShowsOnlyItsOwnPanel) {
    // Setting the panel's background clears it, so a pick never draws over
    // the panel before it: what was drawn since the last clear is the new
    // oscillator's alone, its title first.
    ctx.chartsettings.StochK = ctx.chartsettings.StochKW = 10;
    ctx.chartsettings.StochD = ctx.chartsettings.StochDW = 3;
    std::vector<std::string> titles;
    for (const char* item : {"cmRelStrength", "cmMacD", "cmStochastic"}) {
        SCOPED_TRACE(item);
        controls.pic2.calls.clear();
        ASSERT_TRUE(commands.MenuItem(item));
        std::vector<std::string> texts;
        for (const test::PictureCall& c : controls.pic2.SinceClear())
            if (c.op == "Print") texts.push_back(c.text);
        ASSERT_FALSE(texts.empty());
        for (const std::string& earlier : titles)
            EXPECT_EQ(std::count(texts.begin(), texts.end(), earlier), 0) << earlier;
        titles.push_back(texts.front());
        // The drawing record, which the printout replays, holds the new
        // panel's steps and none of the panels before it.
        std::string recorded = tc.ReadFile(DrawingRecordPath(ctx));
        auto holds = [&](std::string text) {
            std::erase(text, ',');
            return recorded.find(text) != std::string::npos;
        };
        EXPECT_TRUE(holds(titles.back()));
        for (std::size_t i = 0; i + 1 < titles.size(); ++i)
            EXPECT_FALSE(holds(titles[i])) << titles[i];
    }
}

TEST_F(ChartMenuCommandsTest, WhatAnOscillatorDrewOnThePriceChartGoesWithIt) {
    // 80 days that rise and fall, for the MACD averages (47 bars and more)
    // and the stochastic's turns.
    std::string days;
    for (int i = 0; i < 80; ++i) {
        const float c = 2.0f + 0.5f * std::sin(static_cast<float>(i) / 6);
        days += test::PriceDay(YmdOf(DaySerialOf("20240102") + i), c, c + 0.05f, c - 0.05f, c,
                               1000 + i);
    }
    tc.WriteFile(ctx.shell.ChtData + "AAA.WDT", days);
    ctx.chartsettings.StochK = ctx.chartsettings.StochKW = 10;
    ctx.chartsettings.StochD = ctx.chartsettings.StochDW = 3;
    ctx.chartsettings.WmsA = ctx.chartsettings.WmsW = 7;
    ctx.shell.SwitchRM = true;  // the stochastic marks its signals on the price chart
    core.ShowAgain();
    // The lines on the price picture since it was last cleared in these colours.
    auto linesIn = [&](std::initializer_list<int> colours) {
        int n = 0;
        for (const test::PictureCall& c : controls.pic1.SinceClear())
            if (c.op == "Line" && std::find(colours.begin(), colours.end(),
                                            static_cast<int>(c.colour)) != colours.end())
                ++n;
        return n;
    };
    struct Case {
        const char* item;
        std::initializer_list<int> colours;  // of what it draws on the price chart
    };
    const Case cases[] = {{"cmMacD", {38, 40}}, {"cmStochastic", {10, 12}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        commands.MenuItem("cmRelStrength");
        ASSERT_EQ(linesIn(k.colours), 0);
        commands.MenuItem(k.item);
        ASSERT_GT(linesIn(k.colours), 0);
        commands.MenuItem("cmWilliams");
        EXPECT_EQ(linesIn(k.colours), 0);
        EXPECT_EQ(ctx.osc.OscCode, "WMS");  // drawn
        // Picked again, then the same one: drawn once on a fresh price chart.
        commands.MenuItem(k.item);
        const int once = linesIn(k.colours);
        commands.MenuItem(k.item);
        EXPECT_EQ(linesIn(k.colours), once);
    }
}

TEST_F(ChartMenuCommandsTest, Toggles) {
    auto& cw = ctx.chartwin;
    // Swing: spacing at least 3 while on, given back when off; the method checked.
    cw.Spacing = 2;
    cw.SwingType = "XPointAuto";
    commands.MenuItem("cmSwing");
    EXPECT_TRUE(cw.SwingOn);
    EXPECT_EQ(cw.Spacing, 3);
    EXPECT_EQ(cw.ChartType, ChartKind::Bar);
    EXPECT_EQ(cw.SwingType, "XPointAuto");
    EXPECT_TRUE(controls.ticks["cmSwing"]);
    EXPECT_EQ(Shown(), "AAA");  // the same entry again
    cw.SwingType = "odd";
    commands.MenuItem("cmSwing");
    EXPECT_FALSE(cw.SwingOn);
    EXPECT_EQ(cw.Spacing, 2);
    EXPECT_EQ(cw.SwingType, "NORM");
    cw.SwingType = "XDay";
    cw.SwingX = 0;
    commands.MenuItem("cmSwing");
    EXPECT_EQ(cw.SwingX, 3);

    // Grid lines are stored; outside days and the MMA are not.
    const bool grid = ctx.chartsettings.GridOn();
    commands.MenuItem("cmGridLines");
    EXPECT_EQ(ReadIni(ctx, "Charts", "Grid"), grid ? "False" : "True");
    EXPECT_EQ(controls.ticks["cmGridLines"], !grid);
    commands.MenuItem("cmInsOuts");
    EXPECT_TRUE(cw.OutsideDays);
    commands.MenuItem("cmInd");
    EXPECT_TRUE(cw.ReversalsOn);
    EXPECT_TRUE(controls.panes.Picture4.Visible);
    commands.MenuItem("cmInd");
    EXPECT_FALSE(controls.panes.Picture4.Visible);

    // The automatic box value shows the next entry (no step back first).
    commands.MenuItem("cmPFAuto");
    EXPECT_TRUE(cw.PFAuto);
    EXPECT_TRUE(controls.ticks["cmPFAuto"]);
    EXPECT_EQ(Shown(), "BBB");

    // Without volume on-balance volume draws nothing and says nothing.
    cw.VolumeShown = false;
    const size_t shown = tc.messages.shown.size();
    controls.pic2.calls.clear();
    commands.MenuItem("cmOBV");
    EXPECT_TRUE(controls.pic2.Calls("Cls").empty());
    EXPECT_EQ(tc.messages.shown.size(), shown);
}

TEST_F(ChartMenuCommandsTest, SaveChartAs) {
    const std::string folder = ctx.shell.ChtSaveFolder;
    struct Case {
        std::string answer;
        std::vector<int> replies;  // to the overwrite question
        std::string said;          // the last message
        bool saved;
    };
    const std::string path = folder + "AAA.CHT";
    const std::vector<Case> cases = {
        {"NOGOOD", {}, "File name invalid", false},
        {folder + "AAA.txt", {}, "File extension must be .cht", false},
        {path, {}, " CHART SAVED ", true},  // capitals are accepted
        {path, {mb::Cancel}, " CHART NOT SAVED ", false},
        {path, {mb::OK}, " CHART SAVED ", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.answer);
        tc.WriteFile(DrawingRecordPath(ctx), "NEW\r\n");
        if (ctx.fs().FileExists(path)) tc.WriteFile(path, "OLD\r\n");
        windows.saveAnswer = k.answer;
        for (int r : k.replies) tc.messages.Answer(r);
        commands.MenuItem("cmSaveAs");
        EXPECT_EQ(Texts().back(), k.said);
        EXPECT_EQ(tc.messages.shown.back().title, "Save Chart");
        if (!k.replies.empty()) {
            EXPECT_EQ(Texts()[Texts().size() - 2], path + " already exists - Overwrite");
            EXPECT_EQ(tc.ReadFile(path), k.saved ? "NEW\r\n" : "OLD\r\n");
        } else if (k.saved) {
            EXPECT_EQ(tc.ReadFile(path), "NEW\r\n");
        }
    }
    EXPECT_EQ(windows.saveAsked, "Save Chart As ...|" + WithoutFinalSlash(folder) + "|AAA.cht");
    EXPECT_EQ(ctx.chartwin.SavedChartFile, path);

    // Show Saved Chart takes .cht files only.
    windows.openAnswer = folder + "AAA.txt";
    commands.MenuItem("cmSSavedCht");
    EXPECT_EQ(Texts().back(), "File extension must be .cht");
    EXPECT_EQ(tc.messages.shown.back().title, "Saved Charts");

    // A copy that fails is reported, never as saved.
    test::RefusingFolder refusing(*ctx.fs().mounts().ToHost(WithoutFinalSlash(folder)));
    if (!refusing.active()) GTEST_SKIP() << "no way to refuse writes here";
    windows.saveAnswer = folder + "NEW.cht";
    commands.MenuItem("cmSaveAs");
    EXPECT_NE(Texts().back(), " CHART SAVED ");
    EXPECT_EQ(tc.messages.shown.back().title, "Save Chart");
}

TEST_F(ChartMenuCommandsTest, RemoveAllTrendlinesAsksTwice) {
    const std::string file = ctx.shell.ChtMiscFolder + "AAA.TND";
    tc.WriteFile(file, "lines");
    for (const std::vector<int>& replies :
         std::vector<std::vector<int>>{{mb::No}, {mb::Yes, mb::No}}) {
        for (int r : replies) tc.messages.Answer(r);
        commands.MenuItem("cmRemAllTrend");
        EXPECT_TRUE(ctx.fs().FileExists(file));
    }
    tc.messages.Answer(mb::Yes);
    tc.messages.Answer(mb::Yes);
    commands.MenuItem("cmRemAllTrend");
    EXPECT_FALSE(ctx.fs().FileExists(file));
    const auto texts = Texts();
    EXPECT_EQ(texts[texts.size() - 2], "Remove all trendlines for AAA");
    EXPECT_EQ(texts.back(), "WARNING - All trendlines for AAA will be removed. Are you sure?");
    EXPECT_EQ(tc.messages.shown.back().title, "Remove all Trendlines");
    // Without lines it ends silently after the questions; nothing on point and figure.
    tc.messages.Answer(mb::Yes);
    tc.messages.Answer(mb::Yes);
    commands.MenuItem("cmRemAllTrend");
    EXPECT_EQ(Texts().size(), texts.size() + 2);
    ctx.chartwin.ChartType = ChartKind::PointFigure;
    commands.MenuItem("cmRemAllTrend");
    EXPECT_EQ(Texts().size(), texts.size() + 2);
}

TEST_F(ChartMenuCommandsTest, PrintChartInPortraitWhenNoOrientationWasSet) {
    ctx.chartsettings.Orient = 0;
    windows.onPrintDialog = [&] {
        ctx.shell.CancelRequested = false;
        ctx.shell.PrintCopies = 2;
    };
    commands.MenuItem("cmPrintChart");
    EXPECT_EQ(ctx.chartsettings.Orient, 1);
    EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::Print);
    EXPECT_TRUE(ctx.chartwin.RecordingOff);
    EXPECT_EQ(windows.orientations,
              (std::vector<IPrinter::Orientation>{IPrinter::Orientation::Portrait,
                                                  IPrinter::Orientation::Portrait}));
    // Cancel prints nothing.
    windows.onPrintDialog = [&] { ctx.shell.CancelRequested = true; };
    commands.MenuItem("cmPrintChart");
    EXPECT_EQ(windows.orientations.size(), 2u);
}

TEST_F(ChartMenuCommandsTest, SecondChartOfAPair) {
    auto& cw = ctx.chartwin;
    // The second chart is typed in lower case and found.
    SecondChart second(ctx);
    controls.onSecondChart = [&] {
        second.Load();
        second.Code = "bbb";
        EXPECT_TRUE(second.Ok([] {}));
    };
    cw.AutoOsc = true;
    commands.MenuItem("cmSuperimpose");
    EXPECT_FALSE(cw.AutoOsc);
    EXPECT_EQ(cw.ChartCmdCode, ChartCommand::Superimpose);
    EXPECT_EQ(ctx.shell.CallerCode, Caller::SuperimposeSecond);
    EXPECT_EQ(controls.secondCharts, 1);
    const double firstStart = ctx.chart.AvgStartX;
    core.ShowNext();  // the dialog's OK has the window show the entry
    EXPECT_EQ(Shown(), "BBB");
    // Ten bars fewer start ten bars further right: both end at the same x.
    const auto titles = Titles();
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_NE(titles[0].find("AAA"), std::string::npos);
    EXPECT_NE(titles[1].find("BBB"), std::string::npos);
    EXPECT_EQ(ctx.chart.AvgStartX - firstStart, 10 * cw.Spacing);

    // Split screen: the drawer asks for the lower half when the upper is drawn.
    controls.onSecondChart = [&] {
        second.Load();
        second.Code = "ccc";
        EXPECT_TRUE(second.Ok([] {}));
        core.ShowNext();
    };
    commands.MenuItem("cmSplitScreen");
    EXPECT_EQ(controls.secondCharts, 2);
    EXPECT_FALSE(cw.SplitScreen);
    const auto halves = Titles();
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_NE(halves[0].find("BBB"), std::string::npos);
    EXPECT_NE(halves[1].find("CCC"), std::string::npos);
}

TEST_F(ChartMenuCommandsTest, TheFirstOccurrenceOfACodeWins) {
    UseList(2, {{1, "AAA"}, {3, "CCC"}, {1, "AAA"}});
    SecondChart second(ctx);
    second.Load();
    second.Code = "CCC";
    EXPECT_TRUE(second.FindThisCode());
    EXPECT_EQ(ctx.chartwin.ListPos, 2);
    second.Code = "aaa";
    EXPECT_TRUE(second.FindThisCode());
    EXPECT_EQ(ctx.chartwin.ListPos, 1);
    second.Code = "ZZZ";
    EXPECT_FALSE(second.FindThisCode());
    EXPECT_EQ(Texts().back(), "No record on file for that code");
    EXPECT_FALSE(second.CodeFound);
    // Stepping wraps with a beep.
    ctx.chartwin.ListPos = 3;
    second.NextEntry();
    EXPECT_EQ(ctx.chartwin.ListPos, 1);
    EXPECT_EQ(tc.messages.beeps, 1);
}

TEST_F(ChartMenuCommandsTest, TheSecondChartFindsACodeStoredInLowerCase) {
    WriteMarket({{"AAA"}, {"nwlc"}});
    SecondChart second(ctx);
    second.Load();
    second.Code = "NWLC";
    EXPECT_TRUE(second.FindThisCode());
    EXPECT_EQ(ctx.chartwin.ListPos, 2);
    EXPECT_EQ(Trim(ctx.data.NameRec.Code), "nwlc");
}

}  // namespace
}  // namespace vorn
