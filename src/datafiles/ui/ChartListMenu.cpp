#include "datafiles/ui/ChartListMenu.h"

#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "datafiles/ui/CLNames.h"
#include "datafiles/ui/IndClass.h"
#include "datafiles/ui/SubList.h"
#include "datafiles/ui/SubList2.h"

namespace vorn {

namespace {

// Shows a window in the child area (a task window with the main menus
// locked while it is open); a new one is fitted to the area.
template <class W>
void ShowFitted(Context& ctx, IMenuHost& host, const char* name, bool task,
                const std::function<W*()>& make) {
    W* made = nullptr;
    auto makeWindow = [&]() -> QWidget* {
        made = make();
        return made;
    };
    if (task)
        ShowTaskWindow(ctx, host, name, makeWindow);
    else
        host.ShowForm(name, makeWindow, IMenuHost::Place::Child);
    if (made) made->Fit();
}

}  // namespace

void WireChartListMenu(Context& ctx, IMenuHost& host, std::function<void()> showCodeSelection) {
    host.SetHandler(MenuId::mnuLists, [&ctx, &host, showCodeSelection] {
        ShowFitted<SubList>(ctx, host, "SubList", true, [&] {
            auto* w = new SubList(ctx);
            w->showCodeSelection = showCodeSelection;
            return w;
        });
    });
    host.SetHandler(MenuId::mnuListsUte, [&ctx, &host] {
        ShowFitted<SubList2>(ctx, host, "SubList2", true, [&] { return new SubList2(ctx); });
    });
    host.SetHandler(MenuId::mnuRenameCL,
                    [&ctx, &host] { host.ShowForm("CLNames", [&] { return new CLNames(ctx); }); });
    host.SetHandler(MenuId::nmIndCl, [&ctx, &host] {
        // From the menu the window is the editor.
        ctx.shell.CallerCode = Caller::None;
        ShowFitted<IndClass>(ctx, host, "IndClass", false, [&] { return new IndClass(ctx, host); });
    });
}

}  // namespace vorn
