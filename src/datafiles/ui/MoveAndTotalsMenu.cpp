/*
 * Binds the move-data and advance/decline menu items; each opens its window through ShowTaskWindow
 * with a new MoveFiles or ADTotals built on the shared context.
 */
#include "datafiles/ui/MoveAndTotalsMenu.h"

#include "common/ui/MenuHost.h"

#include "datafiles/ui/ADTotals.h"
#include "datafiles/ui/MoveFiles.h"

namespace vorn {

void WireMoveAndTotalsMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler(MenuId::mnuMveData, [&ctx, &host] {
        ShowTaskWindow(ctx, host, "MoveFiles", [&] { return new MoveFiles(ctx); });
    });
    host.SetHandler(MenuId::mnuADCheck, [&ctx, &host] {
        ShowTaskWindow(ctx, host, "ADTotals", [&] { return new ADTotals(ctx); });
    });
}

}  // namespace vorn
