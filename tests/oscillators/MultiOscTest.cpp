// The multi-oscillator window headless: its sets, the draw run with the
// recorded offsets of its panels, the set switch, the moving line, the way
// back to the chart window and printing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/DrawingRecord.h"
#include "oscillators/AnalCore.h"
#include "oscillators/MultiOscSets.h"
#include "oscillators/PanelFixture.h"
#include "platform/Messages.h"
#include "settings/Settings.h"

namespace vorn {
namespace {

using Names = std::vector<std::string>;

TEST(MultiOscSets, PanelsOfAStoredSet) {
    struct Case {
        const char* stored;
        Names panels;
    };
    const Case cases[] = {
        {"None,RSI,None,MACD,None", {"RSI", "MACD"}},
        {"RSI,,MACD", {"RSI", "MACD"}},
        {" rsi ", {"rsi"}},  // kept: it draws nothing
        {"RSI,MACD,OBV,FX,ROC,Coppock", {"RSI", "MACD", "OBV", "FX", "ROC"}},
        {"RSI,None,OBV,FX,ROC,Coppock", {"RSI", "OBV", "FX", "ROC"}},
        {"None,None,None,None,None", {}},
        {"  ", {}},
        {"", {}},
    };
    for (const Case& k : cases) EXPECT_EQ(MultiOscPanels(k.stored), k.panels) << k.stored;

    // At most twenty fields are kept; the names are matched exactly.
    EXPECT_EQ(MultiOscFields(std::string(30, ',')).size(), 20u);
    EXPECT_EQ(MultiOscFields("a, b ,"), (Names{"a", " b ", ""}));
    ASSERT_NE(FindMultiOscName("Stochastic (Slow)"), nullptr);
    EXPECT_EQ(FindMultiOscName("Stochastic (Slow)")->Code, "STO");
    EXPECT_TRUE(*FindMultiOscName("Stochastic (Slow)")->Slow);
    EXPECT_EQ(FindMultiOscName("rsi"), nullptr);
    EXPECT_EQ(MultiOscSetup::ListEntries().size(), 17u);
    EXPECT_EQ(MultiOscSetup::ListEntries()[0], "None");
}

// The window's controls: five recording panels and what the core asked for.
struct FakeControls : IAnalControls {
    std::array<test::RecordingPicture, kAnalPanels> panels{
        test::RecordingPicture(640, 200), test::RecordingPicture(640, 200),
        test::RecordingPicture(640, 200), test::RecordingPicture(640, 200),
        test::RecordingPicture(640, 200)};
    struct Placed {
        double top = 0, height = 0;
        bool shown = false;
    };
    std::array<Placed, kAnalPanels> placed{};
    double width = 640, height = 1000;
    std::string caption, switchCaption;
    bool enabled = true;
    std::vector<std::string> events;  // "hide", "unload", "setup", "print dialog"
    std::function<void()> onPrintDialog;

    IPicture& Panel(int i) override { return panels.at(static_cast<size_t>(i)); }
    double ScaleWidth() override { return width; }
    double ScaleHeight() override { return height; }
    void PlacePanel(int i, double top, double h) override {
        placed.at(static_cast<size_t>(i)) = {top, h, true};
    }
    void HidePanel(int i) override { placed.at(static_cast<size_t>(i)).shown = false; }
    void SetBackColour(Colour) override {}
    std::string Caption() override { return caption; }
    void SetCaption(const std::string& c) override { caption = c; }
    void SetSwitchCaption(const std::string& c) override { switchCaption = c; }
    void EnableCommands(bool e) override { enabled = e; }
    void Hide() override { events.push_back("hide"); }
    void CloseWindow() override { events.push_back("unload"); }
    void ShowSetup() override { events.push_back("setup"); }
    void ShowPrintDialog() override {
        events.push_back("print dialog");
        if (onPrintDialog) onPrintDialog();
    }
    ChartPrinterFor Printers() override {
        return [this](int) -> std::unique_ptr<IPrinter> {
            events.push_back("printer");
            return std::make_unique<test::RecordingPicture>();
        };
    }
};

struct FakeChart : IMultiOscChart {
    test::RecordingPicture price{640, 300};
    test::RecordingPicture panel{640, 100};
    bool panelShown = true;
    int redraws = 0;
    IPicture& PricePicture() override { return price; }
    IPicture* ShownOscPanel() override { return panelShown ? &panel : nullptr; }
    void RedrawChart() override { ++redraws; }
};

class AnalTest : public test::PanelTest {
protected:
    AnalTest() {
        ctx.data.NameRec.Code = "BHP   ";
        ctx.chartwin.MultiOscSet = 1;
        ctx.chartwin.MultiOscOn = true;
        ctx.osc.PanelBottom = 98;  // left by the chart window's panel
        auto& cs = ctx.chartsettings;
        cs.RsiP = 2;
        cs.Md1 = 2;
        cs.Md2 = 3;
        cs.Md3 = 2;
        cs.RocP = 2;
        cs.RocA = 2;
        cs.FXF = 2;
        cs.FXX = 2;
        SetCloses({1, 2, 3, 2, 4, 3, 5, 4, 6, 5});
        tc.WriteFile(DrawingRecordPath(ctx), "B,42,0,500,300,16\r\n");  // the chart's
        core.Open();
    }

    void StoreSet(int set, const std::string& value) { SaveSetting(ctx, MultiOscKey(set), value); }
    // The drawing record's frames ("B" lines) after the chart's.
    std::vector<std::string> PanelFrames() const {
        std::vector<std::string> frames;
        for (const std::string& line : Record())
            if (line.starts_with("B,") && line != "B,42,0,500,300,16") frames.push_back(line);
        return frames;
    }

    FakeControls controls;
    FakeChart chart;
    AnalCore core{ctx, controls, chart};
};

// Half the window each, RSI on top; the recorded offsets grow before each
// panel by 3 and the panel bottom met last: 300 + 100 + 3 + 98 = 501, then
// 501 + 3 + 490 = 994.
TEST_F(AnalTest, TwoPanelsOfASetUnderTheChart) {
    StoreSet(1, "None,RSI,None,MACD,None");
    core.DrawPanels();

    EXPECT_EQ(core.SetNames, (Names{"RSI", "MACD"}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(controls.placed[size_t(i)].shown);
        EXPECT_EQ(controls.placed[size_t(i)].top, 500.0 * i);
        EXPECT_EQ(controls.placed[size_t(i)].height, 500);
        EXPECT_EQ(controls.panels[size_t(i)].ScaleHeight(), 500);
    }
    for (int i = 2; i < kAnalPanels; ++i) EXPECT_FALSE(controls.placed[size_t(i)].shown);
    EXPECT_EQ(controls.panels[0].Texts().at(0).substr(0, 23), "Relative Strength Index");
    EXPECT_EQ(controls.panels[1].Texts().at(0).substr(0, 4), "MACD");
    EXPECT_EQ(PanelFrames(), (Names{"B,42,511,500,991,16", "B,42,1004,500,1484,16"}));
    EXPECT_DOUBLE_EQ(ctx.osc.AnalPanelOffset, 994);
    EXPECT_FLOAT_EQ(core.RecordBase, 400);
    EXPECT_EQ(ctx.osc.AnalAutoRedraw, 0);
    EXPECT_TRUE(controls.enabled);
    EXPECT_FALSE(tc.busy.busy);
    EXPECT_EQ(tc.host.doEvents, 2);  // after each panel
    EXPECT_TRUE(tc.messages.shown.empty());

    // Without the chart's own panel the panels start below the price chart.
    chart.panelShown = false;
    core.FillList();
    EXPECT_FLOAT_EQ(core.RecordBase, 300);
}

TEST_F(AnalTest, WhatEachNameDraws) {
    // A name in other letters, and one beyond the fifth field, draw nothing.
    StoreSet(1, " rsi ,ROC and FX,None,None,None,RSI");
    ctx.shell.CallerCode = Caller::RecordTypesCancelled;  // left by another window
    core.DrawPanels();
    ASSERT_EQ(core.SetCount, 2);
    EXPECT_TRUE(controls.placed[0].shown);
    EXPECT_TRUE(controls.panels[0].Calls("Box").empty());
    EXPECT_TRUE(controls.panels[0].Texts().empty());
    // Both halves of "R/F" in the second panel; the flag idle afterwards.
    const Names texts = controls.panels[1].Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].substr(0, 14), "Rate of Change");
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.starts_with("FX Oscillator"); }),
              texts.end());
    EXPECT_EQ(ctx.osc.OscCode, "R/F");
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);

    // The two stochastics set the slow flag for their call.
    ctx.chartsettings.StochK = 2;
    ctx.chartsettings.StochD = 2;
    StoreSet(1, "Stochastic (Slow)");
    core.DrawPanels();
    EXPECT_EQ(controls.panels[0].Texts().at(0).substr(0, 4), "SLOW");
    StoreSet(1, "Stochastic (Fast)");
    core.DrawPanels();
    EXPECT_FALSE(ctx.chartwin.SlowStoch);
}

TEST_F(AnalTest, AnEmptySetOpensTheSetUpInstead) {
    StoreSet(1, "None,None,None,None,None,RSI");
    ctx.shell.ActiveFormName = "Anal";
    core.DrawPanels();
    EXPECT_EQ(tc.messages.Texts(), Names{"No oscillators have been set"});
    EXPECT_EQ(controls.events, (Names{"unload", "setup"}));
    EXPECT_EQ(ctx.shell.ActiveFormName, "Chts");
    EXPECT_EQ(ctx.osc.AnalAutoRedraw, 0);
    EXPECT_TRUE(ctx.chartwin.MultiOscOn);
    EXPECT_EQ(chart.redraws, 0);
    EXPECT_EQ(PanelFrames(), Names{});
}

TEST_F(AnalTest, SwitchingSetsDrawsTheOtherInThePlaceOfTheFirst) {
    StoreSet(1, "RSI");
    StoreSet(2, "MACD,RSI");
    ctx.chartwin.MultiOscSet = 2;
    core.DrawPanels();
    EXPECT_EQ(controls.caption, "BHP" + std::string(11, ' ') + "Multi-Oscillator 2");
    EXPECT_EQ(controls.switchCaption, "Show &Multi-Oscillator 1");
    EXPECT_EQ(PanelFrames().size(), 2u);

    core.SwitchSet();
    EXPECT_EQ(ctx.chartwin.MultiOscSet, 1);
    EXPECT_EQ(controls.switchCaption, "Show &Multi-Oscillator 2");
    EXPECT_EQ(controls.caption, "BHP" + std::string(11, ' ') + "Multi-Oscillator 1");
    // The record keeps the chart and the panels of the set shown; the first
    // panel follows the bottom of the panel drawn last (490): 400 + 3 + 490.
    EXPECT_EQ(PanelFrames(), Names{"B,42,913,500,1873,16"});
    EXPECT_EQ(Record().front(), "B,42,0,500,300,16");

    core.SwitchSet();
    EXPECT_EQ(ctx.chartwin.MultiOscSet, 2);
    EXPECT_EQ(controls.switchCaption, "Show &Multi-Oscillator 1");
    EXPECT_EQ(PanelFrames().size(), 2u);

    // A chart drawn since starts a record of its own, which is kept.
    tc.WriteFile(DrawingRecordPath(ctx), "B,42,0,500,300,16\r\n");
    core.SwitchSet();
    EXPECT_EQ(PanelFrames(), Names{"B,42,913,500,1873,16"});
}

TEST_F(AnalTest, CloseReturnsToTheChart) {
    StoreSet(1, "RSI");
    core.DrawPanels();
    core.BackToChart();
    EXPECT_EQ(controls.events, (Names{"hide", "unload"}));
    EXPECT_FALSE(ctx.chartwin.MultiOscOn);
    EXPECT_EQ(ctx.shell.ActiveFormName, "Chts");
    EXPECT_EQ(chart.redraws, 1);

    // Unloaded by the chart window or the program's end: nothing of this.
    ctx.chartwin.MultiOscOn = true;
    core.BeforeClose(false);
    core.OnClosed();
    EXPECT_TRUE(ctx.chartwin.MultiOscOn);
    EXPECT_EQ(chart.redraws, 1);
    EXPECT_EQ(ctx.shell.HelpContext, "410");
}

TEST_F(AnalTest, Printing) {
    StoreSet(1, "RSI");
    StoreSet(2, "MACD");
    core.DrawPanels();
    auto& cs = ctx.chartsettings;

    // Landscape, and No: nothing happens.
    cs.Orient = 2;
    tc.messages.Answer(mb::No);
    core.PrintPanels();
    EXPECT_EQ(tc.messages.shown.at(0).title, "Print Chart");
    EXPECT_TRUE(controls.events.empty());
    EXPECT_FALSE(ctx.chartwin.RecordingOff);

    // The print dialog cancelled: the window stays, the recording is off, so
    // a set switch appends nothing.
    cs.Orient = 0;
    controls.onPrintDialog = [&] { ctx.shell.CancelRequested = true; };
    core.PrintPanels();
    EXPECT_EQ(cs.Orient, 1);
    EXPECT_EQ(controls.events, Names{"print dialog"});
    EXPECT_TRUE(ctx.chartwin.RecordingOff);
    const Names before = Record();
    core.SwitchSet();
    EXPECT_EQ(Record(), before);

    // Two copies, then back to the chart.
    controls.events.clear();
    controls.onPrintDialog = [&] {
        ctx.shell.CancelRequested = false;
        ctx.shell.PrintCopies = 2;
    };
    controls.caption = "BHP";
    core.PrintPanels();
    EXPECT_EQ(controls.events, (Names{"print dialog", "printer", "printer", "hide", "unload"}));
    EXPECT_EQ(controls.caption, "BHP");  // given back after "PRINTING - WAIT"
    EXPECT_EQ(chart.redraws, 1);
    EXPECT_FALSE(ctx.chartwin.MultiOscOn);
}

TEST_F(AnalTest, MovingLine) {
    StoreSet(1, "RSI,MACD");
    core.DrawPanels();
    core.StartMovingLine();
    EXPECT_EQ(controls.panels[4].ForeColour(), 25);
    for (auto& p : controls.panels) p.Forget();

    auto lines = [&](int panel) {
        std::vector<double> xs;
        for (const auto& c : controls.panels[size_t(panel)].Calls("Line")) {
            EXPECT_EQ(c.drawMode, DrawMode::Xor);
            EXPECT_EQ(c.drawStyle, DrawStyle::Dot);
            EXPECT_EQ(c.y1, ctx.osc.PanelTop);
            EXPECT_EQ(c.y2, ctx.osc.PanelBottom);
            xs.push_back(c.x1);
        }
        return xs;
    };
    core.TrackMovingLine(100);
    core.TrackMovingLine(150);
    EXPECT_EQ(lines(0), (std::vector<double>{100, 100, 150}));
    EXPECT_EQ(lines(1), lines(0));
    EXPECT_TRUE(lines(2).empty());  // only the panels shown

    // Left of the frame: the last line goes, none is drawn, the x is kept.
    controls.panels[0].Forget();
    core.TrackMovingLine(30);
    EXPECT_EQ(lines(0), std::vector<double>{150});
    EXPECT_FLOAT_EQ(core.GridX, 30);

    // A click takes the line away and ends the mode.
    core.TrackMovingLine(120);
    controls.panels[0].Forget();
    core.DropMovingLine();
    EXPECT_EQ(lines(0), std::vector<double>{120});
    EXPECT_EQ(core.GridMode, 0);
    EXPECT_EQ(core.GridX, 0);
    core.TrackMovingLine(200);
    EXPECT_EQ(lines(0), std::vector<double>{120});
}

}  // namespace
}  // namespace vorn
