/*
 * Binds the data-files menu items to their handlers. Backup and restore share one path: it
 * prepares a setup and, only when one results, shows the ChartBak window over the host frame. The
 * data check and move/totals items are wired by their own functions.
 */
#include "datafiles/ui/DataFilesMenu.h"

#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "datafiles/Backup.h"
#include "datafiles/ui/ChartBak.h"
#include "datafiles/ui/DataStat.h"
#include "datafiles/ui/MoveAndTotalsMenu.h"

namespace vorn {

namespace {

void ShowBackupWindow(Context& ctx, IMenuHost& host, bool restore) {
    const auto setup = PrepareBackup(ctx, restore);
    // When PrepareBackup yields nothing, no window opens.
    if (!setup) return;
    host.ShowForm("ChartBak", [&] { return new ChartBak(ctx, *setup, host.Frame()); });
}

}  // namespace

void WireDataFilesMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler(MenuId::mnuBackupData, [&ctx, &host] { ShowBackupWindow(ctx, host, false); });
    host.SetHandler(MenuId::mnuRestoreData, [&ctx, &host] { ShowBackupWindow(ctx, host, true); });
    WireDataCheckMenu(ctx, host);
    WireMoveAndTotalsMenu(ctx, host);
}

}  // namespace vorn
