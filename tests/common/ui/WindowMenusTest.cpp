// A window's menu bar from one table of items.
#include "common/ui/WindowMenus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "support/TestContext.h"
#include "support/qt/MenuOutline.h"

namespace vorn {
namespace {

// One table passed to MakeMenuBar builds the whole bar. An entry with items becomes a menu (Sort
// is nested in File), an empty entry becomes a separator, and an entry with a callback becomes a
// command. Each pointer field given is filled with the menu or action that was made.
TEST(MakeMenuBar, MenusSeparatorsSubmenusAndCommandsOnTheBar) {
    test::TestContext t;
    QWidget window;
    QMenu *file = nullptr, *sort = nullptr;
    QAction *open = nullptr, *add = nullptr, *byCode = nullptr, *byName = nullptr, *show = nullptr;
    std::vector<std::string> ran;
    // note builds a callback that records its name, so the order in which commands ran can be
    // compared.
    auto note = [&ran](const char* what) { return [&ran, what] { ran.push_back(what); }; };
    QMenuBar* bar = MakeMenuBar(t.ctx, window, "Test Window",
                                {{.caption = "&File",
                                  .menu = &file,
                                  .items = {{"&Open ", {}, note("open"), &open},
                                            {},
                                            {"&Add Row/s", Qt::CTRL | Qt::Key_A, note("add"), &add},
                                            {.caption = "S&ort",
                                             .menu = &sort,
                                             .items = {{"by Code", {}, note("code"), &byCode},
                                                       {"by Name", {}, note("name"), &byName}}}}},
                                 {"&Display", Qt::Key_F2, note("display"), &show},
                                 {"&Fail", {}, [] { throw VbError(err::FileNotFound); }}});

    ASSERT_NE(bar, nullptr);
    // The bar is parented to the window, so the window owns it and deletes it with itself.
    EXPECT_EQ(bar->parent(), &window);
    EXPECT_EQ(
        test::MenuOutline(*bar),
        (std::vector<std::string>{"&File", "  &Open ", "  -", "  &Add Row/s\tCtrl+A", "  S&ort",
                                  "    by Code", "    by Name", "&Display\tF2", "&Fail"}));

    // The window keeps what it named.
    ASSERT_TRUE(file && sort && open && add && byCode && byName && show);
    EXPECT_EQ(bar->actions().at(0)->menu(), file);
    // Index 3 counts the separator: Open, separator, Add, Sort.
    EXPECT_EQ(file->actions().at(3)->menu(), sort);
    EXPECT_EQ(sort->actions().at(1), byName);

    // A shortcut works anywhere within the window, its grid included, and
    // only there.
    EXPECT_EQ(window.actions(), (QList<QAction*>{add, show}));
    // Only the actions that have a key sequence are added to the window.
    // WidgetWithChildrenShortcut makes the key work in the window's child widgets, such as its
    // grid, but not in other windows.
    for (QAction* a : {add, show}) EXPECT_EQ(a->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    // Open was given no key sequence, so no shortcut is set on it.
    EXPECT_TRUE(open->shortcut().isEmpty());

    for (QAction* a : {open, add, byCode, byName, show}) a->trigger();
    EXPECT_EQ(ran, (std::vector<std::string>{"open", "add", "code", "name", "display"}));

    // A command that fails says so under the window's caption.
    bar->actions().at(2)->trigger();
    // The Fail command throws VbError, yet trigger() returns normally. Exactly one message is
    // shown, titled with the caption that was given to MakeMenuBar and carrying the number of
    // err::FileNotFound.
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].title, "Test Window");
    EXPECT_EQ(t.messages.shown[0].text, "There is an unexpected error No. 53");
}

}  // namespace
}  // namespace vorn
