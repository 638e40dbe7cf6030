// The program folders dialog and the whole-market folders window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/qt/QtConvert.h"
#include "settings/Settings.h"
#include "settings/WMPaths.h"
#include "settings/ui/CPath.h"
#include "settings/ui/Locate.h"
#include "settings/ui/WMPath.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

const char* const kIni = "C:\\WINDOWS\\Vorn.ini";
const char* const kList = "C:\\vornwin\\WMPaths.lst";

// Converts a box's QString text to std::string so it can be compared with literals.
std::string Text(const QLineEdit* e) {
    return FromQString(e->text());
}

// Writes an empty vgr32.exe and a settings file listing the five folders, a drive and DataService
// 1, then installs a fake main window so menu, caption and help-context changes can be checked.
struct FolderWindows : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMainWindow main;

    FolderWindows() {
        t.WriteFile("C:\\vornwin\\vgr32.exe", "");
        t.WriteFile(kIni,
                    "[VornPaths]\r\nSystem=C:\\vornwin\\\r\nChtData=C:\\vornwin\\data\\\r\n"
                    "ChtBackUp=C:\\vornwin\\chtbak\\\r\nPFMData=C:\\vornwin\\pfdata\\\r\n"
                    "PFMBackUp=C:\\vornwin\\pfbak\\\r\n[VornDisk]\r\nVornDrv=C:\r\n"
                    "[Download]\r\nDataService=1\r\n");
        t.UseDefaultFolders();
        ctx.shell.MainWindow = &main;
    }
    // Moves the focus out of a box as the Tab key does.
    void Leave(CPath& w, QLineEdit* box) {
        // Qt delivers focus events only to the active window, so the window is shown and activated
        // before the focus is moved.
        w.show();
        QApplication::setActiveWindow(&w);
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        (box == w.Text4 ? w.Text1 : w.Text4)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

TEST_F(FolderWindows, CPathLoadsTheStoredFoldersAndLocksTheMenus) {
    // The in-memory value differs from the file, so the box's text shows that CPath reads ChtData
    // again from the settings file.
    ctx.shell.ChtData = "C:\\in memory\\";
    CPath w(ctx);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Path Details"));
    EXPECT_EQ(Text(w.Text1), "C:\\vornwin\\");
    EXPECT_EQ(Text(w.Text2), "C:\\vornwin\\data\\");  // read again from the settings file
    EXPECT_EQ(Text(w.Text4), "C:\\vornwin\\chtbak\\");
    EXPECT_EQ(w.Label10[0]->text(), QStringLiteral("C:\\vornwin\\pfdata\\"));
    EXPECT_EQ(w.Label10[1]->text(), QStringLiteral("C:\\vornwin\\pfbak\\"));
    EXPECT_FALSE(w.Changed());
    // While the window is open, mnuFile is disabled and HelpContext is "110"; closing it restores
    // the menu and sets "99".
    EXPECT_FALSE(main.MenuEnabled("mnuFile"));
    EXPECT_EQ(ctx.shell.HelpContext, "110");
    w.close();
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(FolderWindows, WMDataPathsButtonByDataService) {
    // Each pair gives a DataService value and whether Command3 should show: only services 2 and 3
    // show it.
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true},
                                          {3, true},  {4, false}, {5, false}};
    for (const auto& [service, shown] : cases) {
        // The settings file is rewritten on every pass so each new CPath reads that pass's service
        // number.
        t.WriteFile(kIni, "[VornPaths]\r\nSystem=C:\\vornwin\\\r\n[Download]\r\nDataService=" +
                              std::to_string(service) + "\r\n");
        CPath w(ctx);
        w.show();
        // isVisible is true only for a shown window, which is why each CPath is shown first.
        EXPECT_EQ(w.Command3->isVisible(), shown) << service;
        w.close();
    }
}

TEST_F(FolderWindows, LeavingABoxCompletesItsFolder) {
    CPath w(ctx);
    // Text1 has no final backslash, so leaving it adds one. Text4 holds a bare drive, which is
    // left as it is.
    w.Text1->setText(QStringLiteral("C:\\CHARTS"));
    w.Text4->setText(QStringLiteral("A:"));
    Leave(w, w.Text1);
    EXPECT_EQ(Text(w.Text1), "C:\\CHARTS\\");
    // The box that was left is expected to show white text on navy.
    EXPECT_EQ(w.Text1->palette().color(QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(w.Text1->palette().color(QPalette::Text), QColor(255, 255, 255));
    // Leaving the box keeps the trailing blank, but SAVE stores the folder trimmed, as the ChtData
    // check below shows.
    w.Text2->setText(QStringLiteral("C:\\DATA\\ "));
    Leave(w, w.Text2);
    EXPECT_EQ(Text(w.Text2), "C:\\DATA\\ ");
    Leave(w, w.Text4);
    EXPECT_EQ(Text(w.Text4), "A:");  // a diskette drive stays a bare drive
    EXPECT_TRUE(w.Changed());

    // SAVE stores the trimmed folders and shows the data folder in the caption.
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "System"), "C:\\CHARTS\\");
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "ChtData"), "C:\\DATA\\");
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "ChtBackUp"), "A:");
    // The PFM folders appear only as labels, so SAVE leaves their stored values as they were.
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "PFMData"), "C:\\vornwin\\pfdata\\");
    // SAVE's caption, then the unload's restored menus (spaced differently).
    EXPECT_EQ(main.caption, "VORN Charting 5T  -  Current Data Folder C:\\DATA\\");
}

TEST_F(FolderWindows, CloseAsksWhenChangedYesSavesNoKeepsTheFile) {
    // The file is kept as text so the No answer can be checked byte for byte against it.
    const std::string before = t.ReadFile(kIni);
    {
        CPath w(ctx);
        w.show();
        w.Command2->click();  // unchanged: closes without a question
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(t.messages.shown.empty());
    }
    {
        CPath w(ctx);
        w.show();
        w.Text2->setText(QStringLiteral("C:\\other\\"));
        // The queued answer is returned by the next message box the window shows.
        t.messages.Answer(mb::No);
        w.Command2->click();
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0].text, "Paths have changed. SAVE Changes ?");
        EXPECT_EQ(t.messages.shown[0].title, "Save Changes");
        EXPECT_EQ(t.messages.shown[0].style, mb::YesNo);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(t.ReadFile(kIni), before);
    }
    {
        CPath w(ctx);
        w.show();
        w.Text2->setText(QStringLiteral("C:\\other\\"));
        t.messages.Answer(mb::Yes);
        w.Command2->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(ReadIni(ctx, "VornPaths", "ChtData"), "C:\\other\\");
    }
}

TEST_F(FolderWindows, APickedFolderSetsTheChangedFlag) {
    t.WriteFile("C:\\CHARTS\\DATA\\x", "");
    CPath w(ctx);
    std::string seenForm;
    // ShowModal is replaced so the test drives the Locate picker directly: it records the active
    // form name, picks a folder and presses SAVE.
    w.ShowModal = [&](QDialog& d) {
        auto& picker = dynamic_cast<Locate&>(d);
        seenForm = ctx.shell.ActiveFormName;
        EXPECT_FALSE(t.busy.busy);  // the picker's load ends the busy pointer
        // The path is given without a final backslash; the box is expected to receive it with one.
        picker.SetPath("C:\\CHARTS\\DATA");
        picker.Command1->click();
    };
    // Picture1[1] opens the picker for the backup box: LocateBoxIndex becomes 1, and only Text4
    // changes.
    w.Picture1[1]->click();
    EXPECT_EQ(seenForm, "CPath");
    EXPECT_EQ(ctx.shell.LocateBoxIndex, 1);
    // ActiveFormName is "CPath" while the picker is up and is cleared once it returns.
    EXPECT_EQ(ctx.shell.ActiveFormName, "");
    EXPECT_FALSE(t.busy.busy);
    EXPECT_EQ(Text(w.Text4), "C:\\CHARTS\\DATA\\");
    EXPECT_EQ(Text(w.Text2), "C:\\vornwin\\data\\");
    EXPECT_TRUE(w.Changed());
    t.messages.Answer(mb::No);
    w.Command2->click();
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"Paths have changed. SAVE Changes ?"});

    // The picker's Close hands nothing back.
    CPath w2(ctx);
    // The picker's Command3 closes it without handing a folder back, so the box and the changed
    // flag stay as they were.
    w2.ShowModal = [&](QDialog& d) { dynamic_cast<Locate&>(d).Command3->click(); };
    w2.Picture1[0]->click();
    EXPECT_EQ(Text(w2.Text2), "C:\\vornwin\\data\\");
    EXPECT_FALSE(w2.Changed());
    w2.close();
}

TEST_F(FolderWindows, FirstRunQuestion) {
    // With PathsMissing set, the constructor asks the first-run question, and Cancel makes it
    // throw EndProgram.
    ctx.shell.PathsMissing = 1;
    t.messages.Answer(mb::Cancel);
    EXPECT_THROW(CPath w(ctx), EndProgram);

    // Yes: the fields stay empty for the user; SAVE refuses while they are.
    t.WriteFile(kIni, "");
    t.messages.Answer(mb::Yes);
    CPath w(ctx);
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "System"), "unknown");
    EXPECT_EQ(Text(w.Text1), "");
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));  // not locked on a first run
    w.show();
    // With the boxes empty, SAVE keeps the window open, shows a message and beeps once.
    w.Command1->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(t.messages.Texts().back(), "Directory paths must be entered");
    EXPECT_EQ(t.messages.beeps, 1);

    // Typed folders are saved; the initialisation runs again.
    w.Text1->setText(QStringLiteral("C:\\vornwin\\"));
    w.Text2->setText(QStringLiteral("C:\\vornwin\\data\\"));
    w.Text4->setText(QStringLiteral("C:\\vornwin\\chtbak\\"));
    // ListNo is set to 7 so that its reset to 1 shows the initialisation ran again after SAVE.
    ctx.chartwin.ListNo = 7;
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ctx.shell.PathsMissing, 0);
    EXPECT_EQ(ctx.chartwin.ListNo, 1);

    // No: the default folders are saved and shown as a change, which SAVE
    // takes into use.
    ctx.shell.PathsMissing = 1;
    t.WriteFile(kIni, "");
    // No writes the default folders to the settings file while the window is being built, and
    // shows them as unsaved changes.
    t.messages.Answer(mb::No);
    CPath d(ctx);
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "ChtData"), "C:\\vornwin\\data\\");
    EXPECT_EQ(Text(d.Text1), "C:\\vornwin\\");
    EXPECT_EQ(Text(d.Text2), "C:\\vornwin\\data\\");
    EXPECT_EQ(Text(d.Text4), "C:\\vornwin\\chtbak\\");
    EXPECT_EQ(d.Label10[0]->text(), QStringLiteral("C:\\vornwin\\pfdata\\"));
    EXPECT_TRUE(d.Changed());
    ctx.chartwin.ListNo = 7;
    d.show();
    d.Command1->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(ctx.shell.PathsMissing, 0);
    EXPECT_EQ(ctx.chartwin.ListNo, 1);
}

TEST_F(FolderWindows, TooLongAFolderIsRefused) {
    CPath w(ctx);
    // The folder is 3 + 57 + 1 = 61 characters; SAVE refuses it, names it in the message and
    // leaves the stored value alone.
    const std::string longFolder = "C:\\" + std::string(57, 'x') + "\\";
    w.Text2->setText(ToQString(longFolder));
    w.show();
    w.Command1->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "ChtData"), "C:\\vornwin\\data\\");
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_NE(t.messages.shown[0].text.find(longFolder), std::string::npos);
    w.close();
}

// ---- WMPath -----------------------------------------------------------------

struct WMPathWindow : FolderWindows {
    // dataBox holds the last folder the window passed to its callback, and boxWrites counts the
    // calls.
    std::string dataBox;
    int boxWrites = 0;
    std::function<void(const std::string&)> SetBox() {
        return [this](const std::string& f) {
            dataBox = f;
            ++boxWrites;
        };
    }
    void List(const std::string& line6) {
        t.WriteFile(kList,
                    "C:\\wm\\sum\\\r\nC:\\wm\\idx\\\r\nC:\\wm\\sfe\\\r\nC:\\wm\\ovs\\\r\n"
                    "C:\\wm\\opt\\\r\n" +
                        line6 + "\r\nC:\\wm\\asx\\\r\n");
    }
};

TEST_F(WMPathWindow, FullModeAppliesTheStoredRowAndSaves) {
    ctx.shell.WMPathFullMode = true;
    // " 3", with its leading blank, selects row 3, the ovs folder. Full mode applies it at load,
    // both to the callback and to ChtData.
    List(" 3");
    WMPath w(ctx, SetBox());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Data Destination Paths"));
    EXPECT_EQ(w.Label6->text(), QStringLiteral("Sets the folder locations for VORN data and the "
                                               "current path for viewing charts."));
    EXPECT_TRUE(w.Option1[3]->isChecked());  // the "OVS" row
    EXPECT_EQ(dataBox, "C:\\wm\\ovs\\");
    EXPECT_EQ(ctx.shell.ChtData, "C:\\wm\\ovs\\");
    EXPECT_EQ(Text(w.Text6), "C:\\wm\\asx\\");

    w.Option1[5]->click();
    EXPECT_EQ(dataBox, "C:\\wm\\asx\\");
    // Typed without a final backslash, this folder is saved as "C:\wm\sfe\".
    w.Text3->setText(QStringLiteral("C:\\wm\\sfe"));
    // Six No answers are queued so no question about making a folder creates one.
    for (int i = 0; i < 6; ++i) t.messages.Answer(mb::No);  // no folder is made
    w.show();
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    // The saved list keeps the leading-blank format for the new row number, " 5".
    EXPECT_EQ(
        t.ReadFile(kList),
        "C:\\wm\\sum\\\r\nC:\\wm\\idx\\\r\nC:\\wm\\sfe\\\r\nC:\\wm\\ovs\\\r\nC:\\wm\\opt\\\r\n"
        " 5\r\nC:\\wm\\asx\\\r\n");
    EXPECT_EQ(dataBox, "C:\\wm\\asx\\");
    EXPECT_EQ(ctx.shell.HelpContext, "99");
    // SAVE in full mode does not write the chosen folder into the settings file as ChtData.
    EXPECT_FALSE(t.Exists(kIni) && ReadIni(ctx, "VornPaths", "ChtData") == "C:\\wm\\asx\\");
}

TEST_F(WMPathWindow, AnEmptyLineSixSelectsTheFirstRowAnEmptyFolderIsNotApplied) {
    ctx.shell.WMPathFullMode = true;
    List("");
    {
        WMPath w(ctx, SetBox());
        EXPECT_TRUE(w.Option1[0]->isChecked());
        EXPECT_EQ(dataBox, "C:\\wm\\sum\\");
    }
    // No file at all: every box empty, nothing goes into the data box.
    std::filesystem::remove(t.Host(kList));
    boxWrites = 0;
    ctx.shell.ChtData = "C:\\vornwin\\data\\";
    WMPath w(ctx, SetBox());
    EXPECT_EQ(boxWrites, 0);
    EXPECT_EQ(ctx.shell.ChtData, "C:\\vornwin\\data\\");
    w.show();
    w.Command1->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{"Paths must be entered for all sections"});
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(WMPathWindow, ChooseModeOffersOnlyRowsWithANameFile) {
    ctx.shell.WMPathFullMode = false;
    // Only rows whose folder holds a names file are offered; the file name matches in any case.
    // The stored row, idx, has none.
    List(" 1");  // the stored row "IDX" has no name file
    t.WriteFile("C:\\wm\\sum\\Names.dat", "");
    t.WriteFile("C:\\wm\\asx\\NAMES.DAT", "");
    ctx.shell.ChtData = "C:\\vornwin\\data\\";
    ctx.chartwin.ListNo = 4;
    WMPath w(ctx, {});
    w.show();
    EXPECT_EQ(w.Label6->text(), QStringLiteral("Set the current data path for viewing charts."));
    // In this mode Command2 is hidden.
    EXPECT_FALSE(w.Command2->isVisible());
    for (int row : {1, 2, 3, 4}) {
        EXPECT_FALSE(w.Option1[row]->isEnabled()) << row;
        EXPECT_FALSE(w.Option1[row]->isVisible()) << row;
        EXPECT_FALSE(w.Box(row)->isEnabled()) << row;
    }
    EXPECT_TRUE(w.Option1[0]->isVisible());
    // The stored row is not applied: the data folder is as it was.
    EXPECT_FALSE(w.SelectedRow());
    EXPECT_EQ(ctx.shell.ChtData, "C:\\vornwin\\data\\");
    EXPECT_FALSE(ctx.shell.DataFolderChanged);
    EXPECT_FALSE(t.Exists(kIni) && ReadIni(ctx, "VornPaths", "ChtData") == "C:\\wm\\idx\\");

    // A click changes the data folder at once.
    w.Option1[5]->click();
    EXPECT_EQ(ctx.shell.ChtData, "C:\\wm\\asx\\");
    EXPECT_TRUE(ctx.shell.DataFolderChanged);
    EXPECT_EQ(ctx.chartwin.ListNo, 1);
    EXPECT_EQ(main.caption, "VORN Charting 5T   -   Current Data Folder C:\\wm\\asx\\");
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "ChtData"), "C:\\wm\\asx\\");
    w.close();
    EXPECT_EQ(ReadTextLines(ctx.fs(), kList)[5], " 1");  // only SAVE records the row

    // A stored row with a name file is applied at load.
    List(" 0");
    ctx.shell.ChtData = "C:\\vornwin\\data\\";
    WMPath again(ctx, {});
    EXPECT_TRUE(again.Option1[0]->isChecked());
    EXPECT_EQ(ctx.shell.ChtData, "C:\\wm\\sum\\");
}

TEST_F(WMPathWindow, FolderWindowsStandOnTheScreenAndTabDownTheirRows) {
    List(" 0");
    // A names file in every folder makes every row available in choose mode.
    for (const char* folder : {"sum", "idx", "sfe", "ovs", "opt", "asx"})
        t.WriteFile(std::string("C:\\wm\\") + folder + "\\names.dat", "");
    CPath paths(ctx);
    EXPECT_TRUE(test::FrameOnScreen(paths));
    // Placed by its frame at the screen's top-left corner: the caption shows.
    EXPECT_EQ(paths.frameGeometry().topLeft(), paths.screen()->availableGeometry().topLeft());
    EXPECT_TRUE(test::TabOrderFollowsScreen(paths));
    paths.close();
    for (bool full : {true, false}) {
        ctx.shell.WMPathFullMode = full;
        WMPath w(ctx, SetBox());
        EXPECT_TRUE(test::FrameOnScreen(w)) << full;
        EXPECT_TRUE(test::TabOrderFollowsScreen(w)) << full;
        // Enter in the top row's box moves on to the next row, not to SAVE.
        QApplication::setActiveWindow(&w);
        w.Text6->setFocus(Qt::TabFocusReason);
        // Return in Text6 moves the focus to row 0's option or its box rather than pressing SAVE.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w.Text6, &enter);
        EXPECT_TRUE(w.Option1[0]->hasFocus() || w.Text1->hasFocus()) << full;
        w.close();
    }
}

}  // namespace
}  // namespace vorn
