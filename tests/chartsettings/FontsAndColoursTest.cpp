// The chart fonts dialog and the chart colours dialog.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "chartsettings/ChartColours.h"
#include "chartsettings/ChartFonts.h"
#include "platform/TextFile.h"
#include "settings/ChartFont.h"
#include "settings/Colours.h"
#include "settings/Settings.h"
#include "support/FakeChartWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// The font dialog: answers from a queue and keeps what it was asked.
class ScriptedFontDialog : public IPrintSetupHost {
public:
    void ShowPrintDialog() override {}
    // Printer font requests answer with no font here; the fonts these tests see all pass through
    // ChooseFont.
    std::optional<ChosenFont> ChoosePrinterFont(int, int) override { return std::nullopt; }
    // Records each request before answering it with the front of the queue, so a test must queue
    // one answer for every call it expects.
    std::optional<ChosenFont> ChooseFont(const FontChoice& c) override {
        asked.push_back(c);
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // std::nullopt plays a cancelled choice; a ChosenFont is a confirmed one.
    std::deque<std::optional<ChosenFont>> answers;
    // Every request in call order, so a test can check its title, size limits, printerFonts flag
    // and start font.
    std::vector<FontChoice> asked;
};

// Fixture for the fonts dialog: the dialog draws on the shared context and the scripted font host,
// and closes counts the dialog's own close calls.
struct Fonts : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    ChartSettingsState& cs = ctx.chartsettings;
    ScriptedFontDialog fonts;
    // Records what the dialog asks of the chart window, such as "redraw".
    test::FakeChartWindow chart{ctx};
    ChartFontsDialog dialog{ctx, fonts};
    int closes = 0;

    Fonts() {
        t.UseDefaultFolders();
        // Close is replaced by a counter, so a test can see whether Save let the dialog go.
        dialog.close = [this] { ++closes; };
    }
};

// Save with no fonts chosen shows one message and stays open. Once both fonts are chosen, Save
// closes and writes CFont, CFontSize, SFont and SFontSize in that order.
TEST_F(Fonts, SaveNeedsBothFontsAndWritesThemInOrder) {
    dialog.Open();
    EXPECT_EQ(ctx.shell.HelpContext, "700");
    EXPECT_EQ(dialog.Font1Sample.caption, "");
    dialog.Save();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "Fonts and sizes must be selected for both");
    EXPECT_EQ(t.messages.shown[0].title, "Font Selection");
    EXPECT_EQ(closes, 0);

    // The first answer carries two true flags after its size; the second asks for size 20.
    fonts.answers = {ChosenFont{"Arial", 8.25, true, true}, ChosenFont{"Courier New", 20}};
    dialog.SelectFont1();
    cs.CFontBold = true;  // a print command's choice: font 2 starts with it
    dialog.SelectFont2();
    ASSERT_EQ(fonts.asked.size(), 2u);
    // Font 1 is asked among printer fonts, sized 5 to 12, with no start font, since none was set
    // before.
    EXPECT_EQ(fonts.asked[0].title, "Printer Fonts 1");
    EXPECT_EQ(fonts.asked[0].minSize, 5);
    EXPECT_EQ(fonts.asked[0].maxSize, 12);
    EXPECT_TRUE(fonts.asked[0].printerFonts);
    EXPECT_FALSE(fonts.asked[0].start.has_value());
    EXPECT_EQ(fonts.asked[1].title, "Fonts 2");
    EXPECT_EQ(fonts.asked[1].minSize, 3);
    EXPECT_FALSE(cs.CFontItalic);  // font 1 keeps neither bold nor italic
    EXPECT_EQ(dialog.Font1Sample.caption, "Arial");
    EXPECT_EQ(dialog.Font1Sample.size, 8.25);
    // The 20 asked for comes back as 12.
    EXPECT_EQ(cs.SFontSize, "12");  // held to the printer fonts' sizes

    dialog.Save();
    EXPECT_EQ(closes, 1);
    // The chosen size is written as given, 8.25, not rounded.
    EXPECT_EQ(ReadIni(ctx, "Chart Fonts", "CFontSize"), "8.25");
    const std::string ini = t.ReadFile(IniPath(ctx));
    // Gives the byte offset of a key in the settings file text, so the comparisons below check the
    // write order.
    const auto at = [&](const char* key) { return ini.find(key); };
    EXPECT_LT(at("CFont="), at("CFontSize="));
    EXPECT_LT(at("CFontSize="), at("SFont="));
    EXPECT_LT(at("SFont="), at("SFontSize="));
    EXPECT_EQ(ReadIni(ctx, "Chart Fonts", "SFont"), "Courier New");
}

// The settings file gives font 1 as Times 9 and font 2 as Small with no size. With nothing set in
// the state, Open reads them from the file.
TEST_F(Fonts, CancelledFontOneKeepsTheFontAndClearsBoldAndItalic) {
    t.WriteFile(IniPath(ctx), "[Chart Fonts]\r\nCFont=Times\r\nCFontSize=9\r\nSFont=Small\r\n");
    cs.CFontBold = cs.CFontItalic = true;
    dialog.Open();  // no font in hand: the settings file's
    EXPECT_EQ(dialog.Font1Sample.caption, "Times");
    EXPECT_EQ(dialog.Font2Sample.size, 8);  // a missing size is 8

    // The first answer cancels font 1; the second asks for size 1 on font 2.
    fonts.answers = {std::nullopt, ChosenFont{"Tiny", 1}};
    dialog.SelectFont1();
    EXPECT_EQ(fonts.asked[0].start->name, "Times");
    EXPECT_EQ(fonts.asked[0].start->size, 9);
    EXPECT_EQ(cs.CFont, "Times");
    EXPECT_EQ(cs.CFontSize, "9");
    EXPECT_FALSE(cs.CFontBold);
    EXPECT_FALSE(cs.CFontItalic);
    dialog.SelectFont2();
    // Size 1 is raised to 3, the lowest size font 2 is offered.
    EXPECT_EQ(cs.SFontSize, "3");

    dialog.ListAllFontsChosen();  // all fonts: no limits
    fonts.answers = {ChosenFont{"Huge", 36}};
    dialog.SelectFont1();
    // The third request recorded; once all fonts are listed it is not limited to printer fonts,
    // and 36 is kept.
    EXPECT_FALSE(fonts.asked[2].printerFonts);
    EXPECT_EQ(cs.CFontSize, "36");
}

// A size that is not a number empties both samples, even though only font 1's size is bad. Save
// then shows one message and does not close.
TEST_F(Fonts, StoredSizeThatIsNoNumberLeavesTheSamplesEmpty) {
    cs.CFont = "Arial";
    cs.CFontSize = "big";
    cs.SFont = "Small";
    dialog.Open();
    EXPECT_EQ(dialog.Font1Sample.caption, "");
    EXPECT_EQ(dialog.Font2Sample.caption, "");
    dialog.Save();
    EXPECT_EQ(t.messages.Texts().size(), 1u);
    EXPECT_EQ(closes, 0);
}

TEST_F(Fonts, ChartRedrawnOnlyWhenOpenedFromTheChartWindow) {
    // All four pairings of where the dialog was opened from and how it ended.
    for (bool fromMain : {false, true}) {
        for (bool save : {false, true}) {
            chart.calls.clear();
            cs.FontsFromMain = fromMain;
            cs.CFont = "Arial";
            cs.SFont = "Arial";
            // A fresh dialog each pass, so Open reads this pass's FontsFromMain.
            ChartFontsDialog d(ctx, fonts);
            d.Open();
            save ? d.Save() : d.Cancel();
            // Opened from the chart window, exactly one redraw follows, whether the dialog is
            // saved or cancelled.
            EXPECT_EQ(chart.calls.size(), fromMain ? 0u : 1u) << fromMain << save;
            if (!fromMain) {
                EXPECT_EQ(chart.calls[0], "redraw");
            }
        }
    }
}

// Fixture for the colours dialog, opened on the "Black" scheme. table is the shell's own colour
// table, so whatever a test writes there is what the dialog reads and sets.
struct Colours : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeChartWindow chart{ctx};
    ChartColoursDialog dialog{ctx};
    int closes = 0;
    ColourTable& table = ctx.shell.ChartColours;

    Colours() {
        t.UseDefaultFolders();
        SetColourScheme(ctx, "Black");
        dialog.close = [this] { ++closes; };
        dialog.Open();
    }
    // The colour file lives in the System folder; the tests compare its whole text.
    std::string ColourFile() { return t.ReadFile(ctx.shell.System + "vornclr.dat"); }
};

TEST_F(Colours, ItemsShowAndSetTheirEntries) {
    const auto& items = ColourItems();
    EXPECT_STREQ(items[0].caption, "Background");
    // ColourEntry turns an item's sets value into a table index: Background sets entry 17, item 31
    // sets entry 42.
    EXPECT_EQ(ColourEntry(items[0].sets.value()), 17);
    EXPECT_EQ(ColourEntry(items[31].sets.value()), 42);
    EXPECT_EQ(items[32].sets, std::nullopt);  // sets nothing
    EXPECT_EQ(items[33].sets, std::nullopt);
    // An item's text colour comes from the entry it shows, and its ground from entry 17, the
    // background, for every item.
    EXPECT_EQ(dialog.items[0].fore, table[27]);
    EXPECT_EQ(dialog.items[34].back, table[17]);
    EXPECT_EQ(ctx.shell.HelpContext, "460");

    dialog.ApplyPickedColour(4);  // no colour picked yet: nothing
    // Entry 18 still holds what the Black scheme gave it.
    EXPECT_EQ(table[18], BasePalette()[15]);

    dialog.PickColour(12);  // red
    // A copy of the table, so the check below proves that item 32 changes no entry even though its
    // own text takes the colour.
    const auto before = table;
    dialog.ApplyPickedColour(32);
    EXPECT_EQ(table, before);  // an "unused" that sets nothing
    EXPECT_EQ(dialog.items[32].fore, BasePalette()[12]);
    dialog.ApplyPickedColour(31);
    EXPECT_EQ(table[42], BasePalette()[12]);
    // Item 13, "Fixed grid lines", sets entry 35.
    dialog.ApplyPickedColour(13);
    EXPECT_EQ(table[35], BasePalette()[12]);
    EXPECT_TRUE(t.messages.shown.empty());
}

// Each item by its caption: the entry its text shows and the one a click sets
// (-1: none), as the colour files number them. A picked colour lands in that
// entry and nowhere else.
TEST_F(Colours, EachItemShowsAndSetsTheEntryOfItsCaption) {
    // shows and sets are table indexes; sets is -1 where a click changes nothing.
    struct Case {
        const char* caption;
        int shows, sets;
    };
    const Case cases[kColourItems] = {
        {"Background", 27, 17},
        {"Chart title", 26, 26},
        {"Scales / text", 27, 27},
        {"Border", 16, 16},
        {"Chart lines", 18, 18},
        {"C'stick / P+F Dn", 28, 28},
        {"Average 1", 19, 19},
        {"Average 2", 20, 20},
        {"Average 3", 21, 21},
        {"Volume bars", 22, 22},
        {"Trendlines", 23, 23},
        {"Adjustments", 24, 24},
        {"Moving grid", 25, 25},
        {"Fixed grid lines", 35, 35},
        {"Reversal", 29, 29},
        {"Key reversal", 30, 30},
        {"Hook reversal", 31, 31},
        {"Open-close rev", 32, 32},
        {"Pivot point", 33, 33},
        {"Oscillator Line 1", 45, 45},
        {"Oscillator Line 2", 46, 46},
        {"Oscillator Line 3", 47, 47},
        {"Oscillator Line 4", 48, 48},
        {"Osc/Indicator UP", 38, 38},
        {"Osc/Indicator DOWN", 40, 40},
        {"Bands", 41, 41},
        {"MACD", 36, 36},
        {"Volatility 1", 37, 37},
        {"Volatility 2", 39, 39},
        {"MMA (Short)", 43, 43},
        {"MMA (Long)", 44, 44},
        {"unused", 42, 42},
        {"unused", 42, -1},
        {"unused", 42, -1},
        {"End of year marker", 34, 34},
    };
    // Every entry a colour of its own, so that a wrong entry shows.
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<Colour>(1000 + i);
    // Distinct values from 1000 up, so an item that reads or writes a wrong entry gives a wrong
    // number.
    const ColourTable start = table;
    constexpr Colour kPicked = 424242;
    for (int i = 0; i < kColourItems; ++i) {
        const Case& k = cases[i];
        SCOPED_TRACE(std::to_string(i) + " " + k.caption);
        EXPECT_STREQ(ColourItems()[static_cast<std::size_t>(i)].caption, k.caption);
        // The table is restored and the dialog reopened for each item, so the items show the start
        // values and no earlier apply carries over.
        table = start;
        dialog.Open();
        EXPECT_EQ(dialog.items[static_cast<std::size_t>(i)].fore,
                  start[static_cast<std::size_t>(k.shows)]);
        ColourTable expected = start;
        if (k.sets >= 0) expected[static_cast<std::size_t>(k.sets)] = kPicked;
        // Set directly rather than through PickColour, so the picked value is one no palette entry
        // holds.
        dialog.PickedColour = kPicked;
        dialog.ColourPicked = true;
        dialog.ApplyPickedColour(i);
        // Only the entry named by sets differs from start; items 32 and 33 leave the table as it
        // was.
        EXPECT_EQ(table, expected);
    }
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(Colours, ColourOfTheBackgroundWarnsAndStays) {
    dialog.PickColour(9);
    dialog.ApplyPickedColour(0);  // the background: every item's ground, no warning
    EXPECT_EQ(table[17], BasePalette()[9]);
    EXPECT_EQ(dialog.items[20].back, BasePalette()[9]);
    // After the background change, items 0 and 2 still show the same entry, 27.
    EXPECT_EQ(dialog.items[0].fore, dialog.items[2].fore);
    EXPECT_TRUE(t.messages.shown.empty());

    // Item 1, "Chart title", given the background colour: the warning is shown, yet entry 26 takes
    // the colour anyway.
    dialog.ApplyPickedColour(1);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text,
              "Colour selected is same as Background colour\n- it will not be seen.");
    EXPECT_EQ(t.messages.shown[0].title, "Colour");
    EXPECT_EQ(table[26], BasePalette()[9]);
}

// Declining to save when using a scheme leaves the colour file as written, while the running table
// takes the scheme: entry 17 changes from 77 to base palette 0.
TEST_F(Colours, SchemeWithoutSavingChangesTheRunOnly) {
    t.WriteFile(ctx.shell.System + "vornclr.dat", "1\r\n");
    table[17] = 77;
    // ListPos starts at 1 so that stepping back one shows as 0.
    ctx.chartwin.ListPos = 1;
    t.messages.Answer(mb::No);
    dialog.UseScheme(1);  // "Default WHITE"
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(t.messages.shown[0].text, "SAVE DEFAULT COLOURS");
    EXPECT_EQ(t.messages.shown[0].title, "Colours");
    EXPECT_EQ(t.messages.shown[0].style, mb::YesNo);
    EXPECT_EQ(ColourFile(), "1\r\n");
    EXPECT_EQ(table[17], BasePalette()[0]);
    EXPECT_EQ(chart.calls, std::vector<std::string>{"next"});  // back one, then the next
    EXPECT_EQ(ctx.chartwin.ListPos, 0);
}

// Save, UseScheme and Cancel each close the dialog and move the chart on once, three "next" calls
// in all; Save writes 49 lines to the colour file.
TEST_F(Colours, EveryButtonShowsTheChartAgain) {
    dialog.Save();  // "Save Colours"
    EXPECT_EQ(SplitLines(ColourFile()).size(), 49u);
    t.messages.Answer(mb::Yes);
    dialog.UseScheme(2);
    dialog.Cancel();
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(chart.calls, (std::vector<std::string>{"next", "next", "next"}));
    // ListPos starts at 0 here, and stepping back one leaves it at 0.
    EXPECT_EQ(ctx.chartwin.ListPos, 0);  // never below 0
    // Closing sets the help context to "410".
    dialog.OnClosed();
    EXPECT_EQ(ctx.shell.HelpContext, "410");
}

}  // namespace
}  // namespace vorn
