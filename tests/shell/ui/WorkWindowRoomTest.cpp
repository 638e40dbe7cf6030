// Work windows in the main window's child area, on the test screen (and on
// a large one, the suite's name says so): they take the room the main window
// gives them, whether it came up maximised or in its default size, and never
// more; a scan whose content needs more room scrolls with its buttons in reach.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <functional>

#include "chartwin/ui/ChtSel.h"
#include "chartwin/ui/Chts.h"
#include "common/ui/QtWindowPlacement.h"
#include "datafiles/ui/IndClass.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPicture.h"
#include "scans/ui/chtScan1.h"
#include "settings/Settings.h"
#include "shell/MainForm.h"
#include "shell/ui/Main.h"
#include "shell/ui/MainCommands.h"
#include "support/DemoChartFolder.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

struct WorkWindowsOnEachScreen : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    std::unique_ptr<Main> main;

    WorkWindowsOnEachScreen() {
        test::MakeDemoChartFolder(ctx, 12, 300);
        const QScreen* screen = QGuiApplication::primaryScreen();
        t.host.screenWidth = PixelsToTwipsX(screen->geometry().width());
        t.host.screenHeight = PixelsToTwipsY(screen->geometry().height());
        t.host.workWidth = PixelsToTwipsX(screen->availableGeometry().width());
        t.host.workHeight = PixelsToTwipsY(screen->availableGeometry().height());
        main = std::make_unique<Main>(ctx);
        main->onEnd = [] {};
        WireMainMenu(ctx, *main);
    }
    ~WorkWindowsOnEachScreen() override {
        main.reset();
        QApplication::processEvents();
    }

    void ShowMain() {
        main->Show();
        test::ShowAndSettle(*main);
        main->Form_Activate();
        Settle();
    }
    // The child area's room, in pixels.
    QRect Room() const { return QRect(QPoint(0, 0), main->MdiArea()->viewport()->size()); }
    // A window's outer frame (its sub-window) in the child area.
    static QRect Outer(QWidget* w) { return OuterFrame(*w).geometry(); }
    // Runs a menu command and gives the window it opened.
    QWidget* Open(const char* command, const char* name) {
        main->RunCommand(command);
        Settle();
        return main->Windows().Find(name);
    }
    // A control's place in the child area's coordinates.
    QRect InChildArea(QWidget* control) const {
        return QRect(control->mapTo(main->MdiArea()->viewport(), QPoint(0, 0)), control->size());
    }
};

// Answers the next modal dialog of type T, once it is up, with `answer`.
template <class T>
void WhenModal(std::function<void(T&)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(*d);
        }
    });
    timer->start();
}

TEST_F(WorkWindowsOnEachScreen, AMainWindowMaximisedAtStartUpGivesItsWholeRoom) {
    SaveSetting(ctx, "Maximised", "True");
    ShowMain();
    ASSERT_EQ(main->State(), WindowState::Maximised);
    // The child area was taken while starting up, from the maximised window.
    EXPECT_EQ(TwipsToPixelsX(ctx.shell.ChildAreaWidth), main->MdiArea()->width());
    EXPECT_EQ(TwipsToPixelsY(ctx.shell.ChildAreaHeight), main->MdiArea()->height());
    EXPECT_GT(Room().width(), QGuiApplication::primaryScreen()->availableGeometry().width() - 20);
    // The inner area also changes without the window's size (a menu bar
    // wrapped onto two rows): the child area follows it.
    const int menuHeight = main->menuBar()->height();
    main->menuBar()->setFixedHeight(2 * menuHeight);
    Settle();
    EXPECT_EQ(TwipsToPixelsY(ctx.shell.ChildAreaHeight), main->MdiArea()->height());
    main->menuBar()->setFixedHeight(menuHeight);
    Settle();

    WhenModal<ChtSel>([](ChtSel& selection) { selection.OK->click(); });
    auto* chart = qobject_cast<Chts*>(Open("mnuChartDisplay", "Chts"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(Outer(chart), Room());
    ASSERT_NE(ctx.chartwin.ListPos, 0);
    // The chart fills its window down to the status bar, with an oscillator
    // under it too.
    const int statusTop = chart->StatusBar1->geometry().top();
    EXPECT_NEAR(chart->Picture1->geometry().bottom(), statusTop, 6);
    ctx.chartwin.AutoOsc = true;
    ctx.chartwin.PrevOscCode = "RSI";
    chart->Redraw();
    Settle();
    ASSERT_TRUE(chart->Picture2->isVisible());
    EXPECT_NEAR(chart->Picture2->geometry().bottom(), statusTop, 6);
    EXPECT_EQ(chart->Picture2->Picture().PixelHeight(), chart->Picture2->height());
    chart->close();
    Settle();

    for (const auto& [command, name] :
         {std::pair{"mnuViewNames", "NameForm"}, std::pair{"mnStats", "Statistics"}}) {
        QWidget* w = Open(command, name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(Outer(w), Room()) << name;
        w->close();
        Settle();
    }
}

TEST_F(WorkWindowsOnEachScreen, ChartScan1KeepsItsButtonsInReach) {
    struct Case {
        const char* what;
        const char *height, *width;  // the remembered size, "" for none
        bool wholeButtons;           // the buttons in view without scrolling
    } cases[] = {
        {"default main window", "", "", true},
        {"remembered small main window", "6645", "9045", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSetting(ctx, "Height", c.height);
        SaveSetting(ctx, "Width", c.width);
        main = std::make_unique<Main>(ctx);
        main->onEnd = [] {};
        WireMainMenu(ctx, *main);
        ShowMain();
        EXPECT_TRUE(test::FrameOnScreen(*main));

        auto* scan = qobject_cast<chtScan1*>(Open("mnuChartScan", "chtScan1"));
        ASSERT_NE(scan, nullptr);
        EXPECT_TRUE(Room().contains(Outer(scan)));
        auto* scroll = scan->findChild<QScrollArea*>(QStringLiteral("Scroll"));
        ASSERT_NE(scroll, nullptr);
        for (QPushButton* b : {scan->Command1, scan->Command2, scan->Command3}) {
            if (!c.wholeButtons) scroll->ensureWidgetVisible(b);
            Settle();
            EXPECT_TRUE(Room().contains(InChildArea(b))) << b->text().toStdString();
            EXPECT_TRUE(scroll->viewport()->rect().contains(
                QRect(b->mapTo(scroll->viewport(), QPoint(0, 0)), b->size())))
                << b->text().toStdString();
        }
        scan->close();
        Settle();
    }
}

TEST_F(WorkWindowsOnEachScreen, AResizeAfterTheClassPickerFitsTheScanAgain) {
    ShowMain();
    auto* scan = qobject_cast<chtScan1*>(Open("mnuChartScan", "chtScan1"));
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(ctx.shell.ActiveFormName, "Scan1");
    scan->Check14->setChecked(true);
    scan->Text5_DblClick();
    Settle();
    QWidget* picker = main->Windows().Find("IndClass");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(ctx.shell.ActiveFormName, "IndClass");
    // The picker opens at the child area's corner, as tall as the area.
    EXPECT_EQ(Outer(picker).topLeft(), QPoint(0, 0));
    EXPECT_EQ(Outer(picker).height(), Room().height());
    picker->close();
    Settle();
    EXPECT_EQ(ctx.shell.ActiveFormName, "Scan1");

    main->resize(main->width() - 40, main->height() - 60);
    Settle();
    EXPECT_EQ(Outer(scan).height(), Room().height());
}

}  // namespace
}  // namespace vorn
