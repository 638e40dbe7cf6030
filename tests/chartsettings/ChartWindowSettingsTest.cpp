// The multiple-average periods, the swing method and the display options.
#include <gtest/gtest.h>

#include <string>

#include "chartsettings/DisplayOptions.h"
#include "chartsettings/MMASettings.h"
#include "chartsettings/SwingSettings.h"
#include "settings/Settings.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// The constructor body runs after the members are built, so ctx is bound before WinDir is set.
class ChartWindowSettingsTest : public ::testing::Test {
protected:
    ChartWindowSettingsTest() { ctx.shell.WinDir = "C:\\WINDOWS\\"; }
    std::string Ini(const char* section, const char* key) const {
        return ReadIni(ctx, section, key);
    }
    // Reads a key from the [Charts] section of the settings file.
    std::string Charts(const char* key) const { return Ini("Charts", key); }

    test::TestContext tc;
    Context& ctx = tc.ctx;
};

// ---- multiple moving averages ----------------------------------------------

TEST(CheckedPeriodText, WhatABoxShowsOnLeaving) {
    // Text in 0 to 600 is returned exactly as typed, including " 7", "12.5" and "1e2". Values out
    // of range, unparsable, containing a comma or overflowing come back as "0".
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},    {"601", "0"}, {"-1", "0"},  {"600", "600"}, {"0", "0"},     {"12.5", "12.5"},
        {" 7", " 7"}, {"abc", "0"}, {"5,6", "0"}, {"1e999", "0"}, {"1e2", "1e2"},
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(CheckedPeriodText(typed), shown) << typed;
}

TEST_F(ChartWindowSettingsTest, MMASaveWritesTheBoxesAsTheyStand) {
    ctx.chartsettings.MMAPeriods = {3, 5, 8, 10, 12, 15, 30, 35, 40, 45, 50, 60};
    MMAEditor e(ctx);
    e.Open();
    // The help context is 491 while the editor is open and 410 after OnClosed.
    EXPECT_EQ(ctx.shell.HelpContext, "491");
    EXPECT_FALSE(e.Changed);
    e.SaveAndClose();
    EXPECT_TRUE(e.Exit.Closed);
    EXPECT_TRUE(e.Exit.Redraw);
    // Boxes filled from memory show a leading space on all but the first, so the joined text reads
    // "3, 5, 8 …".
    EXPECT_EQ(Ini("OscDef", "MMASet"), "3, 5, 8, 10, 12, 15, 30, 35, 40, 45, 50, 60");
    e.OnClosed();
    EXPECT_EQ(ctx.shell.HelpContext, "410");

    ctx.chartsettings.MMAPeriods = {};
    MMAEditor defaults(ctx);
    defaults.Open();
    defaults.UseDefaults();
    EXPECT_TRUE(defaults.Changed);
    defaults.SaveAndClose();
    // Default boxes carry no spaces; SaveAndClose also stores them in memory, down to
    // MMAPeriods[11] = 60.
    EXPECT_EQ(Ini("OscDef", "MMASet"), "3,5,8,10,12,15,30,35,40,45,50,60");
    EXPECT_EQ(ctx.chartsettings.MMAPeriods[11], 60);
}

TEST_F(ChartWindowSettingsTest, MMAPeriodsTakeTheWholeNumberOfEachBox) {
    ctx.chartsettings.MMAPeriods = {3, 5, 8, 10, 12, 15, 30, 35, 40, 45, 50, 60};
    MMAEditor e(ctx);
    e.Open();
    e.Periods[0] = "12.5";
    e.Periods[1] = "2.5";
    e.Periods[2] = "600";
    e.Periods[3] = "601";  // Save pressed with the focus still in the box
    e.Periods[4] = "4,4";
    e.PeriodEdited(0);
    e.SaveAndClose();
    // Save passes each box through the leaving check: 601 and "4,4" go out as 0, while 12.5, 2.5
    // and 600 stay as typed.
    EXPECT_EQ(Ini("OscDef", "MMASet"), "12.5,2.5,600,0,0, 15, 30, 35, 40, 45, 50, 60");
    // Memory takes the whole-number part of each box, e.g. 12.5 gives 12 and 2.5 gives 2.
    const std::array<std::int16_t, 12> expected = {12, 2, 600, 0, 0, 15, 30, 35, 40, 45, 50, 60};
    EXPECT_EQ(ctx.chartsettings.MMAPeriods, expected);
}

TEST_F(ChartWindowSettingsTest, MMACloseStoresNothingButRedraws) {
    ctx.chartsettings.MMAPeriods = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const auto before = ctx.chartsettings.MMAPeriods;
    MMAEditor e(ctx);
    e.Open();
    e.UseDefaults();
    e.Periods[0] = "99";
    // Cancel still asks for a redraw, but neither memory nor the file changes; MMASet stays
    // absent.
    e.Cancel();
    EXPECT_TRUE(e.Exit.Closed);
    EXPECT_TRUE(e.Exit.Redraw);
    EXPECT_EQ(ctx.chartsettings.MMAPeriods, before);
    EXPECT_EQ(Ini("OscDef", "MMASet"), "unknown");
}

// ---- swing ----------------------------------------------------------------

TEST_F(ChartWindowSettingsTest, SwingOpensOnTheMethodInForce) {
    struct Case {
        const char* type;
        double x;
        int option;
        const char* text1;
        const char* text2;
        const char* typeAfter;
        double xAfter;
    };
    // Type matching is case-sensitive but allows surrounding spaces, and a recognised type is left
    // as written. Anything else opens Standard and becomes "NORM" with X kept. An X of 0 opens as
    // 3 for XDay and 9 for XPoint.
    const Case cases[] = {
        {"XDay", 0, kSwingXDay, "3", "", "XDay", 3},
        {" XDay ", 2.5, kSwingXDay, "2.5", "", " XDay ", 2.5},
        {"XPoint", 0, kSwingXPoint, "", "9", "XPoint", 9},
        {"XPoint", 40, kSwingXPoint, "", "40", "XPoint", 40},
        {"NORM", 0, kSwingStandard, "", "", "NORM", 0},
        {"", 5, kSwingStandard, "", "", "NORM", 5},
        {"xday", 0, kSwingStandard, "", "", "NORM", 0},
        {"XPointAuto", 7, kSwingXPointAuto, "", "", "XPointAuto", 7},
    };
    for (const Case& c : cases) {
        ctx.chartwin.SwingType = c.type;
        ctx.chartwin.SwingX = c.x;
        SwingEditor e(ctx);
        e.Open();
        EXPECT_EQ(e.Option, c.option) << c.type;
        EXPECT_EQ(e.XDayText, c.text1) << c.type;
        EXPECT_EQ(e.XPointText, c.text2) << c.type;
        EXPECT_EQ(ctx.chartwin.SwingType, c.typeAfter) << c.type;
        EXPECT_EQ(ctx.chartwin.SwingX, c.xAfter) << c.type;
        EXPECT_EQ(ctx.shell.HelpContext, "483");
    }
    // The two methods share X.
    ctx.chartwin.SwingType = "XDay";
    ctx.chartwin.SwingX = 6;
    SwingEditor e(ctx);
    e.Open();
    // Switching methods carries X into the other box, so XDay's 6 shows under XPoint.
    e.SelectOption(kSwingXPoint);
    EXPECT_EQ(e.XPointText, "6");
}

TEST_F(ChartWindowSettingsTest, SwingOkChecksTheX) {
    struct Case {
        int option;
        const char* text;
        bool accepted;
        const char* type;
        double x;
    };
    // XDay accepts 1 to 30, fractions included (2.5 yes, 0.5 and 31 no). XPoint refuses 0 and
    // overflow but accepts 1000. A refusal still records the chosen type and keeps X at 4.
    // Standard and automatic accept whatever text stands.
    const Case cases[] = {
        {kSwingXDay, "30", true, "XDay", 30},         {kSwingXDay, "31", false, "XDay", 4},
        {kSwingXDay, "0.5", false, "XDay", 4},        {kSwingXDay, "2.5", true, "XDay", 2.5},
        {kSwingXDay, "", false, "XDay", 4},           {kSwingXPoint, "0", false, "XPoint", 4},
        {kSwingXPoint, "1000", true, "XPoint", 1000}, {kSwingXPoint, "1e400", false, "XPoint", 4},
        {kSwingStandard, "x", true, "NORM", 4},       {kSwingXPointAuto, "", true, "XPointAuto", 4},
    };
    // The results must not depend on whether the swing is on.
    for (const bool swingOn : {false, true}) {
        for (const Case& c : cases) {
            tc.messages.shown.clear();
            ctx.chartwin.SwingOn = swingOn;
            ctx.chartwin.SwingType = "NORM";
            ctx.chartwin.SwingX = 4;
            SwingEditor e(ctx);
            e.Open();
            e.SelectOption(c.option);
            (c.option == kSwingXPoint ? e.XPointText : e.XDayText) = c.text;
            e.Save();
            EXPECT_EQ(e.Exit.Closed, c.accepted) << c.text;
            EXPECT_EQ(e.Exit.Redraw, c.accepted) << c.text;
            EXPECT_EQ(ctx.chartwin.SwingType, c.type) << c.text;
            EXPECT_EQ(ctx.chartwin.SwingX, c.x) << c.text;
            if (!c.accepted) {
                ASSERT_EQ(tc.messages.shown.size(), 1u) << c.text;
                EXPECT_EQ(tc.messages.shown[0].text, "Incorrect values entered");
                EXPECT_EQ(tc.messages.shown[0].title, "Swing");
            }
        }
    }
}

// ---- display options --------------------------------------------------------

TEST(DisplaySpinners, WrapAtTheirEnds) {
    struct Case {
        std::string (*spin)(const std::string&);
        const char* from;
        const char* to;
    };
    // Grid wraps within 0 to 100, blank within 1 to 150, spacing within 1 to 10. Values above the
    // top wrap to the bottom, e.g. spacing 25 up gives 1. Unreadable text counts as 0, so "abc"
    // down gives 100 and "1e400" up gives 1. Fractions survive, e.g. 0.5 up gives 1.5.
    const Case cases[] = {
        {GridSpinUp, "100", "0"},    {GridSpinDown, "0", "100"},   {GridSpinUp, "50", "51"},
        {GridSpinUp, "0.5", "1.5"},  {GridSpinDown, "abc", "100"}, {BlankSpinUp, "150", "1"},
        {BlankSpinDown, "1", "150"}, {BlankSpinUp, "", "1"},       {BlankSpinDown, "20", "19"},
        {SpacingSpinUp, "10", "1"},  {SpacingSpinDown, "1", "10"}, {SpacingSpinUp, "25", "1"},
        {SpacingSpinUp, "4", "5"},   {SpacingSpinDown, "0", "10"}, {GridSpinUp, "1e400", "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.spin(c.from), c.to) << c.from;
}

TEST(WeekSlider, PositionsAndFactors) {
    // Positions step by 0.05 from 4.0 at position 1. For 4.75: (4.75 - 4) / 0.05 + 1 = 16.
    EXPECT_EQ(WeekSliderPosition(4.75f), 16);
    EXPECT_EQ(WeekSliderPosition(5.25f), 26);
    EXPECT_EQ(WeekSliderPosition(4.0f), 1);
    EXPECT_EQ(WeekFactorOf(1), 4.0f);
    EXPECT_EQ(WeekFactorOf(16), 4.75f);
    EXPECT_EQ(WeekFactorOf(26), 5.25f);
    // A position past 26 gives back 4.75.
    EXPECT_EQ(WeekFactorOf(27), 4.75f);
}

TEST_F(ChartWindowSettingsTest, VolumeHeightReadsItsKeyAgain) {
    auto& cs = ctx.chartsettings;
    cs.VolumeHeight = 2;
    VolumeHeightEditor e(ctx);
    // VHeight maps as 1 to 3 giving options 0 to 2, and any other value giving option 0.
    e.Open();  // the key is missing: 0, shown as "Maximum"
    EXPECT_EQ(cs.VolumeHeight, 0);
    EXPECT_EQ(e.Option, 0);
    e.Save();
    EXPECT_TRUE(e.Exit.Redraw);
    // Save stores the option plus one, so option 0 becomes 1.
    EXPECT_EQ(cs.VolumeHeight, 1);
    EXPECT_EQ(Charts("VHeight"), "1");
    e.OnClosed();
    EXPECT_EQ(ctx.shell.HelpContext, "410");

    const std::pair<const char*, int> stored[] = {{"2", 1}, {"3", 2}, {"7", 0}, {"99999", 0}};
    for (const auto& [text, option] : stored) {
        WriteIni(ctx, "Charts", "VHeight", text);
        VolumeHeightEditor again(ctx);
        again.Open();
        EXPECT_EQ(again.Option, option) << text;
    }
    EXPECT_EQ(cs.VolumeHeight, 7);  // 99999 is beyond 16 bits: kept
}

TEST_F(ChartWindowSettingsTest, GridSpacingAcceptsZeroToAHundred) {
    auto& cs = ctx.chartsettings;
    WriteIni(ctx, "Charts", "VGSpace", "20");
    GridSpacingEditor open(ctx);
    open.Open();
    // The text of the key goes into the box as written.
    EXPECT_EQ(open.SpacingText, "20");  // 0 in memory reads the key
    EXPECT_EQ(ctx.shell.HelpContext, "450");

    struct Case {
        const char* text;
        bool accepted;
        double value;
    };
    // 0 to 100 are accepted, fractions included; blank, negative, above 100 or overflowing text is
    // refused.
    const Case cases[] = {{"0", true, 0},    {"100", true, 100}, {"0.5", true, 0.5},
                          {"101", false, 0}, {"-1", false, 0},   {"", false, 0},
                          {"  ", false, 0},  {"1e400", false, 0}};
    for (const Case& c : cases) {
        tc.messages.shown.clear();
        cs.VGSpace = 7;
        GridSpacingEditor e(ctx);
        e.Open();
        e.SpacingText = c.text;
        e.ShowMidGrid = true;
        e.Save();
        EXPECT_EQ(e.Exit.Closed, c.accepted) << c.text;
        // After a refusal, the box is focused and VGSpace keeps its 7.
        EXPECT_EQ(e.FocusSpacingBox, !c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(cs.VGSpace, c.value);
            // VGSpaceZero is set only when the accepted spacing is exactly 0.
            EXPECT_EQ(cs.VGSpaceZero, c.value == 0);
            EXPECT_TRUE(cs.MidGrid);
            EXPECT_EQ(Charts("MidGrid"), "True");
        } else {
            EXPECT_EQ(cs.VGSpace, 7) << c.text;
            ASSERT_EQ(tc.messages.shown.size(), 1u);
            EXPECT_EQ(tc.messages.shown[0].text, "Value must be between 0 and 100");
            EXPECT_EQ(tc.messages.shown[0].title, "Grid Line Spacing");
        }
    }
    // The last accepted case, 0.5, is written without its leading zero.
    EXPECT_EQ(Charts("VGSpace"), ".5");
}

TEST_F(ChartWindowSettingsTest, BlankSpaceAndTheWeeklyFineTune) {
    auto& cs = ctx.chartsettings;
    cs.DBlank = 30;
    cs.WeekFactor = 5.25f;
    ctx.shell.ScreenXFactor = 1.6f;
    BlankSpaceEditor e(ctx);
    e.Open();
    EXPECT_EQ(e.BlankText, "30");
    // Slider position 26 stands for the week factor 5.25.
    EXPECT_EQ(e.WeekSlider, 26);
    EXPECT_EQ(e.WeekSliderText, "26");
    EXPECT_NE(e.Description.find("chart\n\n10mm = 48 approx (varies with some monitors)"),
              std::string::npos);

    // Each position is saved as its factor in shortest form, e.g. 1 gives "4".
    const std::pair<int, const char*> slider[] = {{1, "4"}, {16, "4.75"}, {26, "5.25"}};
    for (const auto& [position, stored] : slider) {
        BlankSpaceEditor s(ctx);
        s.Open();
        s.SetWeekSlider(position);
        s.BlankText = "150";
        s.Save();
        EXPECT_TRUE(s.Exit.Redraw);
        EXPECT_EQ(Charts("WeekFactor"), stored);
        EXPECT_EQ(Charts("DBlank"), "150");
    }
    // Blank spaces must be 1 to 150; 0, blank and overflowing text are refused and the editor
    // stays open.
    for (const char* refused : {"151", "0", "", "1e400"}) {
        tc.messages.shown.clear();
        BlankSpaceEditor r(ctx);
        r.Open();
        r.BlankText = refused;
        r.Save();
        EXPECT_FALSE(r.Exit.Closed) << refused;
        ASSERT_EQ(tc.messages.shown.size(), 1u);
        EXPECT_EQ(tc.messages.shown[0].text, "Value must be between 1 and 150");
        EXPECT_EQ(tc.messages.shown[0].title, "Blank Spaces");
    }
}

TEST_F(ChartWindowSettingsTest, ChartSpacing) {
    auto& cw = ctx.chartwin;
    cw.Spacing = 10;
    ChartSpacingEditor up(ctx);
    up.Open();
    EXPECT_EQ(up.SpacingText, "10");
    // Up from 10 wraps to 1 and marks the spacing changed, so Save writes it.
    up.SpinUp();
    EXPECT_EQ(up.SpacingText, "1");
    EXPECT_TRUE(up.SpacingChanged);
    up.Save();
    EXPECT_EQ(cw.Spacing, 1);
    EXPECT_EQ(Charts("Spacing"), "1");

    // Typed values: checked on leaving the box, or at OK when Enter pressed it.
    struct Case {
        const char* typed;
        bool leave;
        const char* shown;
        std::int16_t stored;
    };
    // Leaving the box caps 25 at 20 and raises 0 to 2. Saving without leaving stores 15 and 20 as
    // typed, but keeps the earlier 3 for 99999.
    const Case cases[] = {{"15", false, "15", 15}, {"25", true, "20", 20},
                          {"25", false, "25", 2},  {"0", true, "2", 2},
                          {"20", false, "20", 20}, {"99999", false, "99999", 3}};
    for (const Case& c : cases) {
        cw.Spacing = 3;
        ChartSpacingEditor e(ctx);
        e.Open();
        e.SpacingText = c.typed;
        e.SpacingEdited();
        if (c.leave) e.CheckSpacing();
        EXPECT_EQ(e.SpacingText, c.shown) << c.typed;
        e.Save();
        EXPECT_TRUE(e.Exit.Redraw);
        EXPECT_EQ(cw.Spacing, c.stored) << c.typed;
        EXPECT_EQ(Charts("Spacing"), std::to_string(c.stored)) << c.typed;
    }

    WriteIni(ctx, "Charts", "Spacing", "7");
    ChartSpacingEditor same(ctx);
    same.Open();
    // The key still holds the "7" written before this editor opened.
    same.Save();  // nothing changed: nothing written
    EXPECT_TRUE(same.Exit.Redraw);
    EXPECT_EQ(Charts("Spacing"), "7");
}

TEST_F(ChartWindowSettingsTest, PrintLineWidth) {
    auto& cs = ctx.chartsettings;
    cs.LineWidth = 0;
    PrintLineWidthEditor light(ctx);
    light.Open();
    // Width 0 opens as option 0, and Save writes the option plus one.
    EXPECT_EQ(light.Option, 0);
    EXPECT_EQ(ctx.shell.HelpContext, "460");
    light.Save();
    EXPECT_TRUE(light.Exit.Redraw);
    EXPECT_EQ(Charts("Line Width"), "1");

    cs.LineWidth = 5;  // outside 0 to 3: read again
    WriteIni(ctx, "Charts", "Line Width", "3");
    PrintLineWidthEditor heavy(ctx);
    heavy.Open();
    // The reread key 3 shows as option 2; choosing option 1 stores width 2.
    EXPECT_EQ(heavy.Option, 2);
    heavy.Option = 1;
    heavy.Save();
    EXPECT_EQ(cs.LineWidth, 2);
    EXPECT_EQ(Charts("Line Width"), "2");
}

TEST_F(ChartWindowSettingsTest, StopLoss) {
    auto& cs = ctx.chartsettings;
    cs.StopLoss = false;
    cs.SLPercent = 12;
    struct Case {
        const char* text;
        bool accepted;
    };
    // 0 to 100 are accepted, fractions and surrounding spaces included; above 100, negative, blank
    // or unreadable text is refused.
    const Case cases[] = {{"0", true},    {" 100 ", true}, {"12.5", true}, {"100.5", false},
                          {"abc", false}, {"", false},     {"-1", false}};
    for (const Case& c : cases) {
        tc.messages.shown.clear();
        cs.StopLoss = false;
        StopLossEditor e(ctx);
        e.Open();
        // With StopLoss off the editor opens on option 1; option 0 turns it on.
        EXPECT_EQ(e.Option, 1);
        e.Option = 0;
        e.PercentText = c.text;
        e.Save();
        EXPECT_TRUE(cs.StopLoss) << c.text;  // changed before the check
        EXPECT_EQ(e.Exit.Closed, c.accepted) << c.text;
        // Stop-loss changes never ask for a redraw, accepted or not.
        EXPECT_FALSE(e.Exit.Redraw);
        if (!c.accepted) {
            ASSERT_EQ(tc.messages.shown.size(), 1u);
            EXPECT_EQ(tc.messages.shown[0].text, "Invalid value - must be between 0 and 100");
            EXPECT_EQ(tc.messages.shown[0].title, "Stop Loss");
        }
    }
    EXPECT_EQ(Charts("StopLoss"), "True");
    // 12.5, the last accepted value, is the one that remains in the file and in memory.
    EXPECT_EQ(Charts("SL Percent"), "12.5");
    EXPECT_EQ(cs.SLPercent, 12.5f);
}

}  // namespace
}  // namespace vorn
