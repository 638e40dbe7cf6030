// The main window's load, its remembered size and the fitting of work windows.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/WindowHelpers.h"
#include "common/WorkWindow.h"
#include "settings/Settings.h"
#include "shell/MainForm.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

struct MainFormFixture : ::testing::Test {
    test::TestContext t;
    test::FakeMainWindow main;
    Context& ctx = t.ctx;
    MainFormFixture() {
        t.UseDefaultFolders();
        ctx.shell.MainWindow = &main;
        ctx.shell.DataService = 1;
    }
    std::string Stored(const char* key) { return GetSetting(ctx, key, "none"); }
    std::string Ini(const char* key) { return ReadIni(ctx, "CHTForms", key); }
};

TEST_F(MainFormFixture, LoadWithoutStoredSizeOpensCentredAtTheDefaults) {
    ctx.shell.ChtData = "C:\\vornwin\\data\\ ";
    main.state = WindowState::Maximised;
    t.busy.busy = true;
    MainFormLoad(ctx, main);

    EXPECT_EQ(main.height, 6645);
    EXPECT_EQ(main.width, 9045);
    EXPECT_EQ(main.state, WindowState::Normal);
    // Centred on the test host's 640 x 480 screen (9600 x 7200 twips).
    const WindowPosition centre = CentrePosition(9600, 7200, 9045, 6645);
    EXPECT_EQ(main.left, 278);
    EXPECT_EQ(main.top, centre.top);
    EXPECT_FALSE(t.busy.busy);
    EXPECT_EQ(ctx.shell.ChildAreaHeight, 6645 - 750);
    EXPECT_EQ(ctx.shell.ChildAreaWidth, 9045 - 180);
    EXPECT_TRUE(ctx.shell.StartingUp);
    EXPECT_EQ(ctx.shell.ActiveFormName, "Main");
    EXPECT_EQ(ctx.shell.HelpContext, "99");
    EXPECT_EQ(ctx.shell.HelpFile, "C:\\vornwin\\vgrhlp32.hlp");
    EXPECT_EQ(main.caption, "VORN Charting 5T   -   Current Data Folder C:\\vornwin\\data\\");
    EXPECT_FALSE(main.MenuVisible("mnuFundamtl"));  // no security details
    EXPECT_TRUE(main.MenuEnabled("mnuDERBO"));

    MainFormActivate(ctx);
    EXPECT_FALSE(ctx.shell.StartingUp);
}

TEST_F(MainFormFixture, StoredSizeBelow3000GivesTheDefault) {
    struct Case {
        const char *height, *width;
        float wantHeight, wantWidth;
    };
    const Case cases[] = {
        {"2999", "2999", 6645, 9045}, {"3000", "3000", 3000, 3000}, {"8000", "12000", 8000, 12000},
        {"abc", "", 6645, 9045},      {" 4500 ", "-5", 4500, 9045},
    };
    for (const auto& c : cases) {
        MainSize size = StoredMainSize(c.height, c.width);
        EXPECT_EQ(size.height, c.wantHeight) << c.height;
        EXPECT_EQ(size.width, c.wantWidth) << c.width;
    }

    SaveSetting(ctx, "Height", "2999");
    SaveSetting(ctx, "Width", "3000");
    MainFormLoad(ctx, main);
    EXPECT_EQ(main.height, 6645);
    EXPECT_EQ(main.width, 3000);
    EXPECT_EQ(ctx.shell.ChildAreaWidth, 3000 - 180);
}

TEST_F(MainFormFixture, WithoutARememberedSizeTheWindowTakesMostOfALargerScreen) {
    struct Case {
        const char* what;
        double freeHeight, freeWidth;  // twips
        float wantHeight, wantWidth;
    };
    const Case cases[] = {
        {"640 x 480: the defaults", 7200, 9600, 6645, 9045},
        {"1024 x 768", 11520, 15360, 9792, 13056},
        {"1024 x 768 less a task bar", 11070, 15360, 9409.5f, 13056},
        {"1920 x 1080", 16200, 28800, 13770, 24480},
        {"a tall narrow screen", 16200, 9600, 13770, 9045},
    };
    for (const Case& c : cases) {
        const MainSize size = DefaultMainSize(c.freeHeight, c.freeWidth);
        EXPECT_FLOAT_EQ(size.height, c.wantHeight) << c.what;
        EXPECT_FLOAT_EQ(size.width, c.wantWidth) << c.what;
    }

    // The load on a 1920 x 1080 screen with a task bar: 85 % of its free
    // area, centred; a side stored below 3000 counts as none; a remembered
    // size wins.
    t.host.screenWidth = 28800;
    t.host.screenHeight = 16200;
    t.host.workWidth = 28800;
    t.host.workHeight = 15600;
    MainFormLoad(ctx, main);
    EXPECT_FLOAT_EQ(main.height, 13260);
    EXPECT_FLOAT_EQ(main.width, 24480);
    EXPECT_EQ(main.left, CentrePosition(28800, 16200, 24480, 13260).left);
    EXPECT_EQ(ctx.shell.ChildAreaWidth, 24480 - 180);

    SaveSetting(ctx, "Height", "2999");
    SaveSetting(ctx, "Width", "9045");
    MainFormLoad(ctx, main);
    EXPECT_FLOAT_EQ(main.height, 13260);
    EXPECT_EQ(main.width, 9045);
}

TEST_F(MainFormFixture, LoadShowsCompanyDetailsOnlyWithSecurityDetails) {
    ctx.shell.DownloadSystemFolder = "C:\\vornwin\\download\\";
    t.WriteFile("C:\\vornwin\\download\\SecurityDetails.Vnx", "x");
    t.WriteFile("C:\\vornwin\\download\\Sdix1.inx", "x");
    main.SetMenuVisible("mnuFundamtl", false);
    MainFormLoad(ctx, main);
    EXPECT_TRUE(ctx.shell.DownloadNew);
    EXPECT_TRUE(main.MenuVisible("mnuFundamtl"));
}

TEST(RememberedMainSize, KeptWhileItFitsTheScreen) {
    struct Case {
        float h, w;
        double screenH, screenW;
        float wantH, wantW;
    };
    const Case cases[] = {
        {7101, 9046, 7200, 9600, 7101, 9046},  // above the old caps, within the screen
        {2999, 2999, 7200, 9600, 6645, 9045},  // too small: the defaults
        {3000, 3000, 7200, 9600, 3000, 3000},
        {9000, 12000, 7200, 9600, 7200, 9600},       // brought within the screen
        {15000, 21000, 16200, 28800, 15000, 21000},  // 1400 x 1000 pixels on 1920 x 1080
        {15000, 21000, 11520, 15360, 11520, 15360},  // ... and on 1024 x 768
    };
    for (const auto& c : cases) {
        MainSize size = RememberedMainSize(c.h, c.w, c.screenH, c.screenW);
        EXPECT_EQ(size.height, c.wantH) << c.h << " on " << c.screenH;
        EXPECT_EQ(size.width, c.wantW) << c.w << " on " << c.screenW;
    }
}

TEST_F(MainFormFixture, TheRememberedSizeAndMaximisedStateAreRestoredWithinTheScreen) {
    // 1400 x 1000 pixels, maximised, remembered on a 1920 x 1080 screen.
    t.host.screenWidth = 28800;
    t.host.screenHeight = 16200;
    main.height = 15000;
    main.width = 21000;
    main.state = WindowState::Normal;
    SizeForm(ctx);
    main.state = WindowState::Maximised;
    SizeForm(ctx);
    EXPECT_EQ(Stored("Height"), "15000");
    EXPECT_EQ(Stored("Maximised"), "True");

    for (double screenW : {28800.0, 15360.0}) {
        t.host.screenWidth = screenW;
        t.host.screenHeight = screenW == 28800 ? 16200 : 11520;
        test::FakeMainWindow again;
        ctx.shell.MainWindow = &again;
        MainFormLoad(ctx, again);
        EXPECT_EQ(again.state, WindowState::Maximised) << screenW;
        EXPECT_EQ(again.height, std::min(15000.0, t.host.screenHeight)) << screenW;
        EXPECT_EQ(again.width, std::min(21000.0, screenW)) << screenW;
    }
}

// The window system draws its frame round the window: the size left comes
// back the same, not larger by the frame, start after start.
TEST_F(MainFormFixture, TheRememberedSizeComesBackTheSameWhateverTheFrame) {
    t.host.screenWidth = 28800;
    t.host.screenHeight = 16200;
    ctx.shell.StartingUp = false;
    main.frameHeight = 375;  // a title bar and edges
    main.frameWidth = 30;
    main.height = 12000;
    main.width = 18000;
    SizeForm(ctx);
    EXPECT_EQ(Stored("Height"), "12000");
    EXPECT_EQ(Stored("Width"), "18000");
    EXPECT_EQ(Ini("Height"), "12000");
    for (int start = 0; start < 2; ++start) {
        test::FakeMainWindow again;
        again.frameHeight = 375;
        again.frameWidth = 30;
        ctx.shell.MainWindow = &again;
        MainFormLoad(ctx, again);
        EXPECT_EQ(again.height, 12000) << start;
        EXPECT_EQ(again.width, 18000) << start;
        ctx.shell.StartingUp = false;
        SizeForm(ctx);
        EXPECT_EQ(Stored("Height"), "12000") << start;
    }
}

TEST_F(MainFormFixture, SizeFormFitsTheWorkWindowAndRemembersTheSize) {
    main.height = 7500;
    main.width = 10000;
    main.innerHeight = 6000;
    main.innerWidth = 9800;

    // Minimised: nothing at all.
    main.state = WindowState::Minimised;
    SizeForm(ctx);
    EXPECT_EQ(ctx.shell.ChildAreaHeight, 0);

    // Starting up: only the child area.
    main.state = WindowState::Normal;
    ctx.shell.StartingUp = true;
    SizeForm(ctx);
    EXPECT_EQ(ctx.shell.ChildAreaHeight, 6000);
    EXPECT_EQ(ctx.shell.ChildAreaWidth, 9800);
    EXPECT_EQ(Stored("Height"), "none");

    // Running: the price data window takes the child area, its grid the inner area.
    ctx.shell.StartingUp = false;
    test::FakeWorkWindow data;
    data.innerHeight = 5500;
    data.innerWidth = 9600;
    ControlBox grid{120, 400, 3000, 2000};
    data.onFit = [&](test::FakeWorkWindow& w) { FitDataForm(ctx, w, grid); };
    main.work["DataForm"] = &data;
    ctx.shell.ActiveFormName = "DataForm";
    SizeForm(ctx);
    EXPECT_EQ(data.fits, 1);
    EXPECT_EQ(data.height, 6000);
    EXPECT_EQ(data.width, 9800);
    EXPECT_EQ(grid.left, 0);
    EXPECT_EQ(grid.top, 400);
    EXPECT_EQ(grid.width, 9600);
    EXPECT_EQ(grid.height, 5100);
    // Larger than the test host's screen: remembered brought within it.
    EXPECT_EQ(Stored("Height"), "7200");
    EXPECT_EQ(Stored("Width"), "9600");
    EXPECT_EQ(Ini("Height"), "7200");
    EXPECT_EQ(Ini("Width"), "9600");

    // Maximised: fits, remembers nothing.
    main.state = WindowState::Maximised;
    main.height = 5000;
    main.width = 8000;
    data.height = 0;
    SizeForm(ctx);
    EXPECT_EQ(data.height, 6000);
    EXPECT_EQ(ctx.shell.MainHeight, 5000);
    EXPECT_EQ(Stored("Height"), "7200");
    EXPECT_EQ(Stored("Maximised"), "True");

    // A window not named by ActiveFormName is left alone.
    main.state = WindowState::Normal;
    ctx.shell.ActiveFormName = "Main";
    data.height = 0;
    SizeForm(ctx);
    EXPECT_EQ(data.height, 0);
    EXPECT_EQ(Stored("Height"), "5000");
    EXPECT_EQ(Stored("Maximised"), "False");
}

// The first scan sets "Scan1" but is loaded as "chtScan1": a resize fits it.
TEST_F(MainFormFixture, AResizeFitsTheFirstScanByTheNameItIsLoadedUnder) {
    main.innerHeight = 6000;
    main.innerWidth = 9000;
    test::FakeWorkWindow scan;
    main.work["chtScan1"] = &scan;
    ctx.shell.ActiveFormName = "Scan1";
    SizeForm(ctx);
    EXPECT_EQ(scan.fits, 1);
}

TEST_F(MainFormFixture, FittingByWindow) {
    ctx.shell.ChildAreaHeight = 6000;
    ctx.shell.ChildAreaWidth = 9000;

    // Name file editor: grid and list.
    test::FakeWindowFrame names;
    names.innerHeight = 5600;
    names.innerWidth = 8800;
    ControlBox namesGrid{50, 600, 100, 100};
    ControlBox list{0, 0, 2000, 500};
    const ControlBox label{0, 0, 3000, 360};
    FitNameForm(ctx, names, namesGrid, list, label);
    EXPECT_EQ(names.height, 6000);
    EXPECT_EQ(names.width, 9000);
    EXPECT_EQ(namesGrid.height, 5000);
    EXPECT_EQ(list.top, 360);
    EXPECT_DOUBLE_EQ(list.height, 0.75 * (5600 - 360));
    EXPECT_DOUBLE_EQ(list.left, 8800 - (2000 + 880));

    // Chart window: sized only in the normal state; redrawn when a chart is shown.
    test::FakeWindowFrame chart;
    chart.state = WindowState::Maximised;
    EXPECT_FALSE(FitChartWindow(ctx, chart));
    EXPECT_EQ(chart.height, 0);
    ctx.chartwin.ListPos = 3;
    chart.state = WindowState::Normal;
    EXPECT_TRUE(FitChartWindow(ctx, chart));
    EXPECT_EQ(chart.height, 6000);

    // First scan: only the height; the grid only when it stays above 100 twips.
    test::FakeWindowFrame scan;
    scan.innerHeight = 2000;
    ControlBox scanGrid{0, 1860, 500, 700};
    FitScan1(ctx, scan, scanGrid);
    EXPECT_EQ(scan.height, 6000);
    EXPECT_EQ(scan.width, 0);
    EXPECT_EQ(scanGrid.height, 700);  // 2000 - 1910 = 90: kept
    scanGrid.top = 1800;
    FitScan1(ctx, scan, scanGrid);
    EXPECT_EQ(scanGrid.height, 150);
}

}  // namespace
}  // namespace vorn
