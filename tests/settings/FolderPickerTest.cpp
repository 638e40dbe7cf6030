// The folder picker's rules: its callers' targets, where its lists open, the
// drives it offers, and the folder it hands back.
#include "settings/FolderPicker.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "download/PackageFolders.h"
#include "platform/Errors.h"
#include "settings/FolderDialogs.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

TEST(FolderPicker, CallersBoxesAndStartingFolders) {
    test::TestContext t;
    Context& ctx = t.ctx;
    auto& s = ctx.shell;
    s.ChtData = "C:\\CHARTS\\DATA\\";
    s.ChtBackUp = "A:";
    s.WMEquitiesPath = "D:\\sum\\";
    s.WMIndicesPath = "D:\\idx\\";
    s.WMFuturesPath = "D:\\sfe\\";
    s.WMOverseasPath = "D:\\ovs\\";
    s.WMOptionsPath = "E:";

    const std::tuple<const char*, int, const char*, const char*, const char*> cases[] = {
        {"CPath", 0, "Charting Data File Folder", "C:\\CHARTS\\DATA\\", "C:\\CHARTS\\DATA"},
        {"CPath", 1, "Charting Data Backup", "A:", "A:"},
        {"DLWiz", 0, "ASX stocks", "D:\\sum\\", "D:\\sum"},
        {"DLWiz", 1, "Aust Indices", "D:\\idx\\", "D:\\idx"},
        {"DLWiz", 2, "Overseas Data", "D:\\ovs\\", "D:\\ovs"},
        {"DLWiz", 3, "SFE Futures", "D:\\sfe\\", "D:\\sfe"},
        // A drive alone: the folder list opens on the data folder.
        {"DLWiz", 4, "Put / Call Options", "E:", "C:\\CHARTS\\DATA\\"},
    };
    for (const auto& [form, box, title, start, list] : cases) {
        auto target = std::string(form) == "CPath" ? CPathFolderTarget(ctx, box)
                                                   : PackageFolderTarget(ctx, box);
        ASSERT_TRUE(target) << form << box;
        EXPECT_EQ(target->title, title);
        EXPECT_EQ(target->start, start);
        EXPECT_EQ(LocateStartFolder(*target), list) << form << box;
    }
    EXPECT_FALSE(CPathFolderTarget(ctx, 2));
    EXPECT_FALSE(PackageFolderTarget(ctx, 5));
}

TEST(FolderPicker, LabelsPathsAndDrives) {
    EXPECT_EQ(ChosenFolderLabel("C:\\CHARTS\\DATA"), "C:\\CHARTS\\DATA\\");
    EXPECT_EQ(ChosenFolderLabel("C:\\"), "C:\\");  // the root: a single "\"
    EXPECT_EQ(FolderListPath("c:"), "C:\\");
    EXPECT_EQ(FolderListPath("C:\\"), "C:\\");
    EXPECT_EQ(FolderListPath("C:\\CHARTS\\DATA\\"), "C:\\CHARTS\\DATA");

    test::TestContext t;
    t.MapDrive('d');
    EXPECT_EQ(MountedDrives(t.ctx.fs()), (std::vector<std::string>{"C:", "D:", "Z:"}));
    EXPECT_EQ(DriveRoot(t.ctx, "d:"), "D:\\");
    try {
        DriveRoot(t.ctx, "Q:");
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), err::DiskNotReady);
    }
    t.WriteFile("C:\\CHARTS\\DATA\\x", "");
    t.WriteFile("C:\\CHARTS\\Back\\x", "");
    EXPECT_EQ(SubFolders(t.ctx, "C:\\charts"), (std::vector<std::string>{"Back", "DATA"}));
    EXPECT_THROW(SubFolders(t.ctx, "C:\\nowhere"), VbError);
}

TEST(FolderPicker, SaveHandsTheFolderBack) {
    test::TestContext t;
    Context& ctx = t.ctx;
    EXPECT_EQ(LocateSave(ctx, " A: "), "A:");
    EXPECT_FALSE(LocateSave(ctx, "  "));
    EXPECT_FALSE(LocateSave(ctx, "C:\\" + std::string(57, 'x') + "\\"));
    ASSERT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(t.messages.shown[0].text, "Path not set correctly");
    EXPECT_EQ(t.messages.shown[0].title, "VORN Charting 5T");
    EXPECT_EQ(t.messages.shown[1].title, "Modify File Locations");
    EXPECT_FALSE(t.busy.busy);  // the picker stays open and usable
}

}  // namespace
}  // namespace vorn
