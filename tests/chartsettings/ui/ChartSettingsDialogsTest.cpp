// The chart settings dialogs as windows: the entry functions run them
// modally and hand back the redraw; boxes, spinners, Enter and the close box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "chartsettings/ui/ChartSettingsDialogs.h"
#include "chartsettings/ui/DisplayOptions.h"
#include "chartsettings/ui/MMASet.h"
#include "chartsettings/ui/Scales.h"
#include "chartsettings/ui/SwingSet.h"
#include "settings/Settings.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

class ChartSettingsDialogsTest : public ::testing::Test {
protected:
    ChartSettingsDialogsTest() {
        tc.UseDefaultFolders();
        // WinDir is set before any dialog reads or writes the ini settings used by these tests.
        ctx.shell.WinDir = "C:\\WINDOWS\\";
    }
    std::string Charts(const char* key) const { return ReadIni(ctx, "Charts", key); }

    // Runs `act` on the modal dialog once the entry function has shown it.
    static void WhenShown(std::function<void(QWidget&)> act) {
        // A zero-delay timer fires only once an event loop runs, here the modal loop the entry
        // function starts. So WhenShown must be called before the Show call it targets. The ASSERT
        // in the lambda returns from the lambda only.
        QTimer::singleShot(0, [act] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            act(*d);
        });
    }
    static QPushButton* ButtonOf(QWidget& d, const char* name) {
        return d.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static void Type(QLineEdit* box, const QString& text) {
        for (QChar c : text) {
            // A key event with key 0 carries only the text, so the box sees typing and runs its
            // edit handlers, which setText would not do.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
    static void PressEnter(QWidget* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    // Moves the focus between boxes of a shown dialog.
    static void Focus(QWidget& d, QWidget* box) {
        // Focus changes take effect only in the active window. The events are processed so that
        // the old box gets its focus-out before the caller checks it.
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        box->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    test::TestContext tc;
    Context& ctx = tc.ctx;
};

TEST_F(ChartSettingsDialogsTest, EntriesHandBackTheRedraw) {
    // All twelve periods are set, and OK writes them back in order as the MMASet list.
    ctx.chartsettings.MMAPeriods = {3, 5, 8, 10, 12, 15, 30, 35, 40, 45, 50, 60};
    WhenShown([](QWidget& d) { ButtonOf(d, "Command1")->click(); });
    // Command1 saves and closes, and the entry function returns true to ask for a redraw.
    EXPECT_TRUE(ShowMMASet(ctx, nullptr));
    EXPECT_EQ(ReadIni(ctx, "OscDef", "MMASet"), "3, 5, 8, 10, 12, 15, 30, 35, 40, 45, 50, 60");

    WhenShown([](QWidget& d) { ButtonOf(d, "Command2")->click(); });
    EXPECT_TRUE(ShowMMASet(ctx, nullptr));  // Close redraws too

    // The close box: nothing stored, no redraw, the chart window's help topic.
    WriteIni(ctx, "OscDef", "MMASet", "1");
    WhenShown([](QWidget& d) {
        // The edit in box 0 must not be stored, because the dialog is left by its close box.
        static_cast<MMASet&>(d).Text1[0]->setText(QStringLiteral("7"));
        d.close();
    });
    EXPECT_FALSE(ShowMMASet(ctx, nullptr));
    EXPECT_EQ(ReadIni(ctx, "OscDef", "MMASet"), "1");
    // Leaving by the close box sets the help topic back to "410".
    EXPECT_EQ(ctx.shell.HelpContext, "410");

    // Each of these entries returns true after OK and false after the close box.
    const std::pair<bool (*)(Context&, QWidget*), const char*> okDialogs[] = {
        {ShowSwingSet, "Swing"}, {ShowVHeight, "VHeight"}, {ShowPLW, "PLW"}, {ShowChtSp, "ChtSp"}};
    for (const auto& [show, what] : okDialogs) {
        WhenShown([](QWidget& d) { ButtonOf(d, "Command1")->click(); });
        EXPECT_TRUE(show(ctx, nullptr)) << what;
        WhenShown([](QWidget& d) { d.close(); });
        EXPECT_FALSE(show(ctx, nullptr)) << what;
    }
    EXPECT_EQ(Charts("VHeight"), "1");

    // The stop-loss dialog leaves the drawing to its caller.
    WhenShown([](QWidget& d) {
        static_cast<StpLs&>(d).Text1->setText(QStringLiteral("15"));
        ButtonOf(d, "Command1")->click();
    });
    // The return value is not checked here: only the stored stop-loss percent is.
    ShowStpLs(ctx, nullptr);
    EXPECT_EQ(Charts("SL Percent"), "15");
}

TEST_F(ChartSettingsDialogsTest, ChartSpacingOnAPointAndFigureChart) {
    ctx.chartwin.ChartType = ChartKind::PointFigure;
    // On a point-and-figure chart, both entries return false without showing a dialog. Only the
    // first beeps, so the count stays at 1 after the second.
    EXPECT_FALSE(ChangeChartSpacingItem(ctx, nullptr));
    EXPECT_EQ(tc.messages.beeps, 1);
    EXPECT_FALSE(ChartSpacingButton(ctx, nullptr));
    EXPECT_EQ(tc.messages.beeps, 1);

    ctx.chartwin.ChartType = ChartKind::Bar;
    ctx.chartwin.Spacing = 4;
    WhenShown([](QWidget& d) {
        // The up arrow raises Spacing from 4 to 5 before OK.
        static_cast<ChtSp&>(d).UpDown1Up->click();
        ButtonOf(d, "Command1")->click();
    });
    EXPECT_TRUE(ChangeChartSpacingItem(ctx, nullptr));
    EXPECT_EQ(ctx.chartwin.Spacing, 5);
    EXPECT_EQ(Charts("Spacing"), "5");
}

TEST_F(ChartSettingsDialogsTest, ScalesHidesItsOpenerWhileUp) {
    // No price file is written, so the dialog shows the empty range of -100000 and 100000.
    tc.WriteFile("C:\\vornwin\\data\\Names.dat", test::NameRecordBytes("BHP", 4));
    ctx.data.NameRec.Code = "BHP   ";
    ctx.chartwin.ListNo = 1;
    ctx.chartwin.ListPos = 1;
    QWidget opener;
    opener.show();
    bool hidden = false;
    WhenShown([&](QWidget& d) {
        // This is read while the dialog is up: the opener must be hidden then, and shown again
        // once the dialog closes, whether by OK or by the close box.
        hidden = !opener.isVisible();
        auto& s = static_cast<Scales&>(d);
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Change Scales for BHP"));
        EXPECT_EQ(s.Label5->text(), QStringLiteral("HIGH -100000    LOW  100000"));
        s.Text1->setText(QStringLiteral("3.5"));
        s.Command1->click();
    });
    ShowScales(ctx, &opener);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(opener.isVisible());
    EXPECT_EQ(ctx.data.NameRec.Base, 3.5f);

    WhenShown([](QWidget& d) { d.close(); });
    ShowScales(ctx, &opener);
    EXPECT_TRUE(opener.isVisible());
}

TEST_F(ChartSettingsDialogsTest, BoxesCheckedOnLeavingAndEnterPressesOk) {
    MMASet mma(ctx);
    test::ShowAndSettle(mma);
    Focus(mma, mma.Text1[0]);
    // The 601 is checked only as the focus moves away, and the box is reset to 0.
    mma.Text1[0]->setText(QStringLiteral("601"));
    Focus(mma, mma.Text1[1]);
    EXPECT_EQ(mma.Text1[0]->text(), QStringLiteral("0"));
    // The box that got the focus has its text selected, ready to be typed over.
    QApplication::processEvents();
    EXPECT_EQ(mma.Text1[1]->selectedText(), mma.Text1[1]->text());
    mma.close();

    ctx.chartwin.Spacing = 3;
    {
        ChtSp sp(ctx);
        test::ShowAndSettle(sp);
        Focus(sp, sp.Text3);
        // The text is selected first, so the typed 25 replaces it instead of adding to it.
        sp.Text3->selectAll();
        Type(sp.Text3, QStringLiteral("25"));
        EXPECT_TRUE(sp.Editor().SpacingChanged);
        // Enter is pressed with the focus still in the box, yet the box's value is used: typing 25
        // ends with Spacing 2, and "2" is stored.
        PressEnter(sp.Text3);  // OK without the box losing the focus
        EXPECT_FALSE(sp.isVisible());
        EXPECT_TRUE(sp.RedrawAsked());
    }
    EXPECT_EQ(ctx.chartwin.Spacing, 2);
    EXPECT_EQ(Charts("Spacing"), "2");
}

TEST_F(ChartSettingsDialogsTest, SpinnersAndTheSlider) {
    ctx.chartsettings.VGSpace = 100;
    GLSpaces grid(ctx);
    test::ShowAndSettle(grid);
    Focus(grid, grid.Text1);
    // The spinner wraps: up from 100 gives 0 and down from 0 gives 100. The focus stays in the
    // box.
    grid.UpDown1Up->click();
    EXPECT_EQ(grid.Text1->text(), QStringLiteral("0"));
    grid.UpDown1Down->click();
    EXPECT_EQ(grid.Text1->text(), QStringLiteral("100"));
    EXPECT_TRUE(grid.Text1->hasFocus());
    grid.Text1->setText(QStringLiteral("101"));
    // 101 is refused with a message, and the dialog stays open.
    grid.Command1->click();
    EXPECT_EQ(tc.messages.Texts().back(), "Value must be between 0 and 100");
    EXPECT_TRUE(grid.isVisible());
    grid.close();
    EXPECT_EQ(ctx.shell.HelpContext, "410");

    ctx.chartsettings.DBlank = 150;
    ctx.chartsettings.WeekFactor = 4.75f;
    BlankSpc blank(ctx);
    // A WeekFactor of 4.75 shows as 16, and 5.25 is saved from 26. Both pairs fit (factor − 4) ×
    // 20 + 1.
    EXPECT_EQ(blank.HScroll1->value(), 16);
    EXPECT_EQ(blank.Label4->text(), QStringLiteral("16"));
    blank.UpDown1Up->click();
    EXPECT_EQ(blank.Text1->text(), QStringLiteral("1"));
    blank.HScroll1->setValue(26);
    EXPECT_EQ(blank.Label4->text(), QStringLiteral("26"));
    blank.Command1->click();
    EXPECT_EQ(Charts("WeekFactor"), "5.25");
    EXPECT_EQ(Charts("DBlank"), "1");
}

TEST_F(ChartSettingsDialogsTest, OptionsFollowTheValuesInForce) {
    ctx.chartwin.SwingType = "XDay";
    // An XDay swing with a count of 0 checks the second option and shows 3 in place of the 0.
    ctx.chartwin.SwingX = 0;
    SwingSet swing(ctx);
    EXPECT_TRUE(swing.Option1[1]->isChecked());
    EXPECT_EQ(swing.Text1->text(), QStringLiteral("3"));
    // Clicking the third option sets SwingType to XPoint at once, so it stays XPoint although OK
    // then refuses the 0.
    swing.Option1[2]->click();
    EXPECT_EQ(swing.Text2->text(), QStringLiteral("3"));
    swing.Text2->setText(QStringLiteral("0"));
    swing.Command1->click();
    EXPECT_EQ(tc.messages.Texts().back(), "Incorrect values entered");
    EXPECT_EQ(ctx.chartwin.SwingType, "XPoint");

    ctx.chartsettings.LineWidth = 0;
    PLW plw(ctx);
    // A line width of 0 checks the first option, and the third option saves a width of 3.
    EXPECT_TRUE(plw.Option1[0]->isChecked());
    plw.Option1[2]->click();
    plw.Command1->click();
    EXPECT_EQ(Charts("Line Width"), "3");

    ctx.chartsettings.StopLoss = true;
    ctx.chartsettings.SLPercent = 8;
    StpLs stop(ctx);
    EXPECT_EQ(stop.windowTitle(), QStringLiteral("Stop Loss Setting"));
    EXPECT_TRUE(stop.Option1[0]->isChecked());
    EXPECT_EQ(stop.Text1->text(), QStringLiteral("8"));
}

TEST_F(ChartSettingsDialogsTest, EveryDialogOnScreenWithTabInScreenOrder) {
    // The unique_ptrs delete each dialog at the end of the test. Each is closed first.
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.emplace_back(new Scales(ctx));
    dialogs.emplace_back(new ChtBands(ctx));
    dialogs.emplace_back(new MMASet(ctx));
    dialogs.emplace_back(new SwingSet(ctx));
    dialogs.emplace_back(new VHeight(ctx));
    dialogs.emplace_back(new GLSpaces(ctx));
    dialogs.emplace_back(new BlankSpc(ctx));
    dialogs.emplace_back(new ChtSp(ctx));
    dialogs.emplace_back(new PLW(ctx));
    dialogs.emplace_back(new StpLs(ctx));
    for (auto& d : dialogs) {
        EXPECT_TRUE(test::FrameOnScreen(*d));
        EXPECT_TRUE(test::TabOrderFollowsScreen(*d));
        d->close();
    }
}

}  // namespace
}  // namespace vorn
