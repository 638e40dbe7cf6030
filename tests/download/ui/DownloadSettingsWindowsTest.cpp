/*
 * Tests for three download settings windows: ModDetails, reached through the download menu wiring;
 * DLWizard, which edits the package folder list and the tick string kept under the DLWiz setting;
 * and INUpList, which edits Update.Lst in a grid next to codes from the master list. WindowsTest
 * gives each test a TestContext with default folders, a fake main window whose menus the windows
 * lock, and a fake menu host. The host's onModal hook records the name of every modal dialog
 * instead of running it. Tests drive the windows through their public handlers, then check the
 * controls, the files written, and the ini and setting values.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "download/PackageFolders.h"
#include "download/ui/DLWizard.h"
#include "download/ui/DownloadMenu.h"
#include "download/ui/INUpList.h"
#include "download/ui/ModDetails.h"
#include "platform/qt/Grid.h"
#include "platform/qt/QtConvert.h"
#include "settings/Settings.h"
#include "settings/ui/Locate.h"
#include "support/FakeMainWindow.h"
#include "support/MasterListFiles.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"
#include "support/qt/GridEdit.h"
#include "support/qt/MenuOutline.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// WriteSettings fills this file with a VornPaths section and a Download section made from the
// test's own lines.
const char* const kIni = "C:\\WINDOWS\\Vorn.ini";

struct WindowsTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMainWindow main;
    test::FakeMenuHost host;
    std::vector<std::string> modals;
    WindowsTest() {
        t.UseDefaultFolders();
        ctx.shell.MainWindow = &main;
        // Returning 0 ends each modal dialog at once, so a test checks only which dialogs were
        // asked for, in order.
        host.onModal = [this](const std::string& name, QDialog&) {
            modals.push_back(name);
            return 0;
        };
    }
    // The destructor body runs before the members are destroyed, so the context stops pointing at
    // main before main goes away.
    ~WindowsTest() override { ctx.shell.MainWindow = nullptr; }
    // The caller's lines are appended after the Download header as they stand, so each one must
    // end in CRLF.
    void WriteSettings(const std::string& downloadLines) {
        t.WriteFile(kIni,
                    "[VornPaths]\r\nSystem=C:\\vornwin\\\r\nChtData=C:\\vornwin\\data\\\r\n"
                    "[Download]\r\n" +
                        downloadLines);
    }
};

// ---- ModDetails -------------------------------------------------------------

TEST_F(WindowsTest, SettingsWindowLocksTheMenusAndOpensPackagesOnlyOnAChoice) {
    WriteSettings("DataService=3\r\nDLPath=C:\\dl\\\r\n");
    WireDownloadMenu(ctx, host);
    // The handler registered for mnuDDetails shows ModDetails through the host, which keeps it in
    // host.shown.
    host.handlers.at("mnuDDetails")();
    auto* w = qobject_cast<ModDetails*>(host.shown.get());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(main.MenuEnabled("mnuFile"));
    EXPECT_EQ(w->Combo1->currentIndex(), 1);
    EXPECT_EQ(FromQString(w->Text1->text()), "C:\\dl\\");
    EXPECT_EQ(FromQString(w->Label5->text()), "C:\\vornwin\\data\\");
    EXPECT_TRUE(modals.empty());  // the stored service opens no package settings
    EXPECT_FALSE(w->Combo2->isVisibleTo(w));
    EXPECT_TRUE(w->Command1->isVisibleTo(w));
    EXPECT_TRUE(test::FrameOnScreen(*w));
    EXPECT_TRUE(test::TabOrderFollowsScreen(*w));

    // Choosing this entry only reveals the extra controls. The DLWizard modal is asked for only
    // when entry 1 is chosen afterwards.
    w->Combo1_Click(3);  // service 4 shows the format and the divisor
    EXPECT_TRUE(w->Combo2->isVisibleTo(w));
    EXPECT_EQ(w->Combo2->currentIndex(), 0);
    EXPECT_TRUE(modals.empty());
    w->Combo1_Click(1);
    EXPECT_EQ(modals, std::vector<std::string>{"DLWizard"});

    w->Text1->setText(QStringLiteral("C:\\DATA"));
    w->Command3_Click();
    // A path without a trailing backslash is refused with a message and the window stays open. The
    // corrected path is then written to DLPath.
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"Path must end with a backslash \\ "});
    EXPECT_TRUE(w->isVisible());
    w->Text1->setText(QStringLiteral("C:\\DATA\\"));
    w->Command3_Click();
    EXPECT_EQ(ReadIni(ctx, "Download", "DLPath"), "C:\\DATA\\");
    // Destroying the window is what gives the menus back.
    host.shown.reset();  // the window goes; the menus come back
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(WindowsTest, DivisorBoxRefusesAnythingButTheFiveValues) {
    WriteSettings("DataService=4\r\nVolume divisor=10\r\n");
    ShowDownloadSettings(ctx, host, true);
    auto* w = qobject_cast<ModDetails*>(host.shown.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(FromQString(w->Text2->text()), "10");
    // "0100" is refused and the divisor stays 10 with one message. "1000" is taken silently, so
    // the message count stays at one.
    w->Text2->setText(QStringLiteral("0100"));
    w->Text2_LostFocus();
    EXPECT_EQ(ctx.shell.VolumeDivisor, 10);
    w->Text2->setText(QStringLiteral("1000"));
    w->Text2_LostFocus();
    EXPECT_EQ(ctx.shell.VolumeDivisor, 1000);
    EXPECT_EQ(t.messages.Texts().size(), 1u);
}

// ---- DLWizard ---------------------------------------------------------------

TEST_F(WindowsTest, PackageWindowKeepsTheChoicesAndRoutesEachBoxToItsFolder) {
    SaveSetting(ctx, "DLWiz", "100001");
    // WMPaths.lst holds five folders, then " 2", then one more folder. The test later checks that
    // only the edited line changes.
    t.WriteFile(ctx.shell.System + "WMPaths.lst", "C:\\EQ\\\r\nC:\\IX\\\r\nC:\\FU\\\r\nC:\\OV\\\r\nC:\\OP\\\r\n 2\r\nC:\\EQ\\\r\n");
    for (const char* f : {"C:\\EQ", "C:\\IX", "C:\\FU", "C:\\OV", "C:\\OP", "C:\\NEW"})
        t.ctx.fs().MakeFolder(f);
    std::vector<std::string> titles;
    std::vector<std::string> names;
    // The picker callback notes the active form name while it runs and reads the title of a Locate
    // built for the box's target. It returns a path padded with spaces, which the window trims to
    // C:\NEW\.
    DLWizard w(ctx, [&](int box) -> std::optional<std::string> {
        names.push_back(ctx.shell.ActiveFormName);
        // The picker the menu wiring opens for the box: its title is the box's.
        Locate picker(ctx, PackageFolderTarget(ctx, box));
        titles.push_back(FromQString(picker.Label3[1]->text()));
        return std::string(" C:\\NEW\\ ");
    });
    w.Form_Load();
    EXPECT_EQ(DLWizOf(w.Ticks()), "100001");
    EXPECT_EQ(FromQString(w.Text1[2]->text()), "C:\\OV\\");  // box 2 is line 4
    EXPECT_EQ(FromQString(w.Text1[3]->text()), "C:\\FU\\");
    EXPECT_TRUE(test::FrameOnScreen(w));
    EXPECT_TRUE(test::TabOrderFollowsScreen(w));

    // Ticking box 1 rewrites the whole string: 100001 becomes 011110, with the first and last
    // digits cleared and the middle four set. Clearing it again drops only its own digit.
    w.Check1[1]->click();
    EXPECT_EQ(DLWizOf(w.Ticks()), "011110");
    w.Check1[1]->click();  // clearing changes nothing else
    EXPECT_EQ(DLWizOf(w.Ticks()), "001110");

    w.Picture1_Click(3);
    // The active form name is DLWiz during the pick and is emptied once the pick returns.
    EXPECT_EQ(names, std::vector<std::string>{"DLWiz"});
    EXPECT_EQ(ctx.shell.ActiveFormName, "");
    EXPECT_EQ(titles, std::vector<std::string>{"SFE Futures"});
    EXPECT_EQ(FromQString(w.Text1[3]->text()), "C:\\NEW\\");

    w.Command1_Click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(t.ReadFile(ctx.shell.System + "WMPaths.lst"),
              "C:\\EQ\\\r\nC:\\IX\\\r\nC:\\NEW\\\r\nC:\\OV\\\r\nC:\\OP\\\r\n 2\r\nC:\\EQ\\\r\n");
    EXPECT_EQ(GetSetting(ctx, "DLWiz", ""), "001110");
}

// ---- INUpList ---------------------------------------------------------------

struct UpdateListWindowTest : WindowsTest {
    UpdateListWindowTest() {
        // One AAA record plus twelve generated codes, BAX to BDX, CAX to CDX and DAX to DDX, give
        // the 13 list entries. This places CAX at row 5, after AAA and the four B codes.
        std::vector<std::string> records = {test::MasterRecord("AAA", "4", "03", "100", "TRIPLE A")};
        for (char c = 'B'; c <= 'D'; ++c)
            for (int i = 0; i < 4; ++i)
                records.push_back(test::MasterRecord(std::string(1, c) + char('A' + i) + "X", "4",
                                                     "05", "100",
                                                     std::string("NAME ") + c + char('A' + i)));
        test::WriteMasterList(t, records, "1,2,6,10");
    }
    // Each test gets a freshly constructed window whose Form_Load has already run.
    std::unique_ptr<INUpList> Open() {
        auto w = std::make_unique<INUpList>(ctx);
        w->Form_Load();
        return w;
    }
    std::string List() const { return ctx.shell.System + "Update.Lst"; }
};

TEST_F(UpdateListWindowTest, LoadsTheListAndTheCodes) {
    // The lower-case code is shown upper-cased and category 05 is shown as 5. On load, the list is
    // copied into nothing: the old text appears only in Update.Bak after the save.
    t.WriteFile(List(), "bhp,05,BHP Ltd\r\nNAB,150,Nat\r\n");
    ctx.shell.UpdateAll = false;
    auto w = Open();
    ASSERT_EQ(w->SS1->Rows(), 2);
    EXPECT_EQ(w->SS1->Text(1, 1), "BHP");
    EXPECT_EQ(w->SS1->Text(1, 2), "5");
    EXPECT_EQ(w->SS1->Text(2, 2), "150");
    EXPECT_EQ(w->List1->count(), 13);
    EXPECT_EQ(FromQString(w->Label2->text()), "TRIPLE A");
    EXPECT_TRUE(w->Option1[1]->isChecked());
    EXPECT_TRUE(w->SS1->isEnabled());
    EXPECT_FALSE(w->ListChanged);
    EXPECT_TRUE(t.messages.shown.empty());  // no notice while loading
    EXPECT_EQ(ctx.shell.ActiveFormName, "INUPList");
    EXPECT_TRUE(test::FrameOnScreen(*w));

    // A category loaded as 150 is saved as 0.
    w->SaveUpdateList();
    EXPECT_EQ(t.ReadFile(List()), "BHP,5,BHP Ltd\r\nNAB,0,Nat\r\n");
    // Saving moves the file as read into Update.Bak before the new list is written. It also stores
    // UpdateAll in the ini and shows the notice once.
    EXPECT_EQ(t.ReadFile(ctx.shell.System + "Update.Bak"), "bhp,05,BHP Ltd\r\nNAB,150,Nat\r\n");
    EXPECT_EQ(ReadIni(ctx, "Download", "UpdateAll"), "False");
    EXPECT_EQ(t.notice.shows.size(), 1u);

    // Clicking the C label jumps the list to CAX, row 5, and shows its name.
    w->Label1_Click(2);  // C
    EXPECT_EQ(w->List1->currentRow(), 5);
    EXPECT_EQ(FromQString(w->Label2->text()), "NAME CA");
}

TEST_F(UpdateListWindowTest, OptionsNoticeAndTheClearingQuestion) {
    t.WriteFile(List(), "BHP,,\r\n");
    ctx.shell.UpdateAll = true;
    ctx.shell.NoWarrants = true;
    // With UpdateAll set, loading asks whether to clear the list. No keeps the row and leaves
    // ListChanged false.
    t.messages.answers = {mb::No};
    auto w = Open();
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{"Do you want to remove all items from the list?"});
    EXPECT_TRUE(w->Option1[2]->isChecked());
    EXPECT_FALSE(w->SS1->isEnabled());
    EXPECT_FALSE(w->ListChanged);

    t.messages.shown.clear();
    // Switching options shows the notice, clears both shell flags and marks the list changed.
    w->Option1[1]->click();
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{OnlyListedNotice()});
    EXPECT_EQ(t.messages.shown[0].title, kAppTitle);
    EXPECT_FALSE(ctx.shell.UpdateAll);
    EXPECT_FALSE(ctx.shell.NoWarrants);
    EXPECT_TRUE(w->ListChanged);

    t.messages.shown.clear();
    t.messages.answers = {mb::Yes};
    // Answering Yes to the clearing question leaves a single empty row and sets UpdateAll again.
    w->Option1[0]->click();
    EXPECT_EQ(w->SS1->Rows(), 1);
    EXPECT_EQ(w->SS1->Text(1, 1), "");
    EXPECT_TRUE(ctx.shell.UpdateAll);

    // Closing with changes asks; Yes saves (no codes: the list becomes the backup).
    t.messages.shown.clear();
    t.messages.answers = {mb::Yes};
    w->close();
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"File has changed. SAVE Changes?"});
    EXPECT_FALSE(t.Exists(List()));
    EXPECT_EQ(t.ReadFile(ctx.shell.System + "Update.Bak"), "BHP,,\r\n");
}

TEST_F(UpdateListWindowTest, SavingOnlyListedWithoutCodesResetsTheOption) {
    t.WriteFile(List(), "OLD,,\r\n");
    ctx.shell.UpdateAll = false;
    auto w = Open();
    // Saving an empty grid under the listed-only option shows a message and switches the option
    // back to Option1[0]. It also removes Update.Lst, keeps the backup, and writes UpdateAll True
    // and NoWarrants False.
    w->SS1->SetText(1, 1, "");
    w->SaveUpdateList();
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{kNoStocksListedMessage});
    EXPECT_EQ(t.messages.shown[0].title, "Update List");
    EXPECT_TRUE(w->Option1[0]->isChecked());
    EXPECT_TRUE(w->ListChanged);
    EXPECT_FALSE(t.Exists(List()));
    EXPECT_EQ(t.ReadFile(ctx.shell.System + "Update.Bak"), "OLD,,\r\n");
    EXPECT_EQ(ReadIni(ctx, "Download", "UpdateAll"), "True");
    EXPECT_EQ(ReadIni(ctx, "Download", "NoWarrants"), "False");
}

TEST_F(UpdateListWindowTest, EditsRowsAndCodes) {
    ctx.shell.UpdateAll = false;
    auto w = Open();
    // The typed code is trimmed and upper-cased, and its category and name are filled in from the
    // master list. Category 150 and a name with a comma are both refused and the old values kept,
    // one message each.
    test::EditCell(*w->SS1, 1, 1, QStringLiteral(" bax "));
    EXPECT_EQ(w->SS1->Text(1, 1), "BAX");
    EXPECT_EQ(w->SS1->Text(1, 2), "5");
    EXPECT_EQ(w->SS1->Text(1, 3), "NAME BA");
    test::EditCell(*w->SS1, 1, 2, QStringLiteral("150"));
    EXPECT_EQ(w->SS1->Text(1, 2), "5");
    test::EditCell(*w->SS1, 1, 3, QStringLiteral("A, B"));
    EXPECT_EQ(w->SS1->Text(1, 3), "NAME BA");
    EXPECT_EQ(t.messages.Texts(), (std::vector<std::string>{"Category must be in the range 0 to 99",
                                                            "Commas cannot be used"}));

    // Of the four queued answers, only "200" adds rows: "abc", "300" and the empty answer add
    // none, so the grid goes from 1 row to 201.
    for (const char* answer : {"abc", "300", "", "200"}) t.messages.Input(answer);
    for (int i = 0; i < 4; ++i) w->ulAdd_Click();
    EXPECT_EQ(w->SS1->Rows(), 201);

    // Ticked codes go to the end; a code in the grid is not added twice.
    w->List1->item(1)->setCheckState(Qt::Checked);  // BAX
    w->List1->item(5)->setCheckState(Qt::Checked);  // CAX
    w->Command1_Click();
    // BAX is already in row 1, so of the two ticked codes only CAX is appended, as row 202.
    EXPECT_EQ(w->SS1->Rows(), 202);
    EXPECT_EQ(w->SS1->Text(202, 1), "CAX");
    EXPECT_EQ(w->SS1->Text(202, 3), "NAME CA");

    t.messages.answers = {mb::OK};
    // Deleting every row after OK still leaves one row in the grid.
    w->SS1->SelectRange(1, 1, 202, 3);
    w->ulDel_Click();
    EXPECT_EQ(t.messages.shown.back().text, "Delete items 1 to 202 ?");
    EXPECT_EQ(w->SS1->Rows(), 1);

    // The grid prints itself.
    struct KeptPrinter : test::RecordingPicture {
        std::vector<std::string>* out = nullptr;
        // The printer is handed over as a unique_ptr, so its recorded texts are copied out in the
        // destructor before it is gone.
        ~KeptPrinter() override { *out = Texts(); }
    };
    std::vector<std::string> printed;
    w->SS1->SetText(1, 1, "ZZZ");
    w->printCommand.MakePrinter = [&](int) {
        auto p = std::make_unique<KeptPrinter>();
        p->out = &printed;
        return std::unique_ptr<IPrinter>(std::move(p));
    };
    w->UlPrint_Click();
    EXPECT_NE(std::find(printed.begin(), printed.end(), "ZZZ"), printed.end());
}

TEST_F(UpdateListWindowTest, MissingMasterListShowsTheThreeLines) {
    // Without VornName.tab the code list holds three lines of text in place of codes, with the
    // first one current.
    ctx.fs().Remove(ctx.shell.System + "VornName.tab");
    auto w = Open();
    ASSERT_EQ(w->List1->count(), 3);
    EXPECT_EQ(FromQString(w->List1->item(2)->text()), "or ring VORN ");
    EXPECT_EQ(w->List1->currentRow(), 0);
    w->Label1_Click(1);  // nothing happens with fewer than 10 entries
    EXPECT_EQ(w->List1->currentRow(), 0);
    EXPECT_EQ(FromQString(w->Label2->text()), "");
}

TEST_F(UpdateListWindowTest, TheMenusAndTheirShortcuts) {
    auto w = Open();
    EXPECT_EQ(
        test::MenuOutline(*w->MenuBar),
        (std::vector<std::string>{"&File", "  &Save List", "  &Print List", "  -", "  &Close",
                                  "&Edit", "  &Add Row/s\tCtrl+A", "  &Delete Row/s\tShift+Del"}));
    // Only the two Edit actions are added to the window itself, so their shortcuts act anywhere in
    // it.
    EXPECT_EQ(w->actions(), (QList<QAction*>{w->ulAdd, w->ulDel}));
}

}  // namespace
}  // namespace vorn
