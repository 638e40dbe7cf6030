#include "datafiles/ui/MoveAndTotalsMenu.h"

#include "datafiles/ui/ADTotals.h"
#include "datafiles/ui/MoveFiles.h"

namespace vorn {

void WireMoveAndTotalsMenu(Context& ctx, const MenuHost& host) {
    host.setHandler("mnuMveData", [&ctx, host] {
        ShowTaskWindow(host, "MoveFiles", [&] { return new MoveFiles(ctx); });
    });
    host.setHandler("mnuADCheck", [&ctx, host] {
        ShowTaskWindow(host, "ADTotals", [&] { return new ADTotals(ctx); });
    });
}

}  // namespace vorn
