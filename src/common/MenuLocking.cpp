/*
 * Builds the main window's two captions and switches its top menus and download items on and off
 * through ctx.shell.MainWindow. LockMainMenus or LockAllMenus greys the top menus while a task
 * window is open, and RestoreMainMenus enables them again unless the program is closing. Both
 * RestoreMainMenus and SetServiceMenus work out the download items from the data service and
 * SwitchA. SetServiceMenus acts on a window passed in and also sets visibility, which
 * RestoreMainMenus never turns on.
 */
#include "common/MenuLocking.h"

#include "common/Context.h"
#include "common/MainWindow.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// The trailing space adds to each caption's spaces: MainCaption has three before the dash and
// RestoredMainCaption two.
const char* const kTitle = "VORN Charting 5T ";

}  // namespace

std::string MainCaption(const std::string& chtData) {
    return std::string(kTitle) + "  -   Current Data Folder " + Trim(chtData);
}

std::string RestoredMainCaption(const std::string& chtData) {
    return std::string(kTitle) + " -  Current Data Folder " + Trim(chtData);
}

void LockMainMenus(Context& ctx) {
    IMainWindow* main = ctx.shell.MainWindow;
    // Without a main window in the shell there is nothing to grey, so the call returns.
    if (!main) return;
    for (const char* name : kLockedTopMenus) main->SetMenuEnabled(name, false);
}

void LockAllMenus(Context& ctx) {
    IMainWindow* main = ctx.shell.MainWindow;
    if (!main) return;
    for (const char* name : kAllTopMenus) main->SetMenuEnabled(name, false);
}

void RestoreMainMenus(Context& ctx) {
    const auto& s = ctx.shell;
    IMainWindow* main = s.MainWindow;
    // Once Closing is set, no menu is enabled again and the window is not shown again.
    if (!main || s.Closing) return;

    main->SetMenuEnabled("mnuFile", true);
    main->SetMenuEnabled("mnuData", true);
    main->SetMenuEnabled("mnuAComms", true);

    // SwitchA turns off the own service's download and snapshot items even when the service is the
    // program's own. Bourse and EIS each follow only their own service.
    const bool own = IsOwnService(s.Service()) && !s.SwitchA;
    main->SetMenuEnabled("mnuDERBO", own);
    main->SetMenuEnabled("mnuSnap", own);
    main->SetMenuEnabled("mnuBourse", s.Service() == DataService::Bourse);
    main->SetMenuEnabled("mnuEIS", s.Service() == DataService::Eis);
    // Only ever hidden here: the load and the download settings show it again.
    if (s.Service() == DataService::Eis) main->SetMenuVisible("mnuBourse", false);

    main->SetMenuEnabled("mnTools", true);
    main->SetMenuEnabled("mnuAnalysis", true);
    main->SetMenuEnabled("mnuHelp", true);

    // The caption is rebuilt from ChtData on every call, so a data folder changed while the menus
    // were locked shows here.
    main->SetCaption(RestoredMainCaption(s.ChtData));
    main->ShowWindow();
}

void SetServiceMenus(Context& ctx, IMainWindow& main) {
    const auto& s = ctx.shell;
    const DataService service = s.Service();

    const bool own = IsOwnService(service);
    // The own-service items are always shown; only their enabled state depends on the service.
    main.SetMenuVisible("mnuDERBO", true);
    main.SetMenuVisible("mnuSnap", true);
    main.SetMenuEnabled("mnuDERBO", own);
    main.SetMenuEnabled("mnuSnap", own);

    main.SetMenuVisible("mnuBourse", service == DataService::Bourse);
    main.SetMenuEnabled("mnuBourse", service == DataService::Bourse);
    main.SetMenuVisible("mnuEIS", service == DataService::Eis);
    main.SetMenuEnabled("mnuEIS", service == DataService::Eis);
    main.SetMenuVisible("mnuMveData", service == DataService::WholeMarket);

    // SwitchA is applied after the service rule, so it overrides the enabling above and leaves
    // visibility as it was set.
    if (s.SwitchA) {
        main.SetMenuEnabled("mnuDERBO", false);
        main.SetMenuEnabled("mnuSnap", false);
    }
}

}  // namespace vorn
