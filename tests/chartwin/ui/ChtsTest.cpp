// The chart window over a small demo market, offscreen: Chart Display
// opens it on a drawn chart, the toolbar steps and changes the chart, the
// scroll dialog takes a date, and closing it lets go of it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "chart/AnnotationFiles.h"
#include "chartwin/ui/Chart2.h"
#include "chartwin/ui/ChartWindowMenu.h"
#include "chartwin/ui/ChtSel.h"
#include "chartwin/ui/Chts.h"
#include "chartwin/ui/SaveVorn.h"
#include "chartwin/ui/SelectionDialogs.h"
#include "chartwin/ui/VornScroll.h"
#include "chartwin/ui/ZoomVorn.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPicture.h"
#include "settings/Settings.h"
#include "support/DemoChartFolder.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"
#include "support/qt/ImageChecks.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

using test::Drawn;

// Saves a picture of `w` into VORN_SCREENSHOT_DIR when that is set.
void Screenshot(QWidget& w, const char* file) {
    // An unset or empty VORN_SCREENSHOT_DIR saves nothing, so the screenshots only happen when
    // that variable is set and never make a test fail.
    const QByteArray dir = qgetenv("VORN_SCREENSHOT_DIR");
    if (!dir.isEmpty()) w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(file));
}

// Each test gets a fresh context, a fresh demo market and a chart window opened through the wired
// menu, so nothing one test changes carries into the next.
struct ChtsFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMenuHost host;
    // This stays null when Chart Display shows something other than a Chts, since qobject_cast
    // returns null then; every test asserts it first.
    Chts* w = nullptr;
    sample::SampleMarket market;
    std::vector<std::string> opened;
    bool redrawAsked = false;

    ChtsFixture() {
        market = test::MakeDemoChartFolder(ctx, 12, 400);
        // The settings dialogs stand in: each records its name and asks for
        // a redraw when `redrawAsked`.
        ChartWindowLinks links;
        // The outer lambda binds a name and returns the callback the links expect; the name is a
        // string literal, so the pointer it keeps stays valid.
        auto dialog = [this](const char* name) {
            return [this, name](QWidget*) {
                opened.push_back(name);
                return redrawAsked;
            };
        };
        links.showGridSpacing = dialog("grid");
        links.showChartSpacing = dialog("spacing");
        links.chartSpacingButton = dialog("spacing button");
        links.showVolumeHeight = dialog("volume");
        links.showLineWidth = dialog("line width");
        links.showBlankSpace = dialog("blank");
        links.showMMASettings = dialog("mma");
        links.showSwingSettings = dialog("swing");
        links.showStopLoss = dialog("stop loss");
        // The links are filled before wiring because the menu handlers are registered from them
        // into host.handlers, among them mnuChartDisplay used below.
        WireChartWindowMenu(ctx, host, links);
        // The chart selection comes up first: SHOW CHART as it stands.
        host.onModal = [](const std::string& name, QDialog& dialog) {
            if (name == "ChtSel") static_cast<ChtSel&>(dialog).OK->click();
            return dialog.result();
        };
        // at() throws if Chart Display was never registered, so a wiring gap fails the fixture
        // rather than leaving w null silently.
        host.handlers.at("mnuChartDisplay")();
        w = qobject_cast<Chts*>(host.shown.get());
        // This runs pending show and paint events so the chart is on screen before a test reads
        // its image.
        QApplication::processEvents();
    }

    // This is a reference to the live image; a test that needs the earlier state must copy() it,
    // as the trend line test does.
    const QImage& Chart() { return w->Picture1->Picture().Image(); }
    void Click(const std::string& key) { w->Button(key)->trigger(); }
};

TEST_F(ChtsFixture, ChartDisplayShowsTheFirstSecurityAndStepsThroughTheList) {
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ctx.chartwin.Window, w);
    EXPECT_EQ(ctx.shell.ActiveFormName, "Chts");
    EXPECT_EQ(ctx.chartwin.ListNo, 1);
    EXPECT_EQ(ctx.chartwin.ListPos, 1);
    // The streamed message is only evaluated when the expectation fails, that is when shown is
    // non-empty, so indexing [0] there is in range.
    EXPECT_TRUE(t.messages.shown.empty()) << t.messages.shown[0].text;
    EXPECT_TRUE(test::FrameOnScreen(*w));
    EXPECT_GT(Drawn(Chart()), 0.01);
    EXPECT_EQ(w->Picture1->width(), Chart().width());

    Click("fwd");
    EXPECT_EQ(ctx.chartwin.ListPos, 2);
    EXPECT_EQ(w->Button("fwd")->isChecked(), false);
    Click("rev");
    // From position 2, one step back gives 1 and the next wraps to the last entry, 12, with a
    // single beep for the wrap.
    Click("rev");  // before the first: the last
    EXPECT_EQ(ctx.chartwin.ListPos, 12);
    EXPECT_EQ(t.messages.beeps, 1);

    // Every period and type of the same security.
    for (const char* key : {"wky", "mly", "cstick", "lne", "pf", "dly", "bar"}) {
        Click(key);
        EXPECT_EQ(ctx.chartwin.ListPos, 12) << key;
        EXPECT_GT(Drawn(Chart()), 0.001) << key;
    }
    EXPECT_EQ(ctx.chartwin.ChartPeriod, Period::Daily);
    EXPECT_FALSE(w->Picture4->isVisible());
    // The flag is set directly, so the redraw from the "ref" click is what brings up the key
    // strip.
    ctx.chartwin.ReversalsOn = true;  // the key strip of a bar chart
    Click("ref");
    EXPECT_TRUE(w->Picture4->isVisible());
    EXPECT_GT(Drawn(w->Picture4->Picture().Image()), 0.05);
    // The key strip's right edge lines up with the chart's within one pixel.
    EXPECT_NEAR(w->Picture4->geometry().right(), w->Picture1->geometry().right(), 1);
    EXPECT_TRUE(t.messages.shown.empty()) << t.messages.shown[0].text;

    // The standing oscillator under the chart.
    ctx.chartwin.AutoOsc = true;
    ctx.chartwin.PrevOscCode = "RSI";
    ctx.chartsettings.RsiP = 14;
    // The oscillator settings are changed outside the toolbar, so an explicit Redraw is needed to
    // draw Picture2.
    w->Redraw();
    EXPECT_TRUE(w->Picture2->isVisible());
    // The chart's height is less than the oscillator's top, so the oscillator lies wholly below
    // the chart.
    EXPECT_LT(w->Picture1->height(), w->Picture2->y());
    EXPECT_GT(Drawn(w->Picture2->Picture().Image()), 0.005);
    QApplication::processEvents();
    Screenshot(*w, "chart-window.png");

    // A command of a later window says so.
    w->Item("cmColours")->trigger();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "This window is not available yet.");
    EXPECT_EQ(t.messages.shown[0].title, "Colours");
}

TEST_F(ChtsFixture, ScrollDialogAndDateLimitFrame) {
    ASSERT_NE(w, nullptr);
    const int records = market.securities[0].records;
    ASSERT_GT(records, 200);
    // runModal stands in for the modal loop: the lambda drives the dialog synchronously and the
    // test's checks follow once it returns.
    w->runModal = [&](QDialog& dialog) {
        auto& scroll = *static_cast<VornScroll*>(&dialog);
        EXPECT_EQ(scroll.HScroll1->maximum(), records);
        // The slider opens at its maximum, the full record count, i.e. the latest bar.
        EXPECT_EQ(scroll.HScroll1->value(), records);
        scroll.HScroll1->setValue(records - 100);
        EXPECT_FALSE(scroll.Label1->text().isEmpty());
        scroll.Command1->click();
    };
    // F7 is the window's own key.
    QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    // sendEvent delivers the key synchronously, so the scroll dialog has been shown and accepted
    // by the time of the next line.
    QApplication::sendEvent(w, &f7);
    EXPECT_TRUE(ctx.chartwin.FinishDateSet);
    EXPECT_EQ(ctx.chartwin.ScrollPos, records - 100);
    // With the scroll at records - 100, the series is cut to that many prices.
    EXPECT_EQ(ctx.chart.Series.PriceCount, records - 100);
    EXPECT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(w->Panels[0]->text().toStdString(), "Date Limit ON");

    const std::string limit = ctx.chartwin.DateLimitYMD;
    // The date limit is compared as a string, so a day later must sort above the earlier value.
    w->Command31[0]->click();  // a day later
    EXPECT_GT(ctx.chartwin.DateLimitYMD, limit);
    Click("fwd");  // the scroll limit lasts until the next step
    EXPECT_FALSE(ctx.chartwin.FinishDateSet);
    EXPECT_FALSE(w->Frame1->isVisible());
}

TEST_F(ChtsFixture, TrendLineDrawnSavedAndDeletedWithTheMouse) {
    ASSERT_NE(w, nullptr);
    PictureBox& box = *w->Picture1;
    const QtPicture& pic = box.Picture();
    const ChartState& c = ctx.chart;
    // This maps a bar number and a y value in chart units to a pixel, with the bar's x taken as
    // ChartLeft plus bar times Spacing.
    auto at = [&](int bar, double yUnits) {
        return QPointF(pic.ToPixelX(c.ChartLeft + bar * ctx.chartwin.Spacing),
                       pic.ToPixelY(yUnits));
    };
    auto send = [&](QEvent::Type type, QPointF p, Qt::MouseButton b) {
        // A move carries no pressed button, while a press or release reports its own button as
        // held.
        QMouseEvent e(type, p, box.mapToGlobal(p), b, type == QEvent::MouseMove ? Qt::NoButton : b,
                      Qt::NoModifier);
        QApplication::sendEvent(&box, &e);
    };
    // The move comes first so the window has the pointer position before the press lands.
    auto click = [&](QPointF p, Qt::MouseButton b = Qt::LeftButton) {
        send(QEvent::MouseMove, p, Qt::NoButton);
        send(QEvent::MouseButtonPress, p, b);
        send(QEvent::MouseButtonRelease, p, b);
    };
    // Both ends sit 20 units inside the price area so the clicks fall on the chart and not on its
    // edges.
    const double top = c.PriceTop + 20, bottom = c.PriceBottom - 20;
    const QImage before = Chart().copy();
    // The Yes is queued before the tool is picked, for the question the trend line tool asks.
    t.messages.Answer(mb::Yes);
    Click("tline");
    // The first click anchors the line at bar 20 near the bottom, the move draws the rubber line,
    // and the second click ends it at bar 60 near the top.
    click(at(20, bottom));
    send(QEvent::MouseMove, at(40, top), Qt::NoButton);
    click(at(60, top));
    EXPECT_NE(Chart(), before);  // the rubber line stays on the chart
    const std::string tnd = ctx.shell.ChtMiscFolder + Trim(ctx.data.NameRec.Code) + ".TND";
    // 27 bytes is the size the file reaches with the one trend line record this test drew.
    ASSERT_EQ(t.ReadFile(tnd).size(), 27u);
    EXPECT_EQ(ctx.chart.TrendCount, 1);

    // Right-clicked on its middle, the pop-up's Delete erases the record.
    int popups = 0;
    w->runPopup = [&](QMenu&) {
        ++popups;
        w->Item("smDelete")->trigger();
    };
    // Bar 40 at mid height is the middle of the line from bar 20 at the bottom to bar 60 at the
    // top.
    click(at(40, (top + bottom) / 2), Qt::RightButton);
    EXPECT_EQ(popups, 1);
    // Deleting leaves a default record encoded in its place rather than shortening the file.
    EXPECT_EQ(t.ReadFile(tnd), EncodeTrendLine(TrendLineRecord{}));
}

TEST_F(ChtsFixture, SecondChartZoomAndSavedChartFromTheMenus) {
    ASSERT_NE(w, nullptr);
    // Superimpose: the second-chart dialog takes a code typed in lower case.
    w->Item("cmSuperimpose")->trigger();
    auto* second = w->window()->findChild<Chart2*>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    Screenshot(*second, "chart2.png");
    const std::string code = Trim(market.securities[2].code);
    second->Text1->setText(QString::fromStdString(LCase(code)));
    second->Command1->click();
    EXPECT_EQ(Trim(ctx.data.NameRec.Code), code);
    EXPECT_TRUE(ctx.chartwin.SuperimposeOn);
    QApplication::processEvents();
    // After OK the second-chart dialog is no longer found among the window's children.
    EXPECT_EQ(w->window()->findChild<Chart2*>(), nullptr);
    Screenshot(*w, "superimposed.png");

    // The zoom window enlarges a box of the chart on screen.
    Click("bar");
    auto& cw = ctx.chartwin;
    // The box spans bars 10 to 30 and the 200 units above the bottom of the price area.
    cw.ZoomLeft = ctx.chart.ChartLeft + 10.0 * cw.Spacing;
    cw.ZoomRight = ctx.chart.ChartLeft + 30.0 * cw.Spacing;
    cw.ZoomTop = ctx.chart.PriceBottom - 200;
    cw.ZoomBottom = ctx.chart.PriceBottom;
    double drawn = 0;
    std::string caption;
    w->runModal = [&](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        auto* zoom = qobject_cast<ZoomVorn*>(&dialog);
        ASSERT_NE(zoom, nullptr);
        drawn = Drawn(zoom->Picture1->Picture().Image());
        caption = dialog.windowTitle().toStdString();
        Screenshot(dialog, "zoom.png");
    };
    w->showZoomWindow();
    EXPECT_GT(drawn, 0.01);
    EXPECT_NE(caption.find(code), std::string::npos);
    EXPECT_NE(caption.find("  DAILY"), std::string::npos);

    // Save Chart as: the save-file dialog names the path; the record is copied.
    w->runModal = [&](QDialog& dialog) {
        auto& save = *static_cast<SaveVorn*>(&dialog);
        EXPECT_EQ(dialog.windowTitle(), "Save Chart As ...");
        save.Text1->setText("ZOOMED.CHT");
        save.Command1->click();
    };
    w->Item("cmSaveAs")->trigger();
    EXPECT_EQ(t.messages.Texts().back(), " CHART SAVED ");
    EXPECT_TRUE(ctx.fs().FileExists(ctx.shell.ChtSaveFolder + "ZOOMED.CHT"));

    // The toolbar shows the tool that is on, whatever Qt toggled.
    Click("grid");
    EXPECT_TRUE(w->Button("grid")->isChecked());
    Click("ref");
    EXPECT_FALSE(w->Button("grid")->isChecked());
    EXPECT_FALSE(w->Button("ref")->isChecked());
}

TEST_F(ChtsFixture, FittedToTheChildAreaAndClosedFromTheTitleBar) {
    ASSERT_NE(w, nullptr);
    // The main window's resize fits it and draws the chart again.
    ctx.shell.ChildAreaWidth = 12000;
    ctx.shell.ChildAreaHeight = 7500;
    // Clearing first means the Drawn check below can only pass if Fit drew the chart again.
    w->Picture1->Picture().Cls();
    w->Fit();
    QApplication::processEvents();
    EXPECT_NEAR(w->frameGeometry().width(), 800, 8);
    EXPECT_EQ(ctx.chartwin.ListPos, 1);
    EXPECT_EQ(w->Picture1->width(), Chart().width());
    EXPECT_GT(Drawn(Chart()), 0.01);

    // close() runs the window's own close handling, which clears the window pointer, active form
    // name and help context checked below.
    w->close();
    EXPECT_EQ(ctx.chartwin.Window, nullptr);
    EXPECT_EQ(ctx.shell.ActiveFormName, "");
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(ChtsFixture, SettingsItemsOpenTheirDialogsAndDrawTheChartAgainWhenAsked) {
    ASSERT_NE(w, nullptr);
    const struct {
        const char* item;
        const char* dialog;
    } kItems[] = {
        {"cmGLSpaces", "grid"},        {"cmChtSpaces", "spacing"}, {"cmVHeight", "volume"},
        {"cmLineWidth", "line width"}, {"cmBSpaces", "blank"},     {"cmMMASet", "mma"},
        {"cmuSwingsettings", "swing"},
    };
    // Both passes are run: with false the cleared chart must stay blank, with true every item must
    // draw it again.
    for (bool redraw : {false, true}) {
        redrawAsked = redraw;
        for (const auto& c : kItems) {
            w->Picture1->Picture().Cls();
            w->Item(c.item)->trigger();
            ASSERT_FALSE(opened.empty()) << c.item;
            EXPECT_EQ(opened.back(), c.dialog);
            EXPECT_EQ(Drawn(Chart()) > 0.01, redraw) << c.item;
        }
        w->Picture1->Picture().Cls();
        Click("cspace");
        EXPECT_EQ(opened.back(), "spacing button");
        EXPECT_EQ(Drawn(Chart()) > 0.01, redraw);
    }
    // The stop loss draws the price chart again however its dialog closed.
    redrawAsked = false;
    w->Picture1->Picture().Cls();
    QAction* stopLoss = w->Item("cmSLInd");
    // The item is hidden and disabled until its switch is on, so both are forced here for the
    // trigger to reach its handler.
    stopLoss->setVisible(true);  // the item shows under its switch
    stopLoss->setEnabled(true);
    stopLoss->trigger();
    EXPECT_EQ(opened.back(), "stop loss");
    EXPECT_GT(Drawn(Chart()), 0.01);
    EXPECT_TRUE(t.messages.shown.empty()) << t.messages.shown[0].text;
}

TEST_F(ChtsFixture, ChartSelectionPicksAListAnEntryAndATypeAndShowsTheChart) {
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(market.listB.empty());
    const sample::SampleSecurity& pick = market.securities[4];
    int chooserShown = 0;
    host.onModal = [&](const std::string& name, QDialog& dialog) {
        EXPECT_EQ(name, "ChtSel");
        auto& sel = static_cast<ChtSel&>(dialog);
        sel.show();
        EXPECT_EQ(sel.windowTitle(), QStringLiteral("Chart Selection Menu"));
        EXPECT_EQ(sel.Label8->text(), QStringLiteral(" FULL LIST   (Names.Dat)"));
        EXPECT_EQ(sel.Text4->text().toInt(), static_cast<int>(market.securities.size()));
        EXPECT_FALSE(sel.Command6->isVisible());
        // A typed code in lower case, and Enter.
        sel.Text1->setFocus();
        sel.Text1->selectAll();
        // Each character goes in as its own key press carrying lower-case text, as typing would.
        for (const char c : pick.code) {
            const QString text(QChar(QLatin1Char(static_cast<char>(std::tolower(c)))));
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
            QApplication::sendEvent(sel.Text1, &key);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(sel.Text1, &enter);
        EXPECT_EQ(Trim(FromQString(sel.Text1->text())), pick.code);
        EXPECT_EQ(sel.VScroll1->value(), pick.recNo);
        EXPECT_EQ(sel.Text5->text().toInt(), pick.recNo);
        // Candlestick, weekly, then SHOW CHART.
        emit sel.Combo1->activated(kCandleItem);
        EXPECT_EQ(sel.Text3->text(), QStringLiteral("3"));
        // setCurrentIndex alone does not emit activated, which only follows user interaction in
        // Qt, so the signal is emitted by hand after it.
        sel.Combo4->setCurrentIndex(1);
        emit sel.Combo4->activated(1);
        QApplication::processEvents();
        Screenshot(sel, "chart-selection.png");
        sel.OK->click();
        return dialog.result();
    };
    Click("new");
    EXPECT_EQ(ctx.chartwin.ChartType, ChartKind::Candlestick);
    EXPECT_EQ(ctx.chartwin.ChartPeriod, Period::Weekly);
    EXPECT_EQ(ctx.chartwin.ListPos, pick.recNo);
    EXPECT_EQ(Trim(ctx.data.NameRec.Code), pick.code);
    EXPECT_GT(Drawn(Chart()), 0.01);
    EXPECT_TRUE(t.messages.shown.empty()) << t.messages.shown[0].text;

    // Change List: list B from its first entry; the chooser stays loaded.
    host.onModal = [&](const std::string& name, QDialog& dialog) {
        if (name == "ChtOptions") {
            // Chart list B by a double click.
            auto& o = static_cast<ChtOptions&>(dialog);
            ++chooserShown;
            EXPECT_EQ(o.List1->count(), 12);
            o.List1->setCurrentRow(2);
            EXPECT_EQ(o.Label1->text(), o.List1->item(2)->text());
            // The double click alone picks the list and closes the chooser, with no OK needed.
            emit o.List1->itemDoubleClicked(o.List1->item(2));
            EXPECT_FALSE(o.isVisible());
            return dialog.result();
        }
        auto& sel = static_cast<ChtSel&>(dialog);
        sel.Command1->click();
        EXPECT_FALSE(sel.Check16->isVisibleTo(&sel));
        EXPECT_EQ(Trim(FromQString(sel.Text1->text())), market.listB.front());
        EXPECT_EQ(sel.Text4->text().toInt(), static_cast<int>(market.listB.size()));
        sel.OK->click();
        return dialog.result();
    };
    Click("new");
    EXPECT_EQ(chooserShown, 1);
    // List B is recorded as list number 3, and its first entry is the code charted.
    EXPECT_EQ(ctx.chartwin.ListNo, 3);
    EXPECT_EQ(Trim(ctx.data.NameRec.Code), market.listB.front());

    // The close box of the selection ends charting with the chart window.
    host.onModal = [](const std::string&, QDialog& dialog) {
        dialog.close();
        return dialog.result();
    };
    Click("new");
    QApplication::processEvents();
    EXPECT_EQ(ctx.chartwin.Window, nullptr);
    EXPECT_FALSE(w->isVisible());
    // The list chosen earlier stays stored in the settings file after the window has gone.
    EXPECT_EQ(ReadIni(ctx, "Charts", "List"), "3");
}

}  // namespace
}  // namespace vorn
