// The data entry, move and advance/decline items open their windows in the
// child area; closing a window by its frame restores the menus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>

#include "shell/ui/Main.h"
#include "shell/ui/MainCommands.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

TEST(EntryMenus, WindowsOpenAsChildrenAndRestoreTheMenusWhenClosed) {
    test::TestContext t;
    Context& ctx = t.ctx;
    t.UseDefaultFolders();
    auto main = std::make_unique<Main>(ctx);
    WireMainMenu(ctx, *main);
    for (const char* item : {"mnuKBUpdate", "mnuMveData", "mnuADCheck"}) {
        SCOPED_TRACE(item);
        const std::string name = item == std::string("mnuKBUpdate")  ? "DataEntry"
                                 : item == std::string("mnuMveData") ? "MoveFiles"
                                                                     : "ADTotals";
        main->RunCommand(item);
        QWidget* w = main->Windows().Find(name);
        ASSERT_NE(w, nullptr);
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(main->MenuEnabled("mnuData"));
        frame->close();
        QApplication::processEvents();
        EXPECT_TRUE(main->MenuEnabled("mnuData"));
        EXPECT_EQ(main->Windows().Find(name), nullptr);
    }
    main.reset();
    QApplication::processEvents();
}

}  // namespace
}  // namespace vorn
