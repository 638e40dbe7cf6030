#pragma once
// A window's own menu bar made from one table of items: the menus with their
// items, separators and submenus, and the commands on the bar itself. Every
// command runs guarded under the window's caption; one with a shortcut has it
// within the window (its grid included).

#include <QKeySequence>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vorn {

struct Context;

struct WindowMenuItem {
    const char* caption = nullptr;  // nullptr: a separator line
    QKeySequence shortcut = {};
    std::function<void()> handler = {};
    QAction** action = nullptr;              // where the window keeps the command
    QMenu** menu = nullptr;                  // where the window keeps a menu
    std::vector<WindowMenuItem> items = {};  // a menu's items
};

// The menu bar of `window` with `items` (a menu where `items` are given or
// `menu` is, else a command on the bar), their handlers guarded under
// `caption`.
QMenuBar* MakeMenuBar(Context& ctx, QWidget& window, const std::string& caption,
                      const std::vector<WindowMenuItem>& items);

}  // namespace vorn
