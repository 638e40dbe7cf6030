/*
 * Checks how LoadOscDefaults and LoadDisplaySettings turn the settings file into chart, shell and
 * adjustment settings. The cases cover a missing file, conversion by each field's type, range
 * limits on display values and refusal of numbers too large for their field. They also cover flag
 * parsing and the MMASet list of twelve periods. The fixture's Load writes the given text as the
 * settings file and then runs both loaders in that order, so each case sees both steps.
 */
#include "settings/ChartSettingsLoad.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestContext.h"

namespace vorn {
namespace {

const char* const kIni = "C:\\WINDOWS\\Vorn.ini";

class ChartSettingsLoadTest : public ::testing::Test {
protected:
    test::TestContext t;
    Context& ctx = t.ctx;
    ChartSettingsState& cs = ctx.chartsettings;

    void Load(const std::string& ini) {
        t.WriteFile(kIni, ini);
        LoadOscDefaults(ctx);
        LoadDisplaySettings(ctx);
    }
};

TEST_F(ChartSettingsLoadTest, MissingSettingsFileGivesEveryDefault) {
    // Fields are set away from their defaults first, so each check shows the loaders overwrote
    // them.
    cs.StochK = 5;
    cs.VolumeHeight = 2;
    cs.MidGrid = true;
    cs.CFontSize = "12";
    ctx.shell.Zoom = 150;
    ctx.adjust.NoShortNames = true;
    LoadOscDefaults(ctx);
    LoadDisplaySettings(ctx);
    EXPECT_EQ(cs.StochK, 0);
    EXPECT_EQ(cs.CompFile, "unknown");
    EXPECT_EQ(cs.BCCalTp, "unknown");
    EXPECT_EQ(cs.ShowOscBox, "unknown");
    EXPECT_EQ(cs.AvOne, "unknown");
    // ScMethod is the one text field here that defaults to "True"; the others read "unknown".
    EXPECT_EQ(cs.ScMethod, "True");
    EXPECT_EQ(cs.Cw, 0);
    EXPECT_EQ(cs.Efact, 0.0f);
    EXPECT_TRUE(cs.VGSpaceZero);
    EXPECT_FALSE(cs.MidGrid);
    EXPECT_EQ(cs.Grid, "unknown");
    EXPECT_EQ(cs.VolumeHeight, 1);
    EXPECT_EQ(cs.WeekFactor, 4.75f);
    EXPECT_FALSE(cs.StopLoss);
    EXPECT_EQ(cs.CFont, "");
    EXPECT_EQ(cs.CFontSize, "8");
    EXPECT_EQ(cs.SFont, "");
    EXPECT_EQ(cs.SFontSize, "8");
    EXPECT_EQ(ctx.shell.Zoom, 100);
    EXPECT_EQ(ctx.adjust.Divs, 0);
    EXPECT_FALSE(ctx.adjust.NoShortNames);
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(ChartSettingsLoadTest, StoredValuesAreConvertedByTheirForms) {
    Load(
        "[OscDef]\r\nStochK=14\r\nVtyD=10.5\r\nStochKW=7abc\r\nVtyW=21\r\nWmsW=-3\r\n"
        "CompFile= C:\\vornwin\\data\\XAO.WDT \r\nBCCalTp=True\r\nShowOsc=False\r\n"
        "[Charts]\r\nAv1D=10\r\nAv2W=30\r\nAvOne=True\r\nScMethod=False\r\n"
        "Sw=-2.5\r\nSH=3.5\r\nCw=12000\r\nEfact=1.5\r\nLine Width=2\r\nDBlank=25\r\n"
        "VGSpace=40\r\nMidGrid=-1\r\nStopLoss=True\r\nSL Percent=12.5\r\nGrid=False\r\n"
        "[Chart Fonts]\r\nCFont=Arial\r\nCFontSize= 9.75 \r\n"
        "[CHTPage]\r\nPPTop=720\r\nPPBot=1.5\r\nOrient=2\r\n"
        "[Adjustments]\r\nDivs=3\r\nNoShortNames=-1\r\n");
    EXPECT_EQ(cs.StochK, 14);
    EXPECT_EQ(cs.VtyD, 10);    // halves to even
    EXPECT_EQ(cs.StochKW, 7);  // the leading number
    EXPECT_EQ(cs.VtyW, 21);
    EXPECT_EQ(cs.WmsW, -3);
    // The stored path loses the spaces around it.
    EXPECT_EQ(cs.CompFile, "C:\\vornwin\\data\\XAO.WDT");
    EXPECT_EQ(cs.BCCalTp, "True");
    EXPECT_EQ(cs.ShowOscBox, "False");
    // LCalTp is absent from the file and reads "unknown".
    EXPECT_EQ(cs.LCalTp, "unknown");
    EXPECT_EQ(cs.Av1D, 10);
    EXPECT_EQ(cs.Av2W, 30);
    EXPECT_EQ(cs.AvOne, "True");
    EXPECT_EQ(cs.ScMethod, "False");
    // "Sw=-2.5" reads as -2 and "SH=3.5" as 4, so halves go to the even neighbour, as with VtyD.
    EXPECT_EQ(cs.SW, -2);
    EXPECT_EQ(cs.SH, 4);
    EXPECT_EQ(cs.Cw, 12000);
    EXPECT_EQ(cs.Efact, 1.5f);
    EXPECT_EQ(cs.LineWidth, 2);
    EXPECT_EQ(cs.DBlank, 25);
    EXPECT_EQ(cs.VGSpace, 40);
    // A VGSpace of 40 leaves VGSpaceZero false.
    EXPECT_FALSE(cs.VGSpaceZero);
    // "-1" sets MidGrid, while the same "-1" leaves NoShortNames false.
    EXPECT_TRUE(cs.MidGrid);
    EXPECT_TRUE(cs.StopLoss);
    EXPECT_EQ(cs.SLPercent, 12.5f);
    EXPECT_EQ(cs.Grid, "False");
    EXPECT_EQ(cs.CFont, "Arial");
    EXPECT_EQ(cs.CFontSize, "9.75");  // stays text
    EXPECT_EQ(cs.PPTop, 720);
    EXPECT_EQ(cs.PPBot, 1.5f);
    EXPECT_EQ(cs.Orient, 2);
    EXPECT_EQ(ctx.adjust.Divs, 3);
    EXPECT_FALSE(ctx.adjust.NoShortNames);  // only the text "True"
}

TEST_F(ChartSettingsLoadTest, DisplayValuesAreHeldToTheirRanges) {
    struct Case {
        const char* vheight;
        int volumeHeight;
        const char* weekFactor;
        float week;
        const char* zoom;
        double zoomValue;
    } cases[] = {
        {"7", 3, "5.25", 5.25f, "49", 100},  {"0", 1, "5.3", 4.75f, "200", 200},
        {"2", 2, "3.9", 4.75f, "201", 100},  {"-4", 1, "4", 4.0f, "50", 50},
        {"3.5", 3, "4.05", 4.05f, "80", 80},
    };
    // VHeight is clamped to 1..3: 7 gives 3, while 0 and -4 give 1. WeekFactor outside 4..5.25
    // falls back to 4.75, and Zoom outside 50..200 falls back to 100; both fall back rather than
    // clamp.
    for (const auto& c : cases) {
        Load(std::string("[Charts]\r\nVHeight=") + c.vheight + "\r\nWeekFactor=" + c.weekFactor +
             "\r\n[ChartForms]\r\nZoom=" + c.zoom + "\r\n");
        EXPECT_EQ(cs.VolumeHeight, c.volumeHeight) << c.vheight;
        EXPECT_EQ(cs.WeekFactor, c.week) << c.weekFactor;
        EXPECT_EQ(ctx.shell.Zoom, c.zoomValue) << c.zoom;
    }
}

TEST_F(ChartSettingsLoadTest, AValueTooLargeForSixteenBitsLeavesThePreviousValue) {
    cs.VolumeHeight = 2;
    cs.StochK = 14;
    cs.Av1D = 30;
    ctx.adjust.Divs = 2;
    cs.Cw = 500;
    // 40000, -40000 and 99999 lie beyond the 16-bit range and leave their fields as they were,
    // while 32767 is taken. Cw keeps 500 as well.
    Load(
        "[OscDef]\r\nStochK=40000\r\nStochD=32767\r\n[Charts]\r\nVHeight=40000\r\n"
        "Av1D=-40000\r\nCw=3000000000\r\n[Adjustments]\r\nDivs=99999\r\n");
    EXPECT_EQ(cs.VolumeHeight, 2);
    EXPECT_EQ(cs.StochK, 14);
    EXPECT_EQ(cs.StochD, 32767);
    EXPECT_EQ(cs.Av1D, 30);
    EXPECT_EQ(ctx.adjust.Divs, 2);
    EXPECT_EQ(cs.Cw, 500);
}

TEST_F(ChartSettingsLoadTest, ANumberBeyondAnyRangeIsRefused) {
    // "1E+999" is no number at all: each field keeps its value and its range.
    cs.Efact = 1.5f;
    cs.LineWidth = 2;
    cs.DBlank = 3;
    cs.VGSpace = 4;
    cs.WeekFactor = 4.5f;
    cs.SLPercent = 6;
    cs.PPBot = 7;
    cs.PPRht = 8;
    cs.Orient = 2;
    ctx.shell.Zoom = 120;
    // "1E+999" overflows any floating type. Every field keeps its prior value, including Orient
    // and Zoom, and the loaders must not throw.
    std::string ini = "[Charts]\r\n";
    for (const char* key : {"WeekFactor", "EFact", "Line Width", "DBlank", "VGSpace", "SL Percent"})
        ini += std::string(key) + "=1E+999\r\n";
    ini += "[ChtPage]\r\nPPBot=1E+999\r\nPPRht=-1E+999\r\nOrient=1E+999\r\n";
    ini += "[ChartForms]\r\nZoom=1E+999\r\n";
    EXPECT_NO_THROW(Load(ini));
    EXPECT_EQ(cs.Efact, 1.5f);
    EXPECT_EQ(cs.LineWidth, 2);
    EXPECT_EQ(cs.DBlank, 3);
    EXPECT_EQ(cs.VGSpace, 4);
    // VGSpace stays 4, so VGSpaceZero stays false.
    EXPECT_FALSE(cs.VGSpaceZero);
    EXPECT_EQ(cs.WeekFactor, 4.5f);
    EXPECT_EQ(cs.SLPercent, 6);
    EXPECT_EQ(cs.PPBot, 7);
    EXPECT_EQ(cs.PPRht, 8);
    EXPECT_EQ(cs.Orient, 2);
    EXPECT_EQ(ctx.shell.Zoom, 120);
}

TEST_F(ChartSettingsLoadTest, FlagsOfTheDisplayStep) {
    struct Case {
        const char* stored;  // nullptr: key missing
        bool before;
        bool expected;
    } cases[] = {{"True", false, true}, {"False", true, false}, {nullptr, true, false},
                 {"1", false, true},    {"0", true, false},     {"yes", true, true}};
    // "True" and "1" set MidGrid; "False", "0" and a missing key clear it even when it was true.
    // The "yes" case starts from true, so it only shows the flag is not cleared.
    for (const auto& c : cases) {
        cs.MidGrid = c.before;
        Load(c.stored ? std::string("[Charts]\r\nMidGrid=") + c.stored + "\r\n" : "");
        EXPECT_EQ(cs.MidGrid, c.expected) << (c.stored ? c.stored : "missing");
    }
}

TEST_F(ChartSettingsLoadTest, MMASetFillsTheTwelvePeriods) {
    using P = std::array<std::int16_t, 12>;
    const P start = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct Case {
        const char* text;
        P expected;
    } cases[] = {
        {"3,5,8,10,12,15,30,35,40,45,50,60", {3, 5, 8, 10, 12, 15, 30, 35, 40, 45, 50, 60}},
        {"3,,8", {3, 2, 8, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // an empty piece keeps its entry
        {"3,x,8", {3, 2, 8, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"3,5,", {3, 5, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // an empty last piece gives 0
        {"3,5,x", {3, 5, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"3, 5 ,7.5", {3, 5, 8, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"1,2,3,4,5,6,7,8,9,10,11,120,130", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 120}},
        {"99999,5", {1, 5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // too large: entry stays
    };
    // Pieces fill the entries in order. An empty or non-number piece keeps its entry, unless it is
    // the last piece, which gives 0. Spaces are trimmed, 7.5 rounds to 8, pieces past twelve are
    // dropped and 99999 keeps its entry.
    for (const auto& c : cases) {
        P periods = start;
        ParseMMASet(c.text, periods);
        EXPECT_EQ(periods, c.expected) << c.text;
    }

    // Through the settings file; a missing key leaves every entry.
    cs.MMAPeriods = start;
    Load("[OscDef]\r\nMMASet=3,5,8,10,12,15,30,35,40,45,50,60\r\n");
    EXPECT_EQ(cs.MMAPeriods[11], 60);
    cs.MMAPeriods = start;
    Load("");
    EXPECT_EQ(cs.MMAPeriods, start);
}

}  // namespace
}  // namespace vorn
