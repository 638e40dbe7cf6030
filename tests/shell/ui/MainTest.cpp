// The main window: menu bar from the table, load, locking, commands, help on
// menu items, the orderly shutdown and the fitting of a child window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <stdexcept>

#include "common/Guarded.h"
#include "common/MenuLocking.h"
#include "common/ui/QtWindowFrame.h"
#include "platform/Numbers.h"
#include "platform/qt/QtConvert.h"
#include "settings/Settings.h"
#include "shell/MainMenu.h"
#include "shell/ui/Main.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

struct MainFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    std::unique_ptr<Main> main;
    int ends = 0;

    MainFixture() {
        t.UseDefaultFolders();
        ctx.shell.DataService = 1;
        main = std::make_unique<Main>(ctx);
        // Counts the program's end instead of letting it quit the test process, so tests can check
        // that it ran exactly once.
        main->onEnd = [this] { ++ends; };
    }
    ~MainFixture() override {
        // Main is destroyed before the events are pumped, so the windows it posted for deletion
        // are removed while the test context still exists.
        main.reset();
        QApplication::processEvents();
    }
    std::vector<std::string> Texts() { return t.messages.Texts(); }
};

TEST_F(MainFixture, MenuBarFollowsTheTable) {
    QStringList top;
    for (QAction* a : main->menuBar()->actions()) top << a->text();
    EXPECT_EQ(top, (QStringList{"&File", "&Edit", "&Download", "&Tools", "&Chart Scans", "&Help"}));

    for (const MenuItem& item : MainMenuItems()) {
        if (item.name.empty()) continue;
        QAction* a = main->Item(item.name);
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text(), ToQString(item.caption)) << item.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromStdString(item.shortcut))) << item.name;
        EXPECT_EQ(a->isVisible(), item.visible) << item.name;
    }
    // The Open submenu and the File menu's items in order, separators included.
    QStringList file;
    for (QAction* a : main->Menu("mnuFile")->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(file, (QStringList{"mnOpen", "-", "mnuPaths", "-", "mnFnts", "mnTPSU", "mnPrSU", "-",
                                 "mnuBackup", "-", "mnuExit"}));
    EXPECT_EQ(main->Menu("mnOpen")->actions().size(), 6);
    EXPECT_EQ(main->Item("mnuChartDisplay")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_FALSE(main->Item("mnuTFD")->isVisible());
    EXPECT_EQ(ctx.shell.MainWindow, main.get());
}

TEST_F(MainFixture, ShownWithCaptionSizeAndServiceItems) {
    ctx.shell.ChtData = "C:\\vornwin\\data\\";
    ctx.shell.SwitchA = true;
    main->Show();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(),
              QStringLiteral("VORN Charting 5T   -   Current Data Folder C:\\vornwin\\data\\"));
    // The default size, the window system's frame round it.
    EXPECT_NEAR(main->SizeHeight(), 6645, TwipsPerPixelY());
    EXPECT_NEAR(main->SizeWidth(), 9045, TwipsPerPixelX());
    EXPECT_EQ(main->SizeHeight(), PixelsToTwipsY(main->height()));
    EXPECT_TRUE(main->Item("mnuDERBO")->isVisible());
    EXPECT_FALSE(main->Item("mnuDERBO")->isEnabled());
    EXPECT_FALSE(main->Item("mnuSnap")->isEnabled());
    EXPECT_FALSE(main->Item("mnuBourse")->isVisible());
    EXPECT_FALSE(main->Item("mnuMveData")->isVisible());
    EXPECT_FALSE(main->Item("mnuFundamtl")->isVisible());
    EXPECT_TRUE(main->menuBar()->isVisible());
    EXPECT_TRUE(ctx.shell.StartingUp);
    main->Form_Activate();
    EXPECT_FALSE(ctx.shell.StartingUp);

    // The picture of the window shows its menu bar; kept out of the sources.
    QApplication::processEvents();
    // grab renders the window to an image; the menu bar must have a height and a place for File
    // within it.
    const QImage shot = main->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_GT(main->menuBar()->height(), 0);
    EXPECT_EQ(main->menuBar()->actionGeometry(main->Item("mnuFile")).isEmpty(), false);
    const QByteArray dir = qgetenv("VORN_SCREENSHOT_DIR");
    // Saved only when VORN_SCREENSHOT_DIR is set, so an ordinary run writes no file.
    if (!dir.isEmpty()) shot.save(QDir(QString::fromLocal8Bit(dir)).filePath("main-window.png"));
}

TEST_F(MainFixture, LockedMenusRunNoCommandsAndUnwiredItemsSaySo) {
    // An item with no handler shows a notice with its own title instead of running anything.
    main->Item("mnuViewNames")->trigger();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "This window is not available yet.");
    EXPECT_EQ(t.messages.shown[0].title, "Name File");

    int charts = 0;
    main->SetHandler(MenuId::mnuChartDisplay, [&] { ++charts; });
    // Locking greys every top menu except Help; commands then refuse to run, whether they come
    // from the action or from RunCommand, and they add no message.
    LockMainMenus(ctx);
    EXPECT_FALSE(main->Item("mnuFile")->isEnabled());
    EXPECT_TRUE(main->Item("mnuHelp")->isEnabled());
    main->Item("mnuChartDisplay")->trigger();  // as its shortcut F2 would
    main->RunCommand("mnuViewNames");
    EXPECT_EQ(charts, 0);
    EXPECT_EQ(t.messages.shown.size(), 1u);
    main->RunCommand("mnSHlp");  // Help stays usable
    EXPECT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(t.messages.shown[1].title, "VORN Charting Help");

    RestoreMainMenus(ctx);
    main->RunCommand("mnuChartDisplay");
    EXPECT_EQ(charts, 1);

    // A hidden item runs nothing; "Printer Setup" does nothing at all.
    main->RunCommand("mnuTFD");
    main->RunCommand("mnPrSU");
    EXPECT_EQ(t.messages.shown.size(), 2u);
}

TEST_F(MainFixture, AFailingHandlerShowsAMessageAndTheProgramGoesOn) {
    main->Show();
    int runs = 0;
    // Both routes, the action and RunCommand, catch the exception and report what() after a fixed
    // prefix.
    main->SetHandler(MenuId::mnuChartDisplay, [&] {
        ++runs;
        throw std::runtime_error("no chart");
    });
    main->Item("mnuChartDisplay")->trigger();
    main->RunCommand("mnuChartDisplay");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(t.messages.Texts(),
              (std::vector<std::string>{"There is an unexpected error - no chart",
                                        "There is an unexpected error - no chart"}));

    // A window's button, connected through the guarded entry.
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked,
                     Guarded(ctx, "Test", [] { throw std::runtime_error("no file"); }));
    button.click();
    QApplication::processEvents();
    EXPECT_EQ(t.messages.Texts().back(), "There is an unexpected error - no file");
    EXPECT_EQ(t.messages.shown.back().title, "Test");
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(ends, 0);
    main->RunCommand("mnuAboutVorn");  // and the next command runs
    EXPECT_NE(main->Windows().Find("AbtVorn"), nullptr);
}

TEST_F(MainFixture, F1OnAHighlightedItemOpensItsHelpTopic) {
    main->Show();
    ctx.shell.System = "C:\\vornwin\\";
    QMenu* download = main->Menu("mnuAComms");
    // The menu is popped up and an item highlighted, as a user would do; sendEvent delivers F1 at
    // once, so the help call is recorded before the check.
    download->popup(QPoint(10, 10));
    // Whichever of mnuBourse or mnuDERBO is visible gets highlighted; both are expected to give
    // topic 320.
    download->setActiveAction(main->Item("mnuBourse")->isVisible() ? main->Item("mnuBourse")
                                                                   : main->Item("mnuDERBO"));
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(download, &f1);
    ASSERT_EQ(t.host.help.size(), 1u);
    // The help file is System plus vgrhlp32.hlp, and asking for help closes the menu.
    EXPECT_EQ(t.host.help[0], std::make_pair(std::string("C:\\vornwin\\vgrhlp32.hlp"), 320));
    EXPECT_FALSE(download->isVisible());

    // An item without a topic of its own: the main window's.
    download->popup(QPoint(10, 10));
    download->setActiveAction(main->Item("mnuModem"));
    QApplication::sendEvent(download, &f1);
    ASSERT_EQ(t.host.help.size(), 2u);
    EXPECT_EQ(t.host.help[1].second, 99);
}

// A work window that records its closing and, like the task windows, gives
// the menus back when it closes.
class TaskWindow : public QWidget {
public:
    TaskWindow(Context& ctx, std::vector<std::string>& log, std::string name)
        : ctx_(ctx), log_(log), name_(std::move(name)) {}
    // When set, closeEvent ignores the close, which stops the main window's shutdown at this
    // window.
    bool refuse = false;

protected:
    // An accepted close logs the name before giving the menus back, as a task window does when it
    // unloads.
    void closeEvent(QCloseEvent* e) override {
        if (refuse) {
            e->ignore();
            return;
        }
        log_.push_back(name_);
        RestoreMainMenus(ctx_);
        e->accept();
    }

private:
    Context& ctx_;
    std::vector<std::string>& log_;
    std::string name_;
};

TEST_F(MainFixture, ClosingUnloadsEveryWindowLastFirstWithoutReenablingTheMenus) {
    main->Show();
    std::vector<std::string> log;
    QPointer<QWidget> a = main->ShowForm(
        "NameForm", [&] { return new TaskWindow(ctx, log, "A"); }, Main::Place::Child);
    QPointer<QWidget> b = main->ShowForm("TaskBox", [&] { return new TaskWindow(ctx, log, "B"); });
    QPointer<QWidget> c = main->ShowForm(
        "Scan1", [&] { return new TaskWindow(ctx, log, "C"); }, Main::Place::Child);
    // Shown again: brought forward, not made again.
    EXPECT_EQ(main->ShowForm("TaskBox", [&]() -> QWidget* { return nullptr; }), b.data());
    EXPECT_EQ(main->MdiArea()->subWindowList().size(), 2);
    LockMainMenus(ctx);

    static_cast<TaskWindow*>(b.data())->refuse = true;
    // Windows close last-opened first: C goes, then B refuses, and the close stops there, returns
    // false, leaves Closing unset and does not end the program, with A untouched.
    EXPECT_FALSE(main->close());
    EXPECT_EQ(log, (std::vector<std::string>{"C"}));  // stopped at the refusing window
    EXPECT_FALSE(ctx.shell.Closing);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(main->isVisible());

    static_cast<TaskWindow*>(b.data())->refuse = false;
    // Worked order: C is already gone, so this pass closes B and then A, sets Closing, and calls
    // onEnd once.
    EXPECT_TRUE(main->close());
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_TRUE(ctx.shell.Closing);
    EXPECT_EQ(ends, 1);
    // Each TaskWindow called RestoreMainMenus on its close, yet the locked top menus stay greyed
    // while the program is closing.
    for (const char* top : kLockedTopMenus) EXPECT_FALSE(main->Item(top)->isEnabled()) << top;
    QApplication::processEvents();
    // Closed windows are deleted later; flushing the deferred deletes lets the QPointers show that
    // they are gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(main->MdiArea()->subWindowList().isEmpty());
}

TEST_F(MainFixture, ExitRunsTheSameOrderlyClose) {
    main->Show();
    std::vector<std::string> log;
    main->ShowForm(
        "DataForm", [&] { return new TaskWindow(ctx, log, "D"); }, Main::Place::Child);
    // mnuExit takes the same path as closing the window: the child unloads, Closing is set, onEnd
    // runs once, and Main hides.
    main->RunCommand("mnuExit");
    EXPECT_EQ(log, (std::vector<std::string>{"D"}));
    EXPECT_TRUE(ctx.shell.Closing);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(main->isVisible());
}

// A price data window: its grid fills it below the grid's top.
class GridWindow : public QWidget, public IWorkWindow {
public:
    explicit GridWindow(Context& ctx) : ctx_(ctx), SS1(new QTableWidget(this)) {}
    // Main calls Fit when it resizes; FitDataForm fits the grid's box to the window's frame, and
    // the box is then applied to the grid.
    void Fit() override {
        QtWindowFrame frame(*this);
        ControlBox box = BoxOf(*SS1);
        FitDataForm(ctx_, frame, box);
        PlaceControl(*SS1, box);
    }

private:
    Context& ctx_;

public:
    QTableWidget* SS1;
};

TEST_F(MainFixture, ResizingFitsTheOpenWorkWindowAndRemembersTheSize) {
    // The screen is set to 1024 by 768 pixels so that the 700 by 500 window fits and its size is
    // kept.
    t.host.screenWidth = PixelsToTwipsX(1024);  // the size is kept while it fits the screen
    t.host.screenHeight = PixelsToTwipsY(768);
    main->Show();
    main->Form_Activate();
    auto* form = new GridWindow(ctx);
    auto* grid = form->SS1;
    grid->setGeometry(0, 20, 50, 50);
    main->ShowForm(
        "DataForm", [&] { return form; }, Main::Place::Child);
    ctx.shell.ActiveFormName = "DataForm";

    main->resize(700, 500);
    QApplication::processEvents();
    EXPECT_NEAR(ctx.shell.ChildAreaHeight, PixelsToTwipsY(main->MdiArea()->height()), 1);
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->height(), main->MdiArea()->height());
    EXPECT_EQ(sub->width(), main->MdiArea()->width());
    // Worked case: the grid keeps its top at 20 and takes the full width and the remaining height,
    // which is the form's height minus 20.
    EXPECT_EQ(grid->geometry(), QRect(0, 20, form->width(), form->height() - 20));
    // The size without the window system's frame, which the load gives back.
    EXPECT_EQ(main->SizeWidth(), PixelsToTwipsX(700));
    // Width goes to the settings store and Height to the CHTForms section of the ini file, both as
    // the text of a float.
    EXPECT_EQ(GetSetting(ctx, "Width", ""), CStr(static_cast<float>(main->SizeWidth())));
    EXPECT_EQ(ReadIni(ctx, "CHTForms", "Height"), CStr(static_cast<float>(main->SizeHeight())));
}

}  // namespace
}  // namespace vorn
