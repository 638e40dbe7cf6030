#pragma once
// Greying the main window's top menus while a task window is open, and
// bringing them back by data service when it closes. Windows of every area
// call these; they act on ctx.shell.MainWindow and do nothing without one.

#include <string>

namespace vorn {

struct Context;
class IMainWindow;

// The top menus that LockMainMenus greys (all but Help), and all six.
inline constexpr const char* kLockedTopMenus[] = {"mnuFile", "mnuData", "mnuAComms", "mnTools",
                                                  "mnuAnalysis"};
inline constexpr const char* kAllTopMenus[] = {"mnuFile", "mnuData",     "mnuAComms",
                                               "mnTools", "mnuAnalysis", "mnuHelp"};

// Disables File, Edit, Download, Tools and Chart Scans; Help stays enabled.
void LockMainMenus(Context& ctx);
// Disables all six top menus, Help included.
void LockAllMenus(Context& ctx);
// Does nothing once Closing is set. Otherwise enables the top menus, sets the
// enabled state of the four data-service download items by DataService and
// SwitchA (their visibility stays), puts the current data folder into the
// caption and shows the main window.
void RestoreMainMenus(Context& ctx);

// The Download and Tools items at the main window's load, and again when the
// data-service settings are saved: visibility and enabled state of the own
// service's download and snapshot items, the Bourse and EIS items and the
// move-data item, by DataService and SwitchA.
void SetServiceMenus(Context& ctx, IMainWindow& main);

// The caption the start-up and the main window's load give:
// "VORN Charting 5T   -   Current Data Folder " and the trimmed data folder.
std::string MainCaption(const std::string& chtData);
// The caption after RestoreMainMenus, spaced differently:
// "VORN Charting 5T  -  Current Data Folder " and the trimmed data folder.
std::string RestoredMainCaption(const std::string& chtData);

}  // namespace vorn
