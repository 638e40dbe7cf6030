// The backup and restore window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "datafiles/ui/ChartBak.h"
#include "platform/qt/QtConvert.h"
#include "shell/MenuCommands.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// Each test starts with the default folders and a data folder holding two files, Names.dat and
// bhp.wdt, so a backup lists two entries; the fake main window reports which menus the dialog
// disables.
struct ChartBakFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMainWindow main;
    ChartBakFixture() {
        t.UseDefaultFolders();
        ctx.shell.MainWindow = &main;
        t.WriteFile("C:\\vornwin\\data\\Names.dat", "n");
        t.WriteFile("C:\\vornwin\\data\\bhp.wdt", "b");
    }
    // Reads the caption of a label or a button; any widget that is not a QLabel is taken to be a
    // QPushButton.
    static std::string Text(const QWidget* w) {
        if (auto* l = qobject_cast<const QLabel*>(w)) return FromQString(l->text());
        return FromQString(static_cast<const QPushButton*>(w)->text());
    }
};

TEST_F(ChartBakFixture, BackupWindowListsCopiesAndRestoresTheMenus) {
    // With false the window backs up: it lists the data folder and copies into the backup folder.
    ChartBak w(ctx, *PrepareBackup(ctx, false));
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("BACKUP Charting Data Files"));
    EXPECT_EQ(Text(w.Command2), "Backup Selected File");
    EXPECT_EQ(Text(w.Command3), "Backup all files");
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(w.File1->count(), 2);
    // The labels show the source and destination paths of the current row, which starts at row 0,
    // bhp.wdt.
    EXPECT_EQ(Text(w.Label1), "C:\\vornwin\\data\\bhp.wdt");
    EXPECT_EQ(Text(w.Label2), "C:\\vornwin\\chtbak\\bhp.wdt");
    EXPECT_FALSE(main.MenuEnabled("mnuFile"));
    EXPECT_EQ(ctx.shell.HelpContext, "650");

    w.File1->setCurrentRow(1);
    EXPECT_EQ(Text(w.Label1), "C:\\vornwin\\data\\Names.dat");
    w.Command2->click();
    // The notice gives the source path in upper case.
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{"File C:\\VORNWIN\\DATA\\NAMES.DAT copied"});
    EXPECT_TRUE(t.Exists("C:\\vornwin\\chtbak\\Names.dat"));

    w.Command3->click();  // "Copy all Files" answered OK
    // After the copy-all run, the last message names the source and destination folders, each on
    // its own line.
    EXPECT_EQ(t.messages.Texts().back(), "From: \nC:\\vornwin\\data\nTo  : \nC:\\vornwin\\chtbak");
    EXPECT_TRUE(t.Exists("C:\\vornwin\\chtbak\\BHP.WDT"));
    // The caption left after the run is spaced differently from the one set when the window
    // opened.
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" BACKUP  Charting Data Files"));
    for (QPushButton* b : {w.Command1, w.Command2, w.Command3}) EXPECT_TRUE(b->isEnabled());

    // The close box restores the menus as "Close" does.
    w.close();
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(ChartBakFixture, RestoreWindowAfterAnAllFilesRun) {
    // A file present only in the backup folder, so a restore has something new to copy into the
    // data folder.
    t.WriteFile("C:\\vornwin\\chtbak\\XAO.WDT", "x");
    ChartBak w(ctx, *PrepareBackup(ctx, true));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("RESTORE Charting Data Files"));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_EQ(Text(w.Command2), "Restore Selected File");
    // Cancel on the copy-all question copies nothing, leaves the title as it was and still leaves
    // all three buttons enabled.
    t.messages.Answer(mb::Cancel);  // "Copy all Files"
    w.Command3->click();
    EXPECT_FALSE(t.Exists("C:\\vornwin\\data\\XAO.WDT"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("RESTORE Charting Data Files"));
    for (QPushButton* b : {w.Command1, w.Command2, w.Command3}) EXPECT_TRUE(b->isEnabled());
    // Asked again with no answer queued, the copy goes ahead.
    w.Command3->click();
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\data\\XAO.WDT"), "x");
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));
}

TEST_F(ChartBakFixture, AnEmptySourceShowsOnlyTheFolders) {
    // The restore source becomes a folder whose only file has a name with a leading dot, and the
    // list leaves that file out.
    ctx.shell.ChtBackUp = "C:\\vornwin\\empty\\";
    t.WriteFile("C:\\vornwin\\empty\\.hidden", "");
    ChartBak w(ctx, *PrepareBackup(ctx, true));
    EXPECT_EQ(w.File1->count(), 0);
    // With no row selected, the labels show only the source and destination folders.
    EXPECT_EQ(Text(w.Label1), "C:\\vornwin\\empty\\");
    EXPECT_EQ(Text(w.Label2), "C:\\vornwin\\data\\");
    w.Command3->click();
    EXPECT_EQ(t.messages.Texts().size(), 1u);  // the question only; no completion notice
    w.close();
}

TEST_F(ChartBakFixture, BothWindowsStandByTheirFrameAtTheTopLeftCorner) {
    for (bool restore : {false, true}) {
        ChartBak w(ctx, *PrepareBackup(ctx, restore));
        // The caption (BACKUP or RESTORE, the copy's progress) is on the screen.
        EXPECT_TRUE(test::FrameOnScreen(w)) << restore;
        // The outer frame, not just the client area, must sit at the top-left of the screen's
        // available area.
        EXPECT_EQ(w.frameGeometry().topLeft(), w.screen()->availableGeometry().topLeft());
        EXPECT_TRUE(test::TabOrderFollowsScreen(w)) << restore;
        w.close();
    }
}

}  // namespace
}  // namespace vorn
