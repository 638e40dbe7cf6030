#include "shell/ui/EntryMenus.h"

#include <functional>
#include <string>

#include "common/Context.h"
#include "datafiles/ui/ADTotals.h"
#include "datafiles/ui/MoveFiles.h"
#include "pricedata/ui/DataEntry.h"
#include "settings/ui/WMPath.h"
#include "shell/MenuLocking.h"
#include "shell/ui/Main.h"

namespace vorn {

namespace {

// Shows a task window in the child area. The main menus are locked while it
// is open and come back however it closes (its Close button or its frame).
void ShowTaskWindow(Context& ctx, Main& main, const std::string& name,
                    const std::function<QWidget*()>& make) {
    if (main.Windows().Find(name)) {
        main.ShowForm(name, make, Main::Place::Child);
        return;
    }
    LockMainMenus(ctx);
    QWidget* w = main.ShowForm(name, make, Main::Place::Child);
    if (!w) {
        RestoreMainMenus(ctx);
        return;
    }
    QObject::connect(w, &QObject::destroyed, &main, [&ctx] { RestoreMainMenus(ctx); });
}

}  // namespace

void WireEntryMenus(Context& ctx, Main& main) {
    main.SetHandler("mnuKBUpdate", [&ctx, &main] {
        ShowTaskWindow(ctx, main, "DataEntry", [&] {
            auto* w = new DataEntry(ctx);
            // "Change Directory": the whole-market folders in their mode for
            // choosing the chart data folder.
            w->chooseDataFolder = [&ctx, &main] {
                ctx.shell.WMPathFullMode = false;
                WMPath dialog(ctx, {}, &main);
                main.ShowModal("WMPath", dialog);
                return ctx.shell.DataFolderChanged;
            };
            return w;
        });
    });
    main.SetHandler("mnuMveData", [&ctx, &main] {
        ShowTaskWindow(ctx, main, "MoveFiles", [&] { return new MoveFiles(ctx); });
    });
    main.SetHandler("mnuADCheck", [&ctx, &main] {
        ShowTaskWindow(ctx, main, "ADTotals", [&] { return new ADTotals(ctx); });
    });
}

}  // namespace vorn
