/*
 * Builds a window's menu bar from a tree of WindowMenuItem entries. MakeMenuBar handles the top
 * level itself, and MenuMaker::Fill recurses through nested items. Keep and Connect store each
 * created QMenu and QAction where the item asks, and Connect wraps every handler in Guarded under
 * the window's caption.
 */
#include "common/ui/WindowMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "common/Guarded.h"

namespace vorn {

namespace {

struct MenuMaker {
    Context& ctx;
    QWidget& window;
    const std::string& caption;

    void Connect(QAction* a, const WindowMenuItem& item) const {
        if (item.action) *item.action = a;
        if (!item.shortcut.isEmpty()) {
            a->setShortcut(item.shortcut);
            // The shortcut is added to the window and scoped to it and its children, so it fires
            // while focus is in any child widget, not only while the menu is open.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            window.addAction(a);
        }
        if (item.handler)
            QObject::connect(a, &QAction::triggered, &window, Guarded(ctx, caption, item.handler));
    }

    void Fill(QMenu& menu, const std::vector<WindowMenuItem>& items) const {
        for (const WindowMenuItem& item : items) {
            // A null caption is a separator. An item with a menu slot or with sub-items becomes a
            // submenu, even if its item list is empty; anything else becomes a command.
            if (!item.caption)
                menu.addSeparator();
            else if (item.menu || !item.items.empty())
                Fill(Keep(menu.addMenu(QString::fromLatin1(item.caption)), item), item.items);
            else
                Connect(menu.addAction(QString::fromLatin1(item.caption)), item);
        }
    }

    static QMenu& Keep(QMenu* menu, const WindowMenuItem& item) {
        if (item.menu) *item.menu = menu;
        return *menu;
    }
};

}  // namespace

QMenuBar* MakeMenuBar(Context& ctx, QWidget& window, const std::string& caption,
                      const std::vector<WindowMenuItem>& items) {
    auto* bar = new QMenuBar(&window);
    const MenuMaker maker{ctx, window, caption};
    for (const WindowMenuItem& item : items) {
        // The bar's top level takes no separators: each entry there is either a menu or a command
        // on the bar itself.
        if (item.menu || !item.items.empty())
            maker.Fill(MenuMaker::Keep(bar->addMenu(QString::fromLatin1(item.caption)), item),
                       item.items);
        else
            maker.Connect(bar->addAction(QString::fromLatin1(item.caption)), item);
    }
    return bar;
}

}  // namespace vorn
