/*
 * Tests the download settings screens. ServiceForm maps a list position to a data service and
 * chooses its download folder, format and volume divisor. Save writes these to the Download
 * section of Vorn.ini and switches the main window's download menus. Package ticks and folders go
 * to the WM paths file and the DLWiz setting. The update list editor turns rows into list text and
 * checks cells and menu inputs. It saves Update.Lst with the old list kept as Update.Bak, and the
 * update option goes to two keys.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "download/PackageSettings.h"
#include "download/ServiceSettings.h"
#include "download/UpdateListEdit.h"
#include "platform/TextFile.h"
#include "settings/Settings.h"
#include "settings/WMPaths.h"
#include "support/FileChangeFaults.h"
#include "support/Faults.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// The settings file that WriteSettings replaces and ReadIni, GetSetting and the option tests read.
const char* const kIni = "C:\\WINDOWS\\Vorn.ini";

class ServiceFormTest : public ::testing::Test {
protected:
    void SetUp() override { t.UseDefaultFolders(); }
    // Replaces the whole settings file, so each call starts from a VornPaths section and only the
    // given Download lines.
    void WriteSettings(const std::string& downloadLines) {
        t.WriteFile(kIni,
                    "[VornPaths]\r\nSystem=C:\\vornwin\\\r\nChtData=C:\\vornwin\\data\\\r\n"
                    "[Download]\r\n" +
                        downloadLines);
    }
    // The keys of the "Download" section in file order.
    std::vector<std::string> DownloadKeys() const {
        std::vector<std::string> keys;
        bool in = false;
        for (const std::string& l : ReadTextLines(t.ctx.fs(), kIni)) {
            // The flag is recomputed at every section header, so it is true only between
            // [Download] and the next header; a key is the text before the first '=', and lines
            // without '=' are skipped.
            if (!l.empty() && l[0] == '[') in = l == "[Download]";
            else if (in && l.find('=') != std::string::npos) keys.push_back(l.substr(0, l.find('=')));
        }
        return keys;
    }
    test::TestContext t;
    int packagesShown = 0;
    ServiceForm Opened() {
        // showPackages is replaced before Open so the tests can count how often the package
        // settings would be shown.
        ServiceForm f(t.ctx);
        f.showPackages = [this] { ++packagesShown; };
        f.Open();
        return f;
    }
};

TEST_F(ServiceFormTest, PositionsStoreTheirServicesWithTheirDefaultFolders) {
    WriteSettings("DataService=1\r\n");
    // List positions do not follow service numbers: position 1 is service 3 and position 2 is
    // service 2.
    struct Case {
        int position, service;
        const char* folder;
    } cases[] = {
        {0, 1, "C:\\vornwin\\download\\Out\\"}, {1, 3, "C:\\vornwin\\download\\Out\\"},
        {2, 2, "C:\\bda32\\vorndata\\"},         {3, 4, "C:\\NetData\\"},
        {4, 5, "C:\\NetData\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // With no earlier choice since the start, SelectService takes each service's default
        // folder rather than the saved one.
        t.ctx.download.LastListIndex.reset();  // the first choice since the start
        WriteSettings("DataService=1\r\n");
        ServiceForm f = Opened();
        // Both are cleared so the checks show that SelectService itself sets the form's folder and
        // DLPath.
        f.DownloadFolder.clear();
        t.ctx.shell.DLPath.clear();
        f.SelectService(c.position);
        EXPECT_EQ(f.DownloadFolder, c.folder);
        EXPECT_EQ(t.ctx.shell.DLPath, c.folder);  // in memory before SAVE
        EXPECT_TRUE(f.Save());
        EXPECT_EQ(t.ctx.shell.DataService, c.service);
        EXPECT_EQ(ReadIni(t.ctx, "Download", "DataService"), std::to_string(c.service));
    }
    // Only the user's choice of service 3 opened the package settings.
    EXPECT_EQ(packagesShown, 1);
    // Save writes exactly these four keys, in this order, into the Download section.
    EXPECT_EQ(DownloadKeys(),
              (std::vector<std::string>{"DataService", "DLPath", "InternetDLfmt", "Volume divisor"}));
}

TEST_F(ServiceFormTest, FoldersFollowTheServiceChosenBefore) {
    WriteSettings("DataService=1\r\nDLPath=C:\\vornwin\\download\\Out\\\r\n");
    ServiceForm f = Opened();
    f.SelectService(3);  // service 4 keeps the folder of service 1
    EXPECT_EQ(f.DownloadFolder, "C:\\vornwin\\download\\Out\\");
    // Choosing service 4 resets the internet format to ddMMMyy.d, which is format choice 0.
    EXPECT_EQ(t.ctx.shell.InternetDLfmt, "ddMMMyy.d");
    EXPECT_EQ(f.FormatChoice, 0);
    f.SelectService(4);  // service 5 after 4 keeps DLPath
    EXPECT_EQ(f.DownloadFolder, "C:\\vornwin\\download\\Out\\");

    // Service 2: the third line of the BOURSE paths file, else the default.
    t.WriteFile("C:\\WINDOWS\\BdaPaths.Dat", "a\r\nb\r\n");
    // With only two lines in the paths file, the default BOURSE folder is used.
    f.SelectService(2);
    EXPECT_EQ(f.DownloadFolder, "C:\\bda32\\vorndata\\");
    t.WriteFile("C:\\WINDOWS\\BdaPaths.Dat", "a\r\nb\r\nD:\\Bourse\\ \r\n");
    f.SelectService(2);
    // The form keeps the third line's trailing space, but DLPath is stored trimmed.
    EXPECT_EQ(f.DownloadFolder, "D:\\Bourse\\ ");
    EXPECT_EQ(t.ctx.shell.DLPath, "D:\\Bourse\\");
}

TEST_F(ServiceFormTest, OpeningSelectsTheStoredServiceWithoutThePackages) {
    // Stored service 4 opens at position 3; the stored format is upper-cased and shown as choice
    // 2, and the divisor box shows the stored value.
    WriteSettings("DataService=4\r\nInternetDLfmt=yymmdd.asx\r\nVolume divisor=1000\r\n");
    ServiceForm f = Opened();
    EXPECT_EQ(f.ServiceChoice, 3);
    EXPECT_EQ(f.FormatChoice, 2);
    EXPECT_EQ(t.ctx.shell.InternetDLfmt, "YYMMDD.ASX");
    EXPECT_TRUE(f.FormatShown);
    EXPECT_EQ(f.DivisorText, "1000");

    WriteSettings("DataService=3\r\n");
    f = Opened();
    // Stored service 3 opens at position 1, and opening calls showPackages for no service.
    EXPECT_EQ(f.ServiceChoice, 1);
    EXPECT_EQ(packagesShown, 0);

    // Service 5 at the first opening: the default folder, whatever is saved.
    WriteSettings("DataService=5\r\nDLPath=D:\\EIS\\\r\n");
    t.ctx.download.LastListIndex.reset();
    f = Opened();
    EXPECT_EQ(f.DownloadFolder, "C:\\NetData\\");
    EXPECT_EQ(t.ctx.shell.DLPath, "C:\\NetData\\");
    // Once service 5 was the last choice, the next opening takes the saved DLPath instead of the
    // default.
    f = Opened();  // the last choice was service 5
    EXPECT_EQ(f.DownloadFolder, "D:\\EIS\\");
}

TEST_F(ServiceFormTest, DivisorIsComparedAsTyped) {
    WriteSettings("DataService=4\r\n");
    ServiceForm f = Opened();
    t.ctx.shell.VolumeDivisor = 10;
    // Only exact texts are accepted: a leading zero, a space, 5 and empty text all fail, each with
    // one message, and the stored divisor stays 10.
    for (const char* bad : {"0100", "100 ", " 10", "5", ""}) {
        f.DivisorText = bad;
        EXPECT_FALSE(f.CheckDivisor()) << bad;
    }
    EXPECT_EQ(t.ctx.shell.VolumeDivisor, 10);
    ASSERT_EQ(t.messages.shown.size(), 5u);
    EXPECT_EQ(t.messages.shown[0].text,
              "Volume divisor can only be either 1, 10,  100,  1000  or 10000");
    EXPECT_EQ(t.messages.shown[0].title, "Volume Divisor");
    f.DivisorText = "10000";
    // An accepted text is stored as the divisor at once.
    EXPECT_TRUE(f.CheckDivisor());
    EXPECT_EQ(t.ctx.shell.VolumeDivisor, 10000);
}

TEST_F(ServiceFormTest, SaveRefusesABadFolderAndWritesNothing) {
    WriteSettings("DataService=1\r\n");
    ServiceForm f = Opened();
    f.SelectService(3);
    const std::string longFolder = "C:\\" + std::string(56, 'f') + "\\";  // 60 characters
    // The three folders fail in turn: no trailing backslash, blank, and 60 characters, which gets
    // the "too long" message at index 2.
    for (const std::string& folder : {std::string("C:\\DATA"), std::string("  "), longFolder}) {
        f.DownloadFolder = folder;
        EXPECT_FALSE(f.Save()) << folder;
    }
    EXPECT_EQ(t.messages.shown.at(0).text, "Path must end with a backslash \\ ");
    EXPECT_EQ(t.messages.shown.at(0).title, kAppTitle);
    EXPECT_NE(t.messages.shown.at(2).text.find("too long"), std::string::npos);
    EXPECT_EQ(ReadIni(t.ctx, "Download", "DataService"), "1");  // nothing written
    EXPECT_EQ(t.ctx.shell.DataService, 4);  // but taken in memory
    // 59 characters is accepted, so the limit lies between 59 and 60.
    f.DownloadFolder = longFolder.substr(1);  // 59 characters
    EXPECT_TRUE(f.Save());
    EXPECT_EQ(ReadIni(t.ctx, "Download", "DLPath"), longFolder.substr(1));
}

TEST_F(ServiceFormTest, SaveSwitchesTheDownloadMenusByService) {
    // The fake window records each menu's visible and enabled state; the pointer is cleared at the
    // end because the window is local.
    test::FakeMainWindow main;
    t.ctx.shell.MainWindow = &main;
    WriteSettings("DataService=1\r\n");
    ServiceForm f = Opened();
    f.SelectService(2);
    ASSERT_TRUE(f.Save());
    // Service 2 shows and enables the BOURSE menu, disables DERBO, and hides EIS and MveData.
    EXPECT_TRUE(main.MenuVisible("mnuBourse") && main.MenuEnabled("mnuBourse"));
    EXPECT_FALSE(main.MenuEnabled("mnuDERBO"));
    EXPECT_FALSE(main.MenuVisible("mnuEIS"));
    EXPECT_FALSE(main.MenuVisible("mnuMveData"));

    // With SwitchA set, service 1 shows MveData, leaves DERBO disabled and hides BOURSE.
    t.ctx.shell.SwitchA = true;
    f = Opened();
    f.SelectService(1);
    ASSERT_TRUE(f.Save());
    EXPECT_FALSE(main.MenuEnabled("mnuDERBO"));
    EXPECT_TRUE(main.MenuVisible("mnuMveData"));
    EXPECT_FALSE(main.MenuVisible("mnuBourse"));
    t.ctx.shell.MainWindow = nullptr;
}

// ---- package settings -------------------------------------------------------

TEST(PackageTicksTest, FirstTwoPackagesExcludeEachOther) {
    PackageTicks t{};
    t[5] = true;
    // Starting from box 5 alone, ticking box 1 also ticks boxes 2 to 4 and clears box 5.
    SetPackageTick(t, 1, true);
    EXPECT_EQ(DLWizOf(t), "011110");
    SetPackageTick(t, 0, true);
    EXPECT_EQ(DLWizOf(t), "101110");  // overseas and futures keep their state
    SetPackageTick(t, 0, false);
    EXPECT_EQ(DLWizOf(t), "001110");  // clearing changes nothing else

    // Each character sets its box in turn: a rule's tick of a later box is
    // overwritten when the loop reaches it.
    EXPECT_EQ(DLWizOf(TicksFromDLWiz("101001")), "101001");
    EXPECT_EQ(DLWizOf(TicksFromDLWiz("100001")), "100001");
    EXPECT_EQ(DLWizOf(TicksFromDLWiz("110000")), "010000");  // later characters win
    // Text that is not six characters long gives no ticks; any character but '1' reads as
    // unticked.
    for (const char* bad : {"", "10000", "1000000"}) EXPECT_EQ(DLWizOf(TicksFromDLWiz(bad)), "000000");
    EXPECT_EQ(DLWizOf(TicksFromDLWiz("1x1x0x")), "101000");
}

class PackageSaveTest : public ::testing::Test {
protected:
    void SetUp() override { t.UseDefaultFolders(); }
    test::TestContext t;
    // Five folder boxes, some without a trailing backslash; saving adds one to each.
    std::array<std::string, kPackageFolderCount> boxes = {"C:\\EQ", "C:\\IDX\\", "C:\\OVS",
                                                          "C:\\SFE", "C:\\OPT"};
};

TEST_F(PackageSaveTest, WritesTheFoldersWithTheCrossedLines) {
    t.WriteFile(WMPathsFile(t.ctx), "a\r\nb\r\nc\r\nd\r\ne\r\n 3\r\nf\r\n");
    const std::string line6 = LoadPackageFolders(t.ctx);
    EXPECT_EQ(line6, " 3");
    EXPECT_EQ(t.ctx.shell.WMOverseasPath, "d");
    EXPECT_EQ(PackageFolderBoxes(t.ctx)[2], "d");  // box 2 is line 4

    t.messages.answers = {mb::Yes};  // creates all five after one Yes
    PackageTicks ticks{};
    ticks[0] = ticks[2] = true;
    ASSERT_TRUE(SavePackageSettings(t.ctx, ticks, boxes, line6));
    EXPECT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "Directory C:\\EQ\\ does not exist. Create folder?");
    EXPECT_EQ(t.messages.shown[0].title, "Create Directory");
    EXPECT_EQ(ReadTextLines(t.ctx.fs(), WMPathsFile(t.ctx)),
              (std::vector<std::string>{"C:\\EQ\\", "C:\\IDX\\", "C:\\SFE\\", "C:\\OVS\\",
                                        "C:\\OPT\\", " 3", "C:\\EQ\\"}));
    for (const char* f : {"C:\\EQ", "C:\\IDX", "C:\\OVS", "C:\\SFE", "C:\\OPT"})
        EXPECT_TRUE(t.ctx.fs().FolderExists(f)) << f;
    // DLWiz stores the ticks as one character per box.
    EXPECT_EQ(GetSetting(t.ctx, "DLWiz", ""), "101000");
    EXPECT_EQ(t.ctx.shell.WMASXPath, "C:\\EQ\\");
    EXPECT_EQ(t.ctx.shell.WMFuturesPath, "C:\\SFE\\");
}

TEST_F(PackageSaveTest, NoAsksAgainAndAnEmptyBoxStopsTheSave) {
    // After a No the next missing folder is asked about; the Yes then creates it and every later
    // folder without asking again.
    t.messages.answers = {mb::No, mb::Yes};
    ASSERT_TRUE(SavePackageSettings(t.ctx, {}, boxes, ""));
    EXPECT_EQ(t.messages.shown.size(), 2u);  // the second folder asked after a No
    EXPECT_FALSE(t.ctx.fs().FolderExists("C:\\EQ"));
    EXPECT_TRUE(t.ctx.fs().FolderExists("C:\\OPT"));
    EXPECT_EQ(ReadTextLines(t.ctx.fs(), WMPathsFile(t.ctx)).at(5), "");

    t.messages.shown.clear();
    t.ctx.fs().Remove(WMPathsFile(t.ctx));
    // A blank box stops the save with one message and no paths file, yet DLWiz has already been
    // written, and the busy state ends cleared.
    boxes[3] = " ";
    PackageTicks ticks{};
    ticks[4] = true;
    EXPECT_FALSE(SavePackageSettings(t.ctx, ticks, boxes, ""));
    EXPECT_EQ(t.messages.Texts(), (std::vector<std::string>{"Paths must be entered for all sections"}));
    EXPECT_EQ(t.messages.shown[0].title, "Download Package Paths");
    EXPECT_FALSE(t.Exists(WMPathsFile(t.ctx)));
    EXPECT_EQ(GetSetting(t.ctx, "DLWiz", ""), "000010");
    EXPECT_FALSE(t.busy.busy);
}

// ---- update list ------------------------------------------------------------

TEST(UpdateListEditTest, LinesSkipEmptyCodesAndKeepDuplicates) {
    // Codes are trimmed and upper-cased; a row without a code is dropped; categories of 150 and -1
    // are written as 0, while 05 and an empty category stay as they are; the duplicate NAB rows
    // are both kept.
    const std::vector<UpdateListRow> rows = {{" bhp ", " 05 ", " BHP Ltd "},
                                             {"", "3", "no code"},
                                             {"NAB", "150", "Nat"},
                                             {"nab", "", ""},
                                             {"CBA", "-1", "Comm"}};
    EXPECT_EQ(UpdateListText(rows),
              "BHP,05,BHP Ltd\r\nNAB,0,Nat\r\nNAB,,\r\nCBA,0,Comm\r\n");
    // True when some row has a code that is not blank.
    EXPECT_TRUE(ListHoldsStocks(rows));
    EXPECT_FALSE(ListHoldsStocks({{" ", "1", "x"}}));
}

TEST(UpdateListEditTest, CellAndMenuChecks) {
    // A leading number from 0 to 99 is accepted, even with text after it or spaces around it; 100
    // and above, and negatives, are refused.
    for (const char* ok : {"0", "99", "5abc", " 12 "}) EXPECT_TRUE(CategoryAccepted(ok)) << ok;
    for (const char* bad : {"150", "-1", "100"}) EXPECT_FALSE(CategoryAccepted(bad)) << bad;
    // A leading zero is dropped, and a blank cell stays empty.
    EXPECT_EQ(LoadedCategory("05"), "5");
    EXPECT_EQ(LoadedCategory(""), "");
    EXPECT_EQ(CategoryCell("07"), "7");
    EXPECT_EQ(CategoryCell("  "), "");

    // The text is trimmed and must be a number from 1 to 200; anything else yields no count.
    EXPECT_EQ(RowsToAdd("1"), 1);
    EXPECT_EQ(RowsToAdd(" 200 "), 200);
    for (const char* bad : {"", "0", "201", "300", "abc", "-2"}) EXPECT_FALSE(RowsToAdd(bad)) << bad;
    EXPECT_EQ(ListColumnsOf("3"), 3);
    // Out-of-range numbers fall back to one column; text that is not a number yields none.
    for (const char* one : {"0", "12", "-3"}) EXPECT_EQ(ListColumnsOf(one), 1) << one;
    EXPECT_FALSE(ListColumnsOf("ab"));
    // A single row is named as a row, and a range as items.
    EXPECT_EQ(UpdateListDeleteQuestion(3, 3), "Delete row 3 ?");
    EXPECT_EQ(UpdateListDeleteQuestion(2, 5), "Delete items 2 to 5 ?");
}

class UpdateListSaveTest : public ::testing::Test {
protected:
    void SetUp() override { t.UseDefaultFolders(); }
    std::string List() const { return t.ctx.shell.System + "Update.Lst"; }
    std::string Bak() const { return t.ctx.shell.System + "Update.Bak"; }
    test::TestContext t;
};

TEST_F(UpdateListSaveTest, OldListBecomesTheBackup) {
    t.WriteFile(List(), "OLD,1,old\r\n");
    t.WriteFile(Bak(), "OLDER\r\n");
    // The old list replaces the older backup, and the new list is written in its place.
    EXPECT_EQ(SaveUpdateListFile(t.ctx, {{"bhp", "4", "BHP"}}), UpdateListSave::Written);
    EXPECT_EQ(t.ReadFile(List()), "BHP,4,BHP\r\n");
    EXPECT_EQ(t.ReadFile(Bak()), "OLD,1,old\r\n");

    // No codes: no list, the previous one kept as the backup.
    EXPECT_EQ(SaveUpdateListFile(t.ctx, {{"", "", ""}}), UpdateListSave::NoCodes);
    EXPECT_FALSE(t.Exists(List()));
    EXPECT_EQ(t.ReadFile(Bak()), "BHP,4,BHP\r\n");
    EXPECT_FALSE(t.Exists(t.ctx.shell.System + "Update.New"));  // no work file left behind
}

TEST_F(UpdateListSaveTest, FailedWriteLeavesTheListAsItWas) {
    t.WriteFile(List(), "OLD,1,old\r\n");
    t.WriteFile(Bak(), "OLDER\r\n");
    // Writes to the system folder are refused on the host; the test is skipped where that cannot
    // be arranged.
    test::RefusingFolder refuse(t.Host(t.ctx.shell.System));
    if (!refuse.active()) GTEST_SKIP() << "no way to refuse writes here";
    // A refused write leaves both the list and the backup as they were and shows one "Error"
    // message.
    EXPECT_EQ(SaveUpdateListFile(t.ctx, {{"BHP", "4", "BHP"}}), UpdateListSave::Failed);
    EXPECT_EQ(t.ReadFile(List()), "OLD,1,old\r\n");
    EXPECT_EQ(t.ReadFile(Bak()), "OLDER\r\n");
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].title, "Error");
}

// Each change of the disk made to fail in turn, for a save with codes and
// one without: a failure that leaves anything but the uninterrupted save's
// files is reported, naming the file; the list is the old or the new.
TEST_F(UpdateListSaveTest, AFailedChangeIsReportedUnlessItLeftNoMark) {
    const struct {
        const char* what;
        std::vector<UpdateListRow> rows;
        UpdateListSave done;
        bool listAfter;
    } cases[] = {
        {"codes", {{"BHP", "4", "BHP"}}, UpdateListSave::Written, true},
        {"no codes", {{"", "", ""}}, UpdateListSave::NoCodes, false},
    };
    for (const auto& c : cases) {
        // Fails the k-th disk change in turn, and stops at the first k at which the save makes no
        // k-th change.
        for (int k = 1;; ++k) {
            SCOPED_TRACE(std::string(c.what) + ", change " + std::to_string(k));
            t.WriteFile(List(), "OLD,1,old\r\n");
            t.WriteFile(Bak(), "OLDER\r\n");
            t.messages.shown.clear();
            UpdateListSave r;
            {
                test::FailingFileChange fail(k);
                r = SaveUpdateListFile(t.ctx, c.rows);
                if (!fail.failed()) break;
            }
            // A failure that still left the result, the list and the backup as an uninterrupted
            // save would leave them needs no report.
            const bool asUninterrupted =
                r == c.done && t.Exists(List()) == c.listAfter &&
                (!c.listAfter || t.ReadFile(List()) == "BHP,4,BHP\r\n") &&
                t.ReadFile(Bak()) == "OLD,1,old\r\n";
            if (asUninterrupted) continue;
            ASSERT_FALSE(t.messages.shown.empty());
            // A Failed result must leave the old list; any other result must be the planned one,
            // with the message naming the backup file.
            if (r == UpdateListSave::Failed) {
                EXPECT_EQ(t.ReadFile(List()), "OLD,1,old\r\n");
            } else {
                EXPECT_EQ(r, c.done);
                EXPECT_NE(t.messages.shown[0].text.find(Bak()), std::string::npos)
                    << t.messages.shown[0].text;
            }
        }
    }
}

TEST_F(UpdateListSaveTest, OptionsGoToOneKeyEach) {
    t.WriteFile(kIni, "[Download]\r\nUpdateAll=True\r\nNoWarrants=False\r\n");
    // Each option rewrites both keys in place: all but warrants sets NoWarrants to True and keeps
    // UpdateAll, while Listed sets both to False.
    WriteUpdateOption(t.ctx, UpdateOption::AllButWarrants);
    EXPECT_EQ(t.ReadFile(kIni), "[Download]\r\nUpdateAll=True\r\nNoWarrants=True\r\n");
    WriteUpdateOption(t.ctx, UpdateOption::Listed);
    EXPECT_EQ(t.ReadFile(kIni), "[Download]\r\nUpdateAll=False\r\nNoWarrants=False\r\n");
    EXPECT_FALSE(t.ctx.shell.UpdateAll);
    // When the first flag is false the option is Listed whatever the second says; otherwise the
    // second chooses between all but warrants and All.
    EXPECT_EQ(OptionOfSettings(false, true), UpdateOption::Listed);
    EXPECT_EQ(OptionOfSettings(true, true), UpdateOption::AllButWarrants);
    EXPECT_EQ(OptionOfSettings(true, false), UpdateOption::All);
}

}  // namespace
}  // namespace vorn
