/*
 * Checks InitGlobals, the start-up step that fills the shell, chart and chart-window state from
 * the command line, the screen size, the settings file and files in the program folder. The
 * fixture writes an installed program on C: and a settings file in the Windows folder. Each test
 * then changes the context, the host screen or the queued message answers before calling
 * InitGlobals, sometimes twice, and checks the state it leaves and the questions it showed.
 * ReadCommandLineSwitches is also tested on its own, one command line at a time.
 */
#include "settings/InitGlobals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Errors.h"
#include "settings/Settings.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// The settings file sits in the Windows folder, which RunsEveryStep expects InitGlobals to find as
// "C:\WINDOWS\".
const char* const kIni = "C:\\WINDOWS\\Vorn.ini";

class InitGlobalsTest : public ::testing::Test {
protected:
    // Every test starts from an installed program: vgr32.exe marks the program folder, and the
    // settings file supplies the paths, the drive, the data service, one oscillator period and the
    // volume height that later checks read back.
    InitGlobalsTest() {
        // An installed program on C: with its settings and printer answers.
        t.WriteFile("C:\\vornwin\\vgr32.exe", "");
        t.WriteFile("C:\\vornwin\\vornprn.dat", std::string("\x00\x00\x01\x00", 4));
        t.WriteFile(kIni,
                    "[VornPaths]\r\nSystem=C:\\vornwin\\\r\nChtData=C:\\vornwin\\data\\\r\n"
                    "ChtBackUp=C:\\vornwin\\chtbak\\\r\nPFMData=C:\\vornwin\\pfdata\\\r\n"
                    "PFMBackUp=C:\\vornwin\\pfbak\\\r\n"
                    "[VornDisk]\r\nVornDrv=C:\r\n"
                    "[Download]\r\nDataService=1\r\nDLPath=C:\\vornwin\\download\\Out\\\r\n"
                    "[OscDef]\r\nStochK=14\r\n"
                    "[Charts]\r\nVHeight=2\r\n");
    }
    test::TestContext t;
    Context& ctx = t.ctx;
};

TEST_F(InitGlobalsTest, CommandLineSwitches) {
    struct Case {
        const char* line;
        bool rm, a, n, gd, gs;
    } cases[] = {
        {"RM", true, false, false, false, false},    {"A", false, true, false, false, false},
        {"N", false, false, true, false, false},     {"GD", true, false, false, true, false},
        {"GS", false, false, false, false, true},    {"rm", false, false, false, false, false},
        {"RM A", false, false, false, false, false}, {"   ", false, false, false, false, false},
        {"", false, false, false, false, false},
    };
    // Each case starts from a fresh ShellState, so a switch set by an earlier line cannot leak
    // into the next. Only an exact upper-case switch standing alone sets flags, and "GD" also sets
    // RM. A lower-case, combined or blank line sets none.
    for (const auto& c : cases) {
        ShellState s;
        ctx.shell = s;
        ReadCommandLineSwitches(ctx, c.line);
        EXPECT_EQ(ctx.shell.SwitchRM, c.rm) << c.line;
        EXPECT_EQ(ctx.shell.SwitchA, c.a) << c.line;
        EXPECT_EQ(ctx.shell.SwitchN, c.n) << c.line;
        EXPECT_EQ(ctx.shell.SwitchGD, c.gd) << c.line;
        EXPECT_EQ(ctx.shell.SwitchGS, c.gs) << c.line;
    }
}

TEST_F(InitGlobalsTest, RunsEveryStep) {
    // WinDir and RegAppName are cleared, and the chart state is set to the opposite of its start
    // values, so every expectation below shows that InitGlobals wrote it.
    ctx.shell.WinDir.clear();
    ctx.shell.RegAppName.clear();
    ctx.chart.CompName = "XAO";
    ctx.chartwin.FinishDateSet = true;
    ctx.chartwin.SwingOn = true;
    ctx.chartwin.ShowMMA = true;
    ctx.chartwin.VolumeWanted = false;
    ctx.chartwin.VolumeShown = false;
    ctx.chartwin.ListNo = 5;
    ctx.shell.Closing = true;
    ctx.shell.CommandLine = "GD";
    t.host.screenWidth = 12000;  // 800 by 600
    t.host.screenHeight = 9000;
    test::FakeMainWindow main;
    ctx.shell.MainWindow = &main;

    InitGlobals(ctx);

    const auto& s = ctx.shell;
    EXPECT_EQ(s.RegAppName, "VORN Investor Software");
    EXPECT_EQ(s.RegSection, "VORN Charting System");
    EXPECT_EQ(s.WinDir, "C:\\WINDOWS\\");
    // 1.25 is 800/640 and 600/480, which scales against the 640 by 480 screen of the second test.
    EXPECT_EQ(s.ScreenXFactor, 1.25f);
    EXPECT_EQ(s.ScreenYFactor, 1.25f);
    EXPECT_TRUE(s.ScreenScaled);
    EXPECT_TRUE(s.SwitchGD);
    // The "GD" line sets SwitchRM as well, as in CommandLineSwitches.
    EXPECT_TRUE(s.SwitchRM);
    EXPECT_EQ(s.System, "C:\\vornwin\\");
    EXPECT_EQ(s.DataService, 1);
    EXPECT_EQ(s.ChtMiscFolder, "C:\\vornwin\\chtmisc\\");
    EXPECT_EQ(s.ChtSaveFolder, "C:\\vornwin\\chtsave\\");
    // The misc and save folders under System are created on disk, not just named.
    EXPECT_TRUE(ctx.fs().FolderExists("C:\\vornwin\\chtmisc\\"));
    EXPECT_TRUE(ctx.fs().FolderExists("C:\\vornwin\\chtsave\\"));
    EXPECT_EQ(ctx.chartsettings.StochK, 14);
    EXPECT_TRUE(ctx.chart.CompName.empty());
    EXPECT_FALSE(ctx.chartwin.FinishDateSet);
    EXPECT_FALSE(ctx.chartwin.SwingOn);
    EXPECT_FALSE(ctx.chartwin.ShowMMA);
    EXPECT_FALSE(s.Closing);
    EXPECT_TRUE(ctx.chartwin.VolumeWanted);
    EXPECT_TRUE(ctx.chartwin.VolumeShown);
    EXPECT_EQ(ctx.chartwin.ListNo, 1);
    EXPECT_EQ(s.ChartColours[18], 16777215);  // built-in colours without "vornclr.dat"
    // The fake main window records each form it closes, and "ChartBak" is the only one.
    EXPECT_EQ(main.closed, std::vector<std::string>{"ChartBak"});
    EXPECT_EQ(s.ColourPrinter, 0);
    EXPECT_EQ(s.WhiteAsBlack, 1);
    EXPECT_EQ(ctx.chartsettings.VolumeHeight, 2);
    EXPECT_TRUE(t.messages.shown.empty());
}

// SwitchGS is set beforehand and survives both runs, while SwitchA is cleared. SwitchN follows
// each run's own command line, so a switch from one run does not carry into the next.
TEST_F(InitGlobalsTest, ASecondRunResetsTheSwitchesButGS) {
    ctx.shell.CommandLine = "N";
    ctx.shell.SwitchGS = true;
    ctx.shell.SwitchA = true;
    InitGlobals(ctx);
    EXPECT_TRUE(ctx.shell.SwitchN);
    EXPECT_FALSE(ctx.shell.SwitchA);
    EXPECT_TRUE(ctx.shell.SwitchGS);
    EXPECT_FALSE(ctx.shell.ScreenScaled);  // 640 by 480
    EXPECT_EQ(ctx.shell.ScreenXFactor, 1.0f);

    ctx.shell.CommandLine = "";
    InitGlobals(ctx);
    EXPECT_FALSE(ctx.shell.SwitchN);
    EXPECT_TRUE(ctx.shell.SwitchGS);
}

TEST_F(InitGlobalsTest, AnUnreadableScreenGivesFactorsOfOne) {
    t.host.screenWidth = 0;
    t.host.screenHeight = 0;
    InitGlobals(ctx);
    EXPECT_EQ(ctx.shell.ScreenXFactor, 1.0f);
    EXPECT_EQ(ctx.shell.ScreenYFactor, 1.0f);
    EXPECT_FALSE(ctx.shell.ScreenScaled);
}

TEST_F(InitGlobalsTest, VornDrvOKResetsTheFoldersSilently) {
    // "OK" in VornDrv resets the folders. The ChtData and DLPath written here are replaced by the
    // ones under the program folder, VornDrv is rewritten as the drive "C:", and nothing is shown.
    WriteIni(ctx, "VornDisk", "VornDrv", "OK");
    WriteIni(ctx, "VornPaths", "ChtData", "C:\\elsewhere\\");
    WriteIni(ctx, "Download", "DLPath", "C:\\dl\\");
    InitGlobals(ctx);
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(ctx.shell.ChtData, "C:\\vornwin\\data\\");
    EXPECT_EQ(ctx.shell.DLPath, "C:\\vornwin\\download\\Out\\");
    EXPECT_EQ(ReadIni(ctx, "VornDisk", "VornDrv"), "C:");
}

TEST_F(InitGlobalsTest, AFirstStartWithoutAProgramFolderAsksNoDrive) {
    // A fresh context has no program folder and no settings file. The only question is therefore
    // the program-folder offer, answered Yes here, and the drive question never comes.
    test::TestContext fresh;
    fresh.messages.Answer(mb::Yes);
    InitGlobals(fresh.ctx);
    // Only the offer of the program folder: the folders it makes are the paths.
    ASSERT_EQ(fresh.messages.shown.size(), 1u);
    EXPECT_EQ(fresh.messages.shown[0].title, "Program Folder");
    EXPECT_TRUE(fresh.ctx.fs().FolderExists("C:\\vornwin\\data"));
    EXPECT_EQ(fresh.ctx.shell.PathsMissing, 0);
    EXPECT_EQ(fresh.ctx.shell.System, "C:\\vornwin\\");
    EXPECT_EQ(fresh.ctx.shell.ChtData, "C:\\vornwin\\data\\");
    // The fresh installation's settings are read: periods, averages, colours.
    EXPECT_EQ(fresh.ctx.chartsettings.RsiP, 14);
    EXPECT_EQ(fresh.ctx.chartsettings.Av2D, 30);
    EXPECT_EQ(fresh.ctx.shell.ColourPrinter, 1);
}

TEST_F(InitGlobalsTest, WholeMarketFoldersForServiceThree) {
    WriteIni(ctx, "Download", "DataService", "3");
    InitGlobals(ctx);  // no "WMPaths.lst": the folders stay empty
    EXPECT_EQ(ctx.shell.WMEquitiesPath, "");
    EXPECT_EQ(ctx.shell.WMASXPath, "");

    // The lines give the equities, indices, futures, overseas and options folders in that order.
    // The sixth line, " 2", is not taken as any of these folders, and the seventh is the ASX
    // folder.
    t.WriteFile("C:\\vornwin\\WMPaths.lst",
                "C:\\wm\\sum\\\r\nC:\\wm\\idx\\\r\nC:\\wm\\sfe\\\r\nC:\\wm\\ovs\\\r\n"
                "C:\\wm\\opt\\\r\n 2\r\nC:\\wm\\asx\\\r\n");
    InitGlobals(ctx);
    EXPECT_EQ(ctx.shell.WMEquitiesPath, "C:\\wm\\sum\\");
    EXPECT_EQ(ctx.shell.WMIndicesPath, "C:\\wm\\idx\\");
    EXPECT_EQ(ctx.shell.WMFuturesPath, "C:\\wm\\sfe\\");
    EXPECT_EQ(ctx.shell.WMOverseasPath, "C:\\wm\\ovs\\");
    EXPECT_EQ(ctx.shell.WMOptionsPath, "C:\\wm\\opt\\");
    EXPECT_EQ(ctx.shell.WMASXPath, "C:\\wm\\asx\\");

    // A short file leaves the folders it does not reach.
    t.WriteFile("C:\\vornwin\\WMPaths.lst", "C:\\wm\\new\\\r\n");
    InitGlobals(ctx);
    EXPECT_EQ(ctx.shell.WMEquitiesPath, "C:\\wm\\new\\");
    EXPECT_EQ(ctx.shell.WMIndicesPath, "C:\\wm\\idx\\");
    EXPECT_EQ(ctx.shell.WMASXPath, "C:\\wm\\asx\\");
}

TEST_F(InitGlobalsTest, TheFirstRunAsksThePrinterQuestionsOnce) {
    // Removing the printer file brings the printer question back. The second run asks nothing, so
    // only one "Printer" question appears across both runs.
    std::filesystem::remove(t.Host("C:\\vornwin\\vornprn.dat"));
    t.messages.Answer(mb::No);
    InitGlobals(ctx);
    InitGlobals(ctx);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].title, "Printer");
}

TEST_F(InitGlobalsTest, WindowsFolderIsAskedForWhenItCannotBeFound) {
    ctx.shell.WinDir.clear();
    // With the configuration folder gone, InitGlobals asks for the Windows folder. The settings
    // file is placed in "C:\mywin\", which is the second queued answer.
    std::filesystem::remove_all(ctx.fs().mounts().ConfigFolder());
    t.WriteFile("C:\\mywin\\Vorn.ini",
                "[VornPaths]\r\nSystem=C:\\vornwin\\\r\n"
                "[VornDisk]\r\nVornDrv=C:\r\n");
    // Queued answers are used in order. The first names a folder holding no settings file, which
    // earns one beep and a second question; the second answer is accepted.
    t.messages.Input("C:\\nowhere\\");
    t.messages.Input("C:\\mywin\\");
    InitGlobals(ctx);
    ASSERT_GE(t.messages.shown.size(), 2u);
    EXPECT_EQ(t.messages.shown[0].title, "Windows Path");
    EXPECT_EQ(t.messages.shown[0].defaultText, "C:\\WINDOWS\\");
    EXPECT_EQ(t.messages.beeps, 1);
    EXPECT_EQ(ctx.shell.WinDir, "C:\\mywin\\");
    EXPECT_EQ(ctx.shell.System, "C:\\vornwin\\");
}

TEST_F(InitGlobalsTest, AnEmptyWindowsFolderAnswerEndsTheProgram) {
    ctx.shell.WinDir.clear();
    std::filesystem::remove_all(ctx.fs().mounts().ConfigFolder());
    // An empty answer to the Windows-folder question throws EndProgram, after one beep.
    t.messages.Input("");
    EXPECT_THROW(InitGlobals(ctx), EndProgram);
    EXPECT_EQ(t.messages.beeps, 1);
}

}  // namespace
}  // namespace vorn
