#include "common/MenuLocking.h"

#include "common/Context.h"
#include "common/MainWindow.h"
#include "platform/Text.h"

namespace vorn {

namespace {

const char* const kTitle = "VORN Charting 5T ";

bool OwnService(int service) {
    return service == 1 || service == 3;
}

}  // namespace

std::string MainCaption(const std::string& chtData) {
    return std::string(kTitle) + "  -   Current Data Folder " + Trim(chtData);
}

std::string RestoredMainCaption(const std::string& chtData) {
    return std::string(kTitle) + " -  Current Data Folder " + Trim(chtData);
}

void LockMainMenus(Context& ctx) {
    IMainWindow* main = ctx.shell.MainWindow;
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
    if (!main || s.Closing) return;

    main->SetMenuEnabled("mnuFile", true);
    main->SetMenuEnabled("mnuData", true);
    main->SetMenuEnabled("mnuAComms", true);

    const bool own = OwnService(s.DataService) && !s.SwitchA;
    main->SetMenuEnabled("mnuDERBO", own);
    main->SetMenuEnabled("mnuSnap", own);
    main->SetMenuEnabled("mnuBourse", s.DataService == 2);
    main->SetMenuEnabled("mnuEIS", s.DataService == 5);
    // Only ever hidden here: the load and the download settings show it again.
    if (s.DataService == 5) main->SetMenuVisible("mnuBourse", false);

    main->SetMenuEnabled("mnTools", true);
    main->SetMenuEnabled("mnuAnalysis", true);
    main->SetMenuEnabled("mnuHelp", true);

    main->SetCaption(RestoredMainCaption(s.ChtData));
    main->ShowWindow();
}

void SetServiceMenus(Context& ctx, IMainWindow& main) {
    const auto& s = ctx.shell;
    const int service = s.DataService;

    const bool own = OwnService(service);
    main.SetMenuVisible("mnuDERBO", true);
    main.SetMenuVisible("mnuSnap", true);
    main.SetMenuEnabled("mnuDERBO", own);
    main.SetMenuEnabled("mnuSnap", own);

    main.SetMenuVisible("mnuBourse", service == 2);
    main.SetMenuEnabled("mnuBourse", service == 2);
    main.SetMenuVisible("mnuEIS", service == 5);
    main.SetMenuEnabled("mnuEIS", service == 5);
    main.SetMenuVisible("mnuMveData", service == 3);

    if (s.SwitchA) {
        main.SetMenuEnabled("mnuDERBO", false);
        main.SetMenuEnabled("mnuSnap", false);
    }
}

}  // namespace vorn
