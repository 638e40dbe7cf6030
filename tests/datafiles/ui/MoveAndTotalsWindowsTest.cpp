// The move window and the advance/decline totals window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/ui/FolderListWidgets.h"
#include "datafiles/Records.h"
#include "datafiles/ui/ADTotals.h"
#include "datafiles/ui/MoveFiles.h"
#include "datafiles/ui/RTypeCk.h"
#include "platform/qt/QtConvert.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Each test writes only the files it needs, under the default folders.
struct WindowsTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    WindowsTest() { t.UseDefaultFolders(); }
};

TEST_F(WindowsTest, MoveFilesCopiesTheChosenFile) {
    t.WriteFile("C:\\vornwin\\data\\Names.dat", test::NameRecordBytes("ABC", 4, "Abc Ltd"));
    t.WriteFile("C:\\vornwin\\data\\ABC.WDT", test::PriceDay("20240105", 0, 1, 1, 1));
    // This empty file makes the backup folder exist. It does not appear in File2, whose count is 0
    // after the switch below.
    t.WriteFile("C:\\vornwin\\chtbak\\keep.txt", "");
    MoveFiles w(ctx);
    w.show();
    // Both folder views start at the data folder, so the first copy is refused with a message.
    EXPECT_EQ(w.SourcePath(), "C:\\vornwin\\data");
    EXPECT_EQ(w.DestPath(), "C:\\vornwin\\data");
    ASSERT_EQ(w.File1->count(), 1);
    w.File1->setCurrentRow(0);
    w.File1_Click();
    w.Command1->click();
    EXPECT_EQ(t.messages.Texts().back(),
              "You have the same folder selected for both Source and Destination");

    w.Dir2->SetPath("C:\\vornwin\\chtbak");
    EXPECT_EQ(w.DestPath(), "C:\\vornwin\\chtbak");
    EXPECT_EQ(w.File2->count(), 0);
    // After the destination moves to the backup folder, the copy lists the chosen ABC.WDT there,
    // sets the label to COMPLETED and copies Names.dat as well.
    w.Command1->click();
    EXPECT_EQ(FromQString(w.Label2->text()), "COMPLETED");
    ASSERT_EQ(w.File2->count(), 1);
    EXPECT_EQ(w.File2->currentItem()->text(), QStringLiteral("ABC.WDT"));
    EXPECT_TRUE(t.Exists("C:\\vornwin\\chtbak\\Names.dat"));
    // Clicking the source list again clears the COMPLETED label.
    w.File1_Click();
    EXPECT_TRUE(w.Label2->text().isEmpty());
}

TEST_F(WindowsTest, ADTotalsShowsTheBaseAndChecksTheSeries) {
    // The only name record here has type 3, and its name heads the window. Later, with only a
    // type-4 record, the window reports none and disables the check button.
    t.WriteFile("C:\\vornwin\\data\\Names.dat", test::NameRecordBytes("XAD", 3, "Advance Decline"));
    t.WriteFile("C:\\vornwin\\data\\XAD.WDT", test::PriceDay("20240105", 0, 120, 80, 1040) +
                                                  test::PriceDay("20240108", 0, 90, 110, 0));
    ADTotals w(ctx);
    w.show();
    EXPECT_EQ(ctx.shell.HelpContext, "350");
    EXPECT_EQ(FromQString(w.Label1->text()), "Advance Decline");
    // The numbers agree with a base plus each day's advances less declines. 1040 less the first
    // day's net of 40 gives 1000, and a base of 11.5 plus 40 and then minus 20 ends at 31.5, which
    // is shown as 32.
    EXPECT_EQ(FromQString(w.Text1->text()), "1000");
    w.Text1->setText(QStringLiteral(" "));
    // A blank base confirmed with Return becomes 0.
    w.Text1->returnPressed();
    EXPECT_EQ(FromQString(w.Text1->text()), "0");
    w.Text1->setText(QStringLiteral("11.5"));
    w.Command2->click();
    EXPECT_EQ(t.messages.Texts().back(), "XAD.WDT Checked \nCumulative Total at end is  32");
    w.close();
    EXPECT_EQ(ctx.shell.HelpContext, "99");

    t.WriteFile("C:\\vornwin\\data\\Names.dat", test::NameRecordBytes("BHP", 4, "Bhp"));
    ADTotals none(ctx);
    EXPECT_EQ(FromQString(none.Label1->text()), "There are no Advance/Declines");
    EXPECT_FALSE(none.Command2->isEnabled());

    // The record type dialog refuses OK while no box is ticked and stays open. With box 2 ticked
    // it closes and stores the choice in ctx.data.CheckRecTypes[2].
    RTypeCk dialog(ctx);
    dialog.show();
    dialog.Command1->click();
    EXPECT_EQ(t.messages.Texts().back(), "No Record Types selected");
    EXPECT_TRUE(dialog.isVisible());
    dialog.Check[2]->setChecked(true);
    dialog.Command1->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(ctx.data.CheckRecTypes[2]);
}

}  // namespace
}  // namespace vorn
