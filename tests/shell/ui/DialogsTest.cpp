// The shared dialogs: the question with "Yes to All", the Print dialog, the
// grid zoom dialog and the about box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "settings/Settings.h"
#include "shell/MenuLocking.h"
#include "shell/ui/AbtVorn.h"
#include "shell/ui/F1Size.h"
#include "shell/ui/Locate.h"
#include "shell/ui/Main.h"
#include "shell/ui/PrintSetupHost.h"
#include "shell/ui/PrintVorn.h"
#include "shell/ui/TaskBox.h"
#include "shell/ui/YesToAll.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

TEST(YesToAll, AButtonStoresItsIndexAndOnlyButtonsClose) {
    test::TestContext t;
    for (int i = 0; i < 4; ++i) {
        YesToAll dlg(t.ctx);
        dlg.Label2->setText(QStringLiteral("No Data File"));
        dlg.Label1->setText(QStringLiteral("Remove entry ?"));
        dlg.show();
        EXPECT_TRUE(dlg.windowTitle().isEmpty());
        EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
        dlg.Command1[i]->click();
        EXPECT_EQ(t.ctx.shell.YesToAllAnswer, i);
        EXPECT_FALSE(dlg.isVisible());
    }
    YesToAll dlg(t.ctx);
    EXPECT_EQ(dlg.Command1[1]->text(), QStringLiteral("Yes to All"));
    dlg.show();
    EXPECT_FALSE(dlg.close());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &esc);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(t.ctx.shell.YesToAllAnswer, 3);  // kept until the next press
}

TEST(PrintVorn, CopiesAndTheCancelFlag) {
    test::TestContext t;
    auto& s = t.ctx.shell;
    const std::pair<const char*, double> cases[] = {{"3", 3},  {"", 1},    {"0", 1},
                                                    {"-1", 1}, {"two", 1}, {"2.5", 2.5}};
    for (const auto& [text, copies] : cases) {
        s.CancelRequested = true;  // left by an earlier dialog
        PrintVorn dlg(t.ctx);
        EXPECT_FALSE(s.CancelRequested);
        EXPECT_EQ(dlg.Text1->text(), QStringLiteral("1"));
        dlg.show();
        dlg.Text1->setText(QString::fromLatin1(text));
        dlg.Command1->click();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_FALSE(s.CancelRequested);
        EXPECT_EQ(s.PrintCopies, copies) << text;
    }

    // The close box counts as Print.
    {
        PrintVorn dlg(t.ctx);
        dlg.show();
        dlg.Text1->setText(QStringLiteral("4"));
        EXPECT_TRUE(dlg.close());
        EXPECT_FALSE(s.CancelRequested);
        EXPECT_EQ(s.PrintCopies, 4);
    }
    // Close cancels and leaves the copies as they were; so does Escape.
    for (bool escape : {false, true}) {
        PrintVorn dlg(t.ctx);
        dlg.show();
        dlg.Text1->setText(QStringLiteral("7"));
        if (escape) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dlg, &esc);
        } else {
            dlg.Command2->click();
        }
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_TRUE(s.CancelRequested);
        EXPECT_EQ(s.PrintCopies, 4);
    }
}

TEST(PrintVorn, PrintRangeChoosesTheOptions) {
    test::TestContext t;
    auto& s = t.ctx.shell;
    s.PrintRange = 0;
    {
        PrintVorn dlg(t.ctx);
        EXPECT_TRUE(dlg.Option1->isChecked());
        EXPECT_FALSE(dlg.Option2->isEnabled());
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Print"));
    }
    s.PrintRange = 1;
    PrintVorn dlg(t.ctx);
    EXPECT_TRUE(dlg.Option2->isEnabled());
    EXPECT_TRUE(dlg.Option2->isChecked());
    dlg.Option1->click();
    EXPECT_EQ(s.PrintRange, 0);
    dlg.Option2->click();
    EXPECT_EQ(s.PrintRange, 1);
}

TEST(F1Size, OptionForTheZoomAndSave) {
    test::TestContext t;
    t.ctx.shell.WinDir = "C:\\WINDOWS\\";
    auto& s = t.ctx.shell;
    s.Zoom = 75;
    {
        F1Size dlg(t.ctx);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Spreadsheet Display"));
        EXPECT_TRUE(dlg.Option1[2]->isChecked());
        EXPECT_EQ(dlg.Option1[2]->text(), QStringLiteral("100% (normal)"));
        EXPECT_EQ(dlg.Option1[0]->text(), QStringLiteral("80% "));
        EXPECT_EQ(s.HelpContext, "0");
        dlg.show();
        dlg.Command1->click();
        EXPECT_EQ(s.Zoom, 100);
        EXPECT_EQ(ReadIni(t.ctx, "ChartForms", "Zoom"), "100");
    }
    {
        F1Size dlg(t.ctx);
        dlg.show();
        dlg.Option1[6]->click();
        dlg.Command2->click();  // Close changes nothing
        EXPECT_EQ(s.Zoom, 100);
    }
    F1Size dlg(t.ctx);
    dlg.show();
    dlg.Option1[7]->click();
    dlg.Command1->click();
    EXPECT_EQ(s.Zoom, 200);
    EXPECT_EQ(ReadIni(t.ctx, "ChartForms", "Zoom"), "200");
    s.Zoom = 150;
    F1Size again(t.ctx);
    EXPECT_TRUE(again.Option1[6]->isChecked());
}

TEST(AbtVorn, TextsAndClosingRestoresTheMenus) {
    test::TestContext t;
    t.UseDefaultFolders();
    Main main(t.ctx);
    main.onEnd = [] {};
    main.RunCommand("mnuAboutVorn");
    auto* about = qobject_cast<AbtVorn*>(main.Windows().Find("AbtVorn"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About VORN"));
    EXPECT_EQ(about->Label1->text(), QStringLiteral("VORN CHARTING "));
    EXPECT_EQ(about->Label2->text(), QStringLiteral("VORN INVESTOR SOFTWARE"));
    EXPECT_EQ(about->Label3->text(),
              QStringLiteral("* * Version 5T * *     for Windows 95/98 or later "));
    EXPECT_TRUE(about->Label7->text().startsWith(
        QStringLiteral("VORN software is designed to be used as a tool only.\nAny information")));

    LockMainMenus(t.ctx);
    t.ctx.shell.HelpContext = "400";
    about->close();
    EXPECT_TRUE(main.Item("mnuFile")->isEnabled());
    EXPECT_EQ(t.ctx.shell.HelpContext, "99");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.Windows().Find("AbtVorn"), nullptr);
}

TEST(PrintSetupHost, FontSizeKeptWithinTheLimits) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(20);
    f.setBold(true);
    ChosenFont c = QtPrintSetupHost::FromQFont(f, 5, 12);
    EXPECT_EQ(c.size, 12);
    EXPECT_TRUE(c.bold);
    EXPECT_FALSE(c.italic);
    f.setPointSizeF(9);
    EXPECT_EQ(QtPrintSetupHost::FromQFont(f, 5, 12).size, 9);
}

TEST(SharedDialogs, StandOnTheScreenAndTabInScreenOrder) {
    test::TestContext t;
    t.UseDefaultFolders();
    t.ctx.shell.ActiveFormName = "CPath";
    Main main(t.ctx);
    YesToAll yesToAll(t.ctx);
    PrintVorn print(t.ctx);
    F1Size zoom(t.ctx);
    AbtVorn about(t.ctx);
    Locate picker(t.ctx, {});
    TaskBox task(t.ctx);
    for (QWidget* w :
         std::initializer_list<QWidget*>{&yesToAll, &print, &zoom, &about, &picker, &task, &main}) {
        EXPECT_TRUE(test::FrameOnScreen(*w));
        EXPECT_TRUE(test::TabOrderFollowsScreen(*w));
        w->hide();
    }
}

}  // namespace
}  // namespace vorn
