#pragma once
// The main window's menu tree: the command table of the program. Every item
// in menu order, with its name, caption (the access key marked with "&"),
// shortcut, help topic, design state and the window its command shows, as
// listed once in common/MainMenuItems.h. The main window builds its menu bar
// from this table; the areas wire their handlers to the items by MenuId.

#include <string>
#include <string_view>
#include <vector>

#include "common/MainMenuItems.h"

namespace vorn {

struct MenuItem {
    std::string name;      // "mnuFile"; empty for a separator line
    std::string caption;   // "&File"; "-" for a separator line
    int level = 0;         // 0 a top menu, 1 its items, 2 the items of a submenu
    std::string shortcut;  // "F1" to "F6", or empty
    int helpTopic = 0;     // 0: none
    bool visible = true;   // design state
    bool enabled = true;
    std::string opens;  // what the command shows or runs; empty for menus and separators
};

// The whole tree in menu order.
const std::vector<MenuItem>& MainMenuItems();

// The item of that name (exact), or null.
const MenuItem* FindMenuItem(std::string_view name);

// The name of the menu an item sits in ("" for a top menu).
std::string MenuParent(std::string_view name);

// True for a top menu or a submenu (an item with items of its own).
bool IsMenu(std::string_view name);

// The caption as shown in titles: without the access-key marks ("&File" -> "File").
std::string CaptionText(std::string_view caption);

}  // namespace vorn
