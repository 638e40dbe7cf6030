// The demo program folder: the program starts on it without asking anything.
#include <gtest/gtest.h>

#include "chart/ChartState.h"
#include "chart/VolumeUnits.h"
#include "common/Utilities.h"
#include "sample/DemoFolder.h"
#include "settings/Colours.h"
#include "settings/InitGlobals.h"
#include "settings/Settings.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

TEST(DemoFolder, StartsWithoutQuestionsOnTheSampleMarket) {
    test::TestContext t;
    t.ctx.shell.WinDir.clear();
    // With WinDir cleared and nothing yet made, no demo folder is reported.
    EXPECT_FALSE(sample::DemoFolderExists(t.ctx));

    sample::SampleOptions small = sample::DemoMarketOptions("20240630");
    // Fewer securities and days keep the generated market small.
    small.securities = 20;
    small.days = 60;
    const sample::SampleMarket market = sample::MakeDemoFolder(t.ctx, small);
    // The market's last date is expected two days before the date given to DemoMarketOptions.
    EXPECT_EQ(market.dates.back(), "20240628");
    EXPECT_TRUE(sample::DemoFolderExists(t.ctx));

    // A fresh start over the same folders.
    Context& ctx = t.ctx;
    // Resetting ShellState drops every folder held in memory, so InitGlobals has to find them in
    // what MakeDemoFolder wrote.
    ctx.shell = ShellState{};
    InitGlobals(ctx);
    // A start on the demo folder shows no message at all.
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(ctx.shell.System, "C:\\vornwin\\");
    EXPECT_EQ(ctx.shell.ChtData, "C:\\vornwin\\data\\");
    EXPECT_EQ(ctx.shell.ChtBackUp, "C:\\vornwin\\chtbak\\");
    EXPECT_EQ(ctx.shell.DLPath, "C:\\vornwin\\download\\Out\\");
    EXPECT_EQ(ctx.shell.DataService, 1);
    EXPECT_EQ(ctx.shell.DownloadSystemFolder, "C:\\vornwin\\download\\");
    EXPECT_EQ(ReadIni(ctx, "VornDisk", "VornDrv"), "C:");
    EXPECT_EQ(ctx.shell.ColourPrinter, 1);
    EXPECT_TRUE(FileExists(ctx, "C:\\vornwin\\vgr32.exe"));
    EXPECT_TRUE(FileExists(ctx, "C:\\vornwin\\data\\Names.dat"));
    EXPECT_TRUE(FileExists(ctx, "C:\\vornwin\\data\\" + market.indexCode + ".WDT"));
    EXPECT_TRUE(ctx.fs().FolderExists("C:\\vornwin\\download\\Out"));
    // A wildcard check: no .d file is waiting in the download Out folder.
    EXPECT_FALSE(FileExists(ctx, "C:\\vornwin\\download\\Out\\*.d"));  // nothing waits

    // The colour schemes are installed: "Default WHITE" and "Default BLUE" change the chart.
    for (const char* scheme : {"vornclr.BLK", "vornclr.WHT", "vornclr.BLU"})
        EXPECT_TRUE(FileExists(ctx, std::string("C:\\vornwin\\") + scheme)) << scheme;
    // Each scheme sets ChartColours entries 17 and 18; Blue gives navy, RGB(0, 0, 128), with
    // white.
    SetColourScheme(ctx, "Black");
    EXPECT_EQ(ctx.shell.ChartColours[17], RGB(0, 0, 0));
    SetColourScheme(ctx, "White");
    EXPECT_EQ(ctx.shell.ChartColours[17], RGB(255, 255, 255));
    EXPECT_EQ(ctx.shell.ChartColours[18], RGB(0, 0, 0));
    SetColourScheme(ctx, "Blue");
    EXPECT_EQ(ctx.shell.ChartColours[17], RGB(0, 0, 128));
    EXPECT_EQ(ctx.shell.ChartColours[18], RGB(255, 255, 255));

    // Volumes in hundreds, as a data service stores them, captioned "'00".
    ChartState chart;
    chart.Series.VolMax = 1;
    // Passing true asks for the volumes of the first security to be treated as hundreds, captioned
    // "'00".
    SetVolumeUnits(ctx, market.securities.front().code, true, chart);
    EXPECT_EQ(chart.VolumeUnits, "'00");
}

}  // namespace
}  // namespace vorn
