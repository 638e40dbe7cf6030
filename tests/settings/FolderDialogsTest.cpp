// The rules of the folder windows: "WMPaths.lst", the trailing "\"
// completion, the 60-character refusal, the program folders' SAVE and
// first-run question, the whole-market row choice and SAVE.
#include "settings/FolderDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Errors.h"
#include "settings/Settings.h"
#include "settings/WMPaths.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

const char* const kIni = "C:\\WINDOWS\\Vorn.ini";
const char* const kList = "C:\\vornwin\\WMPaths.lst";

class FolderDialogsTest : public ::testing::Test {
protected:
    FolderDialogsTest() {
        t.UseDefaultFolders();
        ctx.shell.MainWindow = &main;
    }
    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMainWindow main;
};

TEST(WMPathsList, ReadsTrimmedLinesAndTheRow) {
    test::TestContext t;
    t.UseDefaultFolders();
    // A missing file reads as seven empty lines.
    WMPathsList none = ReadWMPaths(t.ctx);
    for (const auto& l : none.lines) EXPECT_EQ(l, "");
    EXPECT_FALSE(none.CurrentRow());

    // Line ends may be "\r\n" or "\n", and each line is trimmed. Folder(5) is the seventh line,
    // because the sixth line holds the row.
    t.WriteFile(kList, " C:\\sum\\ \r\nC:\\idx\\\nC:\\sfe\\\r\n\r\nC:\\opt\\\r\n 3\r\nC:\\asx\\");
    WMPathsList list = ReadWMPaths(t.ctx);
    EXPECT_EQ(list.Folder(0), "C:\\sum\\");
    EXPECT_EQ(list.Folder(3), "");
    EXPECT_EQ(list.Folder(5), "C:\\asx\\");
    EXPECT_EQ(list.CurrentRow(), 3);

    // The row is taken as a number rounded half to even and kept only within 0..5. "2.5" gives 2
    // and "3.5" gives 4, while "6" and "-1" give none. "x" gives 0.
    const std::pair<const char*, std::optional<int>> rows[] = {
        {"", std::nullopt},   {" 5", 5}, {"2.5", 2}, {"3.5", 4}, {"6", std::nullopt},
        {"-1", std::nullopt}, {"x", 0}};
    for (const auto& [line, row] : rows) {
        list.lines[5] = line;
        EXPECT_EQ(list.CurrentRow(), row) << line;
    }
    // The row is written back with a leading space, and no row writes an empty line.
    list.SetCurrentRow(5);
    EXPECT_EQ(list.lines[5], " 5");
    list.SetCurrentRow(std::nullopt);
    EXPECT_EQ(list.lines[5], "");
}

TEST(FolderRules, CompletionAndLength) {
    const std::pair<const char*, const char*> cases[] = {{"C:\\CHARTS", "C:\\CHARTS\\"},
                                                         {"C:\\CHARTS  ", "C:\\CHARTS\\"},
                                                         {"C:\\DATA\\ ", "C:\\DATA\\ "},
                                                         {"C:\\DATA\\", "C:\\DATA\\"},
                                                         {"", ""},
                                                         {"   ", "   "},
                                                         {"A:", "A:\\"}};
    // Trailing spaces go and "\" is added, unless the trimmed text already ends in "\", in which
    // case the text is left as typed. Empty and space-only text stays as it is.
    for (const auto& [typed, left] : cases) EXPECT_EQ(CompleteFolder(typed), left) << typed;
    // With the second argument true, "A: " stays as typed, while "C:\BAK" still gains its "\".
    EXPECT_EQ(CompleteFolder("A: ", true), "A: ");
    EXPECT_EQ(CompleteFolder("C:\\BAK", true), "C:\\BAK\\");

    // 59 characters pass even with spaces around them; 60 are too long.
    const std::string f59 = "C:\\" + std::string(55, 'a') + "\\";
    ASSERT_EQ(f59.size(), 59u);
    EXPECT_FALSE(FolderTooLong(f59));
    EXPECT_FALSE(FolderTooLong(" " + f59 + " "));
    EXPECT_TRUE(FolderTooLong("C:\\" + std::string(56, 'a') + "\\"));
}

TEST_F(FolderDialogsTest, SaveStoresTheFoldersAndShowsTheDataFolder) {
    // The first three fields are System, ChtData and ChtBackUp. VornDrv takes the drive of System.
    FolderFields f{" C:\\CHARTS\\ ", "D:\\DATA\\", "A:", "C:\\vornwin\\pfdata\\", ""};
    ctx.shell.DataService = 3;
    int closes = 0;
    ASSERT_TRUE(SaveFolderFields(ctx, f, [&] { ++closes; }));
    EXPECT_EQ(closes, 0);  // the window closes itself on an ordinary run
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "System"), "C:\\CHARTS\\");
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "ChtData"), "D:\\DATA\\");
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "ChtBackUp"), "A:");
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "PFMBackUp"), "unknown");
    EXPECT_EQ(ReadIni(ctx, "VornDisk", "VornDrv"), "C:");
    EXPECT_EQ(ReadIni(ctx, "Download", "DataService"), "3");
    EXPECT_EQ(ctx.shell.System, "C:\\CHARTS\\");
    EXPECT_EQ(main.caption, "VORN Charting 5T   -   Current Data Folder D:\\DATA\\");
    EXPECT_EQ(ctx.shell.PathsMissing, 0);
}

TEST_F(FolderDialogsTest, SaveRefusesEmptyAndTooLongFolders) {
    const std::string longFolder = "C:\\" + std::string(60, 'x') + "\\";
    const FolderFields refused[] = {
        {"", "C:\\d\\", "C:\\b\\", "", ""},
        {"C:\\v\\", "  ", "C:\\b\\", "", ""},
        {"C:\\v\\", "C:\\d\\", "", "", ""},
        {"C:\\v\\", longFolder, "C:\\b\\", "", ""},
    };
    // None of the four refusals writes the settings file. The three empty-folder cases and the
    // too-long one together give three beeps and four messages.
    for (const auto& f : refused) EXPECT_FALSE(SaveFolderFields(ctx, f, {}));
    EXPECT_FALSE(t.Exists(kIni));  // nothing stored
    EXPECT_EQ(t.messages.beeps, 3);
    auto texts = t.messages.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "Directory paths must be entered");
    EXPECT_EQ(t.messages.shown[0].title, "VORN Charting 5T");
    EXPECT_NE(texts[3].find(longFolder), std::string::npos);
    EXPECT_EQ(t.messages.shown[3].title, "Path Details");
}

TEST_F(FolderDialogsTest, SaveThatCannotBeStoredKeepsTheWindowOpen) {
    // A read-only settings file refuses the folders (for root as well).
    t.WriteFile(kIni, "[VornPaths]\r\nSystem=C:\\vornwin\\\r\n");
    // A read-only settings file makes the store fail. Nothing in use changes, the caption stays
    // unset and the close callback is not run.
    std::filesystem::permissions(t.Host(kIni), std::filesystem::perms::owner_read);
    ctx.shell.PathsMissing = 1;
    int closes = 0;
    EXPECT_FALSE(SaveFolderFields(ctx, {"C:\\new\\", "C:\\new\\data\\", "C:\\new\\bak\\", "", ""},
                                  [&] { ++closes; }));
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(ctx.shell.PathsMissing, 1);
    EXPECT_EQ(ctx.shell.System, "C:\\vornwin\\");  // the folders in use stay
    EXPECT_EQ(ctx.shell.ChtData, "C:\\vornwin\\data\\");
    EXPECT_EQ(t.ReadFile(kIni), "[VornPaths]\r\nSystem=C:\\vornwin\\\r\n");
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text,
              "The folder locations could not be stored in the settings file "
              "C:\\WINDOWS\\Vorn.ini.");
    EXPECT_EQ(t.messages.shown[0].title, "Path Details");
    EXPECT_TRUE(main.caption.empty());
}

TEST_F(FolderDialogsTest, FirstRunQuestionAndSave) {
    t.WriteFile("C:\\vornwin\\vgr32.exe", "");
    // Cancel ends the program; Yes changes nothing.
    t.messages.Answer(mb::Cancel);
    // Cancel ends the program by throwing EndProgram; Yes writes nothing.
    EXPECT_THROW(AskFirstRunPaths(ctx), EndProgram);
    const auto& q = t.messages.shown[0];
    EXPECT_EQ(q.text,
              "Directory Paths are missing and must be re-entered. \n...Select YES to enter paths "
              "\n...Select NO  to use default paths \n...Select CANCEL to exit VORN ");
    EXPECT_EQ(q.title, "No Paths selected");
    EXPECT_EQ(q.style, mb::YesNoCancel);
    t.messages.Answer(mb::Yes);
    AskFirstRunPaths(ctx);
    EXPECT_FALSE(t.Exists(kIni));
    // No: the default folders are set and saved.
    ctx.shell.System = "";
    t.messages.Answer(mb::No);
    AskFirstRunPaths(ctx);
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "ChtData"), "C:\\vornwin\\data\\");

    // SAVE on a first run closes the window and runs the initialisation again.
    ctx.shell.PathsMissing = 1;
    ctx.chartwin.ListNo = 4;
    int closes = 0;
    ASSERT_TRUE(SaveFolderFields(
        ctx, {"C:\\vornwin\\", "C:\\vornwin\\data2\\", "C:\\vornwin\\chtbak\\", "", ""},
        [&] { ++closes; }));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ctx.shell.PathsMissing, 0);
    EXPECT_EQ(ctx.chartwin.ListNo, 1);  // the initialisation ran
    EXPECT_EQ(ctx.shell.ChtData, "C:\\vornwin\\data2\\");
    EXPECT_EQ(main.caption, "VORN Charting 5T   -   Current Data Folder C:\\vornwin\\data2\\");
}

TEST_F(FolderDialogsTest, RowChoiceInBothModes) {
    std::string box;
    auto setBox = [&](const std::string& f) { box = f; };
    ctx.shell.ChtData = "C:\\old\\";
    ctx.chartwin.ListNo = 3;

    // In full mode the trimmed row fills the box and ChtData, but changes neither the caption nor
    // the settings file.
    ctx.shell.WMPathFullMode = true;
    EXPECT_TRUE(ChooseWMRow(ctx, " C:\\wm\\sum\\ ", setBox));
    EXPECT_EQ(box, "C:\\wm\\sum\\");
    EXPECT_EQ(ctx.shell.ChtData, "C:\\wm\\sum\\");
    EXPECT_EQ(main.caption, "");  // only choose mode changes the data folder for good
    EXPECT_FALSE(t.Exists(kIni));

    // In choose mode the box is left alone. The data folder is changed for good:
    // DataFolderChanged, caption, ListNo and the settings file all follow.
    ctx.shell.WMPathFullMode = false;
    ctx.shell.DataFolderChanged = false;
    EXPECT_TRUE(ChooseWMRow(ctx, "C:\\wm\\idx\\", setBox));
    EXPECT_EQ(box, "C:\\wm\\sum\\");
    EXPECT_TRUE(ctx.shell.DataFolderChanged);
    EXPECT_EQ(main.caption, "VORN Charting 5T   -   Current Data Folder C:\\wm\\idx\\");
    EXPECT_EQ(ctx.chartwin.ListNo, 1);
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "ChtData"), "C:\\wm\\idx\\");

    // An empty row never becomes the data folder; a too long one is refused.
    for (bool full : {true, false}) {
        ctx.shell.WMPathFullMode = full;
        EXPECT_FALSE(ChooseWMRow(ctx, "  ", setBox));
        EXPECT_FALSE(ChooseWMRow(ctx, "C:\\" + std::string(60, 'x') + "\\", setBox));
    }
    EXPECT_EQ(ctx.shell.ChtData, "C:\\wm\\idx\\");
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "ChtData"), "C:\\wm\\idx\\");
    EXPECT_EQ(box, "C:\\wm\\sum\\");
    EXPECT_EQ(t.messages.Texts().size(), 2u);

    t.WriteFile("C:\\wm\\idx\\NAMES.dat", "");
    // A row has names only when its folder holds NAMES.dat. An empty row has none.
    EXPECT_TRUE(WMRowHasNames(ctx, "C:\\wm\\idx\\"));
    EXPECT_FALSE(WMRowHasNames(ctx, "C:\\wm\\sum\\"));
    EXPECT_FALSE(WMRowHasNames(ctx, ""));
}

TEST_F(FolderDialogsTest, WMPathSaveWritesSevenLines) {
    // Mapping D makes the drive exist. D:\DATASFE itself is missing, so saving asks to create it.
    t.MapDrive('D');
    for (const char* f :
         {"C:\\wm\\sum\\", "C:\\wm\\idx\\", "C:\\wm\\ovs\\", "C:\\wm\\opt\\", "C:\\wm\\asx\\"})
        t.WriteFile(std::string(f) + "names.dat", "");
    std::array<std::string, 6> boxes = {" C:\\wm\\sum ", "C:\\wm\\idx\\", "D:\\DATASFE",
                                        "C:\\wm\\ovs\\", "C:\\wm\\opt\\", "C:\\wm\\asx"};
    t.messages.Answer(mb::Yes);
    // Each box is completed with "\". The first five boxes fill lines one to five, the row is
    // written as " 5" on line six, and the sixth box goes on line seven.
    auto list = SaveWMPathBoxes(ctx, boxes, 5);
    ASSERT_TRUE(list);
    EXPECT_EQ(
        t.ReadFile(kList),
        "C:\\wm\\sum\\\r\nC:\\wm\\idx\\\r\nD:\\DATASFE\\\r\nC:\\wm\\ovs\\\r\nC:\\wm\\opt\\\r\n"
        " 5\r\nC:\\wm\\asx\\\r\n");
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text,
              "Directory D:\\DATASFE\\ does not exist. Create this directory ?");
    EXPECT_EQ(t.messages.shown[0].title, "Create Directory");
    EXPECT_EQ(t.messages.shown[0].style, mb::YesNo);
    EXPECT_TRUE(ctx.fs().FolderExists("D:\\DATASFE"));
    EXPECT_FALSE(t.busy.busy);

    // No leaves the folder missing and the save goes on; no row writes an empty line 6.
    boxes[2] = "D:\\other";
    t.messages.Answer(mb::No);
    ASSERT_TRUE(SaveWMPathBoxes(ctx, boxes, std::nullopt));
    EXPECT_FALSE(ctx.fs().FolderExists("D:\\other"));
    EXPECT_EQ(ReadWMPaths(ctx).lines[5], "");
    EXPECT_EQ(ReadWMPaths(ctx).lines[2], "D:\\other\\");
    // A folder whose parent is missing cannot be made: said, and the save goes on.
    boxes[2] = "D:\\no\\such";
    t.messages.Answer(mb::Yes);
    ASSERT_TRUE(SaveWMPathBoxes(ctx, boxes, 0));
    EXPECT_EQ(t.messages.Texts().back(), "Unable to create folder D:\\no\\such\\");
}

TEST_F(FolderDialogsTest, WMPathSaveRefusesEmptyAndLongFolders) {
    std::array<std::string, 6> boxes = {"C:\\a\\", "C:\\b\\", "C:\\c\\", "", "C:\\e\\", ""};
    // The first empty box stops the save with one message and writes nothing.
    EXPECT_FALSE(SaveWMPathBoxes(ctx, boxes, 0));
    ASSERT_EQ(t.messages.shown.size(), 1u);  // the first empty box stops it
    EXPECT_EQ(t.messages.shown[0].text, "Paths must be entered for all sections");
    EXPECT_EQ(t.messages.shown[0].title, "W/M Paths");
    EXPECT_FALSE(t.busy.busy);
    boxes[3] = "C:\\d";
    // The sixth box reaches 60 characters once its "\" is added, so it is refused and no list file
    // appears.
    boxes[5] = "C:\\" + std::string(56, 'f');  // 60 with its "\"
    EXPECT_FALSE(SaveWMPathBoxes(ctx, boxes, 0));
    EXPECT_FALSE(t.Exists(kList));
}

}  // namespace
}  // namespace vorn
