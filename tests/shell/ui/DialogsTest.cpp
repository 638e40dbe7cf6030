// The about box, and the shared dialogs on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "common/MenuLocking.h"
#include "common/ui/PrintVorn.h"
#include "common/ui/YesToAll.h"
#include "settings/FolderDialogs.h"
#include "settings/ui/F1Size.h"
#include "settings/ui/Locate.h"
#include "shell/ui/AbtVorn.h"
#include "shell/ui/Main.h"
#include "shell/ui/TaskBox.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

TEST(AbtVorn, TextsAndClosingRestoresTheMenus) {
    test::TestContext t;
    t.UseDefaultFolders();
    Main main(t.ctx);
    main.onEnd = [] {};
    // The about box is opened through the menu command and then found by its window name among the
    // main window's windows.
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

    // Locking the menus and setting HelpContext to another topic lets the test see that closing
    // the box re-enables mnuFile and sets HelpContext back to "99".
    LockMainMenus(t.ctx);
    t.ctx.shell.HelpContext = "400";
    about->close();
    EXPECT_TRUE(main.Item("mnuFile")->isEnabled());
    EXPECT_EQ(t.ctx.shell.HelpContext, "99");
    // The box leaves the window list only once its deferred deletion is processed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.Windows().Find("AbtVorn"), nullptr);
}

TEST(SharedDialogs, StandOnTheScreenAndTabInScreenOrder) {
    test::TestContext t;
    t.UseDefaultFolders();
    Main main(t.ctx);
    YesToAll yesToAll(t.ctx);
    PrintVorn print(t.ctx);
    F1Size zoom(t.ctx);
    AbtVorn about(t.ctx);
    Locate picker(t.ctx, CPathFolderTarget(t.ctx, 0));
    TaskBox task(t.ctx);
    // Each dialog is built on its own. It must lie on the screen and tab through its controls in
    // the order they stand on screen, and it is hidden once checked.
    for (QWidget* w :
         std::initializer_list<QWidget*>{&yesToAll, &print, &zoom, &about, &picker, &task, &main}) {
        EXPECT_TRUE(test::FrameOnScreen(*w));
        EXPECT_TRUE(test::TabOrderFollowsScreen(*w));
        w->hide();
    }
}

}  // namespace
}  // namespace vorn
