#pragma once
// The chart window's command tables: its menu bar (four menus, in order)
// and its toolbar of twenty buttons. The window builds both from here.

#include <span>

namespace vorn {

struct ChartMenuItem {
    const char* name;      // "cmSaveAs"; a top menu has no parent
    const char* parent;    // "" for a top menu, else the menu it belongs to
    const char* caption;   // with the access-key marker "&"; "-" a separator
    const char* shortcut;  // "Ctrl+F12"; "" none
    int helpTopic;         // 0 none
    bool hidden;           // hidden at design
};

struct ChartToolbarButton {
    const char* key;  // "fwd"; the click handler dispatches on it
    const char* tooltip;
};

std::span<const ChartMenuItem> ChartMenuTable();
// The buttons in toolbar order; a button's index is its position from 1.
std::span<const ChartToolbarButton> ChartToolbarTable();

}  // namespace vorn
