#include "datafiles/ui/ChartListMenu.h"

#include "datafiles/ui/CLNames.h"
#include "datafiles/ui/IndClass.h"
#include "datafiles/ui/SubList.h"
#include "datafiles/ui/SubList2.h"

namespace vorn {

namespace {

// Shows a window in the child area (a task window with the main menus
// locked while it is open); a new one is fitted to the area.
template <class W>
void ShowFitted(const MenuHost& host, const char* name, bool task,
                const std::function<W*()>& make) {
    W* made = nullptr;
    auto makeWindow = [&]() -> QWidget* {
        made = make();
        return made;
    };
    if (task)
        ShowTaskWindow(host, name, makeWindow);
    else
        host.showChild(name, makeWindow);
    if (made) made->Fit();
}

}  // namespace

void WireChartListMenu(Context& ctx, const MenuHost& host) {
    host.setHandler("mnuLists", [&ctx, host] {
        ShowFitted<SubList>(host, "SubList", true, [&] { return new SubList(ctx); });
    });
    host.setHandler("mnuListsUte", [&ctx, host] {
        ShowFitted<SubList2>(host, "SubList2", true, [&] { return new SubList2(ctx); });
    });
    host.setHandler("mnuRenameCL", [&ctx, host] {
        if (host.showWindow) host.showWindow("CLNames", [&] { return new CLNames(ctx); });
    });
    host.setHandler("nmIndCl", [&ctx, host] {
        // From the menu the window is the editor.
        ctx.shell.CallerCode = 0;
        ShowFitted<IndClass>(host, "IndClass", false, [&] { return new IndClass(ctx, host); });
    });
}

}  // namespace vorn
