// Backup and restore of the data folder: file list, single-file and
// all-files copies with the prompts for a full disk and a drive not ready.
#include "datafiles/Backup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "support/FakeMainWindow.h"
#include "support/Faults.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// The window's file list and labels as CopyAllFiles drives them.
class FakeBackupWindow : public IBackupWindow {
public:
    // This fake stands in for the window's file list. SelectFile records the index and then sets
    // both labels through SourceLabel and DestLabel, so after a run the labels show the last file
    // selected.
    FakeBackupWindow(Context& ctx, std::vector<std::string> files)
        : ctx_(ctx), files(std::move(files)) {}
    int FileCount() const override { return static_cast<int>(files.size()); }
    std::string FileName(int i) const override { return files[i]; }
    void SelectFile(int i) override {
        selected.push_back(i);
        SetLabels(SourceLabel(ctx_, files[i]), DestLabel(ctx_, files[i]));
    }
    void SetLabels(const std::string& s, const std::string& d) override {
        label1 = s;
        label2 = d;
    }
    void EnableCopyButtons(bool e) override { buttonsEnabled = e; }

    Context& ctx_;
    std::vector<std::string> files;
    std::vector<int> selected;
    std::string label1, label2;
    // It starts true, so a run that never disables the buttons can be seen.
    bool buttonsEnabled = true;
};

// The fixture fills the data folder with three files that should be listed, plus a dot file and a
// subfolder that should not. Copies run from ChtData to ChtBackUp, the backup direction, and a
// fake main window lets the menu state be checked.
class BackupTest : public ::testing::Test {
protected:
    BackupTest() {
        t.UseDefaultFolders();
        ctx.shell.MainWindow = &main;
        ctx.data.CopySource = ctx.shell.ChtData;
        ctx.data.CopyDest = ctx.shell.ChtBackUp;
        t.WriteFile("C:\\vornwin\\data\\Names.dat", std::string(96, 'n'));
        t.WriteFile("C:\\vornwin\\data\\bhp.wdt", std::string(500, 'b'));
        t.WriteFile("C:\\vornwin\\data\\XAO.WDT", std::string(50, 'x'));
        t.WriteFile("C:\\vornwin\\data\\.hidden", "h");
        t.WriteFile("C:\\vornwin\\data\\sub\\inner.wdt", "i");
    }
    // PointFileList returns an optional. This helper dereferences it, so it is used only where
    // listing succeeds.
    std::vector<std::string> List() { return *PointFileList(ctx); }

    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMainWindow main;
};

TEST(BackupPaths, BareDrivesAndFolders) {
    // A bare drive is a letter and a colon, with trailing spaces allowed. A trailing backslash
    // makes it a folder instead.
    EXPECT_TRUE(IsBareDrive("A:"));
    EXPECT_TRUE(IsBareDrive("A:  "));
    EXPECT_FALSE(IsBareDrive("A:\\"));
    EXPECT_EQ(BarePath("A:"), "A:");
    // BarePath drops one trailing backslash, and FileInFolder adds a backslash only when the
    // folder lacks one.
    EXPECT_EQ(BarePath("C:\\vornwin\\chtbak\\"), "C:\\vornwin\\chtbak");
    EXPECT_EQ(FileInFolder("A:", "X.WDT"), "A:\\X.WDT");
    EXPECT_EQ(FileInFolder("C:\\b\\", "X.WDT"), "C:\\b\\X.WDT");
}

TEST_F(BackupTest, FileListLeavesOutHiddenFilesAndFolders) {
    // The listing is sorted without regard to case (bhp, Names, XAO). The dot file and the
    // subfolder are left out.
    EXPECT_EQ(List(), (std::vector<std::string>{"bhp.wdt", "Names.dat", "XAO.WDT"}));
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(SourceLabel(ctx, "bhp.wdt"), "C:\\vornwin\\data\\bhp.wdt");
    EXPECT_EQ(DestLabel(ctx, "bhp.wdt"), "C:\\vornwin\\chtbak\\bhp.wdt");
}

// Each failure maps to a message by its error number. Menus that were disabled before the listing
// are enabled again afterwards.
TEST_F(BackupTest, FileListFailuresByErrorNumber) {
    main.SetMenuEnabled("mnuFile", false);
    ctx.data.CopySource = "C:\\nowhere\\";
    EXPECT_FALSE(PointFileList(ctx));
    EXPECT_EQ(t.messages.shown.back().text, "Path not found");
    EXPECT_EQ(t.messages.shown.back().title, "VORN Charting 5T");
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));  // the menus are restored

    // A drive that is not there: retry with OK, give up with Cancel.
    ctx.data.CopySource = "q:";
    // These answers are queued for two "Not Ready" prompts: OK retries and Cancel ends the
    // listing. That gives three messages in all, the path message first.
    t.messages.Answer(mb::OK);
    t.messages.Answer(mb::Cancel);
    EXPECT_FALSE(PointFileList(ctx));
    ASSERT_EQ(t.messages.shown.size(), 3u);
    // The drive letter is shown in upper case even though it was set in lower case.
    EXPECT_EQ(t.messages.shown[1].text, "Q: Not Ready");
    EXPECT_EQ(t.messages.shown[1].title, "Copy Files");
    EXPECT_EQ(t.messages.shown[1].style, mb::OKCancel);
    // The drive put in while the prompt is shown: OK lists it.
    t.messages.onMessage = [&](const auto&) {
        t.MapDrive('Q');
        t.WriteFile("Q:\\A.WDT", "a");
    };
    EXPECT_EQ(*PointFileList(ctx), std::vector<std::string>{"A.WDT"});
    // Only one more prompt appears, and the retry after it lists the file.
    EXPECT_EQ(t.messages.shown.size(), 4u);
}

TEST_F(BackupTest, SingleFileCopyAndItsNotice) {
    // The copy keeps the file name's case, while the notice shows the source path in upper case
    // under the Backup Charting Data title.
    SingleFileCopy(ctx, SourceLabel(ctx, "bhp.wdt"), DestLabel(ctx, "bhp.wdt"));
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\chtbak\\bhp.wdt"), std::string(500, 'b'));
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "File C:\\VORNWIN\\DATA\\BHP.WDT copied");
    EXPECT_EQ(t.messages.shown[0].title, "Backup Charting Data");

    // Restoring shows the same notice; a file of the other case is replaced.
    t.WriteFile("C:\\vornwin\\data\\BHP.WDT", "old");
    ctx.data.CopySource = ctx.shell.ChtBackUp;
    ctx.data.CopyDest = ctx.shell.ChtData;
    SingleFileCopy(ctx, "C:\\vornwin\\chtbak\\BHP.WDT", "C:\\vornwin\\data\\BHP.WDT");
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\data\\bhp.wdt"), std::string(500, 'b'));
    EXPECT_EQ(t.messages.shown[1].title, "Backup Charting Data");

    // A file gone from the list is an unexpected error; no notice.
    SingleFileCopy(ctx, "C:\\vornwin\\chtbak\\GONE.WDT", "C:\\vornwin\\data\\GONE.WDT");
    // A missing source stops the single copy with the error number in the message. No copied
    // notice follows.
    EXPECT_EQ(t.messages.shown.back().text, "Unexpected Error No. 53 Cannot continue");
    EXPECT_EQ(t.messages.shown.back().title, "Copy Files");
}

// The default answer accepts the one confirmation. Each listed file is then selected in order and
// copied under an upper-case name. Files missing from the list, the dot file and the subfolder,
// are never copied.
TEST_F(BackupTest, BackupAllFilesCopiesEveryListedFileInUpperCase) {
    FakeBackupWindow w(ctx, List());
    CopyAllFiles(ctx, w);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    // The confirmation names both folders without their trailing backslash, as BarePath gives
    // them.
    EXPECT_EQ(t.messages.shown[0].text, "From: \nC:\\vornwin\\data\nTo  : \nC:\\vornwin\\chtbak");
    EXPECT_EQ(t.messages.shown[0].title, "Copy all Files");
    EXPECT_EQ(t.messages.shown[0].style, mb::OKCancel);
    EXPECT_EQ(w.selected, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(w.label1, "C:\\vornwin\\data\\XAO.WDT");
    EXPECT_FALSE(w.buttonsEnabled);  // the caller enables them again
    auto copied = ctx.fs().ListFiles("C:\\vornwin\\chtbak\\*");
    EXPECT_EQ(copied, (std::vector<std::string>{"BHP.WDT", "NAMES.DAT", "XAO.WDT"}));
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\chtbak\\BHP.WDT"), std::string(500, 'b'));
    EXPECT_FALSE(t.Exists("C:\\vornwin\\chtbak\\.hidden"));
    EXPECT_FALSE(t.Exists("C:\\vornwin\\chtbak\\sub"));

    // Restore the same way back, over changed files.
    t.WriteFile("C:\\vornwin\\data\\bhp.wdt", "changed");
    ctx.data.CopySource = ctx.shell.ChtBackUp;
    ctx.data.CopyDest = ctx.shell.ChtData;
    FakeBackupWindow r(ctx, List());
    CopyAllFiles(ctx, r);
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\data\\bhp.wdt"), std::string(500, 'b'));
    // The restored BHP.WDT takes the place of bhp.wdt rather than sitting beside it, so the data
    // folder still lists three files.
    EXPECT_EQ(ctx.fs().ListFiles("C:\\vornwin\\data\\*").size(), 3u);
}

TEST_F(BackupTest, NamesThatWouldLeaveTheFolderAreSkipped) {
    // A medium written on another system, where "\" is an ordinary character
    // of a name: restored as a path, it would climb out of the data folder.
    t.WriteFile("C:\\profile.sh", "home");
    t.WriteFile("C:\\vornwin\\chtbak\\A.WDT", "a");
    // The backslashes are written literally into a single host file name inside the backup folder.
    std::ofstream(t.Host("C:\\vornwin\\chtbak\\") / "x\\..\\..\\..\\profile.sh") << "evil";
    ctx.data.CopySource = ctx.shell.ChtBackUp;
    ctx.data.CopyDest = ctx.shell.ChtData;
    FakeBackupWindow w(ctx, List());
    // Building the list drops that name and reports it once, in a message titled Copy Files,
    // before any copy starts.
    EXPECT_EQ(w.files, std::vector<std::string>{"A.WDT"});
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text,
              "These files are left out: their names cannot be used as file names here.\n"
              "x\\..\\..\\..\\profile.sh");
    EXPECT_EQ(t.messages.shown[0].title, "Copy Files");
    CopyAllFiles(ctx, w);
    // The file outside the data folder keeps its content, and the valid file is restored beside
    // it.
    EXPECT_EQ(t.ReadFile("C:\\profile.sh"), "home");
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\data\\A.WDT"), "a");
}

// A missing destination folder is announced and created first. Cancel at the following
// confirmation then copies nothing, selects nothing and leaves the buttons enabled.
TEST_F(BackupTest, CancelCopiesNothingAndAMissingDestinationIsCreated) {
    ctx.data.CopyDest = "C:\\vornwin\\newbak\\";
    FakeBackupWindow w(ctx, List());
    t.messages.Answer(mb::OK);      // "Directory not found - creating "
    t.messages.Answer(mb::Cancel);  // "Copy all Files"
    CopyAllFiles(ctx, w);
    EXPECT_EQ(t.messages.Texts()[0], "Directory not found - creating C:\\vornwin\\newbak");
    EXPECT_TRUE(ctx.fs().FolderExists("C:\\vornwin\\newbak"));
    EXPECT_TRUE(ctx.fs().ListFiles("C:\\vornwin\\newbak\\*").empty());
    EXPECT_TRUE(w.selected.empty());
    EXPECT_TRUE(w.buttonsEnabled);
}

TEST_F(BackupTest, ADestinationThatCannotBeCreatedSaysSo) {
    ctx.data.CopyDest = "C:\\vornwin\\gone\\newbak\\";  // one level at a time: its parent is missing
    FakeBackupWindow w(ctx, List());
    t.messages.Answer(mb::OK);      // "Directory not found - creating "
    t.messages.Answer(mb::OK);      // the failed creation
    t.messages.Answer(mb::Cancel);  // "Copy all Files"
    CopyAllFiles(ctx, w);
    const auto texts = t.messages.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Directory not found - creating C:\\vornwin\\gone\\newbak");
    // The failure message adds the error text in parentheses. Nothing is created, not even the
    // missing parent folder.
    EXPECT_EQ(texts[1], "Directory C:\\vornwin\\gone\\newbak cannot be created (Path not found)");
    EXPECT_EQ(t.messages.shown[1].title, "Copy Files");
    EXPECT_FALSE(ctx.fs().FolderExists("C:\\vornwin\\gone"));
    EXPECT_TRUE(w.selected.empty());
}

TEST_F(BackupTest, FullDiskPromptsForTheNextDisketteAndGoesOn) {
    // For a bare drive the folder check is skipped, so the confirmation is the first message
    // shown.
    t.MapDrive('A');
    ctx.data.CopyDest = "A:";
    FakeBackupWindow w(ctx, List());
    std::optional<test::FileSizeLimit> full;
    // While the limit exists, any write over 100 bytes fails as a full disk.
    full.emplace(100);  // bhp.wdt (500 bytes) does not fit
    t.messages.onMessage = [&](const auto& m) {
        // Lifting the limit when the disk-full prompt appears lets the retry after OK succeed.
        if (m.text == "Disk full. Put in next diskette ") full.reset();  // a new disk
    };
    CopyAllFiles(ctx, w);
    // The limit is lifted here too, in case the prompt was never shown.
    full.reset();
    auto texts = t.messages.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "From: \nC:\\vornwin\\data\nTo  : \nA:");  // no folder test for a drive
    EXPECT_EQ(texts[1], "Disk full. Put in next diskette ");
    EXPECT_EQ(t.messages.shown[1].title, "Copy Files");
    EXPECT_EQ(t.messages.shown[1].style, mb::OKCancel);
    // OK copied the same file again, and the rest followed.
    EXPECT_EQ(ctx.fs().ListFiles("A:\\*"),
              (std::vector<std::string>{"BHP.WDT", "NAMES.DAT", "XAO.WDT"}));
    // After the retry BHP.WDT is whole, with all 500 bytes.
    EXPECT_EQ(t.ReadFile("A:\\BHP.WDT"), std::string(500, 'b'));
}

// Cancel at the disk-full prompt ends the run at the first file, index 0. The failed copy of
// bhp.wdt is not left in the backup folder.
TEST_F(BackupTest, CancelAtAFullDiskEndsTheRunKeepingWhatWasCopied) {
    FakeBackupWindow w(ctx, List());
    {
        test::FileSizeLimit full(100);
        t.messages.Answer(mb::OK);      // "Copy all Files"
        t.messages.Answer(mb::Cancel);  // "Disk full. ..."
        CopyAllFiles(ctx, w);
    }
    EXPECT_EQ(t.messages.Texts().back(), "Disk full. Put in next diskette ");
    EXPECT_EQ(w.selected, std::vector<int>{0});
    EXPECT_TRUE(ctx.fs().ListFiles("C:\\vornwin\\chtbak\\*").empty());

    // Another error ends the run with its number.
    FakeBackupWindow bad(ctx, {"Names.dat", "GONE.WDT", "XAO.WDT"});
    // Any other error ends the run at the failing file. NAMES.DAT, copied before it, remains, and
    // XAO.WDT after it is never reached.
    CopyAllFiles(ctx, bad);
    EXPECT_EQ(t.messages.Texts().back(), "Unexpected Error No. 53 Cannot continue");
    EXPECT_EQ(bad.selected, (std::vector<int>{0, 1}));
    EXPECT_TRUE(t.Exists("C:\\vornwin\\chtbak\\NAMES.DAT"));
    EXPECT_FALSE(t.Exists("C:\\vornwin\\chtbak\\XAO.WDT"));
}

TEST_F(BackupTest, BackupAndRestoreSetUpTheWindow) {
    // PrepareBackup with false sets up a backup and with true a restore. The flag chooses the
    // direction of the two folders, the captions and the background colour, and the restore also
    // makes the backup folder current.
    auto backup = PrepareBackup(ctx, false);
    ASSERT_TRUE(backup);
    EXPECT_EQ(ctx.data.CopySource, "C:\\vornwin\\data\\");
    EXPECT_EQ(ctx.data.CopyDest, "C:\\vornwin\\chtbak\\");
    EXPECT_EQ(backup->singleCaption, "Backup Selected File");
    EXPECT_EQ(backup->allCaption, "Backup all files");
    EXPECT_EQ(backup->caption, "BACKUP Charting Data Files");
    EXPECT_EQ(backup->background, RGB(255, 255, 255));

    auto restore = PrepareBackup(ctx, true);
    ASSERT_TRUE(restore);
    EXPECT_EQ(ctx.data.CopySource, "C:\\vornwin\\chtbak\\");
    EXPECT_EQ(ctx.data.CopyDest, "C:\\vornwin\\data\\");
    EXPECT_EQ(restore->singleCaption, "Restore Selected File");
    EXPECT_EQ(restore->allCaption, "Restore all files");
    EXPECT_EQ(restore->caption, "RESTORE Charting Data Files");
    EXPECT_EQ(restore->background, RGB(0, 128, 128));
    // The host folder is resolved with canonical so it can be compared with current_path.
    EXPECT_EQ(std::filesystem::current_path(),
              std::filesystem::canonical(t.Host("C:\\vornwin\\chtbak\\")));

    // A bare drive is not made current; a missing backup folder stops the restore.
    ctx.shell.ChtBackUp = "A:";
    // A bare drive passes the check without being made current.
    EXPECT_TRUE(PrepareBackup(ctx, true));
    ctx.shell.ChtBackUp = "C:\\vornwin\\gone\\";
    main.SetMenuEnabled("mnuFile", false);
    // A missing backup folder shows a message and returns nothing, and the File menu is enabled
    // again.
    EXPECT_FALSE(PrepareBackup(ctx, true));
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, " Directory C:\\vornwin\\gone not found");
    EXPECT_EQ(t.messages.shown[0].title, "Backup directory ");
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));
}

}  // namespace
}  // namespace vorn
