// The text export windows and the date removal window.
#include "pricedata/ui/TextExports.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "datafiles/NameFile.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "pricedata/ui/RemDate.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// Writes two padded names, BHP then NAB, as "<code> Limited" in the default data folder.
struct ExportWindows : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    ExportWindows() {
        t.UseDefaultFolders();
        std::vector<NameRecord> names;
        for (const char* code : {"BHP", "NAB"}) {
            NameRecord r;
            r.Code = PadField(code, 6);
            r.Name = PadField(std::string(code) + " Limited", 35);
            names.push_back(r);
        }
        t.WriteFile("C:\\vornwin\\data\\Names.dat", EncodeRecords(names));
    }
};

TEST_F(ExportWindows, TextFullStepsThroughTheNameFileAndLooksCodesUp) {
    TextFull w(ctx);
    EXPECT_EQ(w.windowTitle(), "Create Text File of Closing Prices");
    EXPECT_EQ(FromQString(w.Text7->text()), "BHP   ");
    // The scroll bar counts records from 1, so value 2 shows NAB.
    w.VScroll1->setValue(2);
    EXPECT_EQ(Trim(FromQString(w.Text8->text())), "NAB Limited");

    w.Text7->setText("bhp");
    // The lookup ignores case and moves the scroll bar to BHP's record; a missing code is named in
    // upper case in the message.
    w.Text7_Enter();
    EXPECT_EQ(w.VScroll1->value(), 1);
    w.Text7->setText("xyz");
    w.Text7_Enter();
    EXPECT_EQ(t.messages.shown.back().text, "XYZ File not found");
    EXPECT_EQ(t.messages.shown.back().title, "Data Entry");

    // One format box at a time; both may be clear.
    EXPECT_TRUE(w.Check1->isChecked());
    // The two boxes exclude each other but may both be clear: the first click on Check2 clears
    // Check1, and the second clears Check2.
    w.Check2->click();
    EXPECT_FALSE(w.Check1->isChecked());
    w.Check2->click();
    EXPECT_FALSE(w.Check1->isChecked() || w.Check2->isChecked());
}

TEST_F(ExportWindows, TextDataWantsADateForAParticularDay) {
    TextData w(ctx);
    // Option2 fills today's date; emptying it makes Command1 refuse, and Option1 empties the box
    // again.
    w.Option2->click();
    EXPECT_FALSE(w.Text1->text().isEmpty());  // today
    w.Text1->clear();
    w.Command1_Click();
    EXPECT_EQ(t.messages.shown.back().text, "A particular date has not been entered");
    EXPECT_EQ(t.messages.shown.back().title, "Text Data");
    w.Option1->click();
    EXPECT_TRUE(w.Text1->text().isEmpty());
}

TEST_F(ExportWindows, RemDateLocksTheMenusWhileOpen) {
    test::FakeMainWindow main;
    ctx.shell.MainWindow = &main;
    const int& locks = main.locks;
    const int& restores = main.shows;  // restoring the menus shows the main window
    {
        // Made on the heap and deleted before the restore count is read, so the restore from
        // closing and deleting it is what gets counted.
        auto* w = new RemDate(ctx);
        EXPECT_EQ(FromQString(w->Text1->text()), "C:\\vornwin\\data\\");
        EXPECT_TRUE(w->Option1_0->isChecked());
        EXPECT_EQ(locks, 1);
        EXPECT_FALSE(main.MenuEnabled("mnuFile"));
        // With no date typed, Command1 refuses with a message.
        w->Command1_Click();  // no date
        EXPECT_EQ(t.messages.shown.back().text, "Date to remove must be entered.");
        w->close();
        delete w;
    }
    EXPECT_EQ(restores, 1);
}

TEST_F(ExportWindows, TabFollowsTheScreen) {
    TextFull full(ctx);
    TextData data(ctx);
    auto* removal = new RemDate(ctx);
    // Each window is checked on its own and then closed; the heap RemDate is deleted after the
    // loop.
    for (QWidget* w : std::initializer_list<QWidget*>{&full, &data, removal}) {
        EXPECT_TRUE(test::TabOrderFollowsScreen(*w)) << w->windowTitle().toStdString();
        w->close();
    }
    delete removal;
}

}  // namespace
}  // namespace vorn
