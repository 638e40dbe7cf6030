// The folder picker: drive and folder lists over the mount table, and the
// folder handed back to its caller.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "download/PackageFolders.h"
#include "platform/qt/QtConvert.h"
#include "settings/FolderDialogs.h"
#include "settings/ui/Locate.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

struct LocateFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    LocateFixture() {
        t.UseDefaultFolders();
        t.MapDrive('D');
        t.WriteFile("C:\\CHARTS\\DATA\\Sub\\x", "");
        t.WriteFile("C:\\CHARTS\\Other\\x", "");
        t.WriteFile("D:\\pkg\\x", "");
        ctx.shell.ChtData = "C:\\CHARTS\\DATA\\";
    }
    static std::string Label(const QLabel* l) { return FromQString(l->text()); }
    static QStringList Items(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text().trimmed();
        return out;
    }
};

TEST_F(LocateFixture, OpensOnTheDataFolderAndSavesItIntoTheBox) {
    t.busy.busy = true;
    Locate w(ctx, CPathFolderTarget(ctx, 0));
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Modify File Locations"));
    EXPECT_EQ(w.Command1->text(), QStringLiteral("SAVE "));
    EXPECT_EQ(Label(w.Label3[1]), "Charting Data File Folder");
    EXPECT_EQ(w.Drive(), "C:");
    EXPECT_EQ(w.Path(), "C:\\CHARTS\\DATA");
    EXPECT_EQ(Label(w.Label3[0]), "C:\\CHARTS\\DATA\\");
    EXPECT_TRUE(w.Dir1->isVisible());
    EXPECT_FALSE(t.busy.busy);
    EXPECT_EQ(ctx.shell.HelpContext, "110");
    // The path from the root, then the sub-folders.
    EXPECT_EQ(Items(w.Dir1), (QStringList{"C:\\", "CHARTS", "DATA", "Sub"}));
    // The drives of the mount table that are present.
    QStringList drives;
    for (int i = 0; i < w.Drive1->count(); ++i) drives << w.Drive1->itemText(i);
    EXPECT_EQ(drives, (QStringList{"C:", "D:", "Z:"}));

    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Folder(), "C:\\CHARTS\\DATA\\");
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(LocateFixture, MovingInTheListsFollowsTheLabel) {
    Locate w(ctx, CPathFolderTarget(ctx, 0));
    // Up to the parent (the list's item for "CHARTS"), then into "Other".
    emit w.Dir1->itemActivated(w.Dir1->item(1));
    EXPECT_EQ(w.Path(), "C:\\CHARTS");
    EXPECT_EQ(Items(w.Dir1), (QStringList{"C:\\", "CHARTS", "DATA", "Other"}));
    emit w.Dir1->itemActivated(w.Dir1->item(3));
    EXPECT_EQ(Label(w.Label3[0]), "C:\\CHARTS\\Other\\");
    // The root of a drive ends in a single "\".
    emit w.Dir1->itemActivated(w.Dir1->item(0));
    EXPECT_EQ(Label(w.Label3[0]), "C:\\");
    // Another drive opens on its current folder, its root.
    w.Drive1->setCurrentIndex(w.Drive1->findText(QStringLiteral("D:")));
    EXPECT_EQ(w.Path(), "D:\\");
    EXPECT_EQ(Label(w.Label3[0]), "D:\\");
    EXPECT_EQ(Items(w.Dir1), (QStringList{"D:\\", "pkg"}));
    w.Command3->click();  // Close hands nothing back
    EXPECT_FALSE(w.Folder());
}

TEST_F(LocateFixture, EachBoxOpensOnTheDriveOfItsOwnFolder) {
    ctx.shell.ChtBackUp = "D:\\pkg\\";
    Locate backup(ctx, CPathFolderTarget(ctx, 1));
    EXPECT_EQ(Label(backup.Label3[1]), "Charting Data Backup");
    EXPECT_EQ(backup.Drive(), "D:");
    EXPECT_EQ(Label(backup.Label3[0]), "D:\\pkg\\");

    // A download package folder that is only a drive: the folder list opens
    // on the chart data folder.
    ctx.shell.WMFuturesPath = "D:";
    Locate futures(ctx, PackageFolderTarget(ctx, 3));
    EXPECT_EQ(Label(futures.Label3[1]), "SFE Futures");
    EXPECT_EQ(futures.Path(), "C:\\CHARTS\\DATA");
    futures.Command1->click();
    EXPECT_EQ(futures.Folder(), "C:\\CHARTS\\DATA\\");
}

TEST_F(LocateFixture, ADriveThatIsNotReadyLeavesJustTheDrive) {
    ctx.shell.ChtBackUp = "A:";
    Locate w(ctx, CPathFolderTarget(ctx, 1));
    w.show();
    EXPECT_EQ(w.Drive(), "A:");
    EXPECT_FALSE(w.Dir1->isVisible());
    EXPECT_EQ(Label(w.Label3[0]), "A:");
    EXPECT_TRUE(t.messages.shown.empty());
    // SAVE hands the bare drive back.
    w.Command1->click();
    EXPECT_EQ(w.Folder(), "A:");

    // A starting folder that no longer exists leaves the lists on its drive.
    ctx.shell.ChtData = "D:\\gone\\";
    Locate gone(ctx, CPathFolderTarget(ctx, 0));
    gone.show();
    EXPECT_EQ(gone.Drive(), "D:");
    EXPECT_EQ(Label(gone.Label3[0]), "D:\\");
    EXPECT_TRUE(gone.Dir1->isVisible());
}

TEST_F(LocateFixture, AnEmptyLabelIsNotSaved) {
    Locate w(ctx, std::nullopt);  // no target: the lists keep their state
    w.show();
    EXPECT_EQ(Label(w.Label3[1]), "Folder location");
    w.Command1->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"Path not set correctly"});
    EXPECT_FALSE(w.Folder());
    w.Command3->click();
}

}  // namespace
}  // namespace vorn
