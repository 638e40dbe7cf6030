// The maintenance list window: loading and saving the list, the cell
// checks, the flag and removal commands, Delete Row/s, the questions on
// closing, the data folder of data service 3, the options dialog and the
// menu item.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

#include "adjust/ui/AdjList.h"
#include "adjust/ui/AdjOpts.h"
#include "adjust/ui/AdjustMenu.h"
#include "common/MenuLocking.h"
#include "platform/Messages.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPrinter.h"
#include "settings/ChartSettingsLoad.h"
#include "settings/Settings.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"
#include "support/qt/GridEdit.h"
#include "support/qt/MenuOutline.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

struct AdjListFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMainWindow main;
    std::string list;
    std::unique_ptr<AdjList> w;
    int runs = 0;

    AdjListFixture() {
        t.UseDefaultFolders();
        ctx.shell.MainWindow = &main;
        // Every test writes its list at this path before calling Open, because Form_Load reads it.
        list = ctx.shell.ChtData + "Adjust.Lst";
    }
    // With the default, empty links there is no makeAdjustments action, and MAKE ADJUSTMENTS then
    // only reports that it is unavailable. Form_Load is called after show and loads the list into
    // SS1.
    void Open(AdjListLinks links = {}) {
        w = std::make_unique<AdjList>(ctx, std::move(links));
        w->show();
        w->Form_Load();
    }
    // Rows start at 1, and each row is formatted as the save writes it: ten fields, each followed
    // by a comma, so an empty row reads ",,,,,,,,,,".
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (int r = 1; r <= w->SS1->Rows(); ++r) out.push_back(FormatItemLine(w->Row(r)));
        return out;
    }
    // Closes the window as its close box does; true when it closed.
    bool Close() {
        // Whether the event ends up accepted depends on the answers queued in t.messages before
        // the call.
        QCloseEvent e;
        QApplication::sendEvent(w.get(), &e);
        return e.isAccepted();
    }
};

// The second line shows loading trims " XYZ " to "XYZ" and drops the fields past the tenth ("11",
// "12"). The save at 209 writes each row back as ten comma-terminated fields with CR LF line ends.
TEST_F(AdjListFixture, LoadsShowsTenFieldsAndSavesAsRead) {
    t.WriteFile(list, "BI,ABC,15SEP98,,Y,05MAR04,1,4,,,\r\nDI, XYZ ,15SEP98,,N,05MAR04,,,5,10,11,12\r\n");
    Open();
    EXPECT_TRUE(test::FrameOnScreen(*w));
    EXPECT_EQ(w->windowTitle(), "VORN Data Mainenance");
    EXPECT_EQ(w->SS1->Cols(), 10);
    EXPECT_EQ(w->SS1->Text(0, 5), "ADJ");
    EXPECT_EQ(w->SS1->Text(2, 2), "XYZ");
    EXPECT_EQ(w->SS1->Text(2, 10), "10");
    EXPECT_EQ(w->SS1->ActiveRow(), 1);
    EXPECT_EQ(w->SS1->ActiveCol(), 2);
    EXPECT_EQ(w->Label1->text(), "Click MAKE ADJUSTMENTS (above) to process maintenance data");
    EXPECT_EQ(ctx.shell.HelpContext, "381");
    w->SaveAdjustments();
    EXPECT_EQ(t.ReadFile(list),
              "BI,ABC,15SEP98,,Y,05MAR04,1,4,,,\r\nDI,XYZ,15SEP98,,N,05MAR04,,,5,10,\r\n");
    // A save clears the changed flag.
    EXPECT_FALSE(w->ListChanged());
}

// Column 1 refuses any edit ("No Edit"), and column 5 takes only Y, N or D. Columns 6 and 8 refuse
// commas, which would split a field in the saved file.
TEST_F(AdjListFixture, CellEditsAreCheckedAndMarkTheListChanged) {
    t.WriteFile(list, "BI,ABC,15SEP98,,N,05MAR04,1,4,,,\r\n");
    Open();
    test::EditCell(*w->SS1, 1, 1, "DI");
    test::EditCell(*w->SS1, 1, 5, "X");
    test::EditCell(*w->SS1, 1, 6, "A,B");
    test::EditCell(*w->SS1, 1, 8, "4,5");
    EXPECT_EQ(t.messages.Texts(),
              (std::vector<std::string>{"This column cannot be edited ",
                                        "Adjustment indicator can be Y, N or D\r\n Y = process,  N "
                                        "= do not process and  D = Delete this from list",
                                        "Commas NOT to be used in Name ",
                                        "Commas NOT to be used in the Adjustments List "}));
    EXPECT_EQ(t.messages.shown[0].title, "No Edit");
    EXPECT_EQ(FormatItemLine(w->Row(1)), "BI,ABC,15SEP98,,N,05MAR04,1,4,,,");
    // Every edit above was refused and the row is unchanged, yet the list still counts as changed.
    EXPECT_TRUE(w->ListChanged());
    // "y" is kept in lowercase, while the code typed in column 2 is uppercased ("abd" becomes
    // "ABD").
    test::EditCell(*w->SS1, 1, 5, "y");
    test::EditCell(*w->SS1, 1, 2, "abd");
    EXPECT_EQ(FormatItemLine(w->Row(1)), "BI,ABD,15SEP98,,y,05MAR04,1,4,,,");
}

// Row 2 has no event code, row 3's code is ABCWXX, row 4 has WNT in column 3, and row 5 has OPT
// there. These exercise the flag command and both removal commands.
TEST_F(AdjListFixture, FlagAndRemovalCommands) {
    t.WriteFile(list, "BI,ABC,15SEP98,,N\r\n,,,,N\r\nBI,ABCWXX,15SEP98,,N\r\nBI,QQ,WNT,,N\r\n"
                      "BI,RR,OPT,,N\r\n");
    Open();
    w->alSetY->trigger();
    EXPECT_EQ(w->Row(1).Flag(), "Y");
    EXPECT_EQ(w->Row(2).Flag(), "N");  // no event code
    // Rows 3 and 4 both go. The file check at 246 shows the removal saves the list at once,
    // carrying the Y flags set just before.
    w->rmWNT->trigger();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"BI,ABC,15SEP98,,Y,,,,,,", ",,,,N,,,,,,",
                                                 "BI,RR,OPT,,Y,,,,,,"}));
    EXPECT_EQ(t.ReadFile(list), "BI,ABC,15SEP98,,Y,,,,,,\r\n,,,,N,,,,,,\r\nBI,RR,OPT,,Y,,,,,,\r\n");
    // Removes the OPT row, leaving the two rows without it.
    w->rmOPTS->trigger();
    EXPECT_EQ(Lines().size(), 2u);

    // Every row D: an empty file and one empty row.
    w->alSetD->trigger();
    // alSetD skipped row 2 because it has no event code, so it is marked by hand, in lowercase, to
    // show that removal matches D in either case.
    w->SS1->SetText(2, 5, "d");
    // Removing every row saves an empty file, leaves one blank row in the grid and clears the
    // changed flag.
    w->muRemAdj->trigger();
    EXPECT_EQ(t.ReadFile(list), "");
    EXPECT_EQ(Lines(), std::vector<std::string>{",,,,,,,,,,"});
    EXPECT_FALSE(w->ListChanged());
}

TEST_F(AdjListFixture, DeleteRowsAsksAndLeavesTheFileAlone) {
    t.WriteFile(list, "BI,A\r\nBI,B\r\nBI,C\r\nBI,D\r\nBI,E\r\nBI,F\r\n");
    Open();
    const std::string before = t.ReadFile(list);
    // Only the row span of the selection (2 to 5) counts; the column span 1 to 3 plays no part in
    // what is deleted.
    w->SS1->SelectRange(2, 1, 5, 3);
    t.messages.Answer(mb::Cancel);
    // Cancel keeps all six rows. The OK that follows removes rows 2 to 5 from the grid only: the
    // file stays as read until a save.
    w->alDelRow->trigger();
    EXPECT_EQ(w->SS1->Rows(), 6);
    t.messages.Answer(mb::OK);
    w->alDelRow->trigger();
    EXPECT_EQ(t.messages.Texts(),
              (std::vector<std::string>{"Delete items 2 to 5 ?", "Delete items 2 to 5 ?"}));
    EXPECT_EQ(t.messages.shown[0].title, "Delete Rows");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"BI,A,,,,,,,,,", "BI,F,,,,,,,,,"}));
    EXPECT_EQ(t.ReadFile(list), before);

    // Every row: the placeholder, which a save never writes.
    w->SS1->SelectRange(1, 1, 2, 1);
    t.messages.Answer(mb::OK);
    // Deleting every row leaves the placeholder text in column 2, and the save at 280 writes
    // nothing for it.
    w->alDelRow->trigger();
    EXPECT_EQ(w->SS1->Text(1, 2), "There is no bulletin data");
    w->SaveAdjustments();
    EXPECT_EQ(t.ReadFile(list), "");
}

TEST_F(AdjListFixture, ClosingAsksToSaveAndToProcess) {
    t.WriteFile(list, "BI,ABC,15SEP98,,N\r\n");
    AdjListLinks links;
    // The injected run marks row 1 D, flags the list changed and removes the adjusted items, so
    // the row is gone from grid and file as after an applied run.
    links.makeAdjustments = [this](Context&, IAdjListGrid& grid) {
        ++runs;
        grid.SetField(1, kFieldFlag, "D");
        grid.SetListChanged();
        grid.DeleteAdjustedItems();
    };
    Open(std::move(links));
    // Setting Y changes the list, so closing asks first to save and then to process.
    w->alSetY->trigger();
    t.messages.Answer(mb::Yes);  // save
    t.messages.Answer(mb::Yes);  // process: the window stays
    // Answering Yes to processing runs the link and refuses the close, so the window stays open.
    EXPECT_FALSE(Close());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(t.messages.Texts(),
              (std::vector<std::string>{
                  "File has changed. SAVE Changes?",
                  "You have not processed the adjustments.Do you want to process these now ?"}));
    EXPECT_EQ(t.messages.shown[1].title, "Process Adjustments");
    EXPECT_EQ(t.ReadFile(list), "");  // saved, then the applied row removed
    EXPECT_TRUE(w->ListProcessed());

    // Closed again with nothing changed: no question.
    t.messages.shown.clear();
    // Once the list is saved and processed, a close asks nothing, is accepted and sets the help
    // context back to "99".
    EXPECT_TRUE(Close());
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(AdjListFixture, WithoutTheBulkApplicationProcessingSaysSo) {
    t.WriteFile(list, "BI,ABC,15SEP98,,N\r\n");
    Open();
    // Even when only the unavailable message is shown, the list counts as processed, so the close
    // at 321 asks no process question.
    w->muAdj->trigger();
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{"Making the adjustments is not available yet."});
    EXPECT_TRUE(w->ListProcessed());
    EXPECT_TRUE(Close());  // no process question after MAKE ADJUSTMENTS
}

TEST_F(AdjListFixture, ASaveTakesInItemsAnUpdateAppendedMeanwhile) {
    t.WriteFile(list, "BI,ABC,15SEP98,,N\r\n");
    Open();
    w->alSetY->trigger();
    // The file grows after the window has loaded it. The save on close keeps the grid's row with
    // its Y and adds the new SP item.
    t.WriteFile(list, t.ReadFile(list) + "SP,NEW,16SEP98,,N\r\n");
    // The first answer (Yes) saves and the second (No) declines processing, so the close is
    // accepted.
    t.messages.Answer(mb::Yes);
    t.messages.Answer(mb::No);
    EXPECT_TRUE(Close());
    EXPECT_EQ(t.ReadFile(list), "BI,ABC,15SEP98,,Y,,,,,,\r\nSP,NEW,16SEP98,,N,,,,,,\r\n");
}

TEST_F(AdjListFixture, DataServiceThreeSwitchesTheFolderUntilClosed) {
    ctx.shell.DataService = 3;
    ctx.shell.ChtData = "C:\\vornwin\\data\\";
    std::string wm;
    for (int i = 1; i <= 7; ++i)
        wm += (i == 6 ? std::string(" 0") : "  C:\\wm\\f" + std::to_string(i) + "\\ ") + "\r\n";
    t.WriteFile(ctx.shell.System + "WMPaths.lst", wm);
    t.WriteFile("C:\\wm\\f1\\Adjust.Lst", "BI,EQ,15SEP98,,N\r\n");
    // Menus the window never locked stay as another window left them.
    LockMainMenus(ctx);
    Open();
    // The first folder line becomes the data folder while the window is open, and the main window
    // caption names it.
    EXPECT_EQ(ctx.shell.ChtData, "C:\\wm\\f1\\");
    EXPECT_EQ(main.caption, "VORN Charting 5T   -   Current Data Folder C:\\wm\\f1\\");
    EXPECT_EQ(w->SS1->Text(1, 2), "EQ");
    // Index 5 holds the seventh line's folder, so the " 0" line takes no slot in the list.
    EXPECT_EQ(w->MarketFolders()[5], "C:\\wm\\f7\\");
    t.messages.Answer(mb::No);
    EXPECT_TRUE(Close());
    EXPECT_EQ(ctx.shell.ChtData, "C:\\vornwin\\data\\");
    EXPECT_EQ(main.caption, "VORN Charting 5T   -   Current Data Folder C:\\vornwin\\data\\");
    EXPECT_FALSE(main.MenuEnabled("mnTools"));

    // Going without a close (the program ending) puts the folder back too.
    Open();
    EXPECT_EQ(ctx.shell.ChtData, "C:\\wm\\f1\\");
    // Destroying the window without a close event also restores the data folder and the caption
    // path.
    w.reset();
    EXPECT_EQ(ctx.shell.ChtData, "C:\\vornwin\\data\\");

    // A folder line missing: the message, an empty grid, the folder kept.
    t.WriteFile(ctx.shell.System + "WMPaths.lst", "C:\\wm\\f1\\\r\n");
    Open();
    EXPECT_EQ(t.messages.shown.back().title, "W/M Paths");
    EXPECT_EQ(ctx.shell.ChtData, "C:\\vornwin\\data\\");
    EXPECT_EQ(w->SS1->Text(1, 2), "");
}

TEST_F(AdjListFixture, SortAndHeadingClicks) {
    t.WriteFile(list, "DI,ABC\r\nNI,ZZZ\r\nNI,ZZZ\r\n");
    Open();
    // The duplicated "NI,ZZZ" row ends up as one row, placed before "DI,ABC", and sorting marks
    // the list changed.
    w->alSort->trigger();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"NI,ZZZ,,,,,,,,,", "DI,ABC,,,,,,,,,"}));
    EXPECT_TRUE(w->ListChanged());
    // A left click on a heading only shows the hint. A right click on the code heading (column 2)
    // sorts by code, putting ABC first.
    w->SS1_Click(0, 1);
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{"Use right mouse button to sort by this column"});
    w->SS1_RClick(0, 2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"DI,ABC,,,,,,,,,", "NI,ZZZ,,,,,,,,,"}));
}

TEST(AdjOptsTest, ShowsTheSettingsAndSavesOnEveryClose) {
    test::TestContext t;
    t.UseDefaultFolders();
    Context& ctx = t.ctx;
    {
        // Simply building the dialog sets ctx.adjust.Divs to the option it shows, before any
        // button is pressed.
        AdjOpts d(ctx);
        EXPECT_TRUE(d.Option1[3]->isChecked());  // Divs 0 shows 3
        EXPECT_FALSE(d.Check1->isChecked());
        EXPECT_EQ(ctx.adjust.Divs, 3);
        // Closing by the close box still writes both settings to the ini file.
        d.reject();  // the close box
    }
    EXPECT_EQ(ReadIni(ctx, "Adjustments", "Divs"), "3");
    EXPECT_EQ(ReadIni(ctx, "Adjustments", "NoShortNames"), "False");
    {
        AdjOpts d(ctx);
        d.Option1[1]->setChecked(true);
        d.Check1->setChecked(true);
        // Option1[1] saves Divs as "1", and the checked box saves NoShortNames as the exact text
        // "True".
        d.Command1->click();
    }
    EXPECT_EQ(ReadIni(ctx, "Adjustments", "Divs"), "1");
    EXPECT_EQ(ReadIni(ctx, "Adjustments", "NoShortNames"), "True");

    // Start-up: anything but "True" reads false.
    WriteIni(ctx, "Adjustments", "NoShortNames", "true");
    // Reading back, only "True" with that exact case counts as true, so the lowercase "true" gives
    // false, and Divs reads 1.
    LoadDisplaySettings(ctx);
    EXPECT_FALSE(ctx.adjust.NoShortNames);
    EXPECT_EQ(ctx.adjust.Divs, 1);
}

TEST(AdjListMenu, TheMenuItemShowsTheList) {
    test::TestContext t;
    t.UseDefaultFolders();
    test::FakeMenuHost host;
    WireAdjustMenu(t.ctx, host);
    ASSERT_TRUE(host.handlers.count("mnuAdjExBtn"));
    host.handlers["mnuAdjExBtn"]();
    auto* w = qobject_cast<AdjList*>(host.shown.get());
    ASSERT_NE(w, nullptr);
    // With no list file in the folder, the grid opens with the placeholder row.
    EXPECT_EQ(w->SS1->Text(1, 2), "There is no bulletin data");
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

TEST_F(AdjListFixture, PrintsToAPdfFile) {
    t.WriteFile(list, "BI,ABC,15SEP98,,Y,05MAR04,1,4,,,\r\nDI,XYZ,15SEP98,,N,05MAR04,,,5,,\r\n");
    ctx.chartsettings.CFont = "DejaVu Sans";
    ctx.chartsettings.CFontSize = "10";
    Open();
    const std::filesystem::path pdf = t.root() / "Adjustments List.pdf";
    // The dialog is replaced by a no-op and the printer factory by a PDF writer, so printing runs
    // without a user and leaves a file to check.
    w->printCommand.ShowPrintDialog = [] {};
    w->printCommand.MakePrinter = [&](int) -> std::unique_ptr<IPrinter> {
        return QtPrinter::ToPdf(QString::fromStdString(pdf.string()));
    };
    w->alPrint->trigger();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::ifstream in(pdf, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    // Only the first four bytes are checked, which every PDF file starts with.
    EXPECT_EQ(head, "%PDF");
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(AdjListFixture, TheMenusAndTheirShortcuts) {
    Open();
    // The outline indents items by two spaces, shows separators as "-" and puts a shortcut after a
    // tab.
    EXPECT_EQ(test::MenuOutline(*w->MenuBar),
              (std::vector<std::string>{"&File",
                                        "  &Save",
                                        "  -",
                                        "  Pa&ge Setup",
                                        "  &Print Adjustments List",
                                        "  -",
                                        "  &Close",
                                        "&Edit",
                                        "  &Sort List\tF2",
                                        "  -",
                                        "  Set all ADJ items to Y",
                                        "  Set all ADJ items to N",
                                        "  Set all ADJ items to D",
                                        "  -",
                                        "  Remove ASX.OPT and OPT from list",
                                        "  Remove ASX.WNT and WNT from list",
                                        "  -",
                                        "  &Delete Row/s\tShift+Del",
                                        "  -",
                                        "  Options",
                                        "&Display",
                                        "&MAKE ADJUSTMENTS",
                                        "&Remove Items Marked D"}));
    // Only Sort and Delete Row/s are added to the window itself, which are the two items with
    // shortcuts.
    EXPECT_EQ(w->actions(), (QList<QAction*>{w->alSort, w->alDelRow}));
}

}  // namespace
}  // namespace vorn
