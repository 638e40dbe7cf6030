/*
 * Checks how the program and data folders are handled. LoadPaths reads folders, flags and numbers
 * from the settings file into the shell state, and SavePaths writes them back in a fixed order.
 * RepairPaths asks for the drive when the program folder cannot be found, and OfferProgramFolder
 * proposes the default folder on a first start. The fixture's helpers write a settings file with a
 * given Download section, place the program executable on a drive, and read the saved file back
 * without blank lines. Message answers are queued on the test context before each call, and the
 * questions shown are checked afterwards.
 */
#include "settings/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "settings/Settings.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// This is the settings file that the paths are read from and saved to.
const char* const kIni = "C:\\WINDOWS\\Vorn.ini";

class PathsTest : public ::testing::Test {
protected:
    test::TestContext t;
    Context& ctx = t.ctx;

    // A settings file holding the program folders plus the given lines of
    // the "Download" section.
    void WriteSettings(const std::string& downloadLines) {
        // ChtData is written with a space on each side, which LoadPaths trims, as the first test
        // expects.
        t.WriteFile(kIni,
                    "[VornPaths]\r\nSystem=C:\\vornwin\\\r\nChtData= C:\\vornwin\\data\\ \r\n"
                    "[Download]\r\n" +
                        downloadLines);
    }
    void PutProgramOn(const std::string& drive) { t.WriteFile(drive + "\\vornwin\\vgr32.exe", ""); }
    // Blank lines are dropped so the comparison does not depend on how the sections are spaced.
    std::vector<std::string> SettingsLines() const {
        std::vector<std::string> out;
        for (auto& l : ReadTextLines(ctx.fs(), kIni))
            if (!l.empty()) out.push_back(l);
        return out;
    }
};

TEST_F(PathsTest, LoadPathsReadsFoldersAndFlags) {
    WriteSettings(
        "DataService=1\r\nDownloadNew=true\r\nInternet Access=-1\r\nDLPath=C:\\dl\\\r\n"
        "System=C:\\derbo\\\r\nIn=C:\\derbo\\in\\\r\nOut=C:\\derbo\\out\\\r\n");
    // UpdateAll and NoWarrants are preset to the opposite of what a missing key gives, so the test
    // shows the missing keys set them to true and false.
    ctx.shell.UpdateAll = false;
    ctx.shell.NoWarrants = true;
    LoadPaths(ctx);
    const auto& s = ctx.shell;
    EXPECT_EQ(s.System, "C:\\vornwin\\");
    EXPECT_EQ(s.ChtData, "C:\\vornwin\\data\\");
    // A key missing from the file reads as "unknown".
    EXPECT_EQ(s.ChtBackUp, "unknown");
    EXPECT_EQ(s.DataService, 1);
    EXPECT_FALSE(s.DownloadNew);    // only "True" exactly
    EXPECT_TRUE(s.InternetAccess);  // a non-zero number
    EXPECT_TRUE(s.UpdateAll);       // missing
    EXPECT_FALSE(s.NoWarrants);     // missing
    EXPECT_EQ(s.DLPath, "C:\\dl\\");
    // With DataService 1, the System, In and Out keys of the Download section fill the download
    // folders, apart from the program's own System.
    EXPECT_EQ(s.DownloadSystemFolder, "C:\\derbo\\");
    EXPECT_EQ(s.DownloadInFolder, "C:\\derbo\\in\\");
    EXPECT_EQ(s.DownloadOutFolder, "C:\\derbo\\out\\");
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(PathsTest, InternetAccessKeepsItsValueForOtherText) {
    // Text that is neither a number nor True or False leaves InternetAccess as it was, checked
    // from both starting values.
    for (bool before : {false, true}) {
        WriteSettings("Internet Access=sometimes\r\n");
        ctx.shell.InternetAccess = before;
        LoadPaths(ctx);
        EXPECT_EQ(ctx.shell.InternetAccess, before);
    }
    WriteSettings("Internet Access=False\r\nUpdateAll=False\r\nNoWarrants=True\r\n");
    ctx.shell.InternetAccess = true;
    LoadPaths(ctx);
    EXPECT_FALSE(ctx.shell.InternetAccess);
    EXPECT_FALSE(ctx.shell.UpdateAll);
    EXPECT_TRUE(ctx.shell.NoWarrants);
}

TEST_F(PathsTest, VolumeDivisorAcceptsOnlyItsFiveValues) {
    struct Case {
        const char* line;
        int expected;
    } cases[] = {{"", 1},
                 {"Volume divisor=50\r\n", 1},
                 {"Volume divisor=1000\r\n", 1000},
                 {"Volume divisor=10000\r\n", 10000},
                 {"Volume divisor=99.6\r\n", 100},
                 {"Volume divisor=100 shares\r\n", 100},
                 {"Volume divisor=1E+30\r\n", 1},
                 {"Volume divisor=1E+999\r\n", 77}};  // no number at all: as it was
    // A missing key and 50 both give 1. 99.6 rounds to 100, and "100 shares" reads its leading
    // 100. 1E+30 is a number but is not accepted, so it also gives 1. 1E+999 reads as no number
    // and leaves the preset 77.
    for (const auto& c : cases) {
        WriteSettings(c.line);
        ctx.shell.VolumeDivisor = 77;
        LoadPaths(ctx);
        EXPECT_EQ(ctx.shell.VolumeDivisor, c.expected) << c.line;
    }
}

TEST_F(PathsTest, ServiceFoldersAreReadOnlyForTheOwnService) {
    for (int service : {1, 2, 3, 4, 5}) {
        WriteSettings("DataService=" + std::to_string(service) +
                      "\r\nSystem=C:\\derbo\\\r\nIn=C:\\in\\\r\nOut=C:\\out\\\r\n");
        ctx.shell.DownloadSystemFolder = "before";
        ctx.shell.DownloadInFolder = "before";
        ctx.shell.DownloadOutFolder = "before";
        LoadPaths(ctx);
        // Only services 1 and 3 read the download folders; for 2, 4 and 5 the "before" values
        // stay.
        bool own = service == 1 || service == 3;
        EXPECT_EQ(ctx.shell.DownloadSystemFolder, own ? "C:\\derbo\\" : "before") << service;
        EXPECT_EQ(ctx.shell.DownloadInFolder, own ? "C:\\in\\" : "before") << service;
        EXPECT_EQ(ctx.shell.DownloadOutFolder, own ? "C:\\out\\" : "before") << service;
    }
}

TEST_F(PathsTest, DataServiceTooLargeStaysAsItWas) {
    // 70000 is refused and the 3 already held stays. With no key at all, the value becomes 0.
    WriteSettings("DataService=70000\r\n");
    ctx.shell.DataService = 3;
    LoadPaths(ctx);
    EXPECT_EQ(ctx.shell.DataService, 3);
    WriteSettings("");
    LoadPaths(ctx);
    EXPECT_EQ(ctx.shell.DataService, 0);  // "unknown" reads as 0
}

TEST_F(PathsTest, SavePathsWritesKeysInOrderWithTheDrive) {
    // System is trimmed before it is saved, and VornDrv is saved as its drive, "D:".
    ctx.shell.System = " D:\\vornwin\\ ";
    ctx.shell.ChtData = "D:\\vornwin\\data\\";
    ctx.shell.ChtBackUp = "D:\\vornwin\\chtbak\\";
    ctx.shell.PFMData = "D:\\vornwin\\pfdata\\";
    ctx.shell.PFMBackUp = "D:\\vornwin\\pfbak\\";
    ctx.shell.DataService = 3;
    ctx.shell.DLPath = "D:\\vornwin\\download\\Out\\";
    SavePaths(ctx);
    std::vector<std::string> expected = {
        "[VornPaths]",
        "System=D:\\vornwin\\",
        "ChtData=D:\\vornwin\\data\\",
        "ChtBackUp=D:\\vornwin\\chtbak\\",
        "PFMData=D:\\vornwin\\pfdata\\",
        "PFMBackUp=D:\\vornwin\\pfbak\\",
        "[Download]",
        "DataService=3",
        "DLPath=D:\\vornwin\\download\\Out\\",
        "[VornDisk]",
        "VornDrv=D:",
    };
    EXPECT_EQ(SettingsLines(), expected);
}

TEST_F(PathsTest, MissingProgramFolderRepairsSilentlyWhenTheWindowsDriveHoldsIt) {
    // The program sits on the Windows drive C: and the file holds no paths. LoadPaths therefore
    // fills every folder under "C:\vornwin\" without asking, writes them back and keeps
    // DataService 2.
    PutProgramOn("C:");
    t.WriteFile(kIni, "[Download]\r\nDataService=2\r\n");
    LoadPaths(ctx);
    EXPECT_TRUE(t.messages.shown.empty());
    const auto& s = ctx.shell;
    EXPECT_EQ(s.System, "C:\\vornwin\\");
    EXPECT_EQ(s.ChtData, "C:\\vornwin\\data\\");
    EXPECT_EQ(s.PFMData, "C:\\vornwin\\pfdata\\");
    EXPECT_EQ(s.ChtBackUp, "C:\\vornwin\\chtbak\\");
    EXPECT_EQ(s.PFMBackUp, "C:\\vornwin\\pfbak\\");
    EXPECT_EQ(s.DLPath, "C:\\vornwin\\download\\Out\\");
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "System"), "C:\\vornwin\\");
    EXPECT_EQ(ReadIni(ctx, "Download", "DataService"), "2");
    EXPECT_EQ(ReadIni(ctx, "VornDisk", "VornDrv"), "C:");
}

TEST_F(PathsTest, RepairPathsAsksForTheDrive) {
    struct Case {
        const char* answer;
        const char* drive;
        const char* system;
    } cases[] = {{"d", "D:", "d:\\vornwin\\"},
                 {" d ", "D:", "d:\\vornwin\\"},
                 {"D:\\X", "D:", "D:\\vornwin\\"},
                 {"D:", "D:", "D:\\vornwin\\"},
                 {"c", "C:", "c:\\vornwin\\"}};
    for (const auto& c : cases) {
        // Each row gets a fresh context with D: mapped, so questions and files do not build up
        // across rows.
        test::TestContext tc;
        tc.MapDrive('D');
        tc.WriteFile(std::string(c.drive) + "\\vornwin\\vgr32.exe", "");
        // The Windows drive is the other one, without the program.
        tc.ctx.shell.WinDir = c.drive[0] == 'D' ? "C:\\WINDOWS\\" : "D:\\WINDOWS\\";
        tc.messages.Input(c.answer);
        RepairPaths(tc.ctx);
        ASSERT_EQ(tc.messages.shown.size(), 1u) << c.answer;
        const auto& q = tc.messages.shown[0];
        EXPECT_TRUE(q.isInput);
        EXPECT_EQ(q.text, "There is a path problem.Enter the drive on which VORN is located");
        EXPECT_EQ(q.title, "Drive");
        // The offered default is "C:" even in the row where Windows sits on D:.
        EXPECT_EQ(q.defaultText, "C:");
        EXPECT_EQ(tc.ctx.shell.System, c.system) << c.answer;
    }
}

TEST_F(PathsTest, RepairPathsAsksAgainUntilTheDriveHoldsTheProgram) {
    t.MapDrive('D');
    PutProgramOn("D:");
    // "C" names a drive without the program, so the question is asked again. "D" is accepted, and
    // VornDrv is saved as "D:".
    t.messages.Input("C");
    t.messages.Input("D");
    RepairPaths(ctx);
    EXPECT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(ctx.shell.System, "D:\\vornwin\\");
    EXPECT_EQ(ReadIni(ctx, "VornDisk", "VornDrv"), "D:");
}

TEST_F(PathsTest, AFirstStartOffersTheProgramFolderAndKeepsTheFoldersItMakes) {
    // Either answer to the offer counts as a first start, so OfferProgramFolder returns true both
    // times.
    for (int answer : {mb::Yes, mb::No}) {
        test::TestContext tc;
        tc.messages.Answer(answer);
        tc.ctx.shell.System = "unknown";
        EXPECT_TRUE(OfferProgramFolder(tc.ctx));
        ASSERT_EQ(tc.messages.shown.size(), 1u);
        const auto& q = tc.messages.shown[0];
        EXPECT_EQ(q.title, "Program Folder");
        EXPECT_EQ(q.style, mb::YesNo + mb::Question);
        for (const char* folder : {"C:\\vornwin\\", "C:\\vornwin\\data\\", "C:\\vornwin\\chtbak\\"})
            EXPECT_NE(q.text.find(folder), std::string::npos) << folder;
        // Where that is on this machine.
        EXPECT_NE(q.text.find(tc.Host("C:\\vornwin\\").string()), std::string::npos);
        const bool made = answer == mb::Yes;
        EXPECT_EQ(tc.ctx.fs().FolderExists("C:\\vornwin\\data"), made);
        EXPECT_EQ(tc.ctx.fs().FolderExists("C:\\vornwin\\chtbak"), made);
        if (made) {
            // The folders made are the paths, saved with a fresh installation's
            // settings, so nothing more is asked.
            EXPECT_EQ(tc.ctx.shell.PathsMissing, 0);
            EXPECT_EQ(ReadIni(tc.ctx, "VornPaths", "ChtData"), "C:\\vornwin\\data\\");
            EXPECT_EQ(ReadIni(tc.ctx, "VornPaths", "ChtBackUp"), "C:\\vornwin\\chtbak\\");
            EXPECT_EQ(ReadIni(tc.ctx, "OscDef", "RsiP"), "14");
            EXPECT_EQ(ReadIni(tc.ctx, "Charts", "Av1D"), "10");
            EXPECT_TRUE(tc.ctx.fs().FileExists("C:\\vornwin\\vornclr.WHT"));
            EXPECT_TRUE(tc.ctx.fs().FileExists("C:\\vornwin\\vornprn.dat"));
            LoadPaths(tc.ctx);
            EXPECT_EQ(tc.ctx.shell.ChtData, "C:\\vornwin\\data\\");
            EXPECT_EQ(tc.messages.shown.size(), 1u);
            continue;
        }
        // When the answer is No, nothing is made or saved: PathsMissing is 1 and System is left
        // empty.
        EXPECT_EQ(tc.ctx.shell.PathsMissing, 1);
        EXPECT_EQ(tc.ctx.shell.System, "");
        EXPECT_FALSE(tc.Exists(kIni));  // nothing is saved before the folder window

        // Loading the paths leaves them to the folder window too.
        LoadPaths(tc.ctx);
        EXPECT_EQ(tc.ctx.shell.System, "");
        EXPECT_EQ(tc.ctx.shell.ChtData, "");
        EXPECT_EQ(tc.messages.shown.size(), 1u);
        EXPECT_FALSE(OfferProgramFolder(tc.ctx));  // asked once
    }

    // Not a first start: a program folder in the settings or on the Windows drive.
    WriteSettings("");
    // A settings file naming System is enough to make this not a first start. So is "C:\vornwin\"
    // existing on the Windows drive, which is checked with a fresh context.
    EXPECT_FALSE(OfferProgramFolder(ctx));
    test::TestContext tc;
    std::filesystem::create_directories(tc.Host("C:\\vornwin\\"));
    EXPECT_FALSE(OfferProgramFolder(tc.ctx));
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_TRUE(tc.messages.shown.empty());

    // That folder, without the program in it, is the program folder.
    RepairPaths(tc.ctx);
    EXPECT_TRUE(tc.messages.shown.empty());
    EXPECT_EQ(tc.ctx.shell.System, "C:\\vornwin\\");
    EXPECT_EQ(ReadIni(tc.ctx, "VornDisk", "VornDrv"), "C:");
}

TEST_F(PathsTest, AnEmptyDriveAnswerEndsTheProgramWithoutSaving) {
    // System is preset so the test can show that an ended repair leaves it as it was.
    ctx.shell.System = "unknown";
    t.messages.Input("");
    // An empty drive answer throws EndProgram before anything is written, so the settings file
    // never appears.
    EXPECT_THROW(RepairPaths(ctx), EndProgram);
    EXPECT_EQ(ctx.shell.System, "unknown");
    EXPECT_FALSE(t.Exists(kIni));
}

}  // namespace
}  // namespace vorn
