// Work windows in the main window's child area, on the test screen (and on
// a large one, the suite's name says so): they take the room the main window
// gives them, whether it came up maximised or in its default size, and never
// more; a scan whose content needs more room scrolls with its buttons in reach;
// the windows of their own open over the child area, clear of the main
// window's title and menus; and the main window comes back at the size it
// was left at.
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
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

#include "adjust/ui/AdjList.h"
#include "chartwin/ui/ChtSel.h"
#include "chartwin/ui/Chts.h"
#include "common/ui/QtWindowPlacement.h"
#include "datafiles/ui/IndClass.h"
#include "details/SecurityDetails.h"
#include "details/ui/StockInf.h"
#include "platform/Numbers.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPicture.h"
#include "names/ui/NameForm.h"
#include "scans/ui/Statistics.h"
#include "scans/ui/chtScan1.h"
#include "settings/Settings.h"
#include "shell/MainForm.h"
#include "shell/ui/Main.h"
#include "shell/ui/MainCommands.h"
#include "shell/ui/TaskBox.h"
#include "support/DemoChartFolder.h"
#include "support/TestContext.h"
#include "support/qt/GridChecks.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

struct WorkWindowsOnEachScreen : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    sample::SampleMarket market;
    std::unique_ptr<Main> main;

    WorkWindowsOnEachScreen() {
        market = test::MakeDemoChartFolder(ctx, 12, 300);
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
    // A main window made afresh on the settings as they stand, and shown.
    void StartAgain() {
        main = std::make_unique<Main>(ctx);
        main->onEnd = [] {};
        WireMainMenu(ctx, *main);
        ShowMain();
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

TEST_F(WorkWindowsOnEachScreen, TheMaintenanceListFillsTheChildArea) {
    std::string items;
    for (int i = 1; i <= 32; ++i)
        items += "BI,C" + std::to_string(i) + ",ASX.STK,,N,05MAR04,1,2,,,\r\n";
    t.WriteFile(ctx.shell.ChtData + "Adjust.Lst", items);
    for (const char* maximised : {"False", "True"}) {
        SCOPED_TRACE(std::string("maximised ") + maximised);
        SaveSetting(ctx, "Maximised", maximised);
        StartAgain();
        auto* list = qobject_cast<AdjList*>(Open("mnuAdjExBtn", "AdjList"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Outer(list), Room());
        // The grid takes the room below the label, to the window's edges.
        EXPECT_EQ(list->SS1->width(), list->width());
        EXPECT_EQ(list->SS1->geometry().bottom(), list->height() - 1);
        // Every item the room holds is in view: more than the 15 of the old
        // size, all 32 where the room has space for them.
        const int viewHeight = list->SS1->viewport()->height();
        int inView = 0;
        for (int r = 0; r < list->SS1->Rows(); ++r) {
            const int top = list->SS1->rowViewportPosition(r);
            if (top >= 0 && top + list->SS1->rowHeight(r) <= viewHeight) ++inView;
        }
        EXPECT_EQ(inView, std::min(32, viewHeight / list->SS1->rowHeight(0)));
        EXPECT_GT(inView, 15);
        t.messages.Answer(mb::No);  // not processed now
        list->close();
        Settle();
    }
}

// At a 12 point chart font in a wide font the grids that show it hold
// their headings and texts whole, whatever widths they keep.
TEST_F(WorkWindowsOnEachScreen, GridsHoldTheirTextsWholeAtALargeChartFont) {
    std::string items;
    for (int i = 1; i <= 5; ++i)
        items += "BI,DCRWL" + std::to_string(i) + ",ASX.STK,,N,05MAR04,1,2,,,\r\n";
    t.WriteFile(ctx.shell.ChtData + "Adjust.Lst", items);
    for (const char* maximised : {"False", "True"}) {
        SCOPED_TRACE(std::string("maximised ") + maximised);
        SaveSetting(ctx, "Maximised", maximised);
        StartAgain();
        ctx.chartsettings.CFont = "DejaVu Sans";
        ctx.chartsettings.CFontSize = "12";

        auto* scan = qobject_cast<chtScan1*>(Open("mnuChartScan", "chtScan1"));
        ASSERT_NE(scan, nullptr);
        scan->Check7->setChecked(false);
        scan->Check1->setChecked(false);
        for (QCheckBox* b : {scan->Check2, scan->Check3, scan->Check5, scan->Check6, scan->Check13,
                             scan->Check9, scan->Check12, scan->Check10, scan->Check11})
            b->setChecked(true);
        scan->Command1->click();
        Settle();
        EXPECT_GT(scan->SS1->Rows(), 1);
        EXPECT_TRUE(test::TextsWhole(*scan->SS1));
        scan->close();
        Settle();

        auto* names = qobject_cast<NameForm*>(Open("mnuViewNames", "NameForm"));
        ASSERT_NE(names, nullptr);
        EXPECT_TRUE(test::TextsWhole(*names->SS1));
        names->close();
        Settle();

        auto* list = qobject_cast<AdjList*>(Open("mnuAdjExBtn", "AdjList"));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(test::TextsWhole(*list->SS1));
        t.messages.Answer(mb::No);  // not processed now
        list->close();
        Settle();
    }
}

TEST_F(WorkWindowsOnEachScreen, BackupRestoreAndTheProgressBoxOpenOverTheChildArea) {
    TaskBox box(ctx);
    for (const char* maximised : {"False", "True"}) {
        SCOPED_TRACE(std::string("maximised ") + maximised);
        SaveSetting(ctx, "Maximised", maximised);
        StartAgain();
        const QRect area = ChildAreaOnScreen(ctx);
        ASSERT_FALSE(area.isEmpty());
        // Below the main window's menu bar.
        EXPECT_GE(area.top(),
                  main->menuBar()->mapToGlobal(QPoint(0, main->menuBar()->height())).y());

        // At the child area's corner, as its place counts from there.
        for (const char* command : {"mnuBackupData", "mnuRestoreData"}) {
            QWidget* w = Open(command, "ChartBak");
            ASSERT_NE(w, nullptr) << command;
            test::ShowAndSettle(*w);
            EXPECT_EQ(w->frameGeometry().topLeft(), area.topLeft()) << command;
            EXPECT_TRUE(area.contains(w->frameGeometry())) << command;
            w->close();
            Settle();
        }

        // Centred on it, each time it is shown.
        for (int shown = 0; shown < 2; ++shown) {
            box.Show("Adjustments");
            test::ShowAndSettle(box);
            const QPoint off = box.frameGeometry().center() - area.center();
            EXPECT_LE(std::abs(off.x()), 2) << shown;
            EXPECT_LE(std::abs(off.y()), 2) << shown;
            EXPECT_TRUE(area.contains(box.frameGeometry())) << shown;
            box.Close();
            Settle();
        }
    }
}

TEST_F(WorkWindowsOnEachScreen, TheDetailsWindowOpensClearOfTheChartsMenusWithItsValuesWhole) {
    // Details of every security, a long description among them.
    const std::string sys = ctx.shell.DownloadSystemFolder;
    ASSERT_FALSE(sys.empty());
    t.WriteFile(sys + kDetailsHeaderName, " 4\r\nCode\r\nDescription\r\nType\r\nTotal Issued\r\n");
    std::vector<std::string> codes;
    for (const auto& sec : market.securities) codes.push_back(sec.code);
    std::sort(codes.begin(), codes.end());
    std::string records, index;
    for (size_t i = 0; i < codes.size(); ++i) {
        records += EncodeDetailsRecord(
            codes[i], codes[i] +
                          " CONSOLIDATED MINING AND EXPLORATION LIMITED,ORDINARY FULLY "
                          "PAID,1234567890");
        if (i == 0 || codes[i][0] != codes[i - 1][0])
            index += std::string(1, codes[i][0]) + "," + std::to_string(i + 1) + "\r\n";
    }
    t.WriteFile(sys + kDetailsFileName, records);
    t.WriteFile(sys + kDetailsIndexName, index);

    SaveSetting(ctx, "Maximised", "True");
    StartAgain();
    WhenModal<ChtSel>([](ChtSel& selection) { selection.OK->click(); });
    auto* chart = qobject_cast<Chts*>(Open("mnuChartDisplay", "Chts"));
    ASSERT_NE(chart, nullptr);
    const int chartTools = InChildArea(chart->Toolbar1).bottom();

    QSize opened;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "opened again");
        ASSERT_TRUE(chart->Item("cmStkDetails")->isEnabled());
        chart->Item("cmStkDetails")->trigger();
        Settle();
        auto* details = qobject_cast<StockInf*>(main->Windows().Find("StockInf"));
        ASSERT_NE(details, nullptr);
        ASSERT_GT(details->ListView1->topLevelItemCount(), 2);
        // Centred in the child area, below the chart window's menu bar and toolbar.
        const QRect outer = Outer(details);
        EXPECT_TRUE(Room().contains(outer));
        EXPECT_LE(std::abs(outer.center().x() - Room().center().x()), 1);
        EXPECT_LE(std::abs(outer.center().y() - Room().center().y()), 1);
        EXPECT_GT(outer.top(), chartTools);
        // Every label and value whole, with no "..." and no scrolling sideways.
        QTreeWidget* view = details->ListView1;
        const QFontMetrics metrics = view->fontMetrics();
        for (int i = 0; i < view->topLevelItemCount(); ++i) {
            for (int col : {0, 1}) {
                const QString text = view->topLevelItem(i)->text(col);
                const int room = view->columnWidth(col) - 8;
                EXPECT_EQ(metrics.elidedText(text, Qt::ElideRight, room), text)
                    << text.toStdString();
            }
        }
        EXPECT_LE(view->columnWidth(0) + view->columnWidth(1), view->viewport()->width());
        // The size it is closed at comes back.
        if (opening == 0)
            opened = outer.size();
        else
            EXPECT_EQ(outer.size(), opened);
        details->close();
        Settle();
    }
}

TEST_F(WorkWindowsOnEachScreen, TheMainWindowComesBackAtTheSizeItWasLeftAt) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize left(std::min(1200, free.width() - 100), std::min(800, free.height() - 100));
    ShowMain();
    ASSERT_EQ(main->State(), WindowState::Normal);
    main->resize(left);
    Settle();
    EXPECT_EQ(GetSetting(ctx, "Width", ""), CStr(static_cast<float>(PixelsToTwipsX(left.width()))));
    EXPECT_EQ(GetSetting(ctx, "Height", ""),
              CStr(static_cast<float>(PixelsToTwipsY(left.height()))));
    for (int start = 0; start < 2; ++start) {
        StartAgain();
        EXPECT_EQ(main->size(), left) << start;
        EXPECT_TRUE(test::FrameOnScreen(*main)) << start;
    }

    // Left maximised, it comes back maximised, and at that size when restored.
    main->showMaximized();
    Settle();
    StartAgain();
    EXPECT_EQ(main->State(), WindowState::Maximised);
    main->showNormal();
    Settle();
    EXPECT_EQ(main->size(), left);
}

}  // namespace
}  // namespace vorn
