// The chart selection headless: loading from the "Charts" keys, SHOW CHART
// and Close with the keys they write, the option boxes, the chosen list and
// the ways of choosing the entry, with its small dialogs' working parts.
#include "chartwin/ChartSelection.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chartwin/ChartStepping.h"
#include "chartwin/SelectionDialogs.h"
#include "common/Context.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "settings/Settings.h"
#include "support/FakeChartWindow.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// The windows around the selection: counts what is asked, and answers the
// dialogs as the test says.
struct FakeSelectionWindows : IChartSelectionWindows {
    int unloads = 0, chartCloses = 0, chooserShows = 0, chooserUnloads = 0, defaults = 0, bands = 0;
    std::function<void()> onListChooser;
    std::function<std::string()> onFinishDate;
    std::function<bool(NameSearch&)> onNameSearch;
    std::optional<std::string> pickedClass;

    void CloseSelection() override { ++unloads; }
    void BringMainWindowToTop() override {}
    void CloseChartWindow() override { ++chartCloses; }
    void ShowListChooser() override {
        ++chooserShows;
        if (onListChooser) onListChooser();
    }
    void CloseListChooser() override { ++chooserUnloads; }
    void ShowChartDefaults() override { ++defaults; }
    bool ShowBands() override {
        ++bands;
        return true;
    }
    std::string ShowFinishDate() override { return onFinishDate ? onFinishDate() : "LATEST"; }
    bool ShowNameSearch(NameSearch& search) override {
        search.OnActivated();
        return onNameSearch && onNameSearch(search);
    }
    std::optional<std::string> PickIndustryClass() override { return pickedClass; }
    bool ChangeFolder() override { return false; }
};

struct Security {
    const char* code;
    int recType;
    const char* name;
    const char* indClass;
};

// Record 4 is close-only data; record 6 has a two-character class.
const std::vector<Security> kMarket = {
    {"AAA", 4, "ALPHA MINING", "231"},      {"ABC", 4, "ABACUS HOLDINGS", "230"},
    {"BHP", 4, "BIG AUSTRALIAN", "111"},    {"XAO", 2, "ALL ORDINARIES", ""},
    {"CBA", 4, "COMMONWEALTH BANK", "239"}, {"ZZZ", 5, "ZED MINING", "24"},
};

struct ChartSelectionTest : ::testing::Test {
    test::TestContext tc;
    Context& ctx = tc.ctx;
    FakeSelectionWindows windows;
    std::unique_ptr<ChartSelection> sel;

    ChartSelectionTest() {
        tc.UseDefaultFolders();
        for (int i = 0; i < static_cast<int>(ctx.shell.ChartColours.size()); ++i)
            ctx.shell.ChartColours[static_cast<size_t>(i)] = i;
        std::string bytes;
        for (const Security& s : kMarket) {
            NameRecord r;
            r.Code = PadField(s.code, kNameCodeWidth);
            r.RecType = static_cast<std::int16_t>(s.recType);
            r.Name = PadField(s.name, 35);
            r.IndClass = PadField(s.indClass, 3);
            std::string rec(kNameRecordLength, ' ');
            EncodeNameRecord(r, rec.data());
            bytes += rec;
        }
        tc.WriteFile(NameFilePath(ctx.shell.ChtData), bytes);
    }

    // Chart Display's first load of a run, then the activation.
    ChartSelection& Open() {
        sel = std::make_unique<ChartSelection>(ctx, windows);
        sel->Open();
        sel->OnActivated();
        return *sel;
    }
    std::string Key(const char* key) { return ReadIni(ctx, "Charts", key); }
    void WriteList(std::int16_t listNo, const std::string& bytes) {
        tc.WriteFile(ListFilePath(ctx, listNo), bytes);
    }
    // The list chooser's OK on list `listNo`, and the selection active again.
    void ChooseListNo(std::int16_t listNo) {
        const std::vector<ListChoice> choices = ListChoices(ctx);
        ChooseList(ctx, choices[static_cast<size_t>(listNo - 1)], choices.front());
        sel->OnActivated();
    }
    const std::string& Shown() { return sel->CodeText; }
};

TEST_F(ChartSelectionTest, FirstLoadWithoutChartsSection) {
    ctx.chartwin.AutoOsc = true;
    ctx.chartwin.ListNo = 5;
    ChartSelection& s = Open();
    EXPECT_EQ(s.TypeItem, kBarItem);
    EXPECT_EQ(s.PeriodItem, 0);
    EXPECT_EQ(s.SpacingText, "2");
    EXPECT_EQ(s.BandsItem, 0);
    EXPECT_EQ(s.OscItem, 0);
    EXPECT_FALSE(ctx.chartwin.AutoOsc);
    EXPECT_EQ(s.ListTitleText, " FULL LIST   (Names.Dat)");
    EXPECT_EQ(s.CountText, "6");
    EXPECT_EQ(s.ScrollMax, 6);
    EXPECT_EQ(s.CodeText, "AAA   ");
    EXPECT_EQ(s.PositionText, "1");
    EXPECT_EQ(ctx.chart.DataFile, "AAA.WDT");
    EXPECT_EQ(s.FinishDateBox, "LATEST");
    EXPECT_EQ(ctx.chartwin.ChartType, ChartKind::Bar);
    EXPECT_EQ(ctx.chartwin.ChartPeriod, Period::Daily);
    EXPECT_EQ(ctx.chartwin.ListNo, 1);
    EXPECT_EQ(ctx.chartwin.ChtSelLoaded, 1);
    EXPECT_TRUE(ctx.chartwin.ChtSelShowing);
    EXPECT_FALSE(ctx.chartwin.FillingBoxes);
    EXPECT_TRUE(tc.messages.shown.empty());
}

TEST_F(ChartSelectionTest, StoredKeysAsTheFirstLoadTakesThem) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> keys;
        int typeItem;
        const char* type;
        int periodItem;
        const char* period;
        const char* spacing;
        int bands;
    };
    const std::vector<Case> cases = {
        {"other type and period", {{"Type", "X"}, {"Period", "Q"}}, kLineItem, "L", 0, "A", "2", 0},
        {"stored",
         {{"Type", "C"}, {"Period", "W"}, {"Spacing", "4.5"}, {"Bands", "2"}},
         kCandleItem,
         "C",
         1,
         "W",
         "4",
         2},
        {"spacing 15", {{"Spacing", "15"}, {"Bands", "7"}}, kBarItem, "B", 0, "A", "2", 0},
        {"spacing -1", {{"Spacing", "-1"}}, kBarItem, "B", 0, "A", "2", 0},
        {"spacing 0", {{"Spacing", "0"}}, kBarItem, "B", 0, "A", "0", 0},
        {"spacing 9.5", {{"Spacing", "9.5"}}, kBarItem, "B", 0, "A", "10", 0},
        {"spacing 10.5 is above 10", {{"Spacing", "10.5"}}, kBarItem, "B", 0, "A", "2", 0},
        {"spacing 10.4 is above 10", {{"Spacing", "10.4"}}, kBarItem, "B", 0, "A", "2", 0},
        {"point and figure",
         {{"Type", "P"}, {"Period", "M"}},
         kPointFigureItem,
         "P",
         2,
         "M",
         "2",
         0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        tc.WriteFile(IniPath(ctx), "");
        for (const auto& [key, value] : k.keys) WriteIni(ctx, "Charts", key, value);
        ctx.chartwin.ChtSelLoaded = 0;
        ChartSelection& s = Open();
        EXPECT_EQ(s.TypeItem, k.typeItem);
        EXPECT_EQ(CodeOf(ctx.chartwin.ChartType), k.type);
        EXPECT_EQ(s.PeriodItem, k.periodItem);
        EXPECT_EQ(CodeOf(ctx.chartwin.ChartPeriod), k.period);
        EXPECT_EQ(s.SpacingText, k.spacing);
        EXPECT_EQ(s.BandsItem, k.bands);
        EXPECT_EQ(windows.bands, 0);  // no band dialog while the boxes fill
    }
    // Spacing 0 lasts until a list is chosen.
    WriteIni(ctx, "Charts", "Spacing", "0");
    ctx.chartwin.ChtSelLoaded = 0;
    Open();
    EXPECT_EQ(ctx.chartwin.Spacing, 0);
    ChooseListNo(kFullList);
    EXPECT_EQ(ctx.chartwin.Spacing, 2);
    EXPECT_EQ(sel->SpacingText, "2");
}

TEST_F(ChartSelectionTest, ShowChartAndCloseWriteTheirKeys) {
    test::FakeChartWindow chart(ctx);
    WriteList(5, test::ChartListBytes({{3, "BHP"}, {5, "CBA"}}));
    ChartSelection& s = Open();
    ChooseListNo(5);
    EXPECT_EQ(s.ListTitleText, "Chart List D");
    EXPECT_EQ(s.CodeText, "BHP   ");
    EXPECT_FALSE(s.ClassShown);
    s.SetOscillator(9);  // "Parabolic"
    EXPECT_EQ(ctx.chartwin.OscCode, "PARA");
    s.SetType(kLineItem);
    s.SetPeriod(2);
    s.SpacingText = "5";
    s.SetBands(2);
    s.SetAverage(0, true);
    s.ShowChart();
    EXPECT_EQ(Key("Type"), "L");
    EXPECT_EQ(Key("Period"), "M");
    EXPECT_EQ(Key("Spacing"), "5");
    EXPECT_EQ(Key("Bands"), "2");
    EXPECT_EQ(Key("AutoOsc"), "True");
    EXPECT_EQ(Key("List"), "1");  // list D is not stored
    EXPECT_EQ(Key("AvOne"), "True");
    EXPECT_EQ(Key("AvTwo"), "False");
    EXPECT_EQ(ctx.chartwin.PrevOscCode, "PARA");
    EXPECT_EQ(ctx.chartwin.ListPos, 0);  // the chart window adds 1 back
    EXPECT_FALSE(ctx.chartwin.ChtSelShowing);
    EXPECT_EQ(windows.unloads, 1);
    EXPECT_EQ(chart.calls, std::vector<std::string>{"next"});

    // Close stores the chart state, not the boxes; a list other than 1 to
    // 3 and no bands leave their keys; the oscillator picked is stored.
    WriteIni(ctx, "Charts", "List", "2");
    ctx.chartwin.Bands = 0;
    Open();
    sel->SetType(kCandleItem);
    sel->SetOscillator(0);
    sel->Close();
    EXPECT_EQ(Key("Type"), "L");
    EXPECT_EQ(Key("List"), "2");
    EXPECT_EQ(Key("Bands"), "2");
    EXPECT_EQ(Key("AutoOsc"), "False");
    EXPECT_EQ(windows.chartCloses, 1);
    EXPECT_EQ(chart.calls.size(), 1u);
}

TEST_F(ChartSelectionTest, SpacingAtShowChartAndFromTheBoxes) {
    // Point and figure: reversal 1 stores 2, no bands, no oscillator.
    ChartSelection& s = Open();
    s.SetBands(2);
    s.SetOscillator(14);
    s.FinishDateBox = "9/4/95";
    ctx.chartwin.FinishDateSet = true;
    s.SetType(kPointFigureItem);
    EXPECT_EQ(s.SpacingCaption, "Point Reversal");
    EXPECT_FALSE(s.OscEnabled);
    EXPECT_FALSE(s.Averages[0].Enabled);
    EXPECT_EQ(s.FinishDateBox, "LATEST");
    EXPECT_FALSE(ctx.chartwin.FinishDateSet);
    s.SpacingText = "1";
    s.ShowChart();
    EXPECT_EQ(Key("Spacing"), "2");
    EXPECT_EQ(Key("Bands"), "0");
    EXPECT_EQ(Key("AutoOsc"), "False");
    EXPECT_EQ(Key("Type"), "P");

    // Back to bar: the oscillator box shows its item, but none is drawn
    // until one is picked again.
    Open();
    sel->SetType(kBarItem);
    EXPECT_TRUE(sel->OscEnabled);
    EXPECT_FALSE(ctx.chartwin.AutoOsc);

    struct Case {
        const char* name;
        int type;
        const char* text;
        void (ChartSelection::*step)();
        const char* result;
        int beeps;
    };
    const std::vector<Case> cases = {
        {"typed 0", kBarItem, "0", &ChartSelection::CheckSpacing, "2", 0},
        {"typed 25", kBarItem, "25", &ChartSelection::CheckSpacing, "20", 0},
        {"typed 15 stays", kBarItem, "15", &ChartSelection::CheckSpacing, "15", 0},
        {"candlestick 2", kCandleItem, "2", &ChartSelection::CheckSpacing, "3", 1},
        {"up on 15", kBarItem, "15", &ChartSelection::SpacingUp, "1", 0},
        {"up on 10", kBarItem, "10", &ChartSelection::SpacingUp, "1", 0},
        {"up on 4", kBarItem, "4", &ChartSelection::SpacingUp, "5", 0},
        {"down on 1", kBarItem, "1", &ChartSelection::SpacingDown, "10", 0},
        {"down on empty", kBarItem, "", &ChartSelection::SpacingDown, "10", 0},
        {"candlestick up on 10", kCandleItem, "10", &ChartSelection::SpacingUp, "3", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        sel->SetType(k.type);
        sel->SpacingText = k.text;
        const int beeps = tc.messages.beeps;
        (sel.get()->*k.step)();
        EXPECT_EQ(sel->SpacingText, k.result);
        EXPECT_EQ(tc.messages.beeps - beeps, k.beeps);
    }
    // Picking candlestick raises a spacing below 3.
    sel->SetType(kBarItem);
    sel->SpacingText = "2";
    sel->SetType(kCandleItem);
    EXPECT_EQ(sel->SpacingText, "3");
    // "Percentage Bands" picked by the user opens the band values.
    sel->SetBands(1);
    EXPECT_EQ(windows.bands, 1);
}

TEST_F(ChartSelectionTest, EmptyListsAndTheirMarks) {
    WriteList(2, std::string(2, '\0'));                // list A: 2 bytes
    WriteList(3, test::ChartListBytes({{5, "CBA"}}));  // list B: one entry
    SaveChartListTitle(ctx, 2, "Banks");               // list C
    const std::vector<ListChoice> choices = ListChoices(ctx);
    ASSERT_EQ(choices.size(), 12u);
    EXPECT_EQ(choices[0].Text, "Full List as per Name File");
    EXPECT_EQ(choices[1].Text, "Chart List A (Empty)");
    EXPECT_EQ(choices[2].Text, "Chart List B");
    EXPECT_EQ(choices[3].Text, "Banks (Empty)");
    EXPECT_EQ(choices[3].ListNo, 4);
    EXPECT_EQ(choices[11].Text, "Chart Scan Results (Empty)");
    EXPECT_EQ(choices[11].ListNo, 12);

    // Chosen in the chooser: the message with the hint, then the full list.
    ChartSelection& s = Open();
    windows.onListChooser = [&] { ChooseList(ctx, choices[1], choices[0]); };
    s.ChangeList();
    EXPECT_EQ(windows.chooserShows, 1);
    ASSERT_EQ(tc.messages.shown.size(), 1u);
    EXPECT_EQ(tc.messages.shown[0].text,
              " There are no records in Chart List A (Empty) for this folder.\r\n At Main Menu "
              "click EDIT / Edit Chart Lists to create your special interest list");
    EXPECT_EQ(tc.messages.shown[0].title, "Chart Lists  " + ctx.shell.ChtData);
    EXPECT_EQ(ctx.chartwin.ListNo, 1);
    EXPECT_EQ(s.ListTitleText, " FULL LIST   (Names.Dat)");
    EXPECT_EQ(tc.messages.beeps, 1);

    // Met on a later load of the run: the short form.
    ctx.chartwin.ListNo = 2;
    Open();
    ASSERT_EQ(tc.messages.shown.size(), 2u);
    EXPECT_EQ(tc.messages.shown[1].text, " There are no records in Chart List A for this folder.");
    EXPECT_EQ(tc.messages.shown[1].title, "Chart Lists");
    EXPECT_EQ(sel->ListTitleText, " FULL LIST   (Names.Dat)");
    EXPECT_EQ(sel->CountText, "6");

    // List Z is not reopened by a load; list B is.
    ctx.chartwin.ListNo = 12;
    Open();
    EXPECT_EQ(ctx.chartwin.ListNo, 1);
    ctx.chartwin.ListNo = 3;
    ctx.chartwin.ListTitle.clear();
    Open();
    EXPECT_EQ(sel->ListTitleText, "Chart List B");
    EXPECT_EQ(sel->CodeText, "CBA   ");
    EXPECT_EQ(tc.messages.shown.size(), 2u);
}

TEST_F(ChartSelectionTest, CodeLookups) {
    ChartSelection& s = Open();
    s.SetPeriod(1);
    s.CodeText = "bhp";
    s.LookUpCode();
    EXPECT_EQ(ctx.chartwin.ListPos, 3);
    EXPECT_EQ(s.CodeText, "BHP   ");
    EXPECT_EQ(s.PositionText, "3");
    EXPECT_EQ(s.ScrollValue, 3);
    EXPECT_EQ(s.PeriodItem, 0);  // an exact find shows daily
    EXPECT_EQ(s.Focus, SelectionFocus::ShowChart);
    EXPECT_EQ(ctx.chart.DataFile, "BHP.WDT");

    // Not found, and No: the entry shown stays the one charted.
    s.CodeText = "QQQ";
    tc.messages.Answer(mb::No);
    s.LookUpCode();
    EXPECT_EQ(tc.messages.shown.back().text,
              "No record on file for that code - Find nearest code ?");
    EXPECT_EQ(tc.messages.shown.back().title, "Chart Selection");
    EXPECT_EQ(ctx.chartwin.ListPos, 3);
    EXPECT_EQ(Trim(ctx.data.NameRec.Code), "BHP");
    EXPECT_EQ(ctx.chart.DataFile, "BHP.WDT");

    struct Case {
        const char* typed;
        int listPos;
        const char* code;
    };
    const std::vector<Case> nearest = {
        {"BA", 3, "BHP   "},  // the first code from "BA" on
        {"ca", 4, "XAO   "},  // in list order, not the closest
        {"~A", 1, "AAA   "},  // after every code: the first entry
        {"", 1, "AAA   "},    // an empty box matches nothing
    };
    for (const Case& k : nearest) {
        SCOPED_TRACE(k.typed);
        s.SetScroll(2);
        s.SetOscillator(14);
        s.CodeText = k.typed;
        tc.messages.Answer(mb::Yes);
        s.LookUpCode();
        EXPECT_EQ(ctx.chartwin.ListPos, k.listPos);
        EXPECT_EQ(s.CodeText, k.code);
        EXPECT_EQ(s.ScrollValue, k.listPos);
        EXPECT_EQ(Trim(ctx.data.NameRec.Code), Trim(k.code));
    }
    EXPECT_FALSE(ctx.chartwin.AutoOsc);  // a nearest find shows no oscillator

    // Close-only data is shown as a line chart.
    s.CodeText = "xao";
    s.LookUpCode();
    EXPECT_EQ(s.TypeItem, kLineItem);
    // A scroll position beyond the list: a beep and the first entry.
    s.ScrollValue = 9;
    s.OnScrolled();
    EXPECT_EQ(ctx.chartwin.ListPos, 1);
    EXPECT_EQ(tc.messages.beeps, 1);
}

TEST_F(ChartSelectionTest, ACodeStoredInLowerCaseIsFoundInAnyCase) {
    // A code a day file gave in lower case, stored as it came, with its price file.
    NameRecord r;
    r.Code = PadField("nwlc", kNameCodeWidth);
    r.RecType = 4;
    std::string rec(kNameRecordLength, ' ');
    EncodeNameRecord(r, rec.data());
    tc.WriteFile(NameFilePath(ctx.shell.ChtData),
                 tc.ReadFile(NameFilePath(ctx.shell.ChtData)) + rec);
    tc.WriteFile(ctx.shell.ChtData + "nwlc.WDT", test::PriceDay("20240102", 1, 1, 1, 1, 100));
    ChartSelection& s = Open();
    for (const char* typed : {"NWLC", "nwlc", " Nwlc "}) {
        SCOPED_TRACE(typed);
        s.SetScroll(1);
        s.CodeText = typed;
        s.LookUpCode();
        EXPECT_EQ(ctx.chartwin.ListPos, 7);
        EXPECT_EQ(s.CodeText, "nwlc  ");
        EXPECT_EQ(ctx.chart.DataFile, "nwlc.WDT");
        EXPECT_TRUE(ctx.fs().FileExists(ctx.shell.ChtData + ctx.chart.DataFile));
    }
    EXPECT_TRUE(tc.messages.shown.empty());  // found each time, nothing asked
}

TEST_F(ChartSelectionTest, IndustryClassFilter) {
    ChartSelection& s = Open();
    s.ClassText = "230";
    s.FilterByClass();
    EXPECT_TRUE(ctx.chartwin.ICFilterOn);
    EXPECT_TRUE(s.ClassFilterTicked);
    EXPECT_EQ(ctx.chartwin.ListPos, 1);  // AAA, class 231
    s.SetScroll(2);
    EXPECT_EQ(ctx.chartwin.ListPos, 2);  // ABC, class 230
    s.SetScroll(3);
    EXPECT_EQ(ctx.chartwin.ListPos, 5);  // CBA, class 239
    EXPECT_EQ(s.CodeText, "CBA   ");
    s.SetScroll(4);  // back one: the member already shown
    EXPECT_EQ(ctx.chartwin.ListPos, 5);
    EXPECT_TRUE(tc.messages.shown.empty());

    // Nothing more of the class: the message, the filter off, the entry
    // shown stays the one charted.
    s.SetScroll(6);
    ASSERT_EQ(tc.messages.shown.size(), 1u);
    EXPECT_EQ(tc.messages.shown[0].text,
              "No records on file for that Industry classification or group");
    EXPECT_EQ(tc.messages.shown[0].title, "Industry Classification");
    EXPECT_FALSE(ctx.chartwin.ICFilterOn);
    EXPECT_FALSE(s.ClassFilterTicked);
    EXPECT_EQ(s.ClassText, "");
    EXPECT_EQ(ctx.chartwin.ListPos, 5);
    EXPECT_EQ(Trim(ctx.data.NameRec.Code), "CBA");
    EXPECT_EQ(ctx.chart.DataFile, "CBA.WDT");

    // A single class; the picker closed without a pick.
    s.ClassText = "231";
    s.FilterByClass();
    EXPECT_EQ(s.CodeText, "AAA   ");
    s.SetScroll(2);
    EXPECT_EQ(tc.messages.shown.size(), 2u);
    s.ClassText.clear();
    windows.pickedClass = std::nullopt;
    s.PickClass();
    EXPECT_EQ(tc.messages.shown.back().text, "Industry Classification invalid");
    EXPECT_EQ(tc.messages.shown.back().title, "Analysis");
    EXPECT_FALSE(ctx.chartwin.ICFilterOn);
    EXPECT_EQ(s.Focus, SelectionFocus::ClassBox);
    windows.pickedClass = "110";
    s.PickClass();
    EXPECT_EQ(s.CodeText, "BHP   ");
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
}

TEST_F(ChartSelectionTest, NameSearch) {
    ChartSelection& s = Open();
    std::vector<std::string> seen;
    windows.onNameSearch = [&](NameSearch& search) {
        seen.push_back(search.NameBox);
        for (int i = 0; i < 3; ++i) {
            search.FindAfterMatch();  // Find Next
            seen.push_back(search.NameBox);
        }
        return true;
    };
    s.NameText = " bank ";
    s.SearchName();
    EXPECT_EQ(seen, (std::vector<std::string>{"COMMONWEALTH BANK", "No more matches",
                                              "COMMONWEALTH BANK", "No more matches"}));
    // OK on "No more matches": the entry shown stays the one charted.
    EXPECT_EQ(ctx.chartwin.ListPos, 1);
    EXPECT_EQ(Trim(ctx.data.NameRec.Code), "AAA");
    EXPECT_EQ(ctx.chart.DataFile, "AAA.WDT");

    // Part of a word, any case; Find Next goes on and wraps.
    seen.clear();
    s.NameText = "Min";
    s.SearchName();
    EXPECT_EQ(seen, (std::vector<std::string>{"ALPHA MINING", "ZED MINING", "ALPHA MINING",
                                              "ZED MINING"}));
    EXPECT_EQ(s.CodeText, "ZZZ");
    EXPECT_EQ(ctx.chartwin.ListPos, 6);
    EXPECT_EQ(s.ScrollValue, 6);

    // A security of record type 2: line, daily.
    s.SetPeriod(2);
    windows.onNameSearch = [](NameSearch&) { return true; };
    s.NameText = "ordinaries";
    s.SearchName();
    EXPECT_EQ(s.NameText, "ALL ORDINARIES");
    EXPECT_EQ(s.TypeItem, kLineItem);
    EXPECT_EQ(s.PeriodItem, 0);
    EXPECT_EQ(ctx.chartwin.ListPos, 4);
    EXPECT_EQ(ctx.chart.DataFile, "XAO.WDT");

    // Closed: back to the entry shown.
    windows.onNameSearch = [](NameSearch&) { return false; };
    s.NameText = "alpha";
    s.SearchName();
    EXPECT_EQ(ctx.chartwin.ListPos, 4);
    EXPECT_EQ(ctx.chart.DataFile, "XAO.WDT");

    // Not on a chart list.
    WriteList(5, test::ChartListBytes({{3, "BHP"}}));
    SaveChartListTitle(ctx, 3, "My Shares");
    ChooseListNo(5);
    s.NameText = "alpha";
    s.SearchName();
    EXPECT_EQ(tc.messages.shown.back().text,
              "You have MY SHARES selected.\r\nSearch by NAME only available when using FULL "
              "LIST");
    EXPECT_EQ(tc.messages.shown.back().title, "Search by Name");
}

TEST_F(ChartSelectionTest, FinishDate) {
    struct Case {
        const char* typed;
        bool taken;
        const char* ymd;
    };
    const std::vector<Case> cases = {
        {"9/4/95", true, "19950409"},
        {"29/9/95", true, "19950929"},
        {"31/2/95", false, ""},
        {"1995-04-09", false, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        ctx.chartwin.FinishDateYMD.clear();
        tc.messages.shown.clear();
        std::string shown;
        EXPECT_EQ(TakeFinishDate(ctx, k.typed, shown), k.taken);
        EXPECT_EQ(ctx.chartwin.FinishDateYMD, k.ymd);
        if (k.taken) {
            EXPECT_EQ(shown, k.typed);
            EXPECT_TRUE(tc.messages.shown.empty());
        } else {
            ASSERT_EQ(tc.messages.shown.size(), 1u);
            EXPECT_EQ(tc.messages.shown[0].text,
                      "Date must be entered as d/m/yy eg. 9/4/95 or 29/9/95");
            EXPECT_EQ(tc.messages.shown[0].title, "Date");
        }
    }
    std::string shown;
    tc.messages.shown.clear();
    EXPECT_FALSE(TakeFinishDate(ctx, "  ", shown));
    EXPECT_TRUE(tc.messages.shown.empty());

    // A click on "LATEST" opens the dialog; a click on a date resets it.
    ChartSelection& s = Open();
    windows.onFinishDate = [&] {
        EXPECT_TRUE(ctx.chartwin.FinishDateSet);
        std::string text;
        EXPECT_TRUE(TakeFinishDate(ctx, "29/9/95", text));
        return text;
    };
    s.ChooseFinishDate();
    EXPECT_EQ(s.FinishDateBox, "29/9/95");
    EXPECT_TRUE(ctx.chartwin.FinishDateSet);
    ctx.chartwin.ScrollLimitOn = true;
    s.ChooseFinishDate();
    EXPECT_EQ(s.FinishDateBox, "LATEST");
    EXPECT_FALSE(ctx.chartwin.FinishDateSet);
    EXPECT_FALSE(ctx.chartwin.ScrollLimitOn);
    // Close in the dialog: no finish date; the date typed is offered again.
    DropFinishDate(ctx);
    EXPECT_EQ(OfferFinishDate(ctx), "29/9/95");
}

}  // namespace
}  // namespace vorn
