#pragma once
// What the name file windows need of the program around them, handed in by
// the menu wiring so that the windows reach no other window by name.

#include <functional>

namespace vorn {

class INameGrid;

struct NameFormLinks {
    // The main window's top menus, greyed while the window works.
    std::function<void()> lockMenus;
    std::function<void()> restoreMenus;
    // The print margins of lists ("Pa&ge Setup"), shown modally.
    std::function<void()> pageSetup;
    // The shared grid zoom dialog, shown modally; it leaves the choice in Zoom.
    std::function<void()> chooseZoom;
    // Shows the master-list update over the grid, not modally; it writes
    // into the grid's cells.
    std::function<void(INameGrid& grid)> showMasterList;
};

}  // namespace vorn
