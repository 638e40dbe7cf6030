#include "shell/ui/EntryMenus.h"

#include "common/Context.h"
#include "datafiles/ui/ADTotals.h"
#include "datafiles/ui/MoveFiles.h"
#include "pricedata/ui/DataEntry.h"
#include "settings/ui/WMPath.h"
#include "shell/ui/Main.h"

namespace vorn {

void WireEntryMenus(Context& ctx, Main& main) {
    main.SetHandler("mnuKBUpdate", [&ctx, &main] {
        main.ShowForm(
            "DataEntry",
            [&] {
                auto* w = new DataEntry(ctx);
                // "Change Directory": the whole-market folders in their mode
                // for choosing the chart data folder.
                w->chooseDataFolder = [&ctx, &main] {
                    ctx.shell.WMPathFullMode = false;
                    WMPath dialog(ctx, {}, &main);
                    main.ShowModal("WMPath", dialog);
                    return ctx.shell.DataFolderChanged;
                };
                return w;
            },
            Main::Place::Child);
    });
    main.SetHandler("mnuMveData", [&ctx, &main] {
        main.ShowForm(
            "MoveFiles", [&] { return new MoveFiles(ctx); }, Main::Place::Child);
    });
    main.SetHandler("mnuADCheck", [&ctx, &main] {
        main.ShowForm(
            "ADTotals", [&] { return new ADTotals(ctx); }, Main::Place::Child);
    });
}

}  // namespace vorn
