// The main menu's items wired to the folder, backup and download commands,
// and Exit's orderly close.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <set>
#include <string>

#include "chartsettings/ui/ChtDef.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "datafiles/ui/ChartBak.h"
#include "datafiles/ui/CodeListBox.h"
#include "datafiles/ui/SubList.h"
#include "details/ui/ChtSnap.h"
#include "download/ui/DLList.h"
#include "pricedata/ui/DataForm.h"
#include "pricedata/ui/EnterCode.h"
#include "scans/ui/Statistics.h"
#include "settings/InitGlobals.h"
#include "settings/ui/CPath.h"
#include "shell/MainMenu.h"
#include "shell/ui/Main.h"
#include "shell/ui/MainCommands.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

struct MenuWiring : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    std::unique_ptr<Main> main;
    int ends = 0;

    MenuWiring() {
        t.WriteFile("C:\\vornwin\\vgr32.exe", "");
        t.WriteFile("C:\\vornwin\\vornprn.dat", std::string("\x01\x00\x01\x00", 4));
        t.WriteFile("C:\\WINDOWS\\Vorn.ini",
                    "[VornPaths]\r\nSystem=C:\\vornwin\\\r\nChtData=C:\\vornwin\\data\\\r\n"
                    "ChtBackUp=C:\\vornwin\\chtbak\\\r\n[VornDisk]\r\nVornDrv=C:\r\n"
                    "[Download]\r\nDataService=1\r\n");
        t.UseDefaultFolders();
        ctx.shell.DataService = 1;
        main = std::make_unique<Main>(ctx);
        main->onEnd = [this] { ++ends; };
        WireMainMenu(ctx, *main);
    }
    ~MenuWiring() override {
        main.reset();
        QApplication::processEvents();
    }
};

// Every command of the menu bar the program builds is bound by the wiring: an
// item left out would only say "not available" when chosen. Menus and
// submenus open their items and take no handler; "Printer Setup" is bound to
// a command that does nothing, on purpose.
TEST_F(MenuWiring, EveryCommandOfTheMainMenuHasAHandler) {
    const std::set<std::string> deliberatelyUnbound = {};
    int commands = 0;
    for (const MenuItem& item : MainMenuItems()) {
        if (item.name.empty() || IsMenu(item.name)) continue;
        ++commands;
        ASSERT_NE(main->Item(item.name), nullptr) << item.name;
        EXPECT_EQ(main->HasHandler(item.name), deliberatelyUnbound.count(item.name) == 0)
            << item.name;
    }
    EXPECT_GT(commands, 40);
}

TEST_F(MenuWiring, FolderLocationsOpensThePathDetails) {
    main->RunCommand("mnuPaths");
    auto* w = dynamic_cast<CPath*>(main->Windows().Find("CPath"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(main->MenuEnabled("mnuFile"));
    w->Command2->click();
    QApplication::processEvents();
    EXPECT_EQ(main->Windows().Find("CPath"), nullptr);
    EXPECT_TRUE(main->MenuEnabled("mnuFile"));
}

TEST_F(MenuWiring, ExitRunsTheOrderlyClose) {
    // On a first run the folders window does not lock the menus, so Exit can be chosen.
    ctx.shell.PathsMissing = 1;
    t.messages.Answer(mb::Yes);
    main->RunCommand("mnuPaths");
    QPointer<QWidget> w = main->Windows().Find("CPath");
    ASSERT_TRUE(w);
    main->RunCommand("mnuExit");
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ctx.shell.Closing);
    EXPECT_FALSE(w && w->isVisible());  // its unload ran
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(MenuWiring, FirstRunCancelEndsTheProgram) {
    ctx.shell.PathsMissing = 1;
    t.messages.Answer(mb::Cancel);
    main->RunCommand("mnuPaths");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(main->Windows().Find("CPath"), nullptr);
}

TEST_F(MenuWiring, BackupWindowAndItsClosingByTheInitialisation) {
    t.WriteFile("C:\\vornwin\\data\\bhp.wdt", "b");
    main->RunCommand("mnuBackupData");
    auto* w = dynamic_cast<ChartBak*>(main->Windows().Find("ChartBak"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BACKUP Charting Data Files"));
    EXPECT_EQ(w->File1->count(), 1);
    EXPECT_FALSE(main->MenuEnabled("mnuFile"));
    InitGlobals(ctx);  // as after the folders are saved on a first run
    QApplication::processEvents();
    EXPECT_EQ(main->Windows().Find("ChartBak"), nullptr);
    EXPECT_TRUE(main->MenuEnabled("mnuFile"));

    // Restore without a backup folder: no window.
    ctx.shell.ChtBackUp = "C:\\vornwin\\gone\\";
    main->RunCommand("mnuRestoreData");
    EXPECT_EQ(main->Windows().Find("ChartBak"), nullptr);
    EXPECT_EQ(t.messages.Texts().back(), " Directory C:\\vornwin\\gone not found");
}

TEST_F(MenuWiring, DownloadCommandsSayWhatIsMissing) {
    t.WriteFile("C:\\vornwin\\download\\x", "");
    main->RunCommand("mnuModem");  // the download folder is created, then the update window
    EXPECT_TRUE(ctx.fs().FolderExists("C:\\vornwin\\download\\Out"));
    ASSERT_FALSE(t.messages.shown.empty());
    EXPECT_EQ(t.messages.shown.back().text, " There are no downloaded files to update. ");
    EXPECT_EQ(main->Windows().Find("DLList"), nullptr);
    EXPECT_TRUE(main->MenuEnabled("mnuFile"));
    t.WriteFile("C:\\vornwin\\download\\Out\\15SEP98.d", "");
    main->RunCommand("mnuModem");
    auto* list = dynamic_cast<DLList*>(main->Windows().Find("DLList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->List1->count(), 1);
    EXPECT_FALSE(main->MenuEnabled("mnuFile"));
    list->Command2->click();
    EXPECT_TRUE(main->MenuEnabled("mnuFile"));
    // Hidden by Close, then shown again with a new day file waiting: the
    // window lists the download folder afresh, its status lines blank.
    list->Label2->setText("FINISHED");
    t.WriteFile("C:\\vornwin\\download\\Out\\16SEP98.d", "");
    main->RunCommand("mnuModem");
    ASSERT_EQ(main->Windows().Find("DLList"), list);
    auto* frame = qobject_cast<QMdiSubWindow*>(list->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isHidden());
    ASSERT_EQ(list->List1->count(), 2);
    EXPECT_EQ(list->List1->item(1)->text().trimmed(), "16SEP98.d");
    EXPECT_EQ(list->Label2->text(), "Updating");
    EXPECT_FALSE(main->MenuEnabled("mnuFile"));
    list->Command2->click();
    // With nothing left to list it reports so and stays hidden.
    ctx.fs().Remove("C:\\vornwin\\download\\Out\\15SEP98.d");
    ctx.fs().Remove("C:\\vornwin\\download\\Out\\16SEP98.d");
    main->RunCommand("mnuModem");
    EXPECT_EQ(t.messages.shown.back().text, " There are no downloaded files to update. ");
    EXPECT_TRUE(frame->isHidden());
    EXPECT_TRUE(main->MenuEnabled("mnuFile"));
    // Market Snapshot and Market Statistics open their windows in the child
    // area, the menus left as they are.
    const bool menus = main->MenuEnabled("mnuFile");
    main->RunCommand("mnuSnap");
    auto* snap = dynamic_cast<ChtSnap*>(main->Windows().Find("ChtSnap"));
    ASSERT_NE(snap, nullptr);
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(snap->parentWidget()), nullptr);
    main->RunCommand("mnStats");
    auto* stats = dynamic_cast<Statistics*>(main->Windows().Find("Statistics"));
    ASSERT_NE(stats, nullptr);
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(stats->parentWidget()), nullptr);
    EXPECT_EQ(main->MenuEnabled("mnuFile"), menus);
    stats->close();
    snap->close();
    QApplication::processEvents();

    ctx.shell.HelpContext = "650";
    main->RunCommand("mnSHlp");
    ASSERT_EQ(t.host.help.size(), 1u);
    EXPECT_EQ(t.host.help[0].second, 650);

    t.messages.Answer(mb::No);
    main->RunCommand("mnuPntCol");
    EXPECT_EQ(ctx.shell.ColourPrinter, 0);
    EXPECT_EQ(ctx.shell.WhiteAsBlack, 1);
}

TEST_F(MenuWiring, DataFileOpensTheCodeSelectionAndTheGridInTheChildArea) {
    NameRecord abc;
    abc.Code = "ABC   ";
    RewriteNameFile(ctx.fs(), "C:\\vornwin\\data\\Names.dat", {abc});
    PriceRecord day;
    day.Date = "20240102";
    RewritePriceFile(ctx.fs(), "C:\\vornwin\\data\\ABC.WDT", {day});
    main->resize(800, 600);
    main->show();

    main->RunCommand("mnuViewData");
    auto* codes = dynamic_cast<EnterCode*>(main->Windows().Find("EnterCode"));
    ASSERT_NE(codes, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(codes->parentWidget()));
    EXPECT_FALSE(main->MenuEnabled("mnuFile"));

    codes->Command1->click();  // "Show Data"
    auto* grid = dynamic_cast<DataForm*>(main->Windows().Find("DataForm"));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(grid->parentWidget()));
    EXPECT_EQ(grid->SS1->Rows(), 1);
    EXPECT_EQ(grid->SS1->Text(1, 2), "20240102");
    EXPECT_EQ(grid->DataFile(), "C:\\vornwin\\data\\ABC.WDT");

    // Closed unsaved, after the selection was closed: the selection opens again.
    auto settle = [] {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    codes->close();
    settle();
    EXPECT_EQ(main->Windows().Find("EnterCode"), nullptr);
    EXPECT_TRUE(main->MenuEnabled("mnuFile"));
    grid->nmClose->trigger();
    settle();
    EXPECT_EQ(main->Windows().Find("DataForm"), nullptr);
    EXPECT_NE(main->Windows().Find("EnterCode"), nullptr);

    // Closing the program closes both and opens nothing again.
    dynamic_cast<EnterCode*>(main->Windows().Find("EnterCode"))->Command1->click();
    main->close();
    settle();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(main->Windows().Find("EnterCode"), nullptr);
    EXPECT_EQ(main->Windows().Find("DataForm"), nullptr);
}

TEST_F(MenuWiring, ChartDefaultsOpensInTheChildAreaWithoutWaiting) {
    main->resize(800, 600);
    main->show();
    main->RunCommand("mnuChartDefaults");
    auto* w = dynamic_cast<ChtDef*>(main->Windows().Find("ChtDef"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(main->MenuEnabled("mnuFile"));
    EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::DefaultsFromMainWindow);
    EXPECT_EQ(ctx.shell.HelpContext, "405");
    main->RunCommand("mnuChartDefaults");  // brought forward, not made again
    EXPECT_EQ(main->Windows().Find("ChtDef"), w);

    w->Command2->click();  // Close
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->Windows().Find("ChtDef"), nullptr);
    EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::None);
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(MenuWiring, ListEditorShowsTheCodeSelectionByF4AndTakesItsCodes) {
    NameRecord abc, def;
    abc.Code = "ABC   ";
    def.Code = "DEF   ";
    RewriteNameFile(ctx.fs(), "C:\\vornwin\\data\\Names.dat", {abc, def});
    main->resize(800, 600);
    main->show();
    main->activateWindow();
    auto settle = [] {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    settle();

    main->RunCommand("mnuLists");
    auto* editor = dynamic_cast<SubList*>(main->Windows().Find("SubList"));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(main->MenuEnabled("mnuFile"));
    main->RunCommand("mnuViewData");  // greyed with its menu
    EXPECT_EQ(main->Windows().Find("EnterCode"), nullptr);

    // F4 in the editor shows the code selection; the menus stay greyed.
    editor->Combo1->setFocus();  // which opens its drop-down by F4 elsewhere
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QApplication::sendEvent(editor->Combo1, &f4);
    auto* codes = dynamic_cast<EnterCode*>(main->Windows().Find("EnterCode"));
    ASSERT_NE(codes, nullptr);
    EXPECT_FALSE(main->MenuEnabled("mnuFile"));

    // A double-click adds the code to the open list instead of showing its data.
    codes->List1->setCurrentRow(1);
    emit codes->List1->itemDoubleClicked(codes->List1->item(1));
    EXPECT_EQ(editor->List1->Codes(), std::vector<std::string>{"DEF"});
    EXPECT_TRUE(editor->Changed());
    EXPECT_EQ(main->Windows().Find("DataForm"), nullptr);

    // The selection's close leaves the menus to the editor, whose close brings them back.
    codes->close();
    settle();
    EXPECT_EQ(main->Windows().Find("EnterCode"), nullptr);
    EXPECT_FALSE(main->MenuEnabled("mnuFile"));
    t.messages.Answer(mb::No);
    editor->close();
    settle();
    EXPECT_EQ(main->Windows().Find("SubList"), nullptr);
    EXPECT_TRUE(main->MenuEnabled("mnuFile"));
}

}  // namespace
}  // namespace vorn
