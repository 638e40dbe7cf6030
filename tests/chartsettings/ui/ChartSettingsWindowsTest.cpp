// The chart defaults dialog and the oscillator settings box as their openers
// show them, driven through their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "chartsettings/ui/ChartSettingsMenu.h"
#include "chartsettings/ui/ChtDef.h"
#include "chartsettings/ui/OscFrm.h"
#include "settings/Settings.h"
#include "support/FakeChartWindow.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// The fixture creates this file empty, so it names a file that exists for the compare-file checks.
const char* const kCompare = "C:\\vornwin\\data\\XAO.WDT";

// Hands each modal dialog to the test, shown, instead of running it.
struct ModalHost : test::FakeMenuHost {
    std::vector<std::string> names;
    std::function<void(QDialog&)> onModal;
    // The dialog is shown without its own loop and handed to onModal. The returned result() is
    // whatever the test's OK or close left on it.
    int ShowModal(const std::string& name, QDialog& dialog) override {
        names.push_back(name);
        dialog.show();
        QApplication::processEvents();
        if (onModal) onModal(dialog);
        return dialog.result();
    }
};

void Type(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

// Replaces a box's text as typing does.
void Edit(QLineEdit* box, const QString& text) {
    box->selectAll();
    Type(box, Qt::Key_A, text);
}

void Leave(QWidget* w) {
    // The focus-out event is sent straight to the box without moving the focus, so only the box's
    // leave check runs.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

void Click(QWidget* w) {
    // Only a press is sent, two pixels inside the widget's corner. No release follows.
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

struct ChartSettingsWindows : ::testing::Test {
    // t must come before ctx, which refers into it. The members are built in the order they are
    // declared.
    test::TestContext t;
    Context& ctx = t.ctx;
    ModalHost host;
    test::FakeChartWindow window{ctx};

    ChartSettingsWindows() {
        t.UseDefaultFolders();
        ctx.shell.WinDir = "C:\\WINDOWS\\";
        t.WriteFile(kCompare, "");
        // The seeded ini holds a CompFile, RmxP 60 and Av1W 12. After the save, RmxP must still
        // read 60.
        t.WriteFile("C:\\WINDOWS\\Vorn.ini", std::string("[OscDef]\r\nCompFile=") + kCompare +
                                                 "\r\nRmxP=60\r\n[Charts]\r\nAv1W=12\r\n");
    }
};

TEST_F(ChartSettingsWindows, ChartDefaultsFromTheChartWindowIsModalAndRedrawsAfterSave) {
    bool ran = false;
    host.onModal = [&](QDialog& d) {
        auto& w = dynamic_cast<ChtDef&>(d);
        ran = true;
        // While the dialog is up, the command code marks the chart window as the opener. After
        // ShowChartDefaults it is None again.
        EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::DefaultsFromChartWindow);
        EXPECT_TRUE(test::FrameOnScreen(w));
        EXPECT_TRUE(test::TabOrderFollowsScreen(w));
        EXPECT_EQ(w.Periods[0]->objectName(), QStringLiteral("Text46"));

        // Typing in the Coppock box stores at every key; the Elder Ray box as it is left.
        Edit(w.Periods[0], QStringLiteral("3"));
        EXPECT_EQ(ctx.chartsettings.CopD, 3);
        QLineEdit* elder = w.Periods[6];
        EXPECT_EQ(elder->objectName(), QStringLiteral("Text36"));
        Edit(elder, QStringLiteral("8"));
        EXPECT_EQ(ctx.chartsettings.ERA, 0);
        Leave(elder);
        EXPECT_EQ(ctx.chartsettings.ERA, 8);

        auto* average1 = qobject_cast<QLabel*>(w.Toggles[size_t(DefaultsToggle::AverageOne)]);
        EXPECT_EQ(average1->text(), QStringLiteral("OFF"));
        Click(average1);
        EXPECT_EQ(average1->text(), QStringLiteral("ON"));
        EXPECT_EQ(ctx.chartsettings.AvOne, "True");

        // Change Scales waits for the scale method "Name File".
        EXPECT_FALSE(w.Command3->isEnabled());
        auto* method = qobject_cast<QLineEdit*>(w.Toggles[size_t(DefaultsToggle::ScaleMethod)]);
        // Return in the scale-method box changes its text to "Name File", and this enables Change
        // Scales.
        Type(method, Qt::Key_Return);
        EXPECT_EQ(method->text(), QStringLiteral("Name File"));
        EXPECT_TRUE(w.Command3->isEnabled());
        // Change Scales shows the scales dialog while this one waits hidden.
        QString scales;
        bool hiddenMeanwhile = false;
        // This timer runs inside the scales dialog's own modal loop. It records the dialog's name
        // and whether ChtDef is hidden, then closes the dialog.
        QTimer::singleShot(0, [&] {
            if (QWidget* d = QApplication::activeModalWidget()) {
                scales = d->objectName();
                hiddenMeanwhile = !w.isVisible();
                d->close();
            }
        });
        w.Command3->click();
        EXPECT_EQ(scales, QStringLiteral("Scales"));
        EXPECT_TRUE(hiddenMeanwhile);
        EXPECT_TRUE(w.isVisible());

        w.Checks[size_t(DefaultsCheck::FxReversed)]->setChecked(true);
        w.Command1->click();
        EXPECT_FALSE(w.isVisible());
    };
    ShowChartDefaults(ctx, host, chtdef::FromChartWindow);
    EXPECT_TRUE(ran);
    EXPECT_EQ(host.names, std::vector<std::string>{"ChtDef"});
    // Opened from the chart window, one redraw follows the save, and the help topic becomes "99".
    EXPECT_EQ(window.calls, std::vector<std::string>{"redraw"});
    EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::None);
    EXPECT_EQ(ctx.shell.HelpContext, "99");
    EXPECT_EQ(ReadIni(ctx, "OscDef", "CopD"), "3");
    EXPECT_EQ(ReadIni(ctx, "OscDef", "FXRev"), "False");
    EXPECT_EQ(ReadIni(ctx, "OscDef", "RmxP"), "60");
    EXPECT_EQ(ReadIni(ctx, "Charts", "ScMethod"), "False");
}

TEST_F(ChartSettingsWindows, ChartDefaultsFromTheSelectionSetsItsAverageBoxes) {
    ctx.chartwin.ChartPeriod = Period::Monthly;
    std::vector<std::string> boxes;
    host.onModal = [&](QDialog& d) {
        auto& w = dynamic_cast<ChtDef&>(d);
        EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::DefaultsFromSelection);
        // A path that names no file brings the focus back to its box.
        Edit(w.Text12, QStringLiteral("C:\\nowhere.WDT"));
        Leave(w.Text12);
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0].title, "RMO/RMX Compare File");
        Edit(w.Text12, QString::fromLatin1(kCompare));
        w.Command1->click();
    };
    ShowChartDefaults(ctx, host, chtdef::FromSelection,
                      [&](int i, const std::string& caption, bool on) {
                          // Each call is recorded as index, caption and + or -. For example,
                          // "012-" is box 0 with caption "12", unchecked.
                          boxes.push_back(std::to_string(i) + caption + (on ? "+" : "-"));
                      });
    EXPECT_EQ(boxes, (std::vector<std::string>{"012-", "10-"}));
    // Opened from the selection, the chart window is not redrawn.
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::None);
}

TEST_F(ChartSettingsWindows, OscillatorBoxDrawsThePanelAfterOk) {
    ctx.chartwin.OscCode = "STO";
    window.panelShown = false;
    host.onModal = [&](QDialog& d) {
        auto& box = dynamic_cast<OscFrm&>(d);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Stochastic"));
        // The stochastic box shows a second period box, but no third box and no Command3.
        EXPECT_TRUE(box.Text[1]->isVisible());
        EXPECT_FALSE(box.Text[2]->isVisible());
        EXPECT_FALSE(box.Command3->isVisible());
        EXPECT_TRUE(test::TabOrderFollowsScreen(box));
        // The window's calls are checked while the dialog is up. The layout, price and panel calls
        // come only after OK.
        EXPECT_TRUE(window.calls.empty());  // nothing drawn while it is up
        Type(box.Text[1], Qt::Key_Return);  // Enter in the second box presses OK
    };
    ShowOscSettings(ctx, host);
    EXPECT_EQ(host.names, std::vector<std::string>{"OscFrm"});
    EXPECT_EQ(window.calls, (std::vector<std::string>{"layout", "price", "panel STO"}));
    EXPECT_EQ(ctx.chartsettings.StochK, 10);

    // Closed: nothing drawn, the standing oscillator dropped.
    window.calls.clear();
    ctx.chartwin.AutoOsc = true;
    // Command2 closes the box, draws nothing, and turns off the automatic oscillator.
    host.onModal = [](QDialog& d) { dynamic_cast<OscFrm&>(d).Command2->click(); };
    ShowOscSettings(ctx, host);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_FALSE(ctx.chartwin.AutoOsc);
}

TEST_F(ChartSettingsWindows, RmxBoxHasItsCompareBoxAtTheLeft) {
    ctx.chartwin.OscCode = "RMX";
    ctx.chartsettings.CompFile = kCompare;
    host.onModal = [&](QDialog& d) {
        auto& box = dynamic_cast<OscFrm&>(d);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("RMX"));
        EXPECT_TRUE(box.Label[2]->isVisible());
        EXPECT_FALSE(box.Text[2]->isVisible());
        EXPECT_FALSE(box.Label[3]->isVisible());
        EXPECT_EQ(box.Text[3]->text(), QString::fromLatin1(kCompare));
        EXPECT_EQ(box.Text[3]->maxLength(), 100);
        // The compare box is 100 characters long and lies at or left of the first label.
        EXPECT_LE(box.Text[3]->x(), box.Label[0]->x());
        EXPECT_TRUE(test::FrameOnScreen(box));
        // Return in the compare box is accepted because the file exists, so only the RMX panel is
        // drawn and no message is shown.
        Type(box.Text[3], Qt::Key_Return);  // a valid compare file: OK
    };
    ShowOscSettings(ctx, host);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"panel RMX"}));
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(ChartSettingsWindows, PointAndFigureBoxTakesAutoOrAValue) {
    ctx.chartwin.ChartType = ChartKind::PointFigure;
    ctx.chartwin.PFBoxValue = 0.2f;
    host.onModal = [&](QDialog& d) {
        auto& box = dynamic_cast<OscFrm&>(d);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Point and Figure"));
        // A box value of 0.2 shows as ".2" in a five-character box.
        EXPECT_EQ(box.Text[0]->text(), QStringLiteral(".2"));
        EXPECT_EQ(box.Text[0]->maxLength(), 5);
        EXPECT_TRUE(box.Command3->isVisible());
        EXPECT_FALSE(box.Text[1]->isVisible());
        // "1a" is refused with a message, and the box stays up. Command3 then chooses automatic
        // sizing, which sets PFAuto and checks the menu item.
        Edit(box.Text[0], QStringLiteral("1a"));
        box.Command1->click();
        EXPECT_TRUE(box.isVisible());  // the box stays after the message
        box.Command3->click();
    };
    ShowOscSettings(ctx, host);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "Box value must be numeric eg 0.20");
    EXPECT_TRUE(ctx.chartwin.PFAuto);
    EXPECT_EQ(window.calls, std::vector<std::string>{"check cmPFAuto 1"});
}

}  // namespace
}  // namespace vorn
