// The keyboard data entry window: a week typed day after day through its
// boxes and buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "datafiles/Records.h"
#include "platform/qt/QtConvert.h"
#include "pricedata/ui/DataEntry.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Opens the keyboard entry window over a names file and price files written into the test context,
// and drives it by clicks, typing and Enter presses. It then reads the results back from the
// widgets and the files. Text reads a QLabel's text and otherwise treats the widget as a
// QLineEdit, so it must only be given one of those two.
std::string Text(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return FromQString(l->text());
    return FromQString(static_cast<const QLineEdit*>(w)->text());
}

TEST(DataEntryWindow, AWeekTypedDayAfterDay) {
    test::TestContext t;
    Context& ctx = t.ctx;
    t.UseDefaultFolders();
    // The window steps through IDX and then ONE. IDX's 5 shows later as Rec.Tp  5, and ONE's 1 is
    // the type that shows open, high and low disabled below.
    t.WriteFile("C:\\vornwin\\data\\Names.dat",
                test::NameRecordBytes("IDX", 5) + test::NameRecordBytes("ONE", 1));
    PriceRecord friday;
    friday.Date = "20240105";
    friday.Open = friday.High = friday.Low = friday.Close = 100;
    // A single Friday record, shown as the previous date 5/1/24, which makes 8/1/24 the first date
    // offered.
    t.WriteFile("C:\\vornwin\\data\\IDX.WDT", test::PriceRecordBytes(friday));

    DataEntry w(ctx);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Data Entry - Keyboard"));
    EXPECT_EQ(ctx.shell.HelpContext, "305");
    EXPECT_EQ(Text(w.Label18), "C:\\vornwin\\data\\");
    EXPECT_EQ(Text(w.Previous[0]), "5/1/24");
    EXPECT_EQ(Text(w.Label17), "Rec.Tp  5");
    EXPECT_FALSE(w.Command4->isVisible());  // data service 3 only
    EXPECT_FALSE(w.Check2->isEnabled());

    w.Check1->click();  // day after day
    EXPECT_TRUE(w.Check2->isChecked());
    // Each pass types an open of 101 and presses Enter down the boxes. Command1 then stores the
    // day, and the date box moves on by one day.
    for (int day = 8; day <= 12; ++day) {
        EXPECT_EQ(Text(w.Box[0]), std::to_string(day) + "/1/24");
        w.Box[1]->setText(QStringLiteral("101"));
        w.Box[1]->returnPressed();
        w.Box[2]->returnPressed();  // empty high: open into high, low and close
        EXPECT_EQ(Text(w.Box[4]), "101");
        w.Box[5]->returnPressed();  // empty volume becomes 0
        EXPECT_EQ(Text(w.Box[5]), "0");
        w.Command1->click();
    }
    // The one Friday record plus five typed days.
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\data\\IDX.WDT").size(), 6u * kPriceRecordLength);
    EXPECT_EQ(Text(w.Box[0]), "15/1/24");  // Friday's next day: Monday
    EXPECT_TRUE(t.messages.shown.empty());

    // A close-only-and-volume security leaves open, high and low disabled.
    w.DownArrow->click();
    // The code is shown padded to six characters.
    EXPECT_EQ(Text(w.Text7), "ONE   ");
    EXPECT_EQ(t.messages.Texts().back(), "No previous data for ONE   ");
    for (int i : {1, 2, 3}) EXPECT_FALSE(w.Box[i]->isEnabled()) << i;
    EXPECT_TRUE(w.Box[4]->isEnabled());

    w.close();
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST(DataEntryWindow, ChangeDirectoryStartsAgainOnTheChosenFolder) {
    test::TestContext t;
    Context& ctx = t.ctx;
    t.UseDefaultFolders();
    ctx.shell.DataService = 3;
    t.WriteFile("C:\\vornwin\\data\\Names.dat", test::NameRecordBytes("AAA", 4));
    t.WriteFile("C:\\vornwin\\dataovs\\Names.dat", test::NameRecordBytes("ZZZ", 4));
    DataEntry w(ctx);
    w.show();
    ASSERT_TRUE(w.Command4->isVisible());
    w.Check1->click();
    // The folder chooser hook switches ChtData and reports success, so Command4 reloads the names
    // from the new folder.
    w.chooseDataFolder = [&] {
        ctx.shell.ChtData = "C:\\vornwin\\dataovs\\";
        return true;
    };
    w.Command4->click();
    EXPECT_EQ(Text(w.Text7), "ZZZ   ");
    EXPECT_EQ(Text(w.Label18), "C:\\vornwin\\dataovs\\");
    // The day-after-day tick survives the reload, and Check2 stays disabled.
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_FALSE(w.Check2->isEnabled());
}

}  // namespace
}  // namespace vorn
